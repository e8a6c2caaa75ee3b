#include "core/fs/open_folder.h"

#include <QByteArray>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorlin {

namespace {

struct OpenFolder {
    int scopes = 0;
    QString path;
    QByteArray encoded_path;
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    QString last_asked;
    // What the last rename through the folder put in it.
    QString renamed;

    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        path.clear();
        renamed.clear();
    }

    bool still_at_its_path() const
    {
        struct stat st;
        return ::stat(encoded_path.constData(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
    }

    void open(QStringView folder)
    {
        close();
        encoded_path = folder.toUtf8();
        fd = ::open(encoded_path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && ::fstat(fd, &st) != 0)
            close();
        if (fd < 0)
            return;
        path = folder.toString();
        device = st.st_dev;
        inode = st.st_ino;
    }

    // The descriptor of `folder` for a rename in it, or -1.
    int for_rename(QStringView folder)
    {
        if (scopes == 0)
            return -1;
        if (fd >= 0 && folder == path) {
            if (still_at_its_path())
                return fd;
            close();
        }
        if (folder != last_asked) {
            last_asked = folder.toString();
            return -1;
        }
        open(folder);
        return fd;
    }
};

thread_local OpenFolder open_folder;

} // namespace

OpenFolderScope::OpenFolderScope()
{
    ++open_folder.scopes;
}

OpenFolderScope::~OpenFolderScope()
{
    if (--open_folder.scopes > 0)
        return;
    open_folder.close();
    open_folder.last_asked.clear();
}

std::optional<int> rename_in_open_folder(QStringView folder, QStringView from, QStringView to)
{
    OpenFolder& f = open_folder;
    const int fd = f.for_rename(folder);
    if (fd < 0)
        return std::nullopt;
    f.renamed.clear();
    if (::renameat2(fd, from.toUtf8().constData(), fd, to.toUtf8().constData(), RENAME_NOREPLACE) != 0)
        return errno;
    f.renamed = to.toString();
    return 0;
}

bool status_of_renamed(QStringView folder, QStringView name, struct stat& st)
{
    OpenFolder& f = open_folder;
    if (f.fd < 0 || f.renamed.isEmpty() || name != f.renamed || folder != f.path)
        return false;
    const QByteArray encoded = f.renamed.toUtf8();
    f.renamed.clear(); // only the look right after the rename
    return ::fstatat(f.fd, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

void forget_open_folder_below(QStringView path)
{
    OpenFolder& f = open_folder;
    if (f.fd >= 0 && f.path.startsWith(path)
        && (f.path.size() == path.size() || f.path.at(path.size()) == u'/'))
        f.close();
}

} // namespace quorlin
