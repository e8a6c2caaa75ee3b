#include "core/engine/rename_engine.h"

#include "core/engine/digits.h"

#include <algorithm>

namespace quorlin {

namespace {

Text digits_of(qint64 n, int base)
{
    Text out;
    append_digits(out, n, base);
    return out;
}

Text lower_ascii(Text text)
{
    for (char32_t& c : text) {
        if (c >= U'A' && c <= U'Z')
            c = c - U'A' + U'a';
    }
    return text;
}

} // namespace

Text RenameEngine::_to_roman(qint64 n)
{
    if (n < 1 || n > 3999)
        return digits_of(n, 10);
    struct Numeral {
        int value;
        std::u32string_view text;
    };
    static constexpr Numeral NUMERALS[] = {{1000, U"M"}, {900, U"CM"}, {500, U"D"}, {400, U"CD"}, {100, U"C"},
        {90, U"XC"}, {50, U"L"}, {40, U"XL"}, {10, U"X"}, {9, U"IX"}, {5, U"V"}, {4, U"IV"}, {1, U"I"}};
    Text out;
    for (const Numeral& numeral : NUMERALS) {
        for (; n >= numeral.value; n -= numeral.value)
            out += numeral.text;
    }
    return out;
}

Text RenameEngine::_to_base26(qint64 n)
{
    if (n <= 0)
        return U"A";
    Text out;
    while (n > 0) {
        --n;
        out.push_back(char32_t(U'A' + n % 26));
        n /= 26;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

Text RenameEngine::_to_base_n(qint64 n, int base)
{
    return digits_of(n, std::clamp(base, 2, 16));
}

Text RenameEngine::_format_number(qint64 n) const
{
    Text number;
    append_number(number, n);
    return number;
}

void RenameEngine::append_number(Text& out, qint64 n) const
{
    const RenameRules& r = rules;
    if (r.numbering_roman == 1 || r.numbering_roman == 2) {
        out += r.numbering_roman == 1 ? _to_roman(n) : lower_ascii(_to_roman(n));
        return;
    }
    const qint64 width = std::min<qint64>(r.numbering_padding, MAX_DIGITS_WIDTH);
    if (r.numbering_type != 15 && r.numbering_type != 16) {
        const bool listed = r.numbering_type >= 0 && r.numbering_type <= 14;
        append_digits(out, n, listed ? r.numbering_type + 2 : 10, width);
        return;
    }
    const Text letters = r.numbering_type == 15 ? _to_base26(n) : lower_ascii(_to_base26(n));
    if (qint64(letters.size()) < width)
        out.append(std::size_t(width) - letters.size(), U'0');
    out += letters;
}

qint64 RenameEngine::next_numbering_start(qint64 last_index) const
{
    const RenameRules& r = rules;
    const qint64 last = std::max<qint64>(last_index, 0);
    const qint64 step = r.numbering_break > 0 ? last % r.numbering_break : last;
    return qint64(
        quint64(qint64(r.numbering_start)) + quint64(step + 1) * quint64(qint64(r.numbering_increment)));
}

Text RenameEngine::_apply_numbering(Text text, qint64 index) const
{
    const RenameRules& r = rules;
    if (r.numbering_mode < 1 || r.numbering_mode > 4)
        return text;
    const qint64 i = std::max<qint64>(index, 0);
    const qint64 step = r.numbering_break > 0 ? i % r.numbering_break : i;
    // Unsigned arithmetic wraps instead of overflowing for absurd indexes.
    const qint64 n
        = qint64(quint64(qint64(r.numbering_start)) + quint64(step) * quint64(qint64(r.numbering_increment)));
    // Into a buffer kept from name to name: no allocation per number.
    number_.clear();
    append_number(number_, n);
    const Text& number = number_;
    const Text& separator = rule_text_(r.numbering_separator);
    switch (r.numbering_mode) {
    case 1: {
        // Written into the spare text's room, which takes the text's.
        Text out = std::move(spare_);
        out.assign(number).append(separator).append(text);
        spare_ = std::move(text);
        return out;
    }
    case 2: return std::move(text.append(separator).append(number));
    case 3: return joined({number, separator, text, separator, number});
    default: {
        const std::size_t at
            = std::size_t(std::clamp<qint64>(r.numbering_insert_pos, 0, qint64(text.size())));
        return text.insert(at, number);
    }
    }
}

} // namespace quorlin
