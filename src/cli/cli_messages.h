#pragma once

#include <QString>

namespace quorlin::cli {

// A message of the core (an entry's outcome) in the interface language. The
// core keeps its Chinese texts, which the logs record as they are; they are
// translated only here, where they are printed. A message that is no known
// text, and every message in Chinese, comes back as it is.
QString shown_message(const QString& message);

} // namespace quorlin::cli
