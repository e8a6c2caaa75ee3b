#include "ui/main_window/main_window.h"

#include "core/engine/rule_modules.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/folder_size_worker.h"
#include "ui/main_window/main_window_rules_widgets.h"

#include <QAction>
#include <QThread>

namespace quorlin {

MainWindow::MainWindow(Dialogs& dialogs_, QWidget* parent)
    : QMainWindow(parent)
    , dialogs(dialogs_)
{
    init_ui();
    setup_connections();
    setup_metadata_reading();
    // The panel shows the start rules and the engine holds them, as
    // quorlin-cli starts from them.
    engine.rules = start_rules();
    sync_rules_from_engine();
    setup_rename_commands();
    setup_manual_names();
    setup_tool_commands();
    setup_account_commands();
}

MainWindow::~MainWindow()
{
    end_load_thread();
    _stop_folder_size_calculation();
}

QAction* MainWindow::action(const char* name) const
{
    return findChild<QAction*>(QLatin1StringView(name));
}

void MainWindow::enable_action(const char* name, std::function<void()> run)
{
    QAction* item = action(name);
    if (!item)
        qFatal("The menus have no action named %s", name);
    connect(item, &QAction::triggered, this, std::move(run));
    item->setEnabled(true);
}

bool MainWindow::subfolders_setting() const
{
    return filter_subfolders && filter_subfolders->isChecked();
}

} // namespace quorlin
