#pragma once

#include <QStringView>

namespace quorlin {

// The order a listing shows names in: ignoring case (simple case folding,
// code point by code point), then by code point where the folded names
// are equal.
int compare_names(QStringView a, QStringView b);
inline bool name_order_less(QStringView a, QStringView b)
{
    return compare_names(a, b) < 0;
}

} // namespace quorlin
