#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorlin {

enum class SortKey { Name, Size, Type, Created, Modified, Length };

struct SortOutcome {
    QStringList paths; // the sorted list; empty when sorting failed
    QString error; // why a key could not be read
    bool ok() const { return error.isEmpty(); }
};

// Stable in both directions: entries with equal keys keep their order.
// A path that no longer exists has the size and times 0.
SortOutcome sort_paths(const QStringList& paths, SortKey key, bool ascending);

// The paths in an order drawn uniformly at random.
QStringList shuffled_paths(QStringList paths);

} // namespace quorlin
