#include "core/engine/rename_engine.h"

#include "core/engine/regex_cache.h"
#include "core/text/unicode_text.h"

namespace quorlin {

// Every non-overlapping match, from the left, replaced by the template. An
// empty match is replaced too, also right after a non-empty one; after an
// empty match the next match may start at the same place only if it is not
// empty. Any failure (a limit included) leaves the text unchanged.
Text RenameEngine::_apply_regex(Text text) const
{
    const std::optional<PreparedRegex> regex = regex_cache_->prepare(
        rules.regex_pattern, rules.regex_case_insensitive, rules.regex_replace, unicode::is_ascii(text));
    if (!regex)
        return text;

    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    const std::size_t length = text.size();
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(regex->match_data);
    const std::span<const std::size_t> groups(ovector, 2 * pcre2_get_ovector_count(regex->match_data));

    Text out = std::move(spare_);
    out.clear();
    std::size_t copied = 0;
    std::size_t from = 0;
    uint32_t options = 0;
    bool matched = false;
    bool failed = false;
    while (from <= length) {
        const int rc = regex->jit ? pcre2_jit_match(regex->code, subject, length, from, options,
                           regex->match_data, regex->match_context)
                                  : pcre2_match(regex->code, subject, length, from, options,
                                      regex->match_data, regex->match_context);
        if (rc < 0) {
            failed = rc != PCRE2_ERROR_NOMATCH;
            break;
        }
        const std::size_t start = ovector[0];
        const std::size_t end = ovector[1];
        // \K inside a look-around can report a match that ends before it starts.
        if (start > end) {
            failed = true;
            break;
        }
        if (!matched) {
            out.reserve(length + 16);
            matched = true;
        }
        out.append(text, copied, start - copied);
        regex->replacement->expand(text, groups, out);
        copied = end;
        from = end;
        options = start == end ? PCRE2_NOTEMPTY_ATSTART : 0;
    }
    if (!matched || failed) {
        spare_ = std::move(out);
        return text;
    }
    out.append(text, copied);
    spare_ = std::move(text);
    return out;
}

} // namespace quorlin
