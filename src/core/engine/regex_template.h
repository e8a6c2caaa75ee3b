#pragma once

#include "core/text/text.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace quorlin {

// A parsed replacement template of the regex step: literal runs and group
// references, resolved against one compiled pattern.
class RegexTemplate {
public:
    // Group number for a group name, or -1 when the pattern has no such group.
    using GroupLookup = std::function<int(const Text& name)>;
    // Offset of a group that took no part in the match.
    static constexpr std::size_t UNSET = static_cast<std::size_t>(-1);

    // Why a template cannot be used: the group it names that the pattern
    // lacks, or, when that is empty, a fault at `offset` (in characters).
    struct Error {
        std::size_t offset = 0;
        Text missing_group;
    };

    // Nothing when the template is invalid or refers to a group that the
    // pattern does not define; `error`, when given, then says why.
    static std::optional<RegexTemplate> parse(
        const Text& source, int group_count, const GroupLookup& lookup, Error* error = nullptr);

    // Appends the expansion for one match; `ovector` holds start and end
    // offsets of group 0, 1, ... into `subject`.
    void expand(const Text& subject, std::span<const std::size_t> ovector, Text& out) const;

private:
    struct Piece {
        Text literal;
        int group = -1;
    };
    std::vector<Piece> pieces_;
};

} // namespace quorlin
