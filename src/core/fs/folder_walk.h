#pragma once

#include "core/fs/folder_listing.h"

#include <QString>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorlin {

class DirStream;

// One row of a load: a file or a folder.
struct WalkedEntry {
    QString path;
    QString name;
    bool is_folder = false;
    EntryStatus status;
};

// A folder read a few entries at a time, so that a load can show rows as
// they come, stop at any point and go on later (from another thread too).
//
// Each folder's entries come in name order (name_order.h), files and
// folders mixed; a folder's names are read whole when the walk reaches it.
// Plain: the folder's files and folders; links and other entries are left out.
// Nested: the folder's own files, then its sub-folders (links to folders
// included), then the files of each sub-folder tree, depth first. Like
// find -xdev it stays on the starting folder's file system, walks no
// kernel pseudo file system, follows no link and walks each folder once.
class FolderWalk {
public:
    FolderWalk(QString folder, bool nested);
    ~FolderWalk();
    FolderWalk(const FolderWalk&) = delete;
    FolderWalk& operator=(const FolderWalk&) = delete;

    // Appends up to `count` entries to `out`; false once the walk has ended.
    bool read(std::vector<WalkedEntry>& out, std::size_t count);
    bool ended() const { return ended_; }
    // errno when the starting folder could not be read (entries read stay).
    int error() const { return error_; }
    int undecodable() const { return undecodable_; }

private:
    bool open_next();
    void take(std::vector<WalkedEntry>& out, std::size_t count);
    void read_current(std::vector<WalkedEntry>& out, std::size_t count);
    void read_names();
    void end_current();

    const bool nested_;
    bool started_ = false;
    bool ended_ = false;
    int error_ = 0;
    int undecodable_ = 0;
    bool walks_nothing_below_ = false;
    dev_t device_ = 0;
    std::set<std::pair<dev_t, ino_t>> visited_;
    std::vector<QString> pending_; // folders still to walk, the next one last
    std::unique_ptr<DirStream> current_;
    QString current_path_;
    bool current_is_top_ = false;
    // The current folder's names in name order, with their d_type, and the
    // next one to give; the names as read sit one after another in raw_names_.
    struct NamedEntry {
        QString name;
        std::size_t raw;
        unsigned char type;
    };
    std::vector<NamedEntry> names_;
    std::string raw_names_;
    std::size_t next_name_ = 0;
    std::vector<QString> walk_into_; // sub-folders of the current folder, in order
    std::vector<WalkedEntry> held_; // the top folder's own folders, shown after its files
};

// Whether a file system is one of the kernel's pseudo file systems (proc,
// sysfs, cgroup, …), judged by its statfs type.
bool is_pseudo_file_system(const QString& path);

} // namespace quorlin
