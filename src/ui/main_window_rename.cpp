// Scaffolding until rename execution lands.
#include "ui/main_window.h"

namespace quorlin {
void MainWindow::setup_rename_commands() {}
} // namespace quorlin
