#include "updater/package_install.h"

#include "updater/descriptor.h"
#include "updater/member_path.h"
#include "updater/update_log.h"
#include "updater/write_all.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

constexpr mode_t DEFAULT_FILE_MODE = 0644;
constexpr mode_t FOLDER_MODE = 0755;
// Program files compress a few times; far more than this is a zip bomb.
constexpr zip_uint64_t MOST_EXPANSION = 100;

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

// A folder inside the installation folder, held open so that every name is
// looked up from it rather than through a path that could change meanwhile.
struct Folder {
    Descriptor fd;
    QString path; // for messages
};

constexpr int FOLDER_FLAGS = O_PATH | O_DIRECTORY | O_CLOEXEC;

struct Member {
    zip_uint64_t index;
    QString name; // as the archive holds it
    QStringList segments; // where it goes below the installation folder
    zip_uint64_t size; // as its entry declares it
    bool is_folder;
    bool is_updater; // names the updater itself: left out
};

// Opens each folder of `segments` below `base`, creating the missing ones.
// One level at a time and never through a link: a link inside the
// installation folder may point anywhere, and a member must stay inside.
std::optional<Failure> open_folders(const Folder& base, const QStringList& segments, Folder& folder)
{
    folder = {Descriptor(::fcntl(base.fd.get(), F_DUPFD_CLOEXEC, 0)), base.path};
    if (!folder.fd.is_open())
        return system_failure(base.path, errno);
    for (const QString& segment : segments) {
        const QString path = folder.path + u'/' + segment;
        const QByteArray name = native(segment);
        if (::mkdirat(folder.fd.get(), name.constData(), FOLDER_MODE) != 0 && errno != EEXIST)
            return system_failure(path, errno);
        Descriptor next(::openat(folder.fd.get(), name.constData(), FOLDER_FLAGS | O_NOFOLLOW));
        if (!next.is_open()) {
            const int code = errno;
            struct stat st { };
            if (::fstatat(folder.fd.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                if (S_ISLNK(st.st_mode))
                    return other_failure(path + u": a link is in the way of this folder"_s);
                if (!S_ISDIR(st.st_mode))
                    return other_failure(path + u": a file is in the way of this folder"_s);
            }
            return system_failure(path, code);
        }
        folder = {std::move(next), path};
    }
    return std::nullopt;
}

// Linux lets a rename replace a file that a program is running or that
// another process has locked; treat such a target as in use, as the
// installation must not change a file under a running program.
std::optional<Failure> check_target_free(const Folder& folder, const QByteArray& name, const QString& target)
{
    struct stat st { };
    if (::fstatat(folder.fd.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const Descriptor fd(
        ::openat(folder.fd.get(), name.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.is_open())
        return system_failure(target, errno);

    struct flock lock { };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd.get(), F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK)
        return Failure {InstallOutcome::PermissionError, target + u": locked by another process"_s};
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return Failure {InstallOutcome::PermissionError, target + u": locked by another process"_s};
    } else {
        ::flock(fd.get(), LOCK_UN);
    }
    return std::nullopt;
}

// Permission bits stored by a Unix archiver, for regular files only; links
// and other kinds are written as plain files.
mode_t member_mode(zip_t* archive, zip_uint64_t index, const Folder& folder, const QByteArray& name)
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
    if (::fstatat(folder.fd.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 0777;
    return DEFAULT_FILE_MODE;
}

// A new file of our own in the folder, under a name no member uses.
Descriptor create_temp_file(const Folder& folder, QByteArray& name)
{
    for (;;) {
        name = ".update-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        const int fd = ::openat(folder.fd.get(), name.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0 || errno != EEXIST)
            return Descriptor(fd);
    }
}

// Writes the member to a temporary file beside the target, then renames it
// into place, so that the target is either the old file or the whole new one.
std::optional<Failure> extract_file(
    zip_t* archive, const Member& member, const Folder& folder, const QString& file_name)
{
    const QString target = folder.path + u'/' + file_name;
    const QByteArray name = native(file_name);
    if (auto busy = check_target_free(folder, name, target))
        return busy;

    QByteArray temp_name;
    bool placed = false;
    {
        const Descriptor fd = create_temp_file(folder, temp_name);
        if (!fd.is_open())
            return system_failure(folder.path, errno);
        const auto clean_up = qScopeGuard([&] {
            if (!placed)
                ::unlinkat(folder.fd.get(), temp_name.constData(), 0);
        });
        zip_file_t* data = zip_fopen_index(archive, member.index, 0);
        if (!data)
            return other_failure(target + u": "_s + QString::fromUtf8(zip_strerror(archive)));
        const auto close_data = qScopeGuard([data] { zip_fclose(data); });
        char buffer[65536];
        zip_uint64_t written = 0;
        for (;;) {
            const zip_int64_t count = zip_fread(data, buffer, sizeof buffer);
            if (count < 0)
                return other_failure(target + u": "_s + QString::fromUtf8(zip_file_strerror(data)));
            if (count == 0)
                break;
            // The archive checks a member's size only at its end, after all of it was written.
            if (static_cast<zip_uint64_t>(count) > member.size - written)
                return Failure {InstallOutcome::UnsafePackage,
                    target + u": the member holds more than the %1 bytes it declares"_s.arg(member.size)};
            written += static_cast<zip_uint64_t>(count);
            if (!write_all(fd.get(), buffer, count))
                return system_failure(target, errno);
        }
        if (::fchmod(fd.get(), member_mode(archive, member.index, folder, name)) != 0
            || ::fsync(fd.get()) != 0)
            return system_failure(target, errno);
        if (::renameat(folder.fd.get(), temp_name.constData(), folder.fd.get(), name.constData()) != 0)
            return system_failure(target, errno);
        placed = true;
    }
    return std::nullopt;
}

std::optional<Failure> extract_member(zip_t* archive, const Member& member, const Folder& installation)
{
    Folder folder;
    if (member.is_folder)
        return open_folders(installation, member.segments, folder);
    if (member.segments.isEmpty()) {
        log(u"Skipped member without a usable name: "_s + member.name);
        return std::nullopt;
    }
    if (auto failure = open_folders(installation, member.segments.first(member.segments.size() - 1), folder))
        return failure;
    return extract_file(archive, member, folder, member.segments.constLast());
}

// Every member in archive order, with what its entry declares.
std::optional<Failure> list_members(zip_t* archive, const QString& own_file_name, QList<Member>& members)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &st) != 0)
            return other_failure(QString::fromUtf8(zip_strerror(archive)));
        if (!(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            return other_failure(u"member %1 declares no name or size"_s.arg(i));
        Member member {static_cast<zip_uint64_t>(i), QString::fromUtf8(st.name), {}, st.size, false, false};
        member.segments = member_segments(member.name);
        member.is_folder = is_directory_member(member.name);
        member.is_updater = names_the_updater(member.name, member.segments, own_file_name);
        members.append(member);
    }
    return std::nullopt;
}

// Checked before anything is written, so that a package too large for the
// folder's volume, or one that expands absurdly, never starts filling it.
std::optional<Failure> check_sizes(
    const QList<Member>& members, const InstallRequest& request, const Folder& installation)
{
    zip_uint64_t total = 0;
    for (const Member& member : members) {
        if (!member.is_folder && !member.is_updater)
            total = member.size > UINT64_MAX - total ? UINT64_MAX : total + member.size;
    }
    struct stat package { };
    if (::fstat(request.package_fd, &package) != 0)
        return system_failure(request.package, errno);
    if (total / MOST_EXPANSION > static_cast<zip_uint64_t>(package.st_size))
        return Failure {InstallOutcome::UnsafePackage,
            u"%1: its members expand to %2 bytes, more than %3 times its size of %4 bytes"_s
                .arg(request.package)
                .arg(total)
                .arg(MOST_EXPANSION)
                .arg(package.st_size)};
    const std::optional<qint64> free = request.free_space(installation.fd.get());
    if (free && total > static_cast<zip_uint64_t>(*free))
        return Failure {InstallOutcome::NotEnoughSpace,
            u"%1: the package needs %2 bytes, only %3 are free"_s.arg(request.dir).arg(total).arg(*free)};
    return std::nullopt;
}

// Each attempt reads its own copy of the package's descriptor.
zip_t* open_archive(int package_fd, QString& error)
{
    zip_error_t zip_error;
    zip_error_init(&zip_error);
    const auto release_error = qScopeGuard([&zip_error] { zip_error_fini(&zip_error); });
    const int copy = ::fcntl(package_fd, F_DUPFD_CLOEXEC, 0);
    std::FILE* stream = copy >= 0 ? ::fdopen(copy, "rb") : nullptr;
    if (!stream) {
        error = qt_error_string(errno);
        if (copy >= 0)
            ::close(copy);
        return nullptr;
    }
    zip_source_t* source = zip_source_filep_create(stream, 0, -1, &zip_error);
    if (!source) {
        std::fclose(stream);
        error = QString::fromUtf8(zip_error_strerror(&zip_error));
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &zip_error);
    if (!archive) {
        zip_source_free(source);
        error = QString::fromUtf8(zip_error_strerror(&zip_error));
    }
    return archive;
}

} // namespace

