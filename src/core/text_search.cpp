#include "core/text_search.h"

#include "core/unicode_text.h"

namespace quorlin {

namespace {

Text folded(const Text& text)
{
    Text out(text.size(), U'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = unicode::fold_case(text[i]);
    return out;
}

} // namespace

Text replace_all(const Text& text, const Text& find, const Text& with, bool ignore_case)
{
    if (find.empty() || find.size() > text.size())
        return text;
    // Folding keeps one code point per code point, so positions carry over.
    const Text haystack = ignore_case ? folded(text) : Text();
    const Text needle = ignore_case ? folded(find) : Text();
    const Text& in = ignore_case ? haystack : text;
    const Text& what = ignore_case ? needle : find;

    std::size_t at = in.find(what);
    if (at == Text::npos)
        return text;
    Text out;
    out.reserve(text.size());
    std::size_t copied = 0;
    while (at != Text::npos) {
        out.append(text, copied, at - copied);
        out.append(with);
        copied = at + what.size();
        at = in.find(what, copied);
    }
    out.append(text, copied);
    return out;
}

} // namespace quorlin
