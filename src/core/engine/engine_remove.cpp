#include "core/engine/rename_engine.h"

#include "core/text/text_search.h"
#include "core/text/unicode_text.h"

#include <algorithm>
#include <vector>

namespace quorlin {

namespace {

constexpr char32_t FIRST_CHINESE = 0x4E00;
constexpr char32_t LAST_CHINESE = 0x9FFF;
constexpr std::u32string_view SYMBOLS = U"!@#$%^&*()+=[]{};:'\",.<>?/\\|`~";

bool is_symbol(char32_t c)
{
    return SYMBOLS.find(c) != std::u32string_view::npos;
}

// The words of `words`, split at runs of white space.
std::vector<Text> split_words(const Text& words)
{
    std::vector<Text> out;
    std::size_t i = 0;
    while (i < words.size()) {
        while (i < words.size() && unicode::is_white_space(words[i]))
            ++i;
        const std::size_t start = i;
        while (i < words.size() && !unicode::is_white_space(words[i]))
            ++i;
        if (i > start)
            out.push_back(words.substr(start, i - start));
    }
    return out;
}

void crop(Text& text, int mode, const Text& crop_text)
{
    if (mode <= 0 || crop_text.empty())
        return;
    if (mode == 3) {
        text = replace_all(std::move(text), crop_text, Text());
        return;
    }
    const std::size_t at = text.find(crop_text);
    if (at == Text::npos)
        return;
    if (mode == 1)
        text.erase(0, at + crop_text.size());
    else if (mode == 2)
        text.erase(at);
}

void remove_leading_dots(Text& text, int mode)
{
    const std::size_t dots = std::min(text.find_first_not_of(U'.'), text.size());
    if (mode == 1)
        text.erase(0, dots);
    else if (mode == 2 && dots > 1)
        text.erase(0, dots - 1);
}

void trim_white_space(Text& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), unicode::is_white_space);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), unicode::is_white_space).base();
    text = first < last ? Text(first, last) : Text();
}

void collapse_spaces(Text& text)
{
    const auto end = std::unique(
        text.begin(), text.end(), [](char32_t a, char32_t b) { return a == U' ' && b == U' '; });
    text.erase(end, text.end());
}

} // namespace

Text RenameEngine::_apply_remove(Text text) const
{
    const RenameRules& r = rules;

    if (r.remove_first_n > 0)
        text.erase(0, std::min(std::size_t(r.remove_first_n), text.size()));
    if (r.remove_last_n > 0) {
        const std::size_t n = std::size_t(r.remove_last_n);
        text.erase(text.size() > n ? text.size() - n : 0);
    }
    if (r.remove_from > 0 && r.remove_to >= r.remove_from) {
        const std::size_t first = std::size_t(r.remove_from) - 1;
        if (first < text.size())
            text.erase(first, std::min(std::size_t(r.remove_to), text.size()) - first);
    }
    if (!r.remove_chars.isEmpty()) {
        const Text& chars = rule_text_(r.remove_chars);
        std::erase_if(text, [&chars](char32_t c) { return chars.find(c) != Text::npos; });
    }
    if (!r.remove_words.isEmpty()) {
        for (const Text& word : split_words(rule_text_(r.remove_words)))
            text = replace_all(std::move(text), word, Text());
    }
    crop(text, r.remove_crop_mode, rule_text_(r.remove_crop_text));
    if (r.remove_digits)
        std::erase_if(text, unicode::is_decimal_digit);
    if (r.remove_chinese)
        std::erase_if(text, [](char32_t c) { return c >= FIRST_CHINESE && c <= LAST_CHINESE; });
    if (r.remove_accents) {
        text = unicode::to_nfd(text);
        unicode::remove_nonspacing_marks(text);
    }
    if (r.remove_chars_check) {
        std::erase_if(text, [](char32_t c) {
            return !(unicode::is_word_char(c) || unicode::is_white_space(c) || c == U'-' || c == U'.');
        });
    }
    if (r.remove_symbols)
        std::erase_if(text, is_symbol);
    remove_leading_dots(text, r.remove_lead_dots);
    if (r.remove_trim)
        trim_white_space(text);
    if (r.remove_ds)
        collapse_spaces(text);
    return text;
}

} // namespace quorlin
