#pragma once

#include <QStringView>

namespace quorlin {

// While one lives on a thread, SystemFileOps renames entries and looks at
// them relative to the folder the thread's last renames were in, kept
// open, instead of walking each full path again: a batch's steps mostly
// stay in one folder. A folder this thread renames (or one above it) is
// let go at once; one moved by someone else is noticed within 64 uses.
// The folder is closed when the last scope of the thread ends.
class OpenFolderScope {
public:
    OpenFolderScope();
    ~OpenFolderScope();
    OpenFolderScope(const OpenFolderScope&) = delete;
    OpenFolderScope& operator=(const OpenFolderScope&) = delete;
};

// The descriptor of `folder` when it is the one kept open; with `open`, a
// folder asked for twice in a row is opened (and kept instead). Else -1.
int open_folder_descriptor(QStringView folder, bool open);

// Lets the folder kept open go when `path` is that folder or one above it.
void forget_open_folder_below(QStringView path);

} // namespace quorlin
