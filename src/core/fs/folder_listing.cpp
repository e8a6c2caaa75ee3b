#include "core/fs/folder_listing.h"

#include "core/fs/dir_stream.h"
#include "core/fs/paths.h"
#include "core/text/name_order.h"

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

EntryKind listed_kind(unsigned char type, const EntryStatus& status)
{
    if (type == DT_REG)
        return EntryKind::File;
    if (type == DT_DIR)
        return EntryKind::Folder;
    if (type != DT_UNKNOWN || !status.ok())
        return EntryKind::Other;
    return status.is_folder ? EntryKind::Folder : status.is_regular ? EntryKind::File : EntryKind::Other;
}

FolderListing list_folder(const QString& folder)
{
    FolderListing out;
    DirStream dir(folder);
    while (const dirent* e = dir.next()) {
        ListedEntry entry;
        if (!decode_name(e->d_name, entry.name)) {
            ++out.undecodable;
            continue;
        }
        entry.status = status_at(dir.fd(), e->d_name);
        entry.kind = listed_kind(e->d_type, entry.status);
        out.entries.push_back(std::move(entry));
    }
    out.error = dir.error();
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
    DirStream dir(folder);
    while (const dirent* e = dir.next()) {
        if (entry_is_folder(dir.fd(), e, false))
            return true;
    }
    return false;
}

QStringList subfolder_names(const QString& folder)
{
    QStringList names;
    DirStream dir(folder);
    while (const dirent* e = dir.next()) {
        QString name;
        if (entry_is_folder(dir.fd(), e, false) && decode_name(e->d_name, name))
            names.append(std::move(name));
    }
    std::sort(
        names.begin(), names.end(), [](const QString& a, const QString& b) { return name_order_less(a, b); });
    return names;
}

} // namespace quorlin
