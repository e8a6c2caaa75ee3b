#include "media_fixtures.h"

#include <QFile>
#include <QImage>

#include <exiv2/exiv2.hpp>
#include <taglib/fileref.h>
#include <taglib/tag.h>

namespace media_fixtures {

namespace {

TagLib::String tag_text(const QString& text)
{
    return TagLib::String(text.toStdString(), TagLib::String::UTF8);
}

QByteArray repeated(const QByteArray& frame, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += frame;
    return out;
}

} // namespace

bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_jpeg(const QString& path, const PhotoKeys& keys, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "JPEG") && (keys.isEmpty() || set_photo_keys(path, keys));
}

bool set_photo_keys(const QString& path, const PhotoKeys& keys)
{
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        for (const auto& [key, value] : keys) {
            if (key.startsWith(QStringLiteral("Xmp.")))
                image->xmpData()[key.toStdString()] = value.toStdString();
            else
                image->exifData()[key.toStdString()] = value.toStdString();
        }
        image->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError&) {
        return false;
    }
}

bool write_mp3(const QString& path, const AudioFields& fields)
{
    // MPEG-1 layer III, 128 kbit/s, 44.1 kHz, no padding: 417 bytes a frame.
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0x64);
    return write_bytes(path, repeated(frame, 4)) && set_audio_fields(path, fields);
}

bool write_flac(const QString& path, const AudioFields& fields)
{
    // "fLaC" and a last STREAMINFO block: 4096-sample blocks, 44.1 kHz,
    // mono, 16 bits, no samples.
    QByteArray stream("fLaC");
    stream += QByteArray::fromHex("80000022"
                                  "10001000"
                                  "000000"
                                  "000000"
                                  "0AC440F0"
                                  "00000000")
        + QByteArray(16, '\0');
    return write_bytes(path, stream) && set_audio_fields(path, fields);
}

bool set_audio_fields(const QString& path, const AudioFields& fields)
{
    if (fields.artist.isEmpty() && fields.album.isEmpty() && fields.title.isEmpty() && fields.genre.isEmpty()
        && !fields.track && !fields.year)
        return true;
    TagLib::FileRef file(QFile::encodeName(path).constData(), false);
    if (file.isNull() || !file.tag())
        return false;
    TagLib::Tag* tag = file.tag();
    tag->setArtist(tag_text(fields.artist));
    tag->setAlbum(tag_text(fields.album));
    tag->setTitle(tag_text(fields.title));
    tag->setGenre(tag_text(fields.genre));
    tag->setTrack(fields.track);
    tag->setYear(fields.year);
    return file.save();
}

} // namespace media_fixtures
