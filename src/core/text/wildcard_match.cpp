#include "core/text/wildcard_match.h"

namespace quorlin {

WildcardPattern::WildcardPattern(std::u32string_view pattern)
{
    const std::size_t n = pattern.size();
    std::size_t i = 0;
    while (i < n) {
        const char32_t c = pattern[i++];
        if (c == U'*') {
            // Runs of stars match the same as one.
            if (tokens_.empty() || tokens_.back().kind != Kind::AnyRun)
                tokens_.push_back({Kind::AnyRun});
            continue;
        }
        if (c == U'?') {
            tokens_.push_back({Kind::AnyOne});
            continue;
        }
        if (c == U'[') {
            std::size_t j = i;
            const bool negated = j < n && pattern[j] == U'!';
            if (negated)
                ++j;
            const std::size_t set_begin = j;
            // A "]" first in the set belongs to it.
            if (j < n && pattern[j] == U']')
                ++j;
            while (j < n && pattern[j] != U']')
                ++j;
            if (j < n) {
                Token token {Kind::Set};
                token.negated = negated;
                token.first_range = ranges_.size();
                for (std::size_t k = set_begin; k < j; ++k) {
                    if (k + 2 < j && pattern[k + 1] == U'-') {
                        ranges_.emplace_back(pattern[k], pattern[k + 2]);
                        k += 2;
                    } else {
                        ranges_.emplace_back(pattern[k], pattern[k]);
                    }
                }
                token.range_count = ranges_.size() - token.first_range;
                tokens_.push_back(token);
                i = j + 1;
                continue;
            }
        }
        tokens_.push_back({Kind::Literal, c});
    }
}

bool WildcardPattern::token_matches(const Token& token, char32_t c) const
{
    switch (token.kind) {
    case Kind::Literal: return token.literal == c;
    case Kind::AnyOne: return true;
    case Kind::AnyRun: return false;
    case Kind::Set: {
        bool in_set = false;
        for (std::size_t r = token.first_range; r < token.first_range + token.range_count; ++r) {
            if (ranges_[r].first <= c && c <= ranges_[r].second) {
                in_set = true;
                break;
            }
        }
        return in_set != token.negated;
    }
    }
    return false;
}

bool WildcardPattern::matches(std::u32string_view name) const
{
    // Greedy scan that backtracks only to the last star: each star can
    // absorb one more character, so the work stays bounded by
    // tokens x name length.
    std::size_t t = 0;
    std::size_t s = 0;
    std::size_t star_token = std::u32string_view::npos;
    std::size_t star_text = 0;
    while (s < name.size()) {
        if (t < tokens_.size() && tokens_[t].kind == Kind::AnyRun) {
            star_token = t++;
            star_text = s;
        } else if (t < tokens_.size() && token_matches(tokens_[t], name[s])) {
            ++t;
            ++s;
        } else if (star_token != std::u32string_view::npos) {
            t = star_token + 1;
            s = ++star_text;
        } else {
            return false;
        }
    }
    while (t < tokens_.size() && tokens_[t].kind == Kind::AnyRun)
        ++t;
    return t == tokens_.size();
}

} // namespace quorlin
