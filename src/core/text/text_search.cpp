#include "core/text/text_search.h"

#include "core/text/unicode_text.h"

#include <algorithm>
#include <iterator>

namespace quorlin {

namespace {

// Start of the first occurrence of `needle` at or after `from`, comparing
// case foldings; `needle` is folded already.
std::size_t find_folded(const Text& text, const Text& needle, std::size_t from)
{
    const std::size_t last = text.size() - needle.size();
    for (std::size_t at = from; at <= last; ++at) {
        std::size_t k = 0;
        while (k < needle.size() && unicode::fold_case(text[at + k]) == needle[k])
            ++k;
        if (k == needle.size())
            return at;
    }
    return Text::npos;
}

} // namespace

Text replace_all(Text text, const Text& find, const Text& with, bool ignore_case, Text& spare)
{
    if (find.empty() || find.size() > text.size())
        return text;
    Text folded;
    if (ignore_case)
        std::transform(find.begin(), find.end(), std::back_inserter(folded), unicode::fold_case);
    const Text& needle = ignore_case ? folded : find;
    // Folding maps one code point to one, so positions in the text carry over.
    const auto next = [&](std::size_t from) {
        return ignore_case ? find_folded(text, needle, from) : text.find(needle, from);
    };

    std::size_t at = next(0);
    if (at == Text::npos)
        return text;
    Text out = std::move(spare);
    out.clear();
    out.reserve(text.size() + with.size());
    std::size_t copied = 0;
    while (at != Text::npos) {
        out.append(text, copied, at - copied);
        out.append(with);
        copied = at + needle.size();
        at = copied <= text.size() - needle.size() ? next(copied) : Text::npos;
    }
    out.append(text, copied);
    spare = std::move(text);
    return out;
}

} // namespace quorlin
