#include "core/names/rename_pairs.h"

#include "core/fs/file_status.h"
#include "core/fs/paths.h"

#include <QCoreApplication>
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

bool is_csv_file(const QString& path)
{
    return path.endsWith(u".csv"_s, Qt::CaseInsensitive);
}

} // namespace

QList<RenamePair> parse_csv_pairs(QStringView text)
{
    QList<RenamePair> pairs;
    QStringList cells;
    QString cell;
    bool quoted = false; // inside a quoted cell
    bool was_quoted = false; // the current cell began with a quote
    const auto end_cell = [&] {
        cells.append(was_quoted ? cell : cell.trimmed());
        cell.clear();
        was_quoted = false;
    };
    const auto end_record = [&] {
        end_cell();
        if (cells.size() >= 2)
            pairs.append({cells.at(0), cells.at(1)});
        cells.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"')
                cell.append(c);
            else if (i + 1 < text.size() && text.at(i + 1) == u'"')
                cell.append(text.at(++i));
            else
                quoted = false;
        } else if (c == u'"' && cell.trimmed().isEmpty() && !was_quoted) {
            cell.clear();
            quoted = was_quoted = true;
        } else if (c == u',') {
            end_cell();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            end_record();
        } else if (!was_quoted) {
            cell.append(c);
        }
    }
    if (!cell.isEmpty() || !cells.isEmpty() || was_quoted)
        end_record();
    return pairs;
}

PairFileRead read_pair_file(const QString& path)
{
    Result<QByteArray> read = read_regular_file(path);
    if (!read)
        return {{}, read.reason()};
    QByteArray bytes = *std::move(read);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    PairFileRead result;
    result.may_have_header = is_csv_file(path);
    QStringList valid_lines;
    const QList<QByteArrayView> lines = split_lines(bytes);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString line = decoder.decode(lines.at(n));
        if (decoder.hasError()) {
            result.error
                = QCoreApplication::translate("PairFile", "第 %1 行不是有效的 UTF-8 文本").arg(n + 1);
            break;
        }
        if (result.may_have_header)
            valid_lines.append(std::move(line));
        else if (std::optional<RenamePair> pair = parse_pair_line(line))
            result.pairs.append(*pair);
    }
    if (result.may_have_header)
        result.pairs = parse_csv_pairs(valid_lines.join(u'\n'));
    return result;
}

PairMatches match_pairs(const QList<PairTarget>& targets, const QList<RenamePair>& pairs,
    const QString& folder, bool may_have_header)
{
    // The first row per shown name and per path, so that a large table is searched once.
    QHash<QString, int> by_shown;
    QHash<QString, int> by_path;
    by_shown.reserve(targets.size());
    by_path.reserve(targets.size());
    for (const PairTarget& target : targets) {
        if (!by_shown.contains(target.shown))
            by_shown.insert(target.shown, target.row);
        if (!by_path.contains(target.path))
            by_path.insert(target.path, target.row);
    }
    const auto row_of = [&](const QString& old_name) -> std::optional<int> {
        if (const auto found = by_shown.constFind(old_name); found != by_shown.cend())
            return *found;
        if (const auto found = by_path.constFind(old_name); found != by_path.cend())
            return *found;
        if (!folder.isEmpty()) {
            if (const auto found = by_path.constFind(join_path(folder, old_name)); found != by_path.cend())
                return *found;
        }
        return std::nullopt;
    };
    PairMatches result;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const RenamePair& pair = pairs.at(i);
        if (const std::optional<int> row = row_of(pair.old_name))
            result.matches.append({*row, pair.new_name});
        else if (!(may_have_header && i == 0))
            result.unmatched.append(pair);
    }
    return result;
}

} // namespace quorlin
