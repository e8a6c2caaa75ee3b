#pragma once

// Tiny photos and music files with metadata written by the same libraries
// the program reads them with.

#include "core/meta/file_metadata.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace media_fixtures {

// Exiv2 keys ("Exif.Photo.DateTimeOriginal", "Xmp.xmp.CreateDate") and values.
using PhotoKeys = QList<std::pair<QString, QString>>;

// A valid JPEG of `width` × `height` pixels, with the keys written into it.
bool write_jpeg(const QString& path, const PhotoKeys& keys = {}, int width = 8, int height = 6);
// The keys written into an existing image.
bool set_photo_keys(const QString& path, const PhotoKeys& keys);

using AudioFields = quorlin::AudioTags;

// A few silent MPEG audio frames with an ID3v2 tag (no tag when `fields` is empty).
bool write_mp3(const QString& path, const AudioFields& fields);
// A FLAC stream header with a Vorbis comment.
bool write_flac(const QString& path, const AudioFields& fields);
// The fields written into an existing audio file, by its type.
bool set_audio_fields(const QString& path, const AudioFields& fields);

bool write_bytes(const QString& path, const QByteArray& bytes);
QByteArray read_bytes(const QString& path);

} // namespace media_fixtures
