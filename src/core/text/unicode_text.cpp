#include "core/text/unicode_text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace quorlin::unicode {

bool is_white_space(char32_t c)
{
    if (u_charType(UChar32(c)) == U_SPACE_SEPARATOR)
        return true;
    const UCharDirection dir = u_charDirection(UChar32(c));
    return dir == U_WHITE_SPACE_NEUTRAL || dir == U_BLOCK_SEPARATOR || dir == U_SEGMENT_SEPARATOR;
}

bool is_decimal_digit(char32_t c)
{
    return u_charType(UChar32(c)) == U_DECIMAL_DIGIT_NUMBER;
}

bool is_letter_or_number_beyond_ascii(char32_t c)
{
    // Every character of category N has a numeric value and every other
    // character with one is a letter: the same set as letters and numeric
    // values, found without the numeric lookup.
    return (U_GET_GC_MASK(UChar32(c)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool is_cased_beyond_ascii(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_CASED);
}

bool is_case_ignorable(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_CASE_IGNORABLE);
}

bool is_upper(char32_t c)
{
    if (c < 0x80)
        return c >= U'A' && c <= U'Z';
    return u_isUUppercase(UChar32(c));
}

bool is_lower(char32_t c)
{
    if (c < 0x80)
        return c >= U'a' && c <= U'z';
    return u_isULowercase(UChar32(c));
}

char32_t fold_case_beyond_ascii(char32_t c)
{
    return char32_t(u_foldCase(UChar32(c), U_FOLD_CASE_DEFAULT));
}

void to_utf16(const Text& text, std::u16string& out)
{
    out.clear();
    out.reserve(text.size() * 2);
    for (char32_t c : text) {
        if (c >= 0x10000 && c <= 0x10FFFF) {
            out.push_back(char16_t(0xD7C0 + (c >> 10)));
            out.push_back(char16_t(0xDC00 | (c & 0x3FF)));
        } else {
            out.push_back(char16_t(c));
        }
    }
}

void append_utf16(const char16_t* data, std::size_t length, Text& out)
{
    // Written through a pointer into room made at once: a push_back per
    // code point checks the capacity each time.
    const std::size_t used = out.size();
    out.resize(used + length);
    char32_t* to = out.data() + used;
    const char16_t* end = data + length;
    while (data < end) {
        char32_t c = *data++;
        if (c >= 0xD800 && c <= 0xDBFF && data < end && *data >= 0xDC00 && *data <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (*data++ - 0xDC00);
        *to++ = c;
    }
    out.resize(std::size_t(to - out.data()));
}

Text to_nfd(const Text& text)
{
    // Nothing below U+00C0 decomposes.
    if (std::all_of(text.begin(), text.end(), [](char32_t c) { return c < 0xC0; }))
        return text;
    UErrorCode status = U_ZERO_ERROR;
    static const icu::Normalizer2* const nfd = icu::Normalizer2::getNFDInstance(status);
    if (nfd == nullptr)
        return text;
    std::u16string utf16;
    to_utf16(text, utf16);
    const icu::UnicodeString source(false, utf16.data(), int32_t(utf16.size()));
    icu::UnicodeString decomposed;
    status = U_ZERO_ERROR;
    nfd->normalize(source, decomposed, status);
    if (U_FAILURE(status))
        return text;
    Text out;
    out.reserve(std::size_t(decomposed.length()));
    append_utf16(decomposed.getBuffer(), std::size_t(decomposed.length()), out);
    return out;
}

void remove_nonspacing_marks(Text& text)
{
    std::erase_if(text, [](char32_t c) { return c >= 0x80 && u_charType(UChar32(c)) == U_NON_SPACING_MARK; });
}

} // namespace quorlin::unicode
