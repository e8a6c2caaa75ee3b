#include "core/text/name_order.h"

#include "core/text/unicode_text.h"

namespace quorlin {

namespace {

// The code point at `i`, moving `i` past it; a lone surrogate stands for itself.
char32_t next_code_point(QStringView s, qsizetype& i)
{
    const char16_t c = s[i++].unicode();
    if (QChar::isHighSurrogate(c) && i < s.size() && QChar::isLowSurrogate(s[i].unicode()))
        return QChar::surrogateToUcs4(c, s[i++].unicode());
    return c;
}

template <typename Map> int compare_code_points(QStringView a, QStringView b, Map map)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = map(next_code_point(a, i));
        const char32_t y = map(next_code_point(b, j));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return i < a.size() ? 1 : j < b.size() ? -1 : 0;
}

} // namespace

int compare_names(QStringView a, QStringView b)
{
    if (const int folded = compare_code_points(a, b, [](char32_t c) { return unicode::fold_case(c); }))
        return folded;
    return compare_code_points(a, b, [](char32_t c) { return c; });
}

} // namespace quorlin
