#include "core/engine/regex_template.h"

namespace quorlin {

namespace {

bool is_digit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool is_octal(char32_t c)
{
    return c >= U'0' && c <= U'7';
}

bool is_ascii_letter(char32_t c)
{
    return (c | 0x20) >= U'a' && (c | 0x20) <= U'z';
}

char32_t control_escape(char32_t c)
{
    switch (c) {
    case U'a': return 0x07;
    case U'b': return 0x08;
    case U'f': return 0x0C;
    case U'n': return 0x0A;
    case U'r': return 0x0D;
    case U't': return 0x09;
    case U'v': return 0x0B;
    default: return 0;
    }
}

// The group named inside \g<...>: a number or a name; -1 when there is none.
int group_of_name(const Text& name, int group_count, const RegexTemplate::GroupLookup& lookup)
{
    if (name.empty())
        return -1;
    bool numeric = true;
    for (char32_t c : name)
        numeric = numeric && is_digit(c);
    if (!numeric)
        return lookup(name);
    if (name.size() > 9)
        return -1;
    int number = 0;
    for (char32_t c : name)
        number = number * 10 + int(c - U'0');
    return number <= group_count ? number : -1;
}

} // namespace

std::optional<RegexTemplate> RegexTemplate::parse(
    const Text& source, int group_count, const GroupLookup& lookup, Error* error)
{
    const auto fail = [error](std::size_t offset, Text missing_group = {}) -> std::optional<RegexTemplate> {
        if (error)
            *error = {offset, std::move(missing_group)};
        return std::nullopt;
    };
    RegexTemplate result;
    Text literal;
    const auto add_group = [&](int group) {
        if (!literal.empty())
            result.pieces_.push_back({std::move(literal), -1});
        literal.clear();
        result.pieces_.push_back({Text(), group});
    };

    const std::size_t n = source.size();
    std::size_t i = 0;
    while (i < n) {
        const char32_t c = source[i];
        if (c != U'\\') {
            literal.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 == n)
            return fail(i);
        const char32_t e = source[i + 1];
        if (e == U'g') {
            if (i + 2 >= n || source[i + 2] != U'<')
                return fail(i);
            const std::size_t close = source.find(U'>', i + 3);
            if (close == Text::npos || close == i + 3)
                return fail(i);
            Text name = source.substr(i + 3, close - i - 3);
            const int group = group_of_name(name, group_count, lookup);
            if (group < 0)
                return fail(i, std::move(name));
            add_group(group);
            i = close + 1;
        } else if (e == U'0') {
            // \0 and up to two further octal digits.
            char32_t code = 0;
            i += 2;
            for (int k = 0; k < 2 && i < n && is_octal(source[i]); ++k, ++i)
                code = code * 8 + (source[i] - U'0');
            literal.push_back(code);
        } else if (is_digit(e)) {
            const bool two_digits = i + 2 < n && is_digit(source[i + 2]);
            if (two_digits && is_octal(e) && is_octal(source[i + 2]) && i + 3 < n
                && is_octal(source[i + 3])) {
                const char32_t code = (e - U'0') * 64 + (source[i + 2] - U'0') * 8 + (source[i + 3] - U'0');
                if (code > 0377)
                    return fail(i);
                literal.push_back(code);
                i += 4;
                continue;
            }
            int group = int(e - U'0');
            if (two_digits)
                group = group * 10 + int(source[i + 2] - U'0');
            if (group > group_count)
                return fail(i, source.substr(i + 1, two_digits ? 2 : 1));
            add_group(group);
            i += two_digits ? 3 : 2;
        } else if (const char32_t control = control_escape(e)) {
            literal.push_back(control);
            i += 2;
        } else if (e == U'\\') {
            literal.push_back(U'\\');
            i += 2;
        } else if (is_ascii_letter(e)) {
            return fail(i);
        } else {
            literal.push_back(U'\\');
            literal.push_back(e);
            i += 2;
        }
    }
    if (!literal.empty())
        result.pieces_.push_back({std::move(literal), -1});
    return result;
}

void RegexTemplate::expand(const Text& subject, std::span<const std::size_t> ovector, Text& out) const
{
    for (const Piece& piece : pieces_) {
        if (piece.group < 0) {
            out.append(piece.literal);
            continue;
        }
        const std::size_t at = std::size_t(piece.group) * 2;
        if (at + 1 >= ovector.size() || ovector[at] == UNSET || ovector[at] > ovector[at + 1])
            continue;
        out.append(subject, ovector[at], ovector[at + 1] - ovector[at]);
    }
}

} // namespace quorlin
