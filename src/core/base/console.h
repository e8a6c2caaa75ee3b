#pragma once

#include <QString>

namespace quorlin {

// One diagnostic line on the console (a windowed build shows none). Lines
// go through Qt's warning channel, so tests can expect them.
void console_line(const QString& line);

} // namespace quorlin
