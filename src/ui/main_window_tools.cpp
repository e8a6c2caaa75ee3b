// Scaffolding until the name tools land.
#include "ui/main_window.h"

namespace quorlin {
void MainWindow::setup_tool_commands() {}
} // namespace quorlin
