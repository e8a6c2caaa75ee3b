#pragma once

#include <QString>
#include <QStringList>

namespace quorlin {

// What the window makes of its command line (Qt's own options removed).
// Each argument is a path or a file:// address of an existing file or
// folder. A single folder is loaded as a folder; any other set of entries
// (a file manager's selection) is listed exactly, in order, each once.
// Every other argument is ignored with a line on the error output.
struct StartArguments {
    QString folder;
    QStringList entries;
    QStringList ignored_messages;
};

StartArguments parse_start_arguments(const QStringList& arguments);

} // namespace quorlin
