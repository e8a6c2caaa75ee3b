#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorlin {

// A file time as Unix time with its sub-second part.
struct FileTime {
    qint64 seconds = 0;
    int nanoseconds = 0;
};

struct FileTimes {
    // The birth time where the file system records one, else the modification time.
    FileTime created;
    FileTime modified;
    FileTime accessed;
};

// The times of the entry itself (a symbolic link is not followed); no value
// when its status cannot be read.
std::optional<FileTimes> read_file_times(const QString& path);

} // namespace quorlin
