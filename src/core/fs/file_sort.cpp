#include "core/fs/file_sort.h"

#include "core/fs/file_status.h"
#include "core/fs/file_types.h"
#include "core/fs/paths.h"
#include "core/text/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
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

SortOutcome sort_paths(const QStringList& paths, SortKey key, bool ascending)
{
    SortOutcome out;
    std::vector<std::pair<Key, qsizetype>> keyed;
    keyed.reserve(std::size_t(paths.size()));
    for (qsizetype i = 0; i < paths.size(); ++i) {
        auto k = key_of(paths.at(i), key, out.error);
        if (!k)
            return out;
        keyed.emplace_back(std::move(*k), i);
    }
    if (ascending)
        std::stable_sort(
            keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        std::stable_sort(
            keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    out.paths.reserve(paths.size());
    for (const auto& k : keyed)
        out.paths.append(paths.at(k.second));
    return out;
}

QStringList shuffled_paths(QStringList paths)
{
    std::random_device seed;
    std::mt19937_64 generator(seed());
    std::shuffle(paths.begin(), paths.end(), generator);
    return paths;
}

} // namespace quorlin
