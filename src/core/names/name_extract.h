#pragma once

#include <QString>

#include <optional>

namespace quorlin {

// The runs of decimal digits (any script) in a name's stem, joined, followed
// by its extension; no value when the stem holds none.
std::optional<QString> extract_digits(const QString& name);

// The same with runs of the ASCII letters a-z and A-Z.
std::optional<QString> extract_letters(const QString& name);

} // namespace quorlin
