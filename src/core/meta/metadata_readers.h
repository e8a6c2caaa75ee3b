#pragma once

#include "core/meta/file_metadata.h"
#include "core/meta/library_messages.h"

#include <QByteArray>

namespace quorlin {

// What the metadata readers module offers. The module holds everything that
// touches the metadata libraries, so that a program loads those libraries
// (and pays for their start-up) only once a rule asks for metadata.
struct MetadataReaders {
    // Changed with every change of this layout: a module of another build
    // is refused.
    int layout;
    // The libraries' one-time set-up; their messages go to `report`.
    void (*prepare)(void (*report)(LibraryMessageLevel, const QString&));
    PhotoMetadata (*read_photo)(const QByteArray& path);
    AudioTags (*read_audio)(const QByteArray& path);
};

inline constexpr int METADATA_READERS_LAYOUT = 1;
// The module's file, under the helper folder, and the function it exports.
inline constexpr char METADATA_READERS_MODULE[] = "modules/libquorlin_metadata_readers.so";
inline constexpr char METADATA_READERS_ENTRY[] = "quorlin_metadata_readers";

// The module's readers, loaded and prepared on the first call (from the
// helper folder of the installation, else beside the program); null when it
// cannot be loaded, which is reported once as a library error. Safe from
// any thread.
const MetadataReaders* metadata_readers();

} // namespace quorlin
