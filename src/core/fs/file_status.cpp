#include "core/fs/file_status.h"

#include "core/base/core_messages.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quorlin {

static EntryStatus from_statx(int rc, const struct statx& st)
{
    EntryStatus s;
    if (rc != 0) {
        s.error = errno ? errno : EIO;
        return s;
    }
    const auto time = [](const statx_timestamp& t) { return FileTime {t.tv_sec, int(t.tv_nsec)}; };
    s.is_folder = S_ISDIR(st.stx_mode);
    s.is_regular = S_ISREG(st.stx_mode);
    s.size = qint64(st.stx_size);
    s.device = makedev(st.stx_dev_major, st.stx_dev_minor);
    s.inode = st.stx_ino;
    s.modified = time(st.stx_mtime);
    s.accessed = time(st.stx_atime);
    s.created = (st.stx_mask & STATX_BTIME) ? time(st.stx_btime) : s.modified;
    return s;
}

static constexpr unsigned STATUS_MASK
    = STATX_TYPE | STATX_MODE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_ATIME | STATX_BTIME;

EntryStatus status_of(const QString& path, bool follow_links)
{
    struct statx st;
    const QByteArray encoded = QFile::encodeName(path);
    const int rc
        = statx(AT_FDCWD, encoded.constData(), follow_links ? 0 : AT_SYMLINK_NOFOLLOW, STATUS_MASK, &st);
    return from_statx(rc, st);
}

EntryStatus status_at(int dir_fd, const char* name)
{
    struct statx st;
    const int rc = statx(dir_fd, name, AT_SYMLINK_NOFOLLOW, STATUS_MASK, &st);
    return from_statx(rc, st);
}

static const QString NOT_REGULAR_FILE = core_text(CoreText::NotRegularFile);

QString special_file_refusal(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return NOT_REGULAR_FILE;
    return {};
}

Result<QByteArray> read_regular_file(const QString& path)
{
    // O_NONBLOCK: opening a pipe must not wait for a writer; the type is
    // checked on what was opened, so nothing can be swapped in after a check.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return Failure {QString::fromLocal8Bit(std::strerror(errno))};
    struct stat st;
    const int status = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (status != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Failure {status != 0 ? QString::fromLocal8Bit(std::strerror(status)) : NOT_REGULAR_FILE};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failure {file.errorString()};
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure {file.errorString()};
    return content;
}

QString format_local_time(FileTime time)
{
    const time_t seconds = time_t(time.seconds);
    struct tm local;
    if (!localtime_r(&seconds, &local))
        return {};
    // strftime would write year 1 as "1"; four digits keep the column even.
    return QString::asprintf("%04lld-%02d-%02d %02d:%02d", qint64(local.tm_year) + 1900, local.tm_mon + 1,
        local.tm_mday, local.tm_hour, local.tm_min);
}

QString TimeFormatter::format(FileTime time)
{
    const qint64 minute = time.seconds / 60 - (time.seconds % 60 < 0 ? 1 : 0);
    if (!has_minute_ || minute != minute_) {
        text_ = format_local_time(time);
        minute_ = minute;
        has_minute_ = true;
    }
    return text_;
}

} // namespace quorlin
