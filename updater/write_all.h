#pragma once

#include <QtGlobal>

#include <cerrno>
#include <unistd.h>

namespace updater {

// Writes every byte or fails with errno set, as the system reported it.
inline bool write_all(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace updater
