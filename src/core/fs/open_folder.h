#pragma once

#include <QStringView>

#include <optional>

struct stat;

namespace quorlin {

// While one lives on a thread, SystemFileOps renames entries relative to
// the folder the thread's last renames were in, kept open, instead of
// walking both full paths again: a batch's steps mostly stay in one
// folder. Before each rename the folder's path is looked up once, so that
// a folder someone else moved or replaced is let go and the path followed,
// as a rename by path would; a folder this thread renames (or one above
// it) is let go at once. The folder is closed when the last scope of the
// thread ends.
class OpenFolderScope {
public:
    OpenFolderScope();
    ~OpenFolderScope();
    OpenFolderScope(const OpenFolderScope&) = delete;
    OpenFolderScope& operator=(const OpenFolderScope&) = delete;
};

// Renames `from` to `to`, both names in `folder`, relative to the folder
// kept open and without replacing: 0 or the errno. Nothing when the folder
// is not kept open, or no longer what its path names; a folder asked for
// twice in a row is opened for the next time.
std::optional<int> rename_in_open_folder(QStringView folder, QStringView from, QStringView to);

// The status of `name` in `folder` when it is the entry the last rename in
// the open folder just put there, asked once (no path to walk: it is that
// entry, wherever its folder is now); false when that is not so.
bool status_of_renamed(QStringView folder, QStringView name, struct stat& st);

// Lets the folder kept open go when `path` is that folder or one above it.
void forget_open_folder_below(QStringView path);

} // namespace quorlin
