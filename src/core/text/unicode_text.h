#pragma once

#include "core/text/text.h"

// Character classes and conversions of the engine's text, backed by ICU.
namespace quorlin::unicode {

// General category Zs, or bidirectional class WS, B or S.
bool is_white_space(char32_t c);
// General category Nd.
bool is_decimal_digit(char32_t c);
// A letter or a number of any script (general category L or N).
bool is_letter_or_number_beyond_ascii(char32_t c);
inline bool is_letter_or_number(char32_t c)
{
    if (c < 0x80)
        return (c | 0x20) - U'a' < 26 || c - U'0' < 10;
    return is_letter_or_number_beyond_ascii(c);
}
// A letter or a number, or "_".
inline bool is_word_char(char32_t c)
{
    return c == U'_' || is_letter_or_number(c);
}
// Has an upper-case, lower-case or title-case form.
bool is_cased_beyond_ascii(char32_t c);
inline bool is_cased(char32_t c)
{
    if (c < 0x80)
        return (c | 0x20) >= U'a' && (c | 0x20) <= U'z';
    return is_cased_beyond_ascii(c);
}
bool is_case_ignorable(char32_t c);
bool is_upper(char32_t c);
bool is_lower(char32_t c);
// Simple (one-to-one) case folding, for case-insensitive comparison.
char32_t fold_case_beyond_ascii(char32_t c);
inline char32_t fold_case(char32_t c)
{
    if (c < 0x80)
        return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
    return fold_case_beyond_ascii(c);
}

// Canonical decomposition (NFD), without recomposition.
Text to_nfd(const Text& text);
// Drops every character of general category Mn.
void remove_nonspacing_marks(Text& text);

inline bool is_ascii(const Text& text)
{
    // Without an early exit, so that the loop is vectorised: names are short.
    char32_t all = 0;
    for (char32_t c : text)
        all |= c;
    return all < 0x80;
}

// UTF-16 for ICU, and back. Lone surrogates pass through as they are.
void to_utf16(const Text& text, std::u16string& out);
void append_utf16(const char16_t* data, std::size_t length, Text& out);

} // namespace quorlin::unicode
