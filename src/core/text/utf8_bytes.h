#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <cstring>

namespace quorlin {

// Appends `bytes` to a record being built. Inline, and straight into the
// room `out` already has (with its end's NUL), without the general
// insertion's checks: a record is built of many pieces of a few bytes.
void append_bytes_growing(QByteArray& out, QByteArrayView bytes);
inline void append_bytes(QByteArray& out, QByteArrayView bytes)
{
    QByteArray::DataPointer& d = out.data_ptr();
    if (d.needsDetach() || d.freeSpaceAtEnd() <= bytes.size()) {
        append_bytes_growing(out, bytes);
        return;
    }
    std::memcpy(d.data() + d.size, bytes.data(), std::size_t(bytes.size()));
    d.size += bytes.size();
    d.data()[d.size] = '\0';
}

// Appends `text` in UTF-8 exactly as QString::toUtf8() gives it, written
// straight into `out`.
void append_utf8(QByteArray& out, QStringView text);

// `text` in UTF-8 at `out`, which has room for three bytes per unit, as a
// stateless QStringEncoder writes it (a lone surrogate as U+FFFD); returns
// the end of what was written.
char* write_utf8(QStringView text, char* out);

// Whether `bytes` is well-formed UTF-8, as QStringDecoder judges it.
bool is_utf8(QByteArrayView bytes);

// `bytes`, well-formed UTF-8, decoded into UTF-16 at `out`, which has room
// for bytes.size() units; returns the end of what was written.
char16_t* append_utf16_of_utf8(QByteArrayView bytes, char16_t* out);

} // namespace quorlin
