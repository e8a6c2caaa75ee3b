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

// A text key views the texts of all keys, kept in one buffer: a million
// keys of their own took as long to free, in sorted order, as to sort.
using Key = std::variant<qint64, FileTime, std::u32string_view>;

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

bool is_text_key(SortKey key)
{
    return key == SortKey::Name || key == SortKey::Type;
}

// A name's or type's key, added to the end of `texts`.
void add_text_key(const QString& path, SortKey key, Text& texts)
{
    const QString name = path_file_name(path);
    texts += to_text((key == SortKey::Name ? name : file_extension(name)).toLower());
}

std::optional<Key> number_key(const QString& path, SortKey key, QString& error)
{
    if (key == SortKey::Length)
        return qint64(code_point_length(path_file_name(path)));
    return status_key(path, key, error);
}

} // namespace

SortOutcome sort_order(const QStringList& paths, SortKey key, bool ascending, const std::atomic<bool>* stop)
{
    SortOutcome out;
    std::vector<std::pair<Key, int>> keyed;
    keyed.reserve(std::size_t(paths.size()));
    Text texts;
    // Where each text key ends in `texts`.
    std::vector<std::size_t> text_ends;
    for (int i = 0; i < int(paths.size()); ++i) {
        if (stop && (i & 255) == 0 && stop->load(std::memory_order_relaxed))
            return out;
        if (is_text_key(key)) {
            add_text_key(paths.at(i), key, texts);
            text_ends.push_back(texts.size());
            keyed.emplace_back(Key(), i);
            continue;
        }
        auto k = number_key(paths.at(i), key, out.error);
        if (!k)
            return out;
        keyed.emplace_back(*k, i);
    }
    // The buffer is whole now: the views stay valid.
    for (std::size_t i = 0, start = 0; i < text_ends.size(); start = text_ends[i++])
        keyed[i].first = std::u32string_view(texts).substr(start, text_ends[i] - start);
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
