#include "core/meta/file_metadata.h"

#include "core/meta/library_messages.h"

#include <QFile>

namespace quorlin {

FileMetadata read_file_metadata(const QString& path, MetadataKinds kinds)
{
    prepare_metadata_libraries();
    FileMetadata out;
    out.read = kinds;
    const QByteArray encoded = QFile::encodeName(path);
    if (kinds & PHOTO_METADATA)
        out.photo = read_photo_metadata(encoded);
    if (kinds & AUDIO_TAGS)
        out.audio = read_audio_tags(encoded);
    return out;
}

} // namespace quorlin
