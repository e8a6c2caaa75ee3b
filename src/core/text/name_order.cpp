#include "core/text/name_order.h"

#include "core/text/unicode_text.h"

#include <algorithm>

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
    // Names are mostly ASCII: unit by unit while they are, remembering the
    // first difference of case for a tie.
    const qsizetype shorter = std::min(a.size(), b.size());
    int tie = 0;
    qsizetype i = 0;
    for (; i < shorter; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if ((x | y) >= 0x80)
            break;
        const char16_t fx = x >= u'A' && x <= u'Z' ? x + 0x20 : x;
        const char16_t fy = y >= u'A' && y <= u'Z' ? y + 0x20 : y;
        if (fx != fy)
            return fx < fy ? -1 : 1;
        if (tie == 0)
            tie = x < y ? -1 : 1;
    }
    if (i == shorter)
        return a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : tie;
    // The rest in code points; a surrogate pair that began just before goes with it.
    if (i > 0 && a[i - 1].isHighSurrogate())
        --i;
    const QStringView a_rest = a.sliced(i);
    const QStringView b_rest = b.sliced(i);
    if (const int folded
        = compare_code_points(a_rest, b_rest, [](char32_t c) { return unicode::fold_case(c); }))
        return folded;
    return tie != 0 ? tie : compare_code_points(a_rest, b_rest, [](char32_t c) { return c; });
}

} // namespace quorlin
