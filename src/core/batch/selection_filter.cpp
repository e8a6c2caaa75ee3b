#include "core/batch/selection_filter.h"

#include "core/engine/rename_engine.h"
#include "core/fs/paths.h"
#include "core/text/case_mapping.h"

#include <QFileInfo>
#include <QStringEncoder>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <string>

namespace quorlin {

#ifdef Q_OS_UNIX
namespace {

// `text` in UTF-8 with a NUL after it, in a buffer reused from row to row
// instead of a byte array allocated per row.
const char* encoded(QStringView text, std::string& buffer)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    buffer.resize(static_cast<std::size_t>(encoder.requiredSpace(text.size())) + 1);
    char* end = encoder.appendToBuffer(buffer.data(), text);
    *end = '\0';
    return buffer.data();
}

PathKind kind_of(int status, const struct stat& st)
{
    if (status != 0)
        return PathKind::Other;
    if (S_ISDIR(st.st_mode))
        return PathKind::Folder;
    return S_ISREG(st.st_mode) ? PathKind::File : PathKind::Other;
}

} // namespace
#endif

PathKind path_kind(const QString& path)
{
#ifdef Q_OS_UNIX
    thread_local std::string buffer;
    struct stat st;
    const int status = ::stat(encoded(path, buffer), &st);
    return kind_of(status, st);
#else
    const QFileInfo info(path);
    if (info.isDir())
        return PathKind::Folder;
    return info.isFile() ? PathKind::File : PathKind::Other;
#endif
}

PathKinds::PathKinds(QList<PathKind> known)
    : known_(std::move(known))
{
}

PathKinds::~PathKinds()
{
#ifdef Q_OS_UNIX
    if (folder_fd_ >= 0)
        ::close(folder_fd_);
#endif
}

PathKind PathKinds::of(qsizetype row, const QString& path)
{
    if (row >= 0 && row < known_.size())
        return known_.at(row);
#ifdef Q_OS_UNIX
    const qsizetype cut = path.lastIndexOf(u'/');
    const QStringView name = QStringView(path).mid(cut + 1);
    if (cut < 0 || name.isEmpty())
        return path_kind(path);
    const QStringView folder = QStringView(path).left(cut == 0 ? 1 : cut);
    if (!folder_opened_ || folder != folder_) {
        if (folder_fd_ >= 0)
            ::close(folder_fd_);
        folder_ = folder.toString();
        std::string buffer;
        folder_fd_ = ::open(encoded(folder_, buffer), O_PATH | O_DIRECTORY | O_CLOEXEC);
        folder_opened_ = true;
    }
    if (folder_fd_ < 0)
        return path_kind(path);
    struct stat st;
    const int status = ::fstatat(folder_fd_, encoded(name, name_), &st, 0);
    return kind_of(status, st);
#else
    return path_kind(path);
#endif
}

SelectionFilter::SelectionFilter(const FilterSettings& settings)
    : settings_(settings)
{
    QString pattern = settings.pattern.trimmed();
    pattern.replace(u',', u';');
    for (const QString& piece : pattern.split(u';')) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            pieces_.emplace_back(fold(to_text(trimmed)));
    }
}

Text SelectionFilter::fold(const Text& text) const
{
    // Full lower-casing, as everywhere else in the program: one character
    // may become several, and a final sigma lowers to its final form.
    return settings_.case_sensitive ? text : case_mapping::lower(text);
}

bool SelectionFilter::accepts(const QString& path, PathKind kind) const
{
    if (kind == PathKind::File && !settings_.show_files)
        return false;
    if (kind == PathKind::Folder && !settings_.show_folders)
        return false;

    const QString name = file_name_of(path);
    if (!pieces_.empty()) {
        const Text subject = fold(to_text(name));
        bool any = false;
        for (const WildcardPattern& piece : pieces_) {
            if (piece.matches(subject)) {
                any = true;
                break;
            }
        }
        if (!any)
            return false;
    }

    const qsizetype name_len = code_point_length(name);
    const qsizetype path_len = code_point_length(path);
    if (settings_.min_name_len > 0 && name_len < settings_.min_name_len)
        return false;
    if (settings_.max_name_len > 0 && name_len > settings_.max_name_len)
        return false;
    if (settings_.min_path_len > 0 && path_len < settings_.min_path_len)
        return false;
    if (settings_.max_path_len > 0 && path_len > settings_.max_path_len)
        return false;
    return true;
}

} // namespace quorlin
