#include "core/text/case_mapping.h"

#include "core/text/unicode_text.h"

#include <unicode/casemap.h>
#include <unicode/stringoptions.h>
#include <unicode/ustring.h>

#include <array>

namespace quorlin::case_mapping {

namespace {

constexpr char ROOT_LOCALE[] = "";
constexpr char32_t CAPITAL_SIGMA = 0x03A3;
constexpr char32_t SMALL_SIGMA = 0x03C3;
constexpr char32_t FINAL_SIGMA = 0x03C2;

enum class Mapping { Lower, Upper, Title };

using StringMapper = int32_t (*)(char16_t*, int32_t, const char16_t*, int32_t, const char*, UErrorCode*);

int32_t title_whole(char16_t* dest, int32_t capacity, const char16_t* src, int32_t length, const char* locale,
    UErrorCode* status)
{
    // Exactly the first character in title case, nothing lower-cased: the
    // caller decides per character.
    return icu::CaseMap::toTitle(locale,
        U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_BREAK_ADJUSTMENT | U_TITLECASE_NO_LOWERCASE, nullptr, src,
        length, dest, capacity, nullptr, *status);
}

// Runs an ICU string mapping over `source`, appending the result to `out`.
void map_utf16(StringMapper mapper, const char16_t* source, int32_t length, Text& out)
{
    thread_local std::u16string buffer;
    if (buffer.size() < std::size_t(length) * 3 + 8)
        buffer.resize(std::size_t(length) * 3 + 8);
    UErrorCode status = U_ZERO_ERROR;
    int32_t written = mapper(buffer.data(), int32_t(buffer.size()), source, length, ROOT_LOCALE, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        buffer.resize(std::size_t(written));
        status = U_ZERO_ERROR;
        written = mapper(buffer.data(), int32_t(buffer.size()), source, length, ROOT_LOCALE, &status);
    }
    if (U_FAILURE(status)) {
        unicode::append_utf16(source, std::size_t(length), out);
        return;
    }
    unicode::append_utf16(buffer.data(), std::size_t(written), out);
}

StringMapper mapper_for(Mapping mapping)
{
    switch (mapping) {
    case Mapping::Lower: return u_strToLower;
    case Mapping::Upper: return u_strToUpper;
    case Mapping::Title: return title_whole;
    }
    return u_strToLower;
}

bool is_ascii_letter(char32_t c)
{
    return (c | 0x20) >= U'a' && (c | 0x20) <= U'z';
}

// An ASCII character's mapping: one character, changed only for letters.
char32_t ascii_mapped(char32_t c, Mapping mapping)
{
    if (!is_ascii_letter(c))
        return c;
    return mapping == Mapping::Lower ? (c | 0x20) : (c & ~char32_t(0x20));
}

void append_mapped_char(char32_t c, Mapping mapping, Text& out)
{
    if (c < 0x80) {
        out.push_back(ascii_mapped(c, mapping));
        return;
    }
    // Only cased characters have case mappings.
    if (!unicode::is_cased(c)) {
        out.push_back(c);
        return;
    }
    std::array<char16_t, 2> utf16 {};
    int32_t length = 1;
    if (c >= 0x10000 && c <= 0x10FFFF) {
        utf16 = {char16_t(0xD7C0 + (c >> 10)), char16_t(0xDC00 | (c & 0x3FF))};
        length = 2;
    } else {
        utf16[0] = char16_t(c);
    }
    map_utf16(mapper_for(mapping), utf16.data(), length, out);
}

// Final_Sigma: after a cased letter and not before one, case-ignorable
// characters skipped on both sides.
bool is_final_sigma(const Text& text, std::size_t at)
{
    std::size_t before = at;
    bool cased_before = false;
    while (before > 0) {
        const char32_t c = text[--before];
        if (!unicode::is_case_ignorable(c)) {
            cased_before = unicode::is_cased(c);
            break;
        }
    }
    if (!cased_before)
        return false;
    for (std::size_t after = at + 1; after < text.size(); ++after) {
        if (!unicode::is_case_ignorable(text[after]))
            return !unicode::is_cased(text[after]);
    }
    return true;
}

void append_lower_at(const Text& text, std::size_t at, Text& out)
{
    if (text[at] == CAPITAL_SIGMA)
        out.push_back(is_final_sigma(text, at) ? FINAL_SIGMA : SMALL_SIGMA);
    else
        append_mapped_char(text[at], Mapping::Lower, out);
}

// Names are mostly ASCII: there only letters are cased, and each maps to
// one letter, so an ASCII text is changed in place.
Text map_whole(Text text, Mapping mapping)
{
    if (unicode::is_ascii(text)) {
        for (char32_t& c : text)
            c = ascii_mapped(c, mapping);
        return text;
    }
    Text out;
    out.reserve(text.size());
    thread_local std::u16string utf16;
    unicode::to_utf16(text, utf16);
    map_utf16(mapper_for(mapping), utf16.data(), int32_t(utf16.size()), out);
    return out;
}

} // namespace

Text lower(Text text)
{
    return map_whole(std::move(text), Mapping::Lower);
}

Text upper(Text text)
{
    return map_whole(std::move(text), Mapping::Upper);
}

Text title_words(Text text)
{
    // ASCII in place, up to the first other character. Changing an ASCII
    // letter's case changes neither its being cased nor any neighbour's
    // test, so the full mapping below gives the same result on the text as
    // far as it got.
    bool after_letter = false;
    auto c = text.begin();
    for (; c != text.end() && *c < 0x80; ++c) {
        const bool letter = is_ascii_letter(*c);
        if (letter)
            *c = after_letter ? (*c | 0x20) : (*c & ~char32_t(0x20));
        after_letter = letter;
    }
    if (c == text.end())
        return text;
    Text out;
    out.reserve(text.size());
    bool after_cased = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool cased = unicode::is_cased(text[i]);
        if (!cased)
            out.push_back(text[i]);
        else if (after_cased)
            append_lower_at(text, i, out);
        else
            append_mapped_char(text[i], Mapping::Title, out);
        after_cased = cased;
    }
    return out;
}

Text sentence(const Text& text)
{
    Text out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0)
            append_mapped_char(text[i], Mapping::Title, out);
        else
            append_lower_at(text, i, out);
    }
    return out;
}

Text invert(const Text& text)
{
    Text out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (unicode::is_upper(c))
            append_lower_at(text, i, out);
        else if (unicode::is_lower(c))
            append_mapped_char(c, Mapping::Upper, out);
        else
            out.push_back(c);
    }
    return out;
}

} // namespace quorlin::case_mapping
