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

// The first two cells of each record of CSV text as spreadsheets write it:
// cells separated by ",", a cell in double quotes may hold commas, line
// breaks and doubled quotes. Unquoted cells are trimmed; records with fewer
// than two cells give none.
QList<RenamePair> parse_csv_pairs(QStringView text);

// What a pair file gave: the pairs of the lines read, and the error that
// stopped the reading, if any. Lines before a line that is not valid UTF-8
// still count. A CSV file's first record may be a header row.
struct PairFileRead {
    QList<RenamePair> pairs;
    std::optional<QString> error;
    bool may_have_header = false;
};
// Reads a pair file as UTF-8 text whose lines end at LF, CR LF or CR. A
// leading byte-order mark is not part of the first name. A file named
// *.csv is read as CSV, any other by parse_pair_line.
PairFileRead read_pair_file(const QString& path);

// A table row and a name: the name it shows, or a new name for it.
struct RowName {
    int row = -1;
    QString name;
    bool operator==(const RowName&) const = default;
};
// A listed entry a pair may name: its row, the name it shows and its full path.
struct PairTarget {
    int row = -1;
    QString shown;
    QString path;
};
struct PairMatches {
    QList<RowName> matches;
    // Pairs that named no entry, in file order (a header row not among them).
    QList<RenamePair> unmatched;
};
// For each pair, the first entry (in the order given) whose shown name equals
// the pair's old name, else whose full path equals it, else whose path
// equals it taken relative to `folder`; with the pair's new name, in pair
// order. With `may_have_header`, a first pair that names no entry is a
// header and neither matched nor unmatched.
PairMatches match_pairs(const QList<PairTarget>& targets, const QList<RenamePair>& pairs,
    const QString& folder, bool may_have_header = false);

} // namespace quorlin
