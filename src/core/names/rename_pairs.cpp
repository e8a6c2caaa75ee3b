#include "core/names/rename_pairs.h"

#include "core/fs/file_status.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

using namespace Qt::StringLiterals;

namespace quorlin {

std::optional<RenamePair> parse_pair_line(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
        return std::nullopt;
    static const std::array<QString, 4> separators = {u"\t"_s, u"|"_s, u"->"_s, u","_s};
    for (const QString& separator : separators) {
        const qsizetype at = trimmed.indexOf(separator);
        if (at >= 0)
            return RenamePair {trimmed.left(at).trimmed(), trimmed.mid(at + separator.size()).trimmed()};
    }
    return std::nullopt;
}

namespace {

// Splits at LF, CR LF and CR; a final line end opens no further line. Line
// ends are ASCII, so cutting the bytes never splits a UTF-8 sequence.
QList<QByteArrayView> split_lines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r')
            continue;
        lines.append(bytes.sliced(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    return lines;
}

} // namespace

PairFileRead read_pair_file(const QString& path)
{
    Result<QByteArray> read = read_regular_file(path);
    if (!read)
        return {{}, read.reason()};
    QByteArray bytes = *std::move(read);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    PairFileRead result;
    const QList<QByteArrayView> lines = split_lines(bytes);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder.decode(lines.at(n));
        if (decoder.hasError()) {
            result.error = u"第 %1 行不是有效的 UTF-8 文本"_s.arg(n + 1);
            break;
        }
        if (std::optional<RenamePair> pair = parse_pair_line(line))
            result.pairs.append(*pair);
    }
    return result;
}

QList<RowName> match_pairs(const QList<RowName>& shown, const QList<RenamePair>& pairs)
{
    // The first row per name, so that a large table is searched once.
    QHash<QString, int> first_row;
    first_row.reserve(shown.size());
    for (const RowName& entry : shown) {
        if (!first_row.contains(entry.name))
            first_row.insert(entry.name, entry.row);
    }
    QList<RowName> matches;
    for (const RenamePair& pair : pairs) {
        const auto found = first_row.constFind(pair.old_name);
        if (found != first_row.cend())
            matches.append({*found, pair.new_name});
    }
    return matches;
}

} // namespace quorlin
