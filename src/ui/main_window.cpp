#include "ui/main_window.h"

#include "ui/dialogs.h"
#include "ui/folder_size_worker.h"

#include <QAction>
#include <QCheckBox>
#include <QThread>

namespace quorlin {

MainWindow::MainWindow(Dialogs& dialogs_, QWidget* parent)
    : QMainWindow(parent)
    , dialogs(dialogs_)
{
    init_ui();
    setup_connections();
    setup_rename_commands();
    setup_tool_commands();
    setup_account_commands();
}

MainWindow::~MainWindow()
{
    _stop_folder_size_calculation();
}

QAction* MainWindow::action(const char* name) const
{
    return findChild<QAction*>(QLatin1StringView(name));
}

// The rules panel's operations, reached through these until that area declares them.
template <typename Window> static void call_update_preview(Window& w)
{
    if constexpr (requires { w.update_preview(); })
        w.update_preview();
}

template <typename Window> static void call_apply_filter(Window& w)
{
    if constexpr (requires { w.apply_filter(); })
        w.apply_filter();
}

template <typename Window> static bool subfolders_checked(const Window& w)
{
    if constexpr (requires { w.filter_subfolders->isChecked(); })
        return w.filter_subfolders && w.filter_subfolders->isChecked();
    else
        return false;
}

template <typename Window> static void call_hide_module_help(Window& w)
{
    if constexpr (requires { w.hide_module_help_popup(); })
        w.hide_module_help_popup();
}

void MainWindow::run_preview()
{
    call_update_preview(*this);
}

void MainWindow::run_filter()
{
    call_apply_filter(*this);
}

bool MainWindow::subfolders_setting() const
{
    return subfolders_checked(*this);
}

void MainWindow::hide_module_help()
{
    call_hide_module_help(*this);
}

} // namespace quorlin
