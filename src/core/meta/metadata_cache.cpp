#include "core/meta/metadata_cache.h"

namespace quorlin {

std::size_t MetadataCache::KeyHash::operator()(const MetadataKey& id) const noexcept
{
    std::size_t h = std::hash<quint64>()(id.inode);
    for (const quint64 part :
        {id.device, quint64(id.size), quint64(id.modified.seconds), quint64(id.modified.nanoseconds)})
        h ^= std::hash<quint64>()(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

std::optional<FileMetadata> MetadataCache::find(const MetadataKey& identity, MetadataKinds kinds) const
{
    std::lock_guard lock(mutex_);
    const auto it = records_.find(identity);
    if (it == records_.end() || (it->second.read & kinds) != kinds)
        return std::nullopt;
    return it->second;
}

FileMetadata MetadataCache::read(const QString& path, const MetadataKey& identity, MetadataKinds kinds)
{
    MetadataKinds missing = kinds;
    {
        std::lock_guard lock(mutex_);
        const auto it = records_.find(identity);
        if (it != records_.end())
            missing &= ~it->second.read;
    }
    if (!missing)
        return *find(identity, kinds);
    // Read without the lock: readers of other files go on meanwhile.
    const FileMetadata fresh = read_file_metadata(path, missing);
    std::lock_guard lock(mutex_);
    FileMetadata& kept = records_[identity];
    if (missing & PHOTO_METADATA)
        kept.photo = fresh.photo;
    if (missing & AUDIO_TAGS)
        kept.audio = fresh.audio;
    kept.read |= fresh.read;
    return kept;
}

void MetadataCache::clear()
{
    std::lock_guard lock(mutex_);
    records_.clear();
}

} // namespace quorlin