std::optional<qint64> free_space_of(int folder_fd)
{
    struct statvfs st { };
    if (::fstatvfs(folder_fd, &st) != 0)
        return std::nullopt;
    return static_cast<qint64>(st.f_bavail) * static_cast<qint64>(st.f_frsize);
}

InstallOutcome open_package(const QString& path, Descriptor& package)
{
    if (package.is_open())
        return {};
    if (path.isEmpty())
        return {InstallOutcome::OtherError, u"No update package was given"_s};
    package = Descriptor(::open(native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!package.is_open()) {
        const Failure failure = system_failure(path, errno);
        return {failure.kind, failure.error};
    }
    return {};
}

InstallOutcome install_package(const InstallRequest& request)
{
    if (!QFileInfo(request.dir).isDir())
        return {InstallOutcome::OtherError, request.dir + u": the installation folder does not exist"_s};
    const Folder installation {
        Descriptor(::open(native(request.dir).constData(), FOLDER_FLAGS)), request.dir};
    if (!installation.fd.is_open()) {
        const Failure failure = system_failure(request.dir, errno);
        return {failure.kind, failure.error};
    }

    QString error;
    zip_t* archive = open_archive(request.package_fd, error);
    if (!archive)
        return {InstallOutcome::OtherError, request.package + u": "_s + error};
    const auto close_archive = qScopeGuard([archive] { zip_discard(archive); });

    QList<Member> members;
    if (auto failure = list_members(archive, request.own_file_name, members))
        return {failure->kind, failure->error};
    if (auto failure = check_sizes(members, request, installation))
        return {failure->kind, failure->error};
    for (const Member& member : members) {
        if (member.is_updater) {
            log(u"Skipped the updater's own file: "_s + member.name);
            continue;
        }
        if (auto failure = extract_member(archive, member, installation))
            return {failure->kind, failure->error};
        request.progress(
            50 + static_cast<int>((static_cast<qsizetype>(member.index) + 1) * 40 / members.size()));
    }
    return {};
}

} // namespace updater
