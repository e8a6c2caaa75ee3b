#include "core/records/json_writer.h"

#include "core/text/utf8_bytes.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorlin {

namespace {

bool needs_escape(char16_t c)
{
    return c < 0x20 || c == u'"' || c == u'\\';
}

// The place of the first unit from `from` on that needs an escape, or
// `size`. Eight units at a time where SSE2 is there: most texts need none.
qsizetype next_escape(const char16_t* units, qsizetype from, qsizetype size)
{
#ifdef __SSE2__
    const __m128i control_max = _mm_set1_epi16(0x1F);
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i backslash = _mm_set1_epi16(u'\\');
    for (; size - from >= 8; from += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + from));
        // A unit up to 0x1F is zero once 0x1F is taken off it, saturating.
        const __m128i control = _mm_cmpeq_epi16(_mm_subs_epu16(block, control_max), _mm_setzero_si128());
        const __m128i special
            = _mm_or_si128(_mm_cmpeq_epi16(block, quote), _mm_cmpeq_epi16(block, backslash));
        if (_mm_movemask_epi8(_mm_or_si128(control, special)) != 0)
            break;
    }
#endif
    while (from < size && !needs_escape(units[from]))
        ++from;
    return from;
}

void append_escape(QByteArray& out, char16_t c)
{
    static constexpr char HEX[] = "0123456789abcdef";
    switch (c) {
    case u'"': out += "\\\""; break;
    case u'\\': out += "\\\\"; break;
    case u'\b': out += "\\b"; break;
    case u'\f': out += "\\f"; break;
    case u'\n': out += "\\n"; break;
    case u'\r': out += "\\r"; break;
    case u'\t': out += "\\t"; break;
    default:
        out += "\\u00";
        out += HEX[c >> 4];
        out += HEX[c & 0xf];
    }
}

} // namespace

void append_json_string(QByteArray& out, QStringView text)
{
    // The text between two characters that need an escape goes in one piece.
    append_bytes(out, "\"");
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = next_escape(units, 0, size); i < size; i = next_escape(units, i + 1, size)) {
        append_utf8(out, text.sliced(start, i - start));
        append_escape(out, units[i]);
        start = i + 1;
    }
    append_utf8(out, text.sliced(start));
    append_bytes(out, "\"");
}

} // namespace quorlin
