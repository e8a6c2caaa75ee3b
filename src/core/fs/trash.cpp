#include "core/fs/trash.h"

#include "core/base/core_messages.h"
#include "core/fs/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

bool lstat_of(const QString& path, struct stat* st)
{
    return ::lstat(encoded(path).constData(), st) == 0;
}

QString home_trash()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::homePath() + u"/.local/share"_s;
    return data + u"/Trash"_s;
}

// The top folder of the volume that holds `path`.
QString volume_top(const QString& path, dev_t device)
{
    QString top = path_folder(path);
    for (;;) {
        const QString up = path_folder(top);
        struct stat st;
        if (up == top || up.isEmpty() || !lstat_of(up, &st) || st.st_dev != device)
            return top;
        top = up;
    }
}

// A folder made with mode 0700 unless it exists as a real folder.
bool make_private_folder(const QString& path)
{
    if (::mkdir(encoded(path).constData(), 0700) == 0)
        return true;
    struct stat st;
    return errno == EEXIST && lstat_of(path, &st) && S_ISDIR(st.st_mode);
}

// The trash folder for an entry on `device`, with files/ and info/ made; empty when none can be used.
QString trash_for(const QString& path, dev_t device)
{
    struct stat st;
    const QString home = home_trash();
    if (QDir().mkpath(home) && lstat_of(home, &st) && S_ISDIR(st.st_mode) && st.st_dev == device)
        return home;
    const QString top = volume_top(path, device);
    const QString uid = QString::number(::getuid());
    // An administrator's .Trash counts only as a sticky real folder.
    const QString shared = join_path(top, u".Trash"_s);
    if (lstat_of(shared, &st) && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const QString own = join_path(shared, uid);
        if (make_private_folder(own))
            return own;
    }
    const QString own = join_path(top, u".Trash-"_s + uid);
    if (make_private_folder(own) && lstat_of(own, &st) && st.st_uid == ::getuid())
        return own;
    return {};
}

} // namespace

FileResult claim_trash_slot(const QString& path, TrashSlot* slot)
{
    struct stat st;
    if (!lstat_of(path, &st))
        return FileResult::failure(errno);
    const QString trash = trash_for(path, st.st_dev);
    if (trash.isEmpty())
        return FileResult::failure(EXDEV, core_text(CoreText::NoTrash));
    const QString files = join_path(trash, u"files"_s);
    const QString info = join_path(trash, u"info"_s);
    if (!make_private_folder(files) || !make_private_folder(info))
        return FileResult::failure(errno);

    // The home trash keeps absolute paths, a volume's trash paths from its top.
    const QString top = volume_top(path, st.st_dev);
    const QString recorded = trash == home_trash() || top == u"/"_s ? path : path.mid(top.size() + 1);
    const QByteArray text = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(recorded, "/")
        + "\nDeletionDate=" + QDateTime::currentDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s).toUtf8() + "\n";

    const QString name = path_file_name(path);
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = n == 1 ? name : name + u'.' + QString::number(n);
        const QString info_path = join_path(info, candidate + u".trashinfo"_s);
        // The info file claims the name (O_EXCL), as the trash layout asks.
        const int fd = ::open(encoded(info_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return FileResult::failure(errno);
        }
        const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
        const bool closed = ::close(fd) == 0;
        struct stat taken;
        const QString files_path = join_path(files, candidate);
        if (written && closed && !lstat_of(files_path, &taken)) {
            *slot = {files_path, info_path};
            return FileResult::success();
        }
        ::unlink(encoded(info_path).constData());
        if (!written || !closed)
            return FileResult::failure(EIO);
    }
    return FileResult::failure(EEXIST);
}

QString trash_info_of(const QString& trashed_path)
{
    // Asked for every entry an undo gives back: most are nowhere near a trash.
    if (!path_folder_view(trashed_path).endsWith(u"/files"))
        return {};
    const QString files = path_folder(trashed_path);
    if (path_file_name(files) != u"files"_s)
        return {};
    const QString trash = path_folder(files);
    const QString trash_name = path_file_name(trash);
    const bool known = trash == home_trash() || trash_name.startsWith(u".Trash-"_s)
        || path_file_name(path_folder(trash)) == u".Trash"_s;
    if (!known)
        return {};
    return join_path(join_path(trash, u"info"_s), path_file_name(trashed_path) + u".trashinfo"_s);
}

} // namespace quorlin
