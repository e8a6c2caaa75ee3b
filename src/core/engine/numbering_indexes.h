#pragma once

#include "core/base/path_syntax.h"
#include "core/engine/rename_rules.h"

#include <QList>
#include <QStringList>

namespace quorlin {

// The index the numbering step gives each entry of a batch, the entries
// taken as paths in batch order: the entry's place in the batch or, with
// numbering_folder, its place among the batch's entries of the same folder.
class NumberingIndexes {
public:
    // Every entry numbered by its place.
    NumberingIndexes() = default;
    NumberingIndexes(const QStringList& paths, const RenameRules& rules, const PathSyntax& syntax);

    // A place past the paths given counts as its own index.
    qint64 of(qsizetype place) const { return place < per_folder_.size() ? per_folder_.at(place) : place; }

private:
    QList<qint64> per_folder_; // empty when numbering by place
};

} // namespace quorlin
