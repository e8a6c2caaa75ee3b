#pragma once

#include <QStringList>

namespace quorlin {

class MainWindow;

// Once the event loop runs, opens the folder named on the command line, or
// lists the files and folders named there; reports every other argument on
// the error output.
void open_start_arguments(MainWindow& window, const QStringList& arguments);

} // namespace quorlin
