#pragma once

#include "core/base/path_syntax.h"

#include <QList>
#include <QString>

namespace quorlin::platform {

// This system's paths: on Linux only "/" separates folders and a backslash
// is an ordinary character of a name.
const PathSyntax& path_syntax();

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
