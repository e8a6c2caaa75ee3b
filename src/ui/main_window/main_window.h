#pragma once

#include "core/engine/rename_engine.h"
#include "core/records/config_manager.h"
#include "ui/main_window/char_convert_widgets.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/file_table_state.h"
#include "ui/main_window/frame_widgets.h"
#include "ui/main_window/manual_name_state.h"
#include "ui/main_window/menu_actions.h"
#include "ui/main_window/preview_reading_state.h"
#include "ui/main_window/rename_state.h"
#include "ui/main_window/rules_panel_widgets.h"

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

class QFrame;
class QTreeWidgetItem;

namespace quorlin {

class AuthIntegration;
class BackgroundBatch;
class Dialogs;
class PreviewPass;
struct MetadataRequest;
class JournalFile;
struct JournalStart;
class FolderSizeWorker;
class FolderWalk;
struct EntryStatus;
struct PreviewColumn;
struct PreviewSnapshot;
struct RowOrdering;
struct WalkedEntry;
struct UpdateOffer;
struct InterruptedBatches;
enum class RenameOrder;
enum class HeldName;
enum class RecoveryChoice;

// The program's single window. Its widgets and plain state are the structs
// it inherits, one per area; its member functions are spread over files by
// area.
class MainWindow : public QMainWindow,
                   public FrameWidgets,
                   public MenuActions,
                   public FileTableState,
                   public RulesPanelWidgets,
                   public RenameState,
                   public PreviewReadingState,
                   public ManualNameState,
                   public CharConvertWidgets {
    Q_OBJECT

public:
    explicit MainWindow(Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the window owns, in the order it is built: the account
    // integration loads and verifies the stored login before any widget.
    using AuthIntegrationPtr = std::unique_ptr<AuthIntegration, void (*)(AuthIntegration*)>;
    Dialogs& dialogs;
    RenameEngine engine;
    ConfigManager config_manager;
    // Full paths, one per table row, in row order; column 0 carries the same path under UserRole.
    QStringList file_list;
    AuthIntegrationPtr auth_integration = create_auth_integration();

    // The menu action whose objectName is `name` (every action has one).
    QAction* action(const char* name) const;
    // Wires the menu action `name` to `run` and enables it: the menus leave
    // an action without a command disabled until its area wires it. A name
    // without an action stops the program in every build type.
    void enable_action(const char* name, std::function<void()> run);

    // Frame
    void init_ui();
    // The splitter positions of the last run, saved when the window closes.
    void restore_splitters();
    void save_splitters() const;
    QFrame* create_action_bar();
    void create_status_bar();
    void toggle_always_on_top();
    void toggle_zoom();
    void show_about();
    void show_status(const QString& text);

    // Menus
    void create_menu_bar();
    void extract_numbers();
    void extract_letters();

    // File table and loading
    QWidget* create_file_table();
    void load_folder(const QString& folder, std::optional<bool> include_subfolders = std::nullopt);
    void add_file_to_table(const QString& path);
    void add_folder_to_table(const QString& path);
    // Appends the files and folders not yet listed as rows, in order; returns
    // how many were added.
    int add_entries(const QStringList& paths);
    void open_folder();
    void select_folder_dialog();
    void goto_path();
    void refresh_files();
    void refresh_directory();
    void toggle_show_hidden();
    void clear_file_list();
    void on_subfolders_changed();
    // Whether a load is still reading; sorting and renaming wait for its end.
    bool is_loading() const;
    // Stops the running load; the rows read so far stay.
    void cancel_load();

    // Folder sizes
    void _start_folder_size_calculation();
    void _stop_folder_size_calculation();
    void _on_folder_size_calculated(const QString& path, qint64 size);
    void _on_folder_size_finished(FolderSizeWorker* worker);
    // A folder row renamed from `from` to `to`: its size is measured there.
    void folder_row_moved(int row, const QString& from, const QString& to);
    // Renamed folders (old path: new) wait for their size under their new paths.
    void pending_folders_moved(const QHash<QString, QString>& moved);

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
    // Every row's background from the selection; `show_clicked` also shows the clicked rows.
    void shade_rows(bool show_clicked);
    void on_header_clicked(int column);
    // The arrow in the header of the column the rows are sorted by.
    void show_sort_indicator();
    // A new list is in no sort order: the arrow goes.
    void forget_sort_order();
    void sort_files_by_column(int column);
    void sort_files(const QString& key);
    void random_sort();
    // Starts sorting the rows; `done_text` is shown once they stand in their new order.
    void reorder_rows(RowOrdering ordering, const QString& done_text);
    // The rows in the order the sort that has just finished found, unless
    // they changed meanwhile.
    void refresh_file_table();
    // Whether a sort is running; then also tells the user to wait.
    bool sorting();

    // Folder tree
    QWidget* create_folder_tree();
    void on_tree_item_clicked(QTreeWidgetItem* item, int column);
    void on_tree_item_expanded(QTreeWidgetItem* item);
    void toggle_folder_tree();

    // Account area, advertisement, feedback and update check
    AuthIntegrationPtr create_auth_integration();
    void setup_account_commands();
    void open_feedback();
    void check_update(bool silent = false);
    // Starts the updater with the offered package and quits; tells the user when it cannot.
    void start_update(const UpdateOffer& offer);

    // Manual names
    void setup_manual_names();
    // The row's manual name (a leading folder mark dropped for a folder).
    void set_manual_name(int row, const QString& name);
    void clear_manual_names();
    // Opens the editor of the row's new-name cell.
    void edit_new_name(int row);
    // True when the click is the second single click on a new-name cell,
    // which opens its editor instead of selecting the row.
    bool click_edits_new_name(int row, int column);
    // Before the rules recompute the names: keeps or drops the manual names
    // as the user says (asked once a session).
    void ask_to_keep_manual_names();

    // Rename execution and undo
    void setup_rename_commands();
    void execute_rename();
    // 保持自动编号: every module but numbering is reset, which goes on at `next_start`.
    void reset_all_but_numbering(qint64 next_start);
    // The order the options ask for: 避免重复项 plans it, 用反序重命名 reverses the table's.
    RenameOrder rename_order() const;
    // 覆盖目标文件 (in the planned order): a name held outside the batch is freed through the trash.
    HeldName held_name_choice() const;
    // 新位置(13): where the entries go (a relative folder from the shown one), copied or moved.
    RenameTarget rename_target() const;
    void undo_rename();
    void create_undo_batch();
    // Runs a batch of `total` entries that follows `rows_followed` rows
    // through its moves: a small one at once, a larger one on its own thread
    // with progress (`work` then gets its BackgroundBatch, and `refresh`
    // runs on this thread a few times a second meanwhile).
    void run_file_batch(const QString& title, qsizetype total,
        const std::function<void(BackgroundBatch*)>& work, const std::function<void()>& refresh = {},
        qsizetype rows_followed = 0);
    // The rows of a batch's outcomes (entry, outcome), `rows` giving each
    // entry's row; adds each renamed folder to `moved_folders` (old path: new).
    void show_rename_outcomes(const QList<std::pair<qsizetype, RenameOutcome>>& outcomes,
        const QList<int>& rows, QHash<QString, QString>& moved_folders);
    // The rows a batch took elsewhere, (row, path now), `before` holding every
    // row's path before the batch: the entries below a renamed folder too.
    // Adds each folder row among them to `moved_folders` (path before: now).
    void show_moved_rows(const QList<std::pair<int, QString>>& moved, const QStringList& before,
        QHash<QString, QString>& moved_folders);
    // At start: prunes the journal and asks once what becomes of the batches
    // an earlier run left unfinished (once more for undos cut off). The journals are read on a pool thread;
    // `then` runs once the question is answered, or at once when none is asked.
    void recover_interrupted_batches(const std::function<void()>& then = {});
    // Ends each batch found with its choice on the batch thread; a stop
    // leaves what is left of them for the next start.
    void recover(const InterruptedBatches& found, const QList<RecoveryChoice>& choices, FileOps& ops);
    // The batches of earlier runs, read from the journal once.
    void read_earlier_history();
    // Begins the journal of a batch; false when the user would rather not go
    // on without one. `recorded` tells whether the journal took it.
    bool begin_journal(JournalFile& journal, JournalStart& start, bool* recorded);

    // Rules panel
    QWidget* create_rules_panel();
    ResetableGroupBox* create_regex_group();
    // Marks the regex edit at fault, with the reason as its tooltip, while
    // the regex step takes part and cannot use its pattern or template.
    void show_regex_problem();
    ResetableGroupBox* create_replace_group();
    ResetableGroupBox* create_remove_group();
    ResetableGroupBox* create_add_group();
    ResetableGroupBox* create_auto_date_group();
    ResetableGroupBox* create_numbering_group();
    ResetableGroupBox* create_name_group();
    ResetableGroupBox* create_case_group();
    ResetableGroupBox* create_move_copy_group();
    ResetableGroupBox* create_folder_name_group();
    ResetableGroupBox* create_extension_group();
    ResetableGroupBox* create_filter_group();
    ResetableGroupBox* create_new_location_group();
    QWidget* create_action_group();

    // Synchronisation and preview
    void setup_connections();
    void on_rule_changed();
    // Also refreshes the regex module's mark.
    void sync_rules_to_engine();
    void sync_rules_from_engine();
    void update_preview();
    void setup_metadata_reading();
    void on_metadata_read(quint64 generation, const QList<int>& rows);
    // What a pass reads, taken from the window's state in constant time.
    PreviewSnapshot preview_snapshot() const;
    // The rows in view get their new names at once (a pass over many rows).
    void preview_visible_rows(const PreviewSnapshot& snapshot);
    // The per-folder numbering a pass worked out before the names.
    void on_preview_numbered(quint64 generation, const NumberingIndexes& numbering);
    void on_preview_pass_finished(quint64 generation, const PreviewColumn& column);

    // Selection filter and new location
    void apply_filter();
    void setup_filter_pass();
    // Shows `status` once the filter's pass has shown its count.
    void show_after_filter(const QString& status);
    void browse_new_location();
    void reset_filter_group();
    void reset_new_location_group();

    // Resets and restores set many widgets in a row. While changes are held, a
    // rule or filter widget's change only marks its pass as due; whoever ends
    // the outermost hold runs each due pass once, so a reset costs one pass
    // over the rows instead of one per widget.
    struct HeldChanges {
        bool rules = false;
        bool filter = false;
    };
    void hold_changes();
    HeldChanges end_held_changes();

    // Resets and input memory
    void reset_all_modules();
    void clear_rules();
    void restore_config();
    void reset_regex_group();
    void reset_replace_group();
    void reset_remove_group();
    void reset_add_group();
    void reset_auto_date_group();
    void reset_numbering_group();
    void reset_name_group();
    void reset_case_group();
    void reset_move_copy_group();
    void reset_folder_name_group();
    void reset_extension_group();
    void save_current_input_state();
    void restore_last_input();

    // Rule files
    void save_config();
    void save_config_as();
    void load_config();

    // The window hides the module help when it is minimised.
    void hide_module_help_popup();

    // Name tools, log viewer and help
    void setup_tool_commands();

    // Name tools: they change only what the new-name column shows.
    void show_char_convert();
    void preview_char_convert();
    void apply_char_convert();
    void import_rename_pairs();
    void clear_import_pairs();
    void debug_new_names();

    // Log viewer and help.
    void show_log();
    void show_help_content();
    void show_help_index();
    void show_help_search();
    void show_daily_tip();

Q_SIGNALS:
    // A load going on in its thread has shown a batch of rows.
    void load_batch_shown();
    // A load has shown everything it will show (after a cancel too).
    void load_finished();
    // A pass over the new names has begun.
    void preview_started();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The row of an entry named `name`; a folder row with what its size column shows.
    FileRow entry_row(const QString& path, const QString& name, const EntryStatus& status,
        std::optional<SizeShown> folder_size = std::nullopt);
    // Rows at the end of the table, their paths at the end of file_list.
    void append_rows(QList<FileRow> rows);
    // Every row goes, with the work still running for them: the load, the
    // folder sizes, the metadata reads and the conflict check.
    void remove_all_rows();
    void warn_undecodable(int count);
    // A pass's column in view.
    void show_preview_column(const PreviewColumn& column);
    // The end of a pass: the conflict marks, or the metadata still to read.
    void end_preview_pass(const QList<MetadataRequest>& waiting);
    // Loading: the rows of a batch, the thread that reads on, the end.
    void create_load_progress();
    void add_walked_rows(QList<WalkedEntry> entries);
    void continue_load_in_thread(std::unique_ptr<FolderWalk> walk, qsizetype found);
    void ask_whether_to_go_on(qsizetype found);
    void finish_load(int error, int undecodable, bool cancelled);
    void end_load_thread();
    // Whether a load, a sort or a rename batch is running; a load or a sort
    // also tells the user to wait.
    bool busy();
    bool subfolders_setting() const;

    // The geometry to return to when the zoomed window is zoomed again.
    bool is_zoomed = false;
    QRect normal_geometry;
    // Folders of the last load waiting for their size: (row, full path).
    QStringList pending_folder_sizes;
    // The row of each folder row, by its path.
    QHash<QString, int> folder_rows;
    // See hold_changes.
    int changes_held = 0;
    HeldChanges changes_due;
    // Which widget each rule field is read from and filled into; built by
    // setup_connections.
    struct RuleBinding {
        const RuleField* field;
        QWidget* widget;
    };
    QList<RuleBinding> rule_bindings;
    // The regex inputs the mark was last worked out for (taking part,
    // pattern, case flag, template): a change elsewhere in the panel does
    // not compile the pattern again.
    std::optional<std::tuple<bool, QString, bool, QString>> regex_checked;
    // The inputs as they were before the last user-started reset; null until then.
    struct InputSnapshot;
    std::shared_ptr<const InputSnapshot> last_rules_state;
};

} // namespace quorlin
