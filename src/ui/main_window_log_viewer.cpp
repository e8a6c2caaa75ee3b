// The log viewer command.
#include "ui/main_window.h"

#include "core/logger.h"
#include "ui/dialogs.h"
#include "ui/log_viewer_dialog.h"

namespace quorlin {

void MainWindow::show_log()
{
    LogViewerDialog dialog(get_logger(), dialogs, this);
    dialogs.exec(dialog);
}

} // namespace quorlin
