// Scaffolding until the rules panel lands.
#include "ui/main_window.h"

#include <QWidget>

namespace quorlin {
QWidget* MainWindow::create_rules_panel() { return new QWidget(this); }
void MainWindow::setup_connections() {}
} // namespace quorlin
