#include "core/text/utf8_bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorlin {

void append_bytes_growing(QByteArray& out, QByteArrayView bytes)
{
    const qsizetype at = out.size();
    out.resize(at + bytes.size());
    std::memcpy(out.data() + at, bytes.data(), std::size_t(bytes.size()));
}

namespace {

// Walks `bytes` as UTF-8, writing UTF-16 at `out` when `Write`; false at
// the first ill-formed sequence (an overlong form, a surrogate, beyond U+10FFFF,
// a stray or missing continuation byte). ASCII goes eight bytes at a time,
// up to the first other byte of a word.
template <bool Write> bool decode_utf8(QByteArrayView bytes, char16_t*& out)
{
    constexpr quint64 HIGH_BITS = 0x8080808080808080;
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = at + bytes.size();
    const auto continuation = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    while (at != end) {
        while (end - at >= 8) {
            quint64 word;
            std::memcpy(&word, at, sizeof word);
            const quint64 high = word & HIGH_BITS;
            const int ascii = high == 0                      ? 8
                : std::endian::native == std::endian::little ? std::countr_zero(high) / 8
                                                             : std::countl_zero(high) / 8;
            if constexpr (Write)
                out = std::copy(at, at + ascii, out);
            at += ascii;
            if (high != 0)
                break;
        }
        if (at == end)
            break;
        const unsigned char lead = *at;
        if (lead < 0x80) {
            if constexpr (Write)
                *out++ = lead;
            ++at;
            continue;
        }
        const std::ptrdiff_t left = end - at;
        char32_t c = 0;
        if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && continuation(at[1])) {
            c = char32_t(lead & 0x1F) << 6 | (at[1] & 0x3F);
            at += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF && left >= 3 && continuation(at[1]) && continuation(at[2])) {
            c = char32_t(lead & 0x0F) << 12 | char32_t(at[1] & 0x3F) << 6 | (at[2] & 0x3F);
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))
                return false;
            at += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4 && left >= 4 && continuation(at[1]) && continuation(at[2])
            && continuation(at[3])) {
            c = char32_t(lead & 0x07) << 18 | char32_t(at[1] & 0x3F) << 12 | char32_t(at[2] & 0x3F) << 6
                | (at[3] & 0x3F);
            if (c < 0x10000 || c > 0x10FFFF)
                return false;
            at += 4;
        } else {
            return false;
        }
        if constexpr (Write) {
            if (c >= 0x10000) {
                *out++ = QChar::highSurrogate(c);
                *out++ = QChar::lowSurrogate(c);
            } else {
                *out++ = char16_t(c);
            }
        }
    }
    return true;
}

} // namespace

char* write_utf8(QStringView text, char* out)
{
    const char16_t* at = text.utf16();
    const char16_t* const end = at + text.size();
#ifdef __SSE2__
    // ASCII goes eight units at a time: adding 0x7F80 with saturation sets
    // the top bit of exactly the units from 0x80 up. From the first block
    // with such a unit on, one unit at a time.
    const __m128i top_from_0x80 = _mm_set1_epi16(0x7F80);
    for (; end - at >= 8; at += 8, out += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        if ((_mm_movemask_epi8(_mm_adds_epu16(units, top_from_0x80)) & 0xAAAA) != 0)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
    }
#endif
    for (; at != end; ++at) {
        char32_t c = *at;
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
            continue;
        }
        if (QChar::isSurrogate(c)) {
            const bool pair = QChar::isHighSurrogate(c) && end - at > 1 && QChar::isLowSurrogate(at[1]);
            if (pair) {
                c = QChar::surrogateToUcs4(char16_t(c), *++at);
                *out++ = char(0xF0 | (c >> 18));
                *out++ = char(0x80 | ((c >> 12) & 0x3F));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
                *out++ = char(0x80 | (c & 0x3F));
                continue;
            }
            c = QChar::ReplacementCharacter;
        }
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

bool is_utf8(QByteArrayView bytes)
{
    char16_t* unused = nullptr;
    return decode_utf8<false>(bytes, unused);
}

char16_t* append_utf16_of_utf8(QByteArrayView bytes, char16_t* out)
{
    decode_utf8<true>(bytes, out);
    return out;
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
    const qsizetype at = out.size();
    out.resize(at + 3 * text.size());
    out.truncate(write_utf8(text, out.data() + at) - out.constData());
}

} // namespace quorlin
