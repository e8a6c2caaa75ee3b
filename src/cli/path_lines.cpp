#include "cli/path_lines.h"

#include "core/base/core_messages.h"
#include "core/fs/file_status.h"
#include "core/text/utf8_bytes.h"

#include <cstring>
#include <utility>

using namespace Qt::StringLiterals;

namespace quorlin::cli {

namespace {
constexpr QByteArrayView BOM("\xEF\xBB\xBF");
}

PathLines::PathLines(QByteArray content)
    : content_(std::move(content))
    , at_(content_.startsWith(BOM) ? BOM.size() : 0)
{
}

std::optional<PathLines> PathLines::read(const QString& file_name, QString* error)
{
    Result<QByteArray> read = read_regular_file(file_name);
    if (!read) {
        *error = u"cannot read the paths file %1: %2"_s.arg(file_name, shown_message(read.reason()));
        return std::nullopt;
    }
    // Checked whole before any path is used, so that a bad line stops the
    // command before it has done anything; a line end cannot be part of a
    // character, so the file is UTF-8 exactly when every line is.
    PathLines lines(std::move(*read));
    const QByteArray& content = lines.content_;
    if (is_utf8(content))
        return lines;
    // Numbered as the user counts them, empty lines too.
    qsizetype line_number = 1;
    for (qsizetype start = lines.at_;; ++line_number) {
        const qsizetype end = content.indexOf('\n', start);
        const qsizetype stop = end < 0 ? content.size() : end;
        if (!is_utf8(QByteArrayView(content).sliced(start, stop - start)))
            break;
        start = stop + 1;
    }
    *error = u"line %1 of the paths file %2 is not valid UTF-8"_s.arg(line_number).arg(file_name);
    return std::nullopt;
}

bool PathLines::next(QByteArrayView& bytes)
{
    const char* data = content_.constData();
    const qsizetype size = content_.size();
    while (at_ < size) {
        const auto* line_end
            = static_cast<const char*>(std::memchr(data + at_, '\n', std::size_t(size - at_)));
        const qsizetype end = line_end ? line_end - data : size;
        qsizetype length = end - at_;
        if (length > 0 && data[end - 1] == '\r')
            --length;
        const qsizetype start = at_;
        at_ = end + 1;
        if (length > 0) {
            bytes = QByteArrayView(data + start, length);
            return true;
        }
    }
    return false;
}

void PathLines::decode(QByteArrayView bytes, QString& path)
{
    // UTF-16 takes at most one unit per byte.
    path.resize(bytes.size());
    char16_t* const start = reinterpret_cast<char16_t*>(path.data());
    path.truncate(append_utf16_of_utf8(bytes, start) - start);
}

QStringList PathLines::rest()
{
    QStringList paths;
    QByteArrayView bytes;
    QString path;
    while (next(bytes)) {
        decode(bytes, path);
        paths.append(std::exchange(path, QString()));
    }
    return paths;
}

} // namespace quorlin::cli
