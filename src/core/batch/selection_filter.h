#pragma once

#include "core/text/wildcard_match.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <string>
#include <vector>

namespace quorlin {

// What the file system says a path is now, following links. A path that
// does not exist (or is neither a regular file nor a folder) is Other.
enum class PathKind { Other, File, Folder };
PathKind path_kind(const QString& path);

// path_kind for the rows of one pass over the table. Rows whose kind the
// same pass has just read (a load's listing) come with it; for the others
// each folder is opened once and its entries asked relative to it, instead
// of walking the whole path again for every row.
class PathKinds {
public:
    explicit PathKinds(QList<PathKind> known = {});
    ~PathKinds();
    PathKinds(const PathKinds&) = delete;
    PathKinds& operator=(const PathKinds&) = delete;

    // The kind of `path`, shown in row `row`.
    PathKind of(qsizetype row, const QString& path);

private:
    QList<PathKind> known_;
    QString folder_;
    int folder_fd_ = -1;
    bool folder_opened_ = false;
    std::string name_;
};

// The selection filter's settings; a bound of 0 means no bound.
struct FilterSettings {
    QString pattern;
    bool case_sensitive = false;
    bool show_folders = true;
    bool show_files = true;
    int min_name_len = 0;
    int max_name_len = 0;
    int min_path_len = 0;
    int max_path_len = 0;
};

// Decides which rows the filter shows. The pattern is split once, so one
// instance serves a whole pass over the table.
class SelectionFilter {
public:
    explicit SelectionFilter(const FilterSettings& settings);

    // Whether the row of `path`, an entry of kind `kind`, stays shown.
    bool accepts(const QString& path, PathKind kind) const;

private:
    // The text as compared: as it is, or lower-cased when case is ignored.
    Text fold(const Text& text) const;

    FilterSettings settings_;
    std::vector<WildcardPattern> pieces_;
};

} // namespace quorlin
