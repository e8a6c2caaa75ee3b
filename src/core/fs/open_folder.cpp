#include "core/fs/open_folder.h"

#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorlin {

namespace {

// How often the folder kept open is compared with what its path names now.
constexpr int CHECK_EVERY_USES = 64;

struct OpenFolder {
    int scopes = 0;
    QString path;
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    int uses = 0;
    QString last_asked;

    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        path.clear();
    }

    bool still_at_its_path() const
    {
        struct stat st;
        return ::stat(path.toUtf8().constData(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
    }

    void open(QStringView folder)
    {
        close();
        fd = ::open(folder.toUtf8().constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && ::fstat(fd, &st) != 0)
            close();
        if (fd < 0)
            return;
        path = folder.toString();
        device = st.st_dev;
        inode = st.st_ino;
        uses = 0;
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

int open_folder_descriptor(QStringView folder, bool open)
{
    OpenFolder& f = open_folder;
    if (f.scopes == 0)
        return -1;
    if (f.fd >= 0 && folder == f.path) {
        if (++f.uses % CHECK_EVERY_USES != 0 || f.still_at_its_path())
            return f.fd;
        f.close();
    }
    if (!open)
        return -1;
    if (folder != f.last_asked) {
        f.last_asked = folder.toString();
        return -1;
    }
    f.open(folder);
    return f.fd;
}

void forget_open_folder_below(QStringView path)
{
    OpenFolder& f = open_folder;
    if (f.fd >= 0 && f.path.startsWith(path)
        && (f.path.size() == path.size() || f.path.at(path.size()) == u'/'))
        f.close();
}

} // namespace quorlin
