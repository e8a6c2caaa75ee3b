#include "package_install.h"

#include "member_path.h"
#include "update_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <zip.h>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

constexpr mode_t DEFAULT_FILE_MODE = 0644;
constexpr mode_t FOLDER_MODE = 0755;

struct Failure {
    InstallOutcome::Kind kind;
    QString error;
};

bool is_permission_errno(int code)
{
    return code == EACCES || code == EPERM || code == ETXTBSY || code == EBUSY || code == EROFS;
}

Failure system_failure(const QString& path, int code)
{
    return {is_permission_errno(code) ? InstallOutcome::PermissionError : InstallOutcome::OtherError,
        path + u": "_s + qt_error_string(code)};
}

Failure other_failure(const QString& text)
{
    return {InstallOutcome::OtherError, text};
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Creates each missing folder below `base`.
std::optional<Failure> make_folders(const QString& base, const QStringList& segments)
{
    QString path = base;
    for (const QString& segment : segments) {
        path += u'/' + segment;
        if (::mkdir(native(path).constData(), FOLDER_MODE) == 0)
            continue;
        const int code = errno;
        struct stat st { };
        if (code == EEXIST && ::stat(native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        if (code == EEXIST)
            return other_failure(path + u": a file is in the way of this folder"_s);
        return system_failure(path, code);
    }
    return std::nullopt;
}

// Linux lets a rename replace a file that a program is running or that
// another process has locked; treat such a target as in use, as the
// installation must not change a file under a running program.
std::optional<Failure> check_target_free(const QString& target)
{
    struct stat st { };
    if (::lstat(native(target).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const int fd = ::open(native(target).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return system_failure(target, errno);
    const auto close_fd = qScopeGuard([fd] { ::close(fd); });

    struct flock lock { };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK)
        return Failure {InstallOutcome::PermissionError, target + u": locked by another process"_s};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return Failure {InstallOutcome::PermissionError, target + u": locked by another process"_s};
    } else {
        ::flock(fd, LOCK_UN);
    }
    return std::nullopt;
}

// Permission bits stored by a Unix archiver, for regular files only; links
// and other kinds are written as plain files.
mode_t member_mode(zip_t* archive, zip_uint64_t index, const QString& target)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0
        && system == ZIP_OPSYS_UNIX) {
        const mode_t stored = attributes >> 16;
        const mode_t type = stored & S_IFMT;
        if ((type == 0 || type == S_IFREG) && (stored & 0777) != 0)
            return stored & 0777;
        if (type != 0)
            return DEFAULT_FILE_MODE;
    }
    struct stat st { };
    if (::stat(native(target).constData(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 0777;
    return DEFAULT_FILE_MODE;
}

bool write_all(int fd, const char* data, qint64 size)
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

// Writes the member to a temporary file beside the target, then renames it
// into place, so that the target is either the old file or the whole new one.
std::optional<Failure> extract_file(zip_t* archive, zip_uint64_t index, const QString& target)
{
    if (auto busy = check_target_free(target))
        return busy;

    const QString folder = QFileInfo(target).path();
    QByteArray temp_name = native(folder + u"/.update-XXXXXX"_s);
    const int fd = ::mkostemp(temp_name.data(), O_CLOEXEC);
    if (fd < 0)
        return system_failure(folder, errno);
    bool placed = false;
    const auto clean_up = qScopeGuard([&] {
        if (!placed)
            ::unlink(temp_name.constData());
    });
    {
        const auto close_fd = qScopeGuard([fd] { ::close(fd); });
        zip_file_t* member = zip_fopen_index(archive, index, 0);
        if (!member)
            return other_failure(target + u": "_s + QString::fromUtf8(zip_strerror(archive)));
        const auto close_member = qScopeGuard([member] { zip_fclose(member); });
        char buffer[65536];
        for (;;) {
            const zip_int64_t count = zip_fread(member, buffer, sizeof buffer);
            if (count < 0)
                return other_failure(target + u": "_s + QString::fromUtf8(zip_file_strerror(member)));
            if (count == 0)
                break;
            if (!write_all(fd, buffer, count))
                return system_failure(target, errno);
        }
        if (::fchmod(fd, member_mode(archive, index, target)) != 0 || ::fsync(fd) != 0)
            return system_failure(target, errno);
    }
    if (::rename(temp_name.constData(), native(target).constData()) != 0)
        return system_failure(target, errno);
    placed = true;
    return std::nullopt;
}

std::optional<Failure> extract_member(
    zip_t* archive, zip_uint64_t index, const QString& name, const QStringList& segments, const QString& dir)
{
    if (is_directory_member(name))
        return make_folders(dir, segments);
    if (segments.isEmpty()) {
        log(u"Skipped member without a usable name: "_s + name);
        return std::nullopt;
    }
    if (auto failure = make_folders(dir, segments.first(segments.size() - 1)))
        return failure;
    return extract_file(archive, index, dir + u'/' + segments.join(u'/'));
}

} // namespace

InstallOutcome install_package(const InstallRequest& request)
{
    if (request.package.isEmpty())
        return {InstallOutcome::OtherError, u"No update package was given"_s};
    if (!QFileInfo(request.dir).isDir())
        return {InstallOutcome::OtherError, request.dir + u": the installation folder does not exist"_s};

    int code = 0;
    zip_t* archive = zip_open(native(request.package).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return {InstallOutcome::OtherError, request.package + u": "_s + text};
    }
    const auto close_archive = qScopeGuard([archive] { zip_discard(archive); });

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw_name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!raw_name)
            return {InstallOutcome::OtherError, QString::fromUtf8(zip_strerror(archive))};
        const QString name = QString::fromUtf8(raw_name);
        const QStringList segments = member_segments(name);
        if (names_the_updater(name, segments, request.own_file_name)) {
            log(u"Skipped the updater's own file: "_s + name);
            continue;
        }
        if (auto failure = extract_member(archive, static_cast<zip_uint64_t>(i), name, segments, request.dir))
            return {failure->kind, failure->error};
        request.progress(50 + static_cast<int>((i + 1) * 40 / count));
    }
    return {};
}

} // namespace updater
