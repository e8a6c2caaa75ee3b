#include "core/base/console.h"

#include <QDebug>

namespace quorlin {

void console_line(const QString& line)
{
    qWarning().noquote() << line;
}

} // namespace quorlin
