#pragma once

#include "core/fs/file_status.h"
#include "core/meta/file_metadata.h"

#include <QtGlobal>

#include <mutex>
#include <optional>
#include <unordered_map>

namespace quorlin {

// A file's content as far as a cache can tell: the same entry with the same
// size and modification time holds the same metadata.
struct MetadataKey {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    FileTime modified;

    bool operator==(const MetadataKey&) const = default;
};

// What was read, per file identity, for the life of a loaded folder. Safe
// from any thread.
class MetadataCache {
public:
    // The record, when it answers for every kind in `kinds`.
    std::optional<FileMetadata> find(const MetadataKey& identity, MetadataKinds kinds) const;
    // The record for `kinds`, read (the kinds it lacks) and kept on a miss.
    FileMetadata read(const QString& path, const MetadataKey& identity, MetadataKinds kinds);
    void clear();

private:
    struct KeyHash {
        std::size_t operator()(const MetadataKey& id) const noexcept;
    };

    mutable std::mutex mutex_;
    std::unordered_map<MetadataKey, FileMetadata, KeyHash> records_;
};

} // namespace quorlin
