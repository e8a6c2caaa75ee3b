#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorlin {

// The engine's text: one element per Unicode code point.
using Text = std::u32string;

inline Text to_text(const QString& s)
{
    Text out;
    out.reserve(static_cast<std::size_t>(s.size()));
    const char16_t* p = reinterpret_cast<const char16_t*>(s.utf16());
    const char16_t* end = p + s.size();
    while (p < end) {
        char32_t c = *p++;
        if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
            c = QChar::surrogateToUcs4(char16_t(c), *p++);
        out.push_back(c);
    }
    return out;
}

inline QString from_text(const Text& t)
{
    return QString::fromUcs4(t.data(), static_cast<qsizetype>(t.size()));
}

// The parts one after another, in one allocation.
inline Text joined(std::initializer_list<std::u32string_view> parts)
{
    std::size_t size = 0;
    for (std::u32string_view part : parts)
        size += part.size();
    Text out;
    out.reserve(size);
    for (std::u32string_view part : parts)
        out.append(part);
    return out;
}

// Whether `text` still equals `copy`, a copy taken of it earlier; asked for
// the rule texts once per name. A text not assigned since still holds the
// copy's characters, which settles it without comparing them.
inline bool same_as_copy(const QString& text, const QString& copy)
{
    return (text.constData() == copy.constData() && text.size() == copy.size()) || text == copy;
}

// Length of a QString in code points, as every length the user sees is counted.
inline qsizetype code_point_length(const QString& s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!(s.at(i).isLowSurrogate() && i > 0 && s.at(i - 1).isHighSurrogate()))
            ++n;
    }
    return n;
}

} // namespace quorlin
