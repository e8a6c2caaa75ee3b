#pragma once

#include <QString>

#include <optional>

namespace quorlin {

// Which library a rule needs a file read with; a set is a bitwise or.
using MetadataKinds = unsigned;
inline constexpr MetadataKinds PHOTO_METADATA = 1;
inline constexpr MetadataKinds AUDIO_TAGS = 2;

// The date and time a photo was taken, as the camera's clock read it (the
// files hold no time zone, so none is applied).
struct TakenTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microseconds = 0;

    bool operator==(const TakenTime&) const = default;
};

// What a photo's metadata says; empty texts and zeros where it holds nothing.
struct PhotoMetadata {
    std::optional<TakenTime> taken;
    QString make;
    QString model;
    QString lens;
    int width = 0;
    int height = 0;
};

// What an audio file's tags say; empty texts and zeros where they hold nothing.
struct AudioTags {
    QString artist;
    QString album;
    QString title;
    QString genre;
    unsigned track = 0;
    unsigned year = 0;
};

struct FileMetadata {
    MetadataKinds read = 0; // the kinds this record answers for
    PhotoMetadata photo;
    AudioTags audio;
};

// Reads the kinds asked for; a file the libraries cannot read (or that
// does not exist) gives empty parts. Never throws.
FileMetadata read_file_metadata(const QString& path, MetadataKinds kinds);

} // namespace quorlin
