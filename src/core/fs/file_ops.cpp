#include "core/fs/file_ops.h"

#include "core/base/core_messages.h"
#include "core/fs/native_path.h"
#include "core/fs/paths.h"
#include "core/fs/trash.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quorlin {

FileResult FileResult::failure(int error)
{
    return {error, qt_error_string(error)};
}

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QByteArray child_of(const QByteArray& dir, const char* name)
{
    return dir + '/' + name;
}

// What a copied source looked like, so that it is deleted only if it did
// not change while it was being copied.
struct CopiedEntry {
    QByteArray source;
    struct stat st;
};

bool unchanged_since(const CopiedEntry& entry, const struct stat& now)
{
    if (now.st_dev != entry.st.st_dev || now.st_ino != entry.st.st_ino)
        return false;
    if (S_ISDIR(now.st_mode))
        return true;
    return now.st_size == entry.st.st_size && now.st_mtim.tv_sec == entry.st.st_mtim.tv_sec
        && now.st_mtim.tv_nsec == entry.st.st_mtim.tv_nsec;
}

// Removes an entry this module has just created (and so owns whole).
void remove_created(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlink(path.constData());
        return;
    }
    if (DIR* dir = ::opendir(path.constData())) {
        while (const dirent* e = ::readdir(dir)) {
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                remove_created(child_of(path, e->d_name));
        }
        ::closedir(dir);
    }
    ::rmdir(path.constData());
}

FileResult copy_bytes(int in, int out)
{
    // copy_file_range first; plain reads and writes where it is unsupported.
    bool plain = false;
    for (;;) {
        if (!plain) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return FileResult::success();
            if (errno == EINTR)
                continue;
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                return FileResult::failure(errno);
            plain = true;
        }
        char buffer[1 << 16];
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            return FileResult::success();
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileResult::failure(errno);
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0)
                return FileResult::failure(errno);
            done += w;
        }
    }
}

FileResult copy_regular_file(const QByteArray& from, const QByteArray& to, struct stat& st)
{
    // O_NONBLOCK: if a pipe took the file's place since lstat, opening it
    // must not wait for a writer; the type check below then refuses it.
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (in < 0)
        return FileResult::failure(errno);
    const int status = ::fstat(in, &st) == 0 ? 0 : errno;
    // Not a file any more: replaced by something else since it was looked at.
    if (status != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return FileResult::failure(status != 0 ? status : EINVAL);
    }
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const FileResult r = FileResult::failure(errno);
        ::close(in);
        return r;
    }
    FileResult r = copy_bytes(in, out);
    if (r.ok()) {
        // Ownership is kept where the user may keep it; the mode is set after
        // it, since a change of owner clears the set-id bits.
        [[maybe_unused]] const int ignored = ::fchown(out, st.st_uid, st.st_gid);
        const timespec times[2] = {st.st_atim, st.st_mtim};
        if (::fchmod(out, st.st_mode & 07777) != 0 || ::futimens(out, times) != 0 || ::fsync(out) != 0)
            r = FileResult::failure(errno);
    }
    if (::close(out) != 0 && r.ok())
        r = FileResult::failure(errno);
    ::close(in);
    if (!r.ok())
        ::unlink(to.constData());
    return r;
}

FileResult copy_symlink(const QByteArray& from, const QByteArray& to, const struct stat& st)
{
    QByteArray target(static_cast<qsizetype>(st.st_size) + 1, '\0');
    const ssize_t n = ::readlink(from.constData(), target.data(), static_cast<size_t>(target.size()));
    if (n < 0)
        return FileResult::failure(errno);
    if (n >= target.size())
        return FileResult::failure(ENAMETOOLONG);
    target.truncate(n);
    if (::symlink(target.constData(), to.constData()) != 0)
        return FileResult::failure(errno);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, to.constData(), times, AT_SYMLINK_NOFOLLOW);
    return FileResult::success();
}

FileResult copy_entry(
    const QByteArray& from, const QByteArray& to, bool with_folders, std::vector<CopiedEntry>* copied);

FileResult copy_folder(
    const QByteArray& from, const QByteArray& to, const struct stat& st, std::vector<CopiedEntry>* copied)
{
    if (::mkdir(to.constData(), 0700) != 0)
        return FileResult::failure(errno);
    DIR* dir = ::opendir(from.constData());
    if (!dir) {
        const FileResult r = FileResult::failure(errno);
        ::rmdir(to.constData());
        return r;
    }
    FileResult r;
    errno = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (qstrcmp(e->d_name, ".") == 0 || qstrcmp(e->d_name, "..") == 0)
            continue;
        r = copy_entry(child_of(from, e->d_name), child_of(to, e->d_name), true, copied);
        if (!r.ok())
            break;
        errno = 0;
    }
    if (r.ok() && errno != 0)
        r = FileResult::failure(errno);
    ::closedir(dir);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    if (r.ok()
        && (::chmod(to.constData(), st.st_mode & 07777) != 0
            || ::utimensat(AT_FDCWD, to.constData(), times, 0) != 0))
        r = FileResult::failure(errno);
    if (!r.ok())
        remove_created(to);
    return r;
}

