#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace quorlin {

class Dialogs;
class RenameToolLogger;

// Shows the operation log, reloads it, exports it and opens its folder.
class LogViewerDialog : public QDialog {
    Q_OBJECT

public:
    LogViewerDialog(RenameToolLogger& logger, Dialogs& dialogs, QWidget* parent = nullptr);

    QPlainTextEdit* log_text;

    void refresh_log();
    void export_log();
    void open_log_folder();

private:
    RenameToolLogger& logger_;
    Dialogs& dialogs_;
};

} // namespace quorlin
