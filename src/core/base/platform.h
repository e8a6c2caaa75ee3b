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

// Gives the pages the allocator holds free back to the system. Each thread
// that allocates keeps an arena of its own, and what is freed in one is not
// reused by the others: without this, every large list made on one thread
// and freed after another was made on a second one stays resident. Costs a
// walk over the free memory: call it off the GUI thread.
void return_free_memory();

} // namespace quorlin::platform
