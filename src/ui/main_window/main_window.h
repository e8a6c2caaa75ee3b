#pragma once

#include "core/records/config_manager.h"
#include "core/engine/rename_engine.h"

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTableWidget;
class QTableWidgetItem;
class QTextEdit;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorlin {

class AuthIntegration;
class Dialogs;
class FileOps;
class FolderSizeWorker;
class ResetableGroupBox;
struct EntryStatus;
struct UpdateOffer;

// The program's single window. Its members are spread over files by area
// (frame, menus, table, folder sizes, selection, sorting, tree, and the
// fragments below).
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    Dialogs& dialogs;
    RenameEngine engine;
    ConfigManager config_manager;
    // Full paths, one per table row, in row order; column 0 carries the same path under UserRole.
    QStringList file_list;
    // The folder-size measurement of the last load, if one is running.
    QPointer<QThread> folder_size_thread;
    QPointer<FolderSizeWorker> folder_size_worker;
    QList<QPair<int, QString>> pending_folder_sizes;

    // The menu action whose objectName is `name` (every action has one).
    QAction* action(const char* name) const;
    // Wires the menu action `name` to `run` and enables it: the menus leave
    // an action without a command disabled until its area wires it.
    void enable_action(const char* name, std::function<void()> run);

    // Frame
    void init_ui();
    QFrame* create_action_bar();
    void create_status_bar();
    void toggle_always_on_top();
    void toggle_zoom();
    void show_about();
    void show_status(const QString& text);
    QLabel* status_msg_label = nullptr;
    QSplitter* main_splitter = nullptr;
    QSplitter* top_splitter = nullptr;
    bool is_zoomed = false;
    QRect normal_geometry;

    // Menus
    void create_menu_bar();
    void extract_numbers();
    void extract_letters();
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

    // File table and loading
    QWidget* create_file_table();
    void load_folder(const QString& folder, std::optional<bool> include_subfolders = std::nullopt);
    void add_file_to_table(const QString& path);
    void add_folder_to_table(const QString& path);
    void open_folder();
    void select_folder_dialog();
    void goto_path();
    void refresh_files();
    void refresh_directory();
    void toggle_show_hidden();
    void clear_file_list();
    void on_subfolders_changed();
    // A fresh cell for the table; stores its data compactly.
    static QTableWidgetItem* new_cell(const QString& text);
    QTableWidget* file_table = nullptr;
    QLabel* path_label = nullptr;
    std::optional<QString> current_folder;

    // Folder sizes
    void _start_folder_size_calculation();
    void _stop_folder_size_calculation();
    void _on_folder_size_calculated(int row, const QString& path, qint64 size);
    void _on_folder_size_finished(FolderSizeWorker* worker);

    // Selection and sorting
    QList<int> get_selected_rows() const;
    void on_file_cell_clicked(int row, int column);
    void on_file_cell_double_clicked(int row, int column);
    void confirm_selection();
    void clear_selection();
    void select_all_files();
    void deselect_all_files();
    void invert_selection();
    void select_from_clipboard();
    void toggle_row_selection();
    void highlight_temp_clicked();
    void highlight_all_selections();
    void on_header_clicked(int column);
    void sort_files_by_column(int column);
    void sort_files(const QString& key);
    void random_sort();
    void refresh_file_table();
    QSet<int> temp_clicked_rows;
    QSet<int> multi_selected_rows;
    int sort_column = -1;
    bool sort_ascending = true;

    // Folder tree
    QWidget* create_folder_tree();
    void on_tree_item_clicked(QTreeWidgetItem* item, int column);
    void on_tree_item_expanded(QTreeWidgetItem* item);
    void toggle_folder_tree();
    QTreeWidget* folder_tree = nullptr;
    QWidget* folder_panel = nullptr;

#include "ui/main_window/main_window_account.inc"
#include "ui/main_window/main_window_rename.inc"
#include "ui/main_window/main_window_rules.inc"
#include "ui/main_window/main_window_tools.inc"

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // One row at the end of the table and its path at the end of file_list.
    void append_row(const QString& path, const QString& name, const QString& shown, const EntryStatus& status,
        const QString& size, const QString& type);
    void add_file_row(const QString& path, const QString& name, const EntryStatus& status);
    void add_folder_row(
        const QString& path, const QString& name, const EntryStatus& status, const QString& size_text);
    void set_row_background(int row, const QColor& color);
    void warn_undecodable(int count);
    bool subfolders_setting() const;
};

} // namespace quorlin
