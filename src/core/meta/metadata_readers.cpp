#include "core/meta/metadata_readers.h"

#include "core/base/install_layout.h"

#include <QCoreApplication>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

const MetadataReaders* load_readers()
{
    const QString file
        = helper_module(QCoreApplication::applicationDirPath(), QString::fromLatin1(METADATA_READERS_MODULE));
    // Loaded once and never unloaded: the libraries' handlers stay installed.
    static QLibrary module(file);
    using Entry = const MetadataReaders* (*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve(METADATA_READERS_ENTRY));
    const MetadataReaders* readers = entry ? entry() : nullptr;
    if (!readers || readers->layout != METADATA_READERS_LAYOUT) {
        report_library_message(LibraryMessageLevel::Error,
            u"cannot load the metadata readers %1: %2"_s.arg(
                file, readers ? u"another build's module"_s : module.errorString()));
        return nullptr;
    }
    readers->prepare(report_library_message);
    return readers;
}

} // namespace

const MetadataReaders* metadata_readers()
{
    static const MetadataReaders* const readers = load_readers();
    return readers;
}

} // namespace quorlin
