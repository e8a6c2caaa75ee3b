#pragma once

#include "core/text/text.h"

#include <string_view>
#include <vector>

namespace quorlin {

// Shell-style wildcard over code points, matching the whole name: "*" any
// run, "?" one character, "[...]" a set with ranges and "!" negation. A "["
// without its "]" stands for itself; there is no escape character.
class WildcardPattern {
public:
    explicit WildcardPattern(std::u32string_view pattern);
    bool matches(std::u32string_view name) const;

private:
    enum class Kind { Literal, AnyOne, AnyRun, Set };
    struct Token {
        Kind kind;
        char32_t literal = 0;
        bool negated = false;
        std::size_t first_range = 0; // into ranges_
        std::size_t range_count = 0;
    };
    bool token_matches(const Token& token, char32_t c) const;

    std::vector<Token> tokens_;
    std::vector<std::pair<char32_t, char32_t>> ranges_;
};

inline bool wildcard_match(std::u32string_view pattern, std::u32string_view name)
{
    return WildcardPattern(pattern).matches(name);
}

} // namespace quorlin
