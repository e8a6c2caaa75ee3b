#pragma once

#include "core/text/wildcard_match.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace quorlin {

// What the file system says a path is now, following links. A path that
// does not exist (or is neither a regular file nor a folder) is Other.
enum class PathKind { Other, File, Folder };
PathKind path_kind(const QString& path);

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
