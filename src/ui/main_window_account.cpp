// Scaffolding until the online services land.
#include "ui/main_window.h"

namespace quorlin {
void MainWindow::setup_account_commands() {}
void MainWindow::open_feedback() {}
void MainWindow::check_update(bool) {}
} // namespace quorlin
