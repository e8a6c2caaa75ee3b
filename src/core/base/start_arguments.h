#pragma once

#include <QString>
#include <QStringList>

namespace quorlin {

// What the window makes of its command line (Qt's own options removed):
// the first folder, given as a path or a file:// address, is loaded; any
// other argument is ignored with a line on the error output.
struct StartArguments {
    QString folder;
    QStringList ignored_messages;
};

StartArguments parse_start_arguments(const QStringList& arguments);

} // namespace quorlin
