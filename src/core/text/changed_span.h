#pragma once

#include <QStringView>

namespace quorlin {

// A run of UTF-16 units in a text.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The part of `changed` that differs from `original`: what lies between the
// two texts' longest common beginning and longest common end, never splitting
// a surrogate pair. Empty where `changed` only lost characters, or is the same;
// its start is then where the lost characters were.
TextSpan changed_span(QStringView original, QStringView changed);

} // namespace quorlin
