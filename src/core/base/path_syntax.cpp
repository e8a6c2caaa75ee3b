#include "core/base/path_syntax.h"

#include <QtGlobal>

#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorlin {

qsizetype PathSyntax::last_separator(QStringView path) const
{
    // From the end: the name after the last separator is short, the path
    // before it often long. With one separator, several units at a time
    // while none of them is it.
    const char16_t first = separators.front();
    const bool others = separators.size() > 1;
    const char16_t* const begin = path.utf16();
    const char16_t* at = begin + path.size();
    if (!others) {
#ifdef __SSE2__
        // Eight units a block; the last one equal to it is the highest pair
        // of bits in the block's mask.
        const __m128i separator = _mm_set1_epi16(short(first));
        for (; at - begin >= 8; at -= 8) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 8));
            const auto mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(block, separator)));
            if (mask != 0)
                return at - 8 - begin + (std::bit_width(mask) - 1) / 2;
        }
#else
        // Four units a word (a unit equal to it makes a zero lane).
        constexpr quint64 LOW_BITS = 0x0001000100010001;
        constexpr quint64 HIGH_BITS = 0x8000800080008000;
        const quint64 pattern = LOW_BITS * first;
        for (; at - begin >= 4; at -= 4) {
            quint64 word;
            std::memcpy(&word, at - 4, sizeof word);
            const quint64 lanes = word ^ pattern;
            if (((lanes - LOW_BITS) & ~lanes & HIGH_BITS) != 0)
                break;
        }
#endif
    }
    while (at != begin) {
        --at;
        if (*at == first || (others && is_separator(*at)))
            return at - begin;
    }
    return -1;
}

std::size_t PathSyntax::root_length(std::u32string_view path) const
{
    if (drive_and_share_roots) {
        if (path.size() >= 2 && path[1] == U':'
            && ((path[0] >= U'A' && path[0] <= U'Z') || (path[0] >= U'a' && path[0] <= U'z')))
            return path.size() > 2 && is_separator(path[2]) ? 3 : 2;
        if (path.size() >= 2 && is_separator(path[0]) && is_separator(path[1])) {
            std::size_t at = 2;
            for (int part = 0; part < 2; ++part) {
                while (at < path.size() && !is_separator(path[at]))
                    ++at;
                if (part == 0 && at < path.size())
                    ++at;
            }
            return at;
        }
    }
    return !path.empty() && is_separator(path[0]) ? 1 : 0;
}

} // namespace quorlin
