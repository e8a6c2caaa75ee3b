#include "core/base/path_syntax.h"

#include <QtGlobal>

#include <cstring>

namespace quorlin {

qsizetype PathSyntax::last_separator(QStringView path) const
{
    // From the end: the name after the last separator is short, the path
    // before it often long. With one separator, four units at a time while
    // none of them is it (a unit equal to it makes a zero lane).
    const char16_t first = separators.front();
    const bool others = separators.size() > 1;
    const char16_t* const begin = path.utf16();
    const char16_t* at = begin + path.size();
    if (!others) {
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