FileResult copy_entry(
    const QByteArray& from, const QByteArray& to, bool with_folders, std::vector<CopiedEntry>* copied)
{
    CopiedEntry entry {from, {}};
    if (::lstat(from.constData(), &entry.st) != 0)
        return FileResult::failure(errno);
    // A folder is recorded before its contents, so that deleting the
    // sources in reverse order empties each folder before removing it.
    const std::size_t slot = copied ? copied->size() : 0;
    if (copied)
        copied->push_back(entry);
    FileResult r;
    if (S_ISREG(entry.st.st_mode))
        r = copy_regular_file(from, to, entry.st);
    else if (S_ISLNK(entry.st.st_mode))
        r = copy_symlink(from, to, entry.st);
    else if (S_ISDIR(entry.st.st_mode) && with_folders)
        r = copy_folder(from, to, entry.st, copied);
    else if (S_ISDIR(entry.st.st_mode))
        r = FileResult::failure(EISDIR, core_text(CoreText::FolderNotCopied));
    else
        r = FileResult::failure(EOPNOTSUPP, core_text(CoreText::CopyUnsupported));
    if (copied && r.ok())
        (*copied)[slot].st = entry.st; // as read through the open file
    return r;
}

// Deletes the sources of a finished copy, children first, each only if it
// is still the entry that was copied; a folder that gained entries stays.
FileResult delete_copied_sources(const std::vector<CopiedEntry>& copied)
{
    for (auto it = copied.rbegin(); it != copied.rend(); ++it) {
        struct stat now;
        if (::lstat(it->source.constData(), &now) != 0)
            return FileResult::failure(errno);
        if (!unchanged_since(*it, now))
            return FileResult::failure(EBUSY, core_text(CoreText::SourceChangedWhileCopied));
        if ((S_ISDIR(now.st_mode) ? ::rmdir(it->source.constData()) : ::unlink(it->source.constData())) != 0)
            return FileResult::failure(errno);
    }
    return FileResult::success();
}

FileResult move_across_volumes(const QByteArray& from, const QByteArray& to)
{
    std::vector<CopiedEntry> copied;
    const FileResult copy = copy_entry(from, to, true, &copied);
    if (!copy.ok())
        return copy;
    const bool folder = S_ISDIR(copied.front().st.st_mode);
    const FileResult removal = delete_copied_sources(copied);
    if (removal.ok())
        return removal;
    if (!folder) {
        // The source is whole, so the copy goes again and nothing is moved.
        ::unlink(to.constData());
        return removal;
    }
    // Part of the folder is gone already: the complete copy must stay.
    return FileResult::failure(removal.error, core_text(CoreText::OriginalFolderLeft).arg(removal.text));
}

