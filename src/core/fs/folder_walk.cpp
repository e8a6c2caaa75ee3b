#include "core/fs/folder_walk.h"

#include "core/fs/dir_stream.h"
#include "core/fs/paths.h"
#include "core/text/name_order.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>

namespace quorlin {

bool is_pseudo_file_system(const QString& path)
{
    static constexpr std::array<unsigned long, 14> pseudo
        = {PROC_SUPER_MAGIC, SYSFS_MAGIC, DEVPTS_SUPER_MAGIC, DEBUGFS_MAGIC, TRACEFS_MAGIC,
            CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, SECURITYFS_MAGIC, SELINUX_MAGIC, PSTOREFS_MAGIC,
            BPF_FS_MAGIC, EFIVARFS_MAGIC, NSFS_MAGIC, BINFMTFS_MAGIC};
    struct statfs st;
    if (statfs(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return std::find(pseudo.begin(), pseudo.end(), static_cast<unsigned long>(st.f_type)) != pseudo.end();
}

FolderWalk::FolderWalk(QString folder, bool nested)
    : nested_(nested)
{
    pending_.push_back(std::move(folder));
}

FolderWalk::~FolderWalk() = default;

bool FolderWalk::read(std::vector<WalkedEntry>& out, std::size_t count)
{
    const std::size_t goal = out.size() + count;
    while (!ended_ && out.size() < goal) {
        // The top's folders follow all of its files.
        if (!held_.empty() && !(current_ && current_is_top_))
            take(out, goal - out.size());
        else if (current_ || open_next())
            read_current(out, goal - out.size());
        else
            ended_ = true;
    }
    return !ended_;
}

void FolderWalk::take(std::vector<WalkedEntry>& out, std::size_t count)
{
    const std::size_t n = std::min(count, held_.size());
    std::move(held_.begin(), held_.begin() + std::ptrdiff_t(n), std::back_inserter(out));
    held_.erase(held_.begin(), held_.begin() + std::ptrdiff_t(n));
}

bool FolderWalk::open_next()
{
    while (!pending_.empty()) {
        const bool top = !started_;
        started_ = true;
        QString path = std::move(pending_.back());
        pending_.pop_back();
        auto dir = std::make_unique<DirStream>(path);
        if (dir->error() != 0) {
            if (top)
                error_ = dir->error();
            continue;
        }
        struct stat st;
        if (fstat(dir->fd(), &st) != 0)
            continue;
        if (top) {
            device_ = st.st_dev;
            walks_nothing_below_ = is_pseudo_file_system(path);
        }
        // A folder bound inside its own tree is reached twice; walk it once.
        if (st.st_dev != device_ || !visited_.emplace(st.st_dev, st.st_ino).second)
            continue;
        current_ = std::move(dir);
        current_path_ = std::move(path);
        current_is_top_ = top;
        read_names();
        return true;
    }
    return false;
}

void FolderWalk::read_names()
{
    names_.clear();
    raw_names_.clear();
    next_name_ = 0;
    while (const dirent* e = current_->next()) {
        QString name;
        if (!decode_name(e->d_name, name)) {
            ++undecodable_;
            continue;
        }
        names_.push_back({std::move(name), raw_names_.size(), e->d_type});
        raw_names_.append(e->d_name).push_back('\0');
    }
    std::sort(names_.begin(), names_.end(),
        [](const NamedEntry& a, const NamedEntry& b) { return name_order_less(a.name, b.name); });
}

void FolderWalk::read_current(std::vector<WalkedEntry>& out, std::size_t count)
{
    const int fd = current_->fd();
    for (std::size_t n = 0; n < count;) {
        if (next_name_ == names_.size()) {
            end_current();
            return;
        }
        NamedEntry& named = names_[next_name_++];
        const char* const raw = raw_names_.c_str() + named.raw;
        const unsigned char type = named.type;
        WalkedEntry entry;
        entry.name = std::move(named.name);
        entry.path = join_path(current_path_, entry.name);
        if (!nested_) {
            entry.status = status_at(fd, raw);
            const EntryKind kind = listed_kind(type, entry.status);
            if (kind == EntryKind::Other)
                continue;
            entry.is_folder = kind == EntryKind::Folder;
            out.push_back(std::move(entry));
            ++n;
            continue;
        }
        entry.is_folder = entry_is_folder(fd, type, raw, true);
        if (entry.is_folder && entry_is_folder(fd, type, raw, false) && !walks_nothing_below_)
            walk_into_.push_back(entry.path);
        if (entry.is_folder && !current_is_top_)
            continue;
        entry.status = status_of(entry.path, true);
        if (entry.is_folder) {
            held_.push_back(std::move(entry));
        } else {
            out.push_back(std::move(entry));
            ++n;
        }
    }
}

void FolderWalk::end_current()
{
    if (current_is_top_ && current_->error() != 0)
        error_ = current_->error();
    current_.reset();
    names_.clear();
    raw_names_.clear();
    if (!nested_) {
        pending_.clear();
        return;
    }
    pending_.insert(pending_.end(), std::make_move_iterator(walk_into_.rbegin()),
        std::make_move_iterator(walk_into_.rend()));
    walk_into_.clear();
}

} // namespace quorlin
