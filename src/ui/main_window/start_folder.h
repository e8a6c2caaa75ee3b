#pragma once

#include <QStringList>

namespace quorlin {

class MainWindow;

// Opens the folder named on the command line once the event loop runs, and
// reports every other argument on the error output.
void open_start_arguments(MainWindow& window, const QStringList& arguments);

} // namespace quorlin
