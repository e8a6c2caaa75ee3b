#include "core/engine/digits.h"

#include <algorithm>
#include <iterator>

namespace quorlin {

void append_digits(Text& out, qint64 n, int base, qint64 width)
{
    static constexpr char32_t ALPHABET[] = U"0123456789ABCDEF";
    // Written back to front into a buffer on the stack, then appended in
    // one go. The magnitude is unsigned so the most negative value works.
    char32_t digits[MAX_DIGITS_WIDTH + 72];
    char32_t* const end = digits + std::size(digits);
    char32_t* first = end;
    quint64 magnitude = n < 0 ? 0 - quint64(n) : quint64(n);
    // Decimal with a constant divisor, which compiles to multiplications.
    const auto next_digit = [&first, &magnitude](quint64 divisor) {
        *--first = ALPHABET[magnitude % divisor];
        magnitude /= divisor;
    };
    do
        base == 10 ? next_digit(10) : next_digit(quint64(base));
    while (magnitude != 0);
    const qint64 digit_width = std::min(width, MAX_DIGITS_WIDTH) - (n < 0 ? 1 : 0);
    while (end - first < digit_width)
        *--first = U'0';
    if (n < 0)
        *--first = U'-';
    out.append(first, end);
}

} // namespace quorlin
