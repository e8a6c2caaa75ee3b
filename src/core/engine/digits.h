#pragma once

#include "core/text/text.h"

#include <QtGlobal>

namespace quorlin {

// No file system takes a longer name component, and a width from a rule
// file must not make every name gigabytes long.
inline constexpr qint64 MAX_DIGITS_WIDTH = 255;

// Appends the digits of |n| in `base` (2 to 16, upper-case letters), most
// significant first, zero-padded to `width` (at most MAX_DIGITS_WIDTH)
// characters; a negative n gets a leading "-" before the zeros, so -5
// padded to 3 reads "-05".
void append_digits(Text& out, qint64 n, int base = 10, qint64 width = 0);

} // namespace quorlin
