#include "ui/main_window.h"

#include "ui/dialogs.h"

#include <QAction>

namespace quorlin {

MainWindow::MainWindow(Dialogs& dialogs_, QWidget* parent)
    : QMainWindow(parent)
    , dialogs(dialogs_)
{
    setCentralWidget(create_rules_panel());
    setup_connections();
    setup_rename_commands();
    setup_tool_commands();
    setup_account_commands();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::action(const char* name) const
{
    return findChild<QAction*>(QLatin1StringView(name));
}

} // namespace quorlin
