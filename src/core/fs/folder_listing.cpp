#include "core/fs/folder_listing.h"

#include "core/fs/paths.h"

#include <QFile>
#include <QUtf8StringView>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace quorlin {

namespace {

// An open folder; closes itself.
class Dir {
public:
    explicit Dir(const QString& path)
        : dir_(opendir(QFile::encodeName(path).constData()))
        , error_(dir_ ? 0 : errno)
    {
    }
    ~Dir()
    {
        if (dir_)
            closedir(dir_);
    }
    Dir(const Dir&) = delete;
    Dir& operator=(const Dir&) = delete;

    int error() const { return error_; }
    int fd() const { return dirfd(dir_); }

    // The next entry other than . and .., or nullptr at the end or on error().
    const dirent* next()
    {
        if (!dir_)
            return nullptr;
        for (;;) {
            errno = 0;
            const dirent* e = readdir(dir_);
            if (!e) {
                error_ = errno;
                return nullptr;
            }
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                return e;
        }
    }

private:
    DIR* dir_;
    int error_;
};

bool decode_name(const char* raw, QString& name)
{
    const QUtf8StringView bytes(raw);
    if (!bytes.isValidUtf8())
        return false;
    name = QString::fromUtf8(raw);
    return true;
}

bool mode_is_folder(int dir_fd, const char* name, bool follow)
{
    struct stat st;
    return fstatat(dir_fd, name, &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// d_type when the file system gives it, else a stat.
bool entry_is_folder(int dir_fd, const dirent* e, bool follow)
{
    if (e->d_type == DT_DIR)
        return true;
    if (e->d_type == DT_UNKNOWN || (follow && e->d_type == DT_LNK))
        return mode_is_folder(dir_fd, e->d_name, follow);
    return false;
}

} // namespace

FolderListing list_folder(const QString& folder)
{
    FolderListing out;
    Dir dir(folder);
    while (const dirent* e = dir.next()) {
        ListedEntry entry;
        if (!decode_name(e->d_name, entry.name)) {
            ++out.undecodable;
            continue;
        }
        entry.status = status_at(dir.fd(), e->d_name);
        const unsigned char type = e->d_type;
        if (type == DT_REG)
            entry.kind = EntryKind::File;
        else if (type == DT_DIR)
            entry.kind = EntryKind::Folder;
        else if (type == DT_UNKNOWN && entry.status.ok())
            entry.kind = entry.status.is_folder ? EntryKind::Folder
                : entry.status.is_regular       ? EntryKind::File
                                                : EntryKind::Other;
        out.entries.push_back(std::move(entry));
    }
    out.error = dir.error();
    return out;
}

NestedListing list_folder_nested(const QString& folder)
{
    NestedListing out;
    // Folders still to walk, the next one last.
    std::vector<QString> pending;
    std::set<std::pair<dev_t, ino_t>> visited;
    bool top = true;
    pending.push_back(folder);
    while (!pending.empty()) {
        const QString current = std::move(pending.back());
        pending.pop_back();
        Dir dir(current);
        if (dir.error() != 0 && top) {
            out.error = dir.error();
            return out;
        }
        // A folder mounted inside itself would otherwise be walked for ever.
        struct stat st;
        if (dir.error() == 0 && fstat(dir.fd(), &st) == 0 && !visited.emplace(st.st_dev, st.st_ino).second)
            continue;
        std::vector<QString> walk_into;
        while (const dirent* e = dir.next()) {
            QString name;
            if (!decode_name(e->d_name, name)) {
                ++out.undecodable;
                continue;
            }
            const QString path = join_path(current, name);
            if (entry_is_folder(dir.fd(), e, true)) {
                if (top)
                    out.top_folders.append(path);
                if (entry_is_folder(dir.fd(), e, false))
                    walk_into.push_back(path);
            } else {
                (top ? out.top_files : out.nested_files).append(path);
            }
        }
        pending.insert(pending.end(), std::make_move_iterator(walk_into.rbegin()),
            std::make_move_iterator(walk_into.rend()));
        top = false;
    }
    return out;
}

qint64 measure_folder_size(const QString& folder, qint64 limit, const std::atomic<bool>& running)
{
    // Raw bytes all the way down, so that a name that is not UTF-8 still counts.
    qint64 total = 0;
    std::vector<QByteArray> pending {QFile::encodeName(folder)};
    bool top = true;
    while (!pending.empty()) {
        if (!running.load(std::memory_order_relaxed))
            return 0;
        const QByteArray current = std::move(pending.back());
        pending.pop_back();
        DIR* dir = opendir(current.constData());
        if (!dir) {
            if (top)
                return -1;
            continue;
        }
        top = false;
        const int fd = dirfd(dir);
        while (const dirent* e = readdir(dir)) {
            if (!running.load(std::memory_order_relaxed)) {
                closedir(dir);
                return 0;
            }
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            if (entry_is_folder(fd, e, false)) {
                pending.push_back(current + '/' + e->d_name);
                continue;
            }
            struct stat st;
            if (fstatat(fd, e->d_name, &st, 0) != 0 || S_ISDIR(st.st_mode))
                continue;
            total += qint64(st.st_size);
            if (total > limit) {
                closedir(dir);
                return -2;
            }
        }
        closedir(dir);
    }
    return total;
}

bool has_subfolders(const QString& folder)
{
    Dir dir(folder);
    while (const dirent* e = dir.next()) {
        if (entry_is_folder(dir.fd(), e, false))
            return true;
    }
    return false;
}

QStringList subfolder_names(const QString& folder)
{
    std::vector<std::pair<QString, QString>> keyed;
    Dir dir(folder);
    while (const dirent* e = dir.next()) {
        QString name;
        if (entry_is_folder(dir.fd(), e, false) && decode_name(e->d_name, name))
            keyed.emplace_back(name.toLower(), name);
    }
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    names.reserve(qsizetype(keyed.size()));
    for (auto& k : keyed)
        names.append(std::move(k.second));
    return names;
}

} // namespace quorlin
