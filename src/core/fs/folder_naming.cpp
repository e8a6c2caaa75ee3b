#include "core/fs/folder_naming.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace quorlin {

namespace {

// statfs f_type of the volumes that compare names without regard to case.
constexpr long CASE_BLIND_VOLUMES[] = {
    0x4d44, // vfat
    0x2011BAB0, // exfat
    0x7366746e, // ntfs3
};

#ifndef FS_CASEFOLD_FL
constexpr long FS_CASEFOLD_FL = 0x40000000;
#endif

bool folds_case(int fd)
{
    int flags = 0;
    return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
}

} // namespace

FolderNaming folder_naming(const QString& folder)
{
    FolderNaming naming;
    QByteArray path = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    int fd = -1;
    for (;;) {
        fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0 || (errno != ENOENT && errno != ENOTDIR))
            break;
        const qsizetype cut = path.lastIndexOf('/');
        if (cut < 0)
            break;
        path.truncate(cut == 0 ? 1 : cut);
    }
    if (fd < 0)
        return naming;
    struct statfs volume;
    if (::fstatfs(fd, &volume) == 0) {
        for (const long type : CASE_BLIND_VOLUMES)
            naming.ignores_case = naming.ignores_case || long(volume.f_type) == type;
    }
    naming.ignores_case = naming.ignores_case || folds_case(fd);
    const long name_max = ::fpathconf(fd, _PC_NAME_MAX);
    if (name_max > 0)
        naming.name_max = int(qMin<long>(name_max, 1 << 20));
    ::close(fd);
    return naming;
}

QString comparable_name(const QString& name, const FolderNaming& naming)
{
    return naming.ignores_case ? name.toCaseFolded() : name;
}

} // namespace quorlin
