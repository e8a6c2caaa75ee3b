#pragma once

#include "core/fs/folder_naming.h"

#include <QString>

#include <functional>

namespace quorlin {

// The outcome of one file operation: `error` is the errno value (0 on
// success) and `text` the system's description of it.
struct FileResult {
    int error = 0;
    QString text;

    bool ok() const { return error == 0; }
    static FileResult success() { return {}; }
    static FileResult failure(int error);
    static FileResult failure(int error, const QString& text) { return {error, text}; }
};

// Which entry a path names: its device and inode (both 0 when nothing is there).
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;

    bool exists() const { return inode != 0; }
    bool operator==(const FileIdentity&) const = default;
};

// The file operations the rename executor and the undo use. None of them
// ever replaces an existing entry. Tests derive from SystemFileOps to step
// into an operation (for instance to create a target in the middle of it).
class FileOps {
public:
    virtual ~FileOps() = default;

    // True when anything (a dangling link included) is at `path`.
    virtual bool exists(const QString& path) = 0;
    // True when both paths name the same entry (same device and inode).
    virtual bool same_file(const QString& a, const QString& b) = 0;
    // Calls `visit` with each name in `folder` (not sorted, none kept);
    // false when the folder cannot be read.
    virtual bool each_name(const QString& folder, const std::function<void(const QString&)>& visit) = 0;
    // How the file system of `folder` compares and limits names.
    virtual FolderNaming naming(const QString& folder) = 0;
    // The entry at `path`, links not followed.
    virtual FileIdentity identity(const QString& path) = 0;
    // Creates a folder with every missing parent.
    virtual FileResult make_path(const QString& dir) = 0;
    // Renames; fails with EEXIST when `to` exists, never replacing it.
    virtual FileResult rename_no_replace(const QString& from, const QString& to) = 0;
    // Copies a file (or a symbolic link as a link) with its times and mode.
    // Fails with EEXIST when `to` exists; a failed copy leaves nothing at `to`.
    virtual FileResult copy_no_replace(const QString& from, const QString& to) = 0;
    // A rename within a volume; across volumes a complete copy (folders
    // recursively), then deleting the source.
    virtual FileResult move_no_replace(const QString& from, const QString& to) = 0;
    // Claims a place in the desktop trash for `path` (its info file written):
    // the path in the trash's files folder it is to be renamed to.
    virtual FileResult claim_trash_slot(const QString& path, QString* files_path) = 0;
    // Gives a claimed place back (its entry did not go there, or came back).
    virtual void release_trash_slot(const QString& files_path) = 0;
};

class SystemFileOps : public FileOps {
public:
    bool exists(const QString& path) override;
    bool same_file(const QString& a, const QString& b) override;
    bool each_name(const QString& folder, const std::function<void(const QString&)>& visit) override;
    FolderNaming naming(const QString& folder) override;
    FileIdentity identity(const QString& path) override;
    FileResult make_path(const QString& dir) override;
    FileResult rename_no_replace(const QString& from, const QString& to) override;
    FileResult copy_no_replace(const QString& from, const QString& to) override;
    FileResult move_no_replace(const QString& from, const QString& to) override;
    FileResult claim_trash_slot(const QString& path, QString* files_path) override;
    void release_trash_slot(const QString& files_path) override;
};

// The no-replace rename for file systems without RENAME_NOREPLACE: a hard
// link and unlink for non-folders, else a checked rename.
FileResult rename_no_replace_fallback(const QByteArray& from, const QByteArray& to);

// True when the two paths are spelled alike but for letter case.
bool differs_only_in_case(const QString& a, const QString& b);
// A name beside `from` that nothing holds, for the first step of a case-only
// rename; empty when none of the candidates is free.
QString free_temporary_name(FileOps& ops, const QString& from);

// Renames `from` to `to` when both name the same entry and differ only in
// letter case, through the free temporary name `temp`. If the second step
// fails the entry goes back to `from`.
FileResult rename_case_only(FileOps& ops, const QString& from, const QString& temp, const QString& to);

// True when a path decoded from the file system lost bytes that were not
// valid UTF-8 (they became U+FFFD), so it may not name the entry it came from.
bool has_undecodable_bytes(const QString& path);

} // namespace quorlin
