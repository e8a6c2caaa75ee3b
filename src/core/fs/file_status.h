#pragma once

#include "core/base/result.h"

#include <QByteArray>
#include <QString>

namespace quorlin {

// A moment as file systems keep it: seconds since the epoch and the
// nanoseconds into that second. Nanoseconds since the epoch in 64 bits
// would end in 2262; this holds every date a file system can.
struct FileTime {
    qint64 seconds = 0;
    int nanoseconds = 0; // 0 to 999999999

    friend auto operator<=>(const FileTime&, const FileTime&) = default;
};

// What the table and the auto-date step read of an entry, with one statx call.
struct EntryStatus {
    int error = 0; // errno when the status could not be read
    bool is_folder = false;
    bool is_regular = false;
    qint64 size = 0;
    quint64 device = 0;
    quint64 inode = 0;
    // Creation is the birth time where the file system keeps one, else the
    // modification time.
    FileTime created;
    FileTime modified;
    FileTime accessed;

    bool ok() const { return error == 0; }
};

EntryStatus status_of(const QString& path, bool follow_links);
// Relative to an open folder, without following links (the fast listing).
EntryStatus status_at(int dir_fd, const char* name);

// Local time as "YYYY-MM-DD hh:mm", the year with at least four digits.
QString format_local_time(FileTime time);

// format_local_time for many entries: entries of the same minute share one text.
class TimeFormatter {
public:
    QString format(FileTime time);

private:
    qint64 minute_ = 0;
    bool has_minute_ = false;
    QString text_;
};

// Why `path` must not be opened for reading or writing: something other than
// a regular file stands there (a folder, pipe, device or socket; links
// followed), and opening it could block or never end. Empty when it may.
QString special_file_refusal(const QString& path);

// The whole content of the regular file at `path` (links followed). Anything
// else is refused with special_file_refusal's text, without waiting on it.
Result<QByteArray> read_regular_file(const QString& path);

} // namespace quorlin
