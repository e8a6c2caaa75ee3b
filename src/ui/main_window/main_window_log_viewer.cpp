// The log viewer command.
#include "ui/main_window/main_window.h"

#include "core/records/logger.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/log_viewer_dialog.h"

namespace quorlin {

void MainWindow::show_log()
{
    LogViewerDialog dialog(get_logger(), dialogs, this);
    dialogs.exec(dialog);
}

} // namespace quorlin