bool make_placeholder_file(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

bool SystemFileOps::exists(const QString& path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0;
}

bool SystemFileOps::same_file(const QString& a, const QString& b)
{
    struct stat sa, sb;
    return ::lstat(encoded(a).constData(), &sa) == 0 && ::lstat(encoded(b).constData(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool SystemFileOps::each_name(const QString& folder, const std::function<void(const QString&)>& visit)
{
    DIR* dir = ::opendir(encoded(folder).constData());
    if (!dir)
        return false;
    while (const dirent* e = ::readdir(dir)) {
        if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
            visit(QFile::decodeName(e->d_name));
    }
    ::closedir(dir);
    return true;
}

FolderNaming SystemFileOps::naming(const QString& folder)
{
    return folder_naming(folder);
}

FileIdentity SystemFileOps::identity(const QString& path)
{
    struct stat st;
    if (::lstat(NativePath(path).c_str(), &st) != 0)
        return {};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

FileResult SystemFileOps::make_path(const QString& dir)
{
    const QByteArray path = encoded(dir);
    for (qsizetype end = path.startsWith('/') ? 1 : 0; end <= path.size(); ++end) {
        if (end < path.size() && path.at(end) != '/')
            continue;
        const QByteArray part = path.left(end);
        if (part.isEmpty() || part.endsWith('/'))
            continue;
        struct stat st;
        if (::stat(part.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return FileResult::failure(ENOTDIR);
            continue;
        }
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return FileResult::failure(errno);
    }
    return FileResult::success();
}

FileResult rename_no_replace_fallback(const QByteArray& from, const QByteArray& to)
{
    struct stat st;
    if (::lstat(from.constData(), &st) != 0)
        return FileResult::failure(errno);
    if (!S_ISDIR(st.st_mode)) {
        // link() fails atomically when the name is taken.
        if (::link(from.constData(), to.constData()) == 0) {
            if (::unlink(from.constData()) == 0)
                return FileResult::success();
            const FileResult r = FileResult::failure(errno);
            ::unlink(to.constData());
            return r;
        }
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK)
            return FileResult::failure(errno);
    }
    // A plain rename replaces what appeared since the check. Claiming the
    // name first with an empty placeholder (mkdir and O_EXCL fail when it is
    // taken) leaves rename only that placeholder to replace.
    const bool folder = S_ISDIR(st.st_mode);
    if (folder ? ::mkdir(to.constData(), 0700) != 0 : !make_placeholder_file(to))
        return FileResult::failure(errno);
    if (::rename(from.constData(), to.constData()) == 0)
        return FileResult::success();
    const FileResult r = FileResult::failure(errno);
    if (folder)
        ::rmdir(to.constData());
    else
        ::unlink(to.constData());
    return r;
}

FileResult SystemFileOps::rename_no_replace(const QString& from, const QString& to)
{
    const NativePath f(from);
    const NativePath t(to);
    if (::renameat2(AT_FDCWD, f.c_str(), AT_FDCWD, t.c_str(), RENAME_NOREPLACE) == 0)
        return FileResult::success();
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        return rename_no_replace_fallback(f.bytes().toByteArray(), t.bytes().toByteArray());
    return FileResult::failure(errno);
}

FileResult SystemFileOps::copy_no_replace(const QString& from, const QString& to)
{
    return copy_entry(encoded(from), encoded(to), false, nullptr);
}

FileResult SystemFileOps::move_no_replace(const QString& from, const QString& to)
{
    const FileResult r = rename_no_replace(from, to);
    if (r.error != EXDEV)
        return r;
    return move_across_volumes(encoded(from), encoded(to));
}

FileResult SystemFileOps::claim_trash_slot(const QString& path, QString* files_path)
{
    TrashSlot slot;
    const FileResult r = quorlin::claim_trash_slot(path, &slot);
    if (r.ok())
        *files_path = slot.files_path;
    return r;
}

void SystemFileOps::release_trash_slot(const QString& files_path)
{
    const QString info = trash_info_of(files_path);
    if (!info.isEmpty())
        QFile::remove(info);
}

bool differs_only_in_case(const QString& a, const QString& b)
{
    // Where the two first differ in two ASCII characters that are not one
    // letter in both cases, lowering cannot make them alike.
    const auto [at_a, at_b] = std::mismatch(a.cbegin(), a.cend(), b.cbegin(), b.cend());
    if (at_a == a.cend() && at_b == b.cend())
        return false;
    const auto ascii_lower = [](QChar c) { return c.unicode() < 0x80 ? QChar(c.toLatin1() | 0x20) : c; };
    if (at_a != a.cend() && at_b != b.cend() && at_a->unicode() < 0x80 && at_b->unicode() < 0x80
        && !(at_a->isLetter() && ascii_lower(*at_a) == ascii_lower(*at_b)))
        return false;
    return a.toLower() == b.toLower();
}

QString free_temporary_name(FileOps& ops, const QString& from)
{
    // A name near the longest allowed has no room for the suffix: the
    // short form stands beside it instead.
    const QString bases[] = {from + u".tmp_rename"_s, folder_with_separator(from) + u".tmp_rename"_s};
    for (const QString& base : bases) {
        if (path_file_name(base).toUtf8().size() > NAME_MAX)
            continue;
        for (int n = 0; n < 100; ++n) {
            const QString temp = n == 0 ? base : base + QString::number(n);
            if (!ops.exists(temp))
                return temp;
        }
    }
    return {};
}

FileResult rename_case_only(FileOps& ops, const QString& from, const QString& temp, const QString& to)
{
    FileResult r = ops.rename_no_replace(from, temp);
    if (!r.ok())
        return r;
    r = ops.rename_no_replace(temp, to);
    if (r.ok())
        return r;
    if (!ops.rename_no_replace(temp, from).ok())
        return FileResult::failure(r.error, core_text(CoreText::NowNamed).arg(r.text, temp));
    return r;
}

bool has_undecodable_bytes(const QString& path)
{
    return path.contains(QChar::ReplacementCharacter);
}

} // namespace quorlin
