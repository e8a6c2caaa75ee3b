#include "core/fs/file_sort.h"

#include "core/base/stoppable_sort.h"

#include "core/fs/file_status.h"
#include "core/fs/file_types.h"
#include "core/fs/paths.h"
#include "core/text/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>
#include <random>
#include <variant>
#include <vector>

namespace quorlin {

namespace {

using Key = std::variant<qint64, FileTime, Text>;

// Size and times by path (following links); a vanished entry counts as 0.
std::optional<Key> status_key(const QString& path, SortKey key, QString& error)
{
    const EntryStatus status = status_of(path, true);
    if (!status.ok() && status.error != ENOENT && status.error != ENOTDIR) {
        error = path + u": " + QString::fromLocal8Bit(std::strerror(status.error));
        return std::nullopt;
    }
    switch (key) {
    case SortKey::Size: return status.size;
    case SortKey::Created: return status.created;
    default: return status.modified;
    }
}

std::optional<Key> key_of(const QString& path, SortKey key, QString& error)
{
    const QString name = path_file_name(path);
    switch (key) {
    case SortKey::Name: return to_text(name.toLower());
    case SortKey::Type: return to_text(file_extension(name).toLower());
    case SortKey::Length: return qint64(code_point_length(name));
    default: break;
    }
    return status_key(path, key, error);
}

} // namespace

SortOutcome sort_order(const QStringList& paths, SortKey key, bool ascending, const std::atomic<bool>* stop)
{
    SortOutcome out;
    std::vector<std::pair<Key, int>> keyed;
    keyed.reserve(std::size_t(paths.size()));
    for (int i = 0; i < int(paths.size()); ++i) {
        if (stop && (i & 255) == 0 && stop->load(std::memory_order_relaxed))
            return out;
        auto k = key_of(paths.at(i), key, out.error);
        if (!k)
            return out;
        keyed.emplace_back(std::move(*k), i);
    }
    const bool sorted = ascending
        ? stoppable_stable_sort(
            keyed, [](const auto& a, const auto& b) { return a.first < b.first; }, stop)
        : stoppable_stable_sort(
            keyed, [](const auto& a, const auto& b) { return b.first < a.first; }, stop);
    if (!sorted)
        return out;
    out.order.reserve(paths.size());
    for (const auto& k : keyed)
        out.order.append(k.second);
    return out;
}

QList<int> shuffled_order(int count)
{
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::random_device seed;
    std::mt19937_64 generator(seed());
    std::shuffle(order.begin(), order.end(), generator);
    return order;
}

} // namespace quorlin
