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
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    FileTime modified;

    bool operator==(const FileIdentity&) const = default;
};

// What was read, per file identity, for the life of a loaded folder. Safe
// from any thread.
class MetadataCache {
public:
    // The record, when it answers for every kind in `kinds`.
    std::optional<FileMetadata> find(const FileIdentity& identity, MetadataKinds kinds) const;
    // The record for `kinds`, read (the kinds it lacks) and kept on a miss.
    FileMetadata read(const QString& path, const FileIdentity& identity, MetadataKinds kinds);
    void clear();

private:
    struct IdentityHash {
        std::size_t operator()(const FileIdentity& id) const noexcept;
    };

    mutable std::mutex mutex_;
    std::unordered_map<FileIdentity, FileMetadata, IdentityHash> records_;
};

} // namespace quorlin
