#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quorlin {

// One line of a pair file: the name as shown in the table and the new name.
struct RenamePair {
    QString old_name;
    QString new_name;
    bool operator==(const RenamePair&) const = default;
};

// The pair on one line: trimmed of white space at both ends, cut at the
// first of Tab, "|", "->" and "," that occurs in it (tried in that order).
// Empty lines, "#" comments and lines without a separator give none.
std::optional<RenamePair> parse_pair_line(const QString& line);

// What a pair file gave: the pairs of the lines read, and the error that
// stopped the reading, if any. Lines before a line that is not valid UTF-8
// still count.
struct PairFileRead {
    QList<RenamePair> pairs;
    std::optional<QString> error;
};
// Reads a pair file as UTF-8 text whose lines end at LF, CR LF or CR. A
// leading byte-order mark is not part of the first name.
PairFileRead read_pair_file(const QString& path);

// A table row and a name: the name it shows, or a new name for it.
struct RowName {
    int row = -1;
    QString name;
    bool operator==(const RowName&) const = default;
};
// For each pair whose old name equals a shown name exactly, the first such
// row (in the order given) with the pair's new name, in pair order; pairs
// without a row are dropped.
QList<RowName> match_pairs(const QList<RowName>& shown, const QList<RenamePair>& pairs);

} // namespace quorlin
