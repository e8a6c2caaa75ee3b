#pragma once

class QLabel;
class QScrollArea;
class QSplitter;
class QTreeWidget;
class QWidget;

namespace quorlin {

// The window frame's widgets: the splitters, the scrolling rules area, the
// status bar's message and the folder tree beside the table.
struct FrameWidgets {
    QLabel* status_msg_label = nullptr;
    // How many rows of the preview have a conflict; hidden when none.
    QLabel* conflict_count_label = nullptr;
    QSplitter* main_splitter = nullptr;
    QSplitter* top_splitter = nullptr;
    QScrollArea* rules_scroll = nullptr;
    QTreeWidget* folder_tree = nullptr;
    QWidget* folder_panel = nullptr;
};

} // namespace quorlin
