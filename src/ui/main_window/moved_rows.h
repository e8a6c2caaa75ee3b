#pragma once

#include "core/batch/rename_executor.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace quorlin {

// The rows of `paths` that `moves` (old path, new path, in the order they
// were done) took elsewhere, each with its path now: a move takes the entry
// at its old path and every entry below it.
QList<std::pair<int, QString>> moved_rows(const QStringList& paths, const RenameBatch& moves);

// Leaves out of `moved` the rows of a batch's entries (entry i at row
// rows[i], ascending) whose outcome already shows the path they ended at:
// a batch of a million entries with a folder among them then hands on
// only the rows that moved with a folder.
void drop_shown_rows(
    QList<std::pair<int, QString>>& moved, const QList<int>& rows, const QList<RenameOutcome>& outcomes);

} // namespace quorlin
