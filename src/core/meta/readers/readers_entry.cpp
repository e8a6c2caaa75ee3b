// The metadata readers module: the libraries' set-up and the table the
// program finds by name.
#include "core/meta/metadata_readers.h"
#include "core/meta/readers/readers.h"

#include <exiv2/exiv2.hpp>
#include <taglib/tdebuglistener.h>

#include <atomic>
#include <mutex>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

using Report = void (*)(LibraryMessageLevel, const QString&);
std::atomic<Report> program_report {nullptr};

void exiv2_message(int level, const char* message)
{
    const QString text = QString::fromUtf8(message).trimmed();
    report_to_program(
        level >= Exiv2::LogMsg::error ? LibraryMessageLevel::Error : LibraryMessageLevel::Warning,
        u"Exiv2: "_s + text);
}

class TagLibMessages : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String& message) override
    {
        report_to_program(LibraryMessageLevel::Warning,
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

void prepare(Report report)
{
    program_report = report;
    // HEIF, AVIF and CR3 are read only once asked for.
    Exiv2::enableBMFF(true);
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
    Exiv2::LogMsg::setHandler(exiv2_message);
    static TagLibMessages taglib_messages;
    TagLib::setDebugListener(&taglib_messages);
    static std::mutex xmp_mutex;
    Exiv2::XmpParser::initialize(lock_xmp, &xmp_mutex);
}

constexpr MetadataReaders READERS {METADATA_READERS_LAYOUT, prepare, read_photo_metadata, read_audio_tags};

} // namespace

void report_to_program(LibraryMessageLevel level, const QString& message)
{
    if (const Report report = program_report)
        report(level, message);
}

} // namespace quorlin

extern "C" Q_DECL_EXPORT const quorlin::MetadataReaders* quorlin_metadata_readers()
{
    return &quorlin::READERS;
}
