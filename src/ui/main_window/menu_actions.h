#pragma once

class QAction;

namespace quorlin {

// The menu actions the window reads or toggles itself; the others are
// reached by objectName through MainWindow::action.
struct MenuActions {
    QAction* toggle_tree_action = nullptr;
    QAction* always_on_top_action = nullptr;
    QAction* show_hidden_action = nullptr;
    QAction* show_folders_action = nullptr;
    QAction* row_select_action = nullptr;
    QAction* auto_select_action = nullptr;
    QAction* overwrite_action = nullptr;
    QAction* copy_to_new_action = nullptr;
    QAction* keep_numbering_action = nullptr;
    QAction* avoid_duplicates_action = nullptr;
    QAction* reverse_rename_action = nullptr;
};

} // namespace quorlin
