#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

namespace quorlin {

enum class SortKey { Name, Size, Type, Created, Modified, Length };

struct SortOutcome {
    // The entry placed i-th is paths[order[i]]; empty when sorting failed or was stopped.
    QList<int> order;
    QString error; // why a key could not be read
    bool ok() const { return error.isEmpty(); }
};

// Stable in both directions: entries with equal keys keep their order.
// A path that no longer exists has the size and times 0. Once `stop` is
// set, ends soon without an order.
SortOutcome sort_order(
    const QStringList& paths, SortKey key, bool ascending, const std::atomic<bool>* stop = nullptr);

// An order of `count` entries, every order equally likely.
QList<int> shuffled_order(int count);

} // namespace quorlin
