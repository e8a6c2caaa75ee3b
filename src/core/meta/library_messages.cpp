#include "core/meta/library_messages.h"

#include <exiv2/exiv2.hpp>
#include <taglib/tdebuglistener.h>

#include <atomic>
#include <mutex>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

std::atomic<LibraryMessageSink> message_sink {nullptr};

void exiv2_message(int level, const char* message)
{
    const QString text = QString::fromUtf8(message).trimmed();
    report_library_message(
        level >= Exiv2::LogMsg::error ? LibraryMessageLevel::Error : LibraryMessageLevel::Warning,
        u"Exiv2: "_s + text);
}

class TagLibMessages : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String& message) override
    {
        report_library_message(LibraryMessageLevel::Warning,
            u"TagLib: "_s + QString::fromUtf8(message.toCString(true)).trimmed());
    }
};

// The XMP toolkit's parser state is shared; the library takes this lock
// around it when several threads read.
void lock_xmp(void* mutex, bool lock)
{
    if (lock)
        static_cast<std::mutex*>(mutex)->lock();
    else
        static_cast<std::mutex*>(mutex)->unlock();
}

} // namespace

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
    static std::once_flag once;
    std::call_once(once, [] {
        // HEIF, AVIF and CR3 are read only once asked for.
        Exiv2::enableBMFF(true);
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
        Exiv2::LogMsg::setHandler(exiv2_message);
        static TagLibMessages taglib_messages;
        TagLib::setDebugListener(&taglib_messages);
        static std::mutex xmp_mutex;
        Exiv2::XmpParser::initialize(lock_xmp, &xmp_mutex);
    });
}

} // namespace quorlin
