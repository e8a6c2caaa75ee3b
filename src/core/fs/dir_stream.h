#pragma once

#include <QFile>
#include <QString>
#include <QUtf8StringView>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace quorlin {

// An open folder read entry by entry; closes itself.
class DirStream {
public:
    explicit DirStream(const QString& path)
        : dir_(opendir(QFile::encodeName(path).constData()))
        , error_(dir_ ? 0 : errno)
    {
    }
    ~DirStream()
    {
        if (dir_)
            closedir(dir_);
    }
    DirStream(const DirStream&) = delete;
    DirStream& operator=(const DirStream&) = delete;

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

// Names that are not valid UTF-8 are refused: their decoded text would name a
// different file, and every later operation works by path.
inline bool decode_name(const char* raw, QString& name)
{
    const QUtf8StringView bytes(raw);
    if (!bytes.isValidUtf8())
        return false;
    name = QString::fromUtf8(raw);
    return true;
}

// d_type when the file system gives it, else a stat.
inline bool entry_is_folder(int dir_fd, unsigned char type, const char* name, bool follow)
{
    if (type == DT_DIR)
        return true;
    if (type == DT_UNKNOWN || (follow && type == DT_LNK)) {
        struct stat st;
        return fstatat(dir_fd, name, &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    }
    return false;
}
inline bool entry_is_folder(int dir_fd, const dirent* e, bool follow)
{
    return entry_is_folder(dir_fd, e->d_type, e->d_name, follow);
}

} // namespace quorlin
