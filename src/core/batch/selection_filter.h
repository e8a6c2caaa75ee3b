#pragma once

#include "core/text/wildcard_match.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace quorlin {

// What an entry is: a regular file, a folder, or neither (gone, a device, …).
enum class PathKind { Other, File, Folder };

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
    // Every row stays shown.
    bool accepts_all() const { return accepts_all_; }

private:
    // The text as compared: as it is, or lower-cased when case is ignored.
    Text fold(Text text) const;

    FilterSettings settings_;
    std::vector<WildcardPattern> pieces_;
    // Nothing to test: every entry is shown (the settings a load starts with).
    bool accepts_all_ = false;
    bool has_length_bounds_ = false;
};

} // namespace quorlin
