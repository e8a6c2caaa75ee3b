#include "core/engine/numbering_indexes.h"

#include <QHash>

#include <algorithm>

namespace quorlin {

NumberingIndexes::NumberingIndexes(
    const QStringList& paths, const RenameRules& rules, const PathSyntax& syntax)
{
    if (!rules.numbering_folder)
        return;
    // The views point into `paths`, which outlives the count.
    QHash<QStringView, qint64> seen_in_folder;
    per_folder_.reserve(paths.size());
    for (const QString& path : paths) {
        // A folder given with a separator at its end is still an entry of its parent.
        QStringView entry = path;
        while (entry.size() > 1 && syntax.is_separator(entry.back().unicode()))
            entry.chop(1);
        const QStringView folder = entry.left(std::max<qsizetype>(syntax.last_separator(entry), 0));
        per_folder_.append(seen_in_folder[folder]++);
    }
}

} // namespace quorlin
