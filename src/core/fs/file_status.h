#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorlin {

// What the table and the auto-date step read of an entry, with one statx call.
struct EntryStatus {
    int error = 0; // errno when the status could not be read
    bool is_folder = false;
    bool is_regular = false;
    qint64 size = 0;
    // Nanoseconds since the epoch. Creation is the birth time where the file
    // system keeps one, else the modification time.
    qint64 created_ns = 0;
    qint64 modified_ns = 0;
    qint64 accessed_ns = 0;

    bool ok() const { return error == 0; }
};

EntryStatus status_of(const QString& path, bool follow_links);
// Relative to an open folder, without following links (the fast listing).
EntryStatus status_at(int dir_fd, const char* name);

// Local time as "%Y-%m-%d %H:%M".
QString format_local_time(qint64 ns);

// format_local_time for many entries: entries of the same minute share one text.
class TimeFormatter {
public:
    QString format(qint64 ns);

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
std::optional<QByteArray> read_regular_file(const QString& path, QString* error);

} // namespace quorlin
