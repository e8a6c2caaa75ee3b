#pragma once

#include "core/rename_engine.h"

#include <QMainWindow>
#include <QStringList>

class QAction;

namespace quorlin {

class Dialogs;

// The program's single window. Its members are spread over files by area;
// each area declares its members in a fragment included below and
// implements them in main_window_<area>.cpp.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    Dialogs& dialogs;
    RenameEngine engine;
    QStringList file_list;

    // The menu action whose objectName is `name` (every action has one).
    QAction* action(const char* name) const;

#include "ui/main_window_rules.inc"
#include "ui/main_window_rename.inc"
#include "ui/main_window_tools.inc"
#include "ui/main_window_account.inc"
};

} // namespace quorlin
