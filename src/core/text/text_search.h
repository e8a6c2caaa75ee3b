#pragma once

#include "core/text/text.h"

namespace quorlin {

// Every non-overlapping occurrence of `find`, from the left, replaced by
// `with`. Ignoring case compares simple case foldings, one code point each.
// A text without a match comes back as it went in, without a copy.
Text replace_all(Text text, const Text& find, const Text& with, bool ignore_case = false);

} // namespace quorlin
