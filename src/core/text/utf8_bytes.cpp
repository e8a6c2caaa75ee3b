#include "core/text/utf8_bytes.h"

#include <QStringEncoder>

#include <algorithm>
#include <cstring>

namespace quorlin {

void append_bytes(QByteArray& out, QByteArrayView bytes)
{
    const qsizetype at = out.size();
    out.resize(at + bytes.size());
    std::memcpy(out.data() + at, bytes.data(), std::size_t(bytes.size()));
}

void append_utf8(QByteArray& out, QStringView text)
{
    // toUtf8() writes a lone surrogate as "?", the encoder as U+FFFD: text
    // with surrogates goes the slow way.
    const char16_t* units = text.utf16();
    if (std::any_of(units, units + text.size(), [](char16_t u) { return (u & 0xf800) == 0xd800; })) {
        append_bytes(out, text.toUtf8());
        return;
    }
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const qsizetype at = out.size();
    out.resize(at + encoder.requiredSpace(text.size()));
    const char* end = encoder.appendToBuffer(out.data() + at, text);
    out.truncate(end - out.constData());
}

} // namespace quorlin
