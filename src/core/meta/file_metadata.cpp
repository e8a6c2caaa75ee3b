#include "core/meta/file_metadata.h"

#include "core/meta/metadata_readers.h"

#include <QFile>

namespace quorlin {

FileMetadata read_file_metadata(const QString& path, MetadataKinds kinds)
{
    FileMetadata out;
    out.read = kinds;
    const MetadataReaders* readers = metadata_readers();
    if (!readers)
        return out;
    const QByteArray encoded = QFile::encodeName(path);
    if (kinds & PHOTO_METADATA)
        out.photo = readers->read_photo(encoded);
    if (kinds & AUDIO_TAGS)
        out.audio = readers->read_audio(encoded);
    return out;
}

} // namespace quorlin
