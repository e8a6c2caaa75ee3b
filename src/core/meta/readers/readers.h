#pragma once

// Inside the metadata readers module only: the parts each library reads.
#include "core/meta/file_metadata.h"
#include "core/meta/library_messages.h"

#include <QByteArray>

namespace quorlin {

PhotoMetadata read_photo_metadata(const QByteArray& path);
AudioTags read_audio_tags(const QByteArray& path);

// Hands a library's message to the program that loaded the module.
void report_to_program(LibraryMessageLevel level, const QString& message);

} // namespace quorlin
