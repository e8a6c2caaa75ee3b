#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QShortcut;
class QTableView;
class QThread;

namespace quorlin {

class FileTableModel;
class FolderLoadWorker;
class FolderSizeWorker;
class RowFilterPass;
class RowSorter;

// The file table, the folder it shows, the running folder-size measurement
// and the sort order of its rows (the selection is the model's).
struct FileTableState {
    QTableView* file_table = nullptr;
    // The rows file_table shows.
    FileTableModel* file_rows = nullptr;
    QLabel* path_label = nullptr;
    std::optional<QString> current_folder;
    // The folder-size measurement of the last load, if one is running.
    QPointer<QThread> folder_size_thread;
    QPointer<FolderSizeWorker> folder_size_worker;
    // A load reading on in its own thread, if one is, and what it has shown so far.
    QPointer<QThread> load_thread;
    QPointer<FolderLoadWorker> load_worker;
    // Counts loads, so that reports of an ended one are told apart.
    quint64 load_generation = 0;
    int loaded_files = 0;
    int loaded_folders = 0;
    bool loading_nested = false;
    // Entries read before load_folder returns: a small folder shows at once,
    // in one piece; a larger load goes on in its thread.
    qsizetype load_entries_at_once = 1000;
    // A sub-folder load asks once before going past this many entries.
    qsizetype load_question_at = 200000;
    QWidget* load_progress = nullptr;
    QLabel* load_progress_label = nullptr;
    QPushButton* cancel_load_button = nullptr;
    QShortcut* cancel_load_shortcut = nullptr;
    // Orders the rows for the sort commands; from sort_in_thread_from rows
    // in a thread of its own, while sorting and renaming wait.
    RowSorter* row_sorter = nullptr;
    qsizetype sort_in_thread_from = 5000;
    int sort_column = -1;
    bool sort_ascending = true;
    // Hides the rows the selection filter leaves out; a large table in slices.
    RowFilterPass* filter_pass = nullptr;
    // A status to show after the count of the filter's pass that runs.
    QString status_after_filter;
};

} // namespace quorlin
