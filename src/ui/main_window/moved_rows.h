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

} // namespace quorlin
