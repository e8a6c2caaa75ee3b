#include "core/file_times.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace quorlin {

namespace {
FileTime from_statx(const statx_timestamp& ts)
{
    return FileTime {qint64(ts.tv_sec), int(ts.tv_nsec)};
}
} // namespace

std::optional<FileTimes> read_file_times(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    struct statx status { };
    const QByteArray native = QFile::encodeName(path);
    if (statx(AT_FDCWD, native.constData(), AT_SYMLINK_NOFOLLOW, STATX_ATIME | STATX_MTIME | STATX_BTIME,
            &status)
        != 0)
        return std::nullopt;
    FileTimes times;
    times.modified = from_statx(status.stx_mtime);
    times.accessed = from_statx(status.stx_atime);
    times.created = (status.stx_mask & STATX_BTIME) ? from_statx(status.stx_btime) : times.modified;
    return times;
}

} // namespace quorlin
