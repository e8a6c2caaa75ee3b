#include "core/meta/library_messages.h"

#include "core/meta/metadata_readers.h"

#include <atomic>

namespace quorlin {

namespace {
std::atomic<LibraryMessageSink> message_sink {nullptr};
}

void set_library_message_sink(LibraryMessageSink sink)
{
    message_sink = sink;
}

void report_library_message(LibraryMessageLevel level, const QString& message)
{
    if (const LibraryMessageSink sink = message_sink)
        sink(level, message);
}

void prepare_metadata_libraries()
{
    metadata_readers();
}

} // namespace quorlin
