#pragma once

#include <QList>
#include <QString>

namespace quorlin::platform {

// A volume the folder tree offers at its top level.
struct Volume {
    QString label; // empty when the volume has no name
    QString root; // where its files start
};

// Volumes holding real file systems, the system volume first, then by root.
QList<Volume> mounted_volumes();

// Asks the desktop's file manager to show the entry selected, waiting for the
// answer; false when no file manager took the request.
bool show_in_file_manager(const QString& path);

} // namespace quorlin::platform
