#pragma once

#include <QList>
#include <QString>

namespace quorlin {

// A table row as the name check sees it.
struct DebugNameRow {
    int number = 0; // counted from 1
    QString old_name;
    QString new_name;
};

// The name-check text: a heading, then five lines per row giving its state,
// both names and both lengths in code points.
QString debug_names_text(const QList<DebugNameRow>& rows);

} // namespace quorlin
