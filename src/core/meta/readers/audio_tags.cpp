// Audio tags through TagLib.
#include "core/meta/readers/readers.h"

#include <taglib/fileref.h>
#include <taglib/tag.h>

namespace quorlin {

namespace {

QString text_of(const TagLib::String& text)
{
    return QString::fromUtf8(text.toCString(true)).trimmed();
}

} // namespace

AudioTags read_audio_tags(const QByteArray& path)
{
    try {
        const TagLib::FileRef file(path.constData(), false);
        const TagLib::Tag* tag = file.isNull() ? nullptr : file.tag();
        if (!tag)
            return {};
        return {text_of(tag->artist()), text_of(tag->album()), text_of(tag->title()), text_of(tag->genre()),
            tag->track(), tag->year()};
    } catch (const std::exception&) {
        // TagLib reports by return values; a throw is an allocation failure
        // on an absurd tag, which leaves the tags unknown.
        return {};
    }
}

} // namespace quorlin
