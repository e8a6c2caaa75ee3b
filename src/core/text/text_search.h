#pragma once

#include "core/text/text.h"

namespace quorlin {

// Every non-overlapping occurrence of `find`, from the left, replaced by
// `with`. Ignoring case compares simple case foldings, one code point each.
// A text without a match comes back as it went in, without a copy. With a
// match the result is written into `spare`'s room, and `spare` takes the
// room of `text`: a caller that keeps it allocates nothing once warm.
Text replace_all(Text text, const Text& find, const Text& with, bool ignore_case, Text& spare);
inline Text replace_all(Text text, const Text& find, const Text& with, bool ignore_case = false)
{
    Text spare;
    return replace_all(std::move(text), find, with, ignore_case, spare);
}

} // namespace quorlin
