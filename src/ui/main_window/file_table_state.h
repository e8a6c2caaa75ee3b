#pragma once

#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>

class QLabel;
class QTableWidget;
class QThread;

namespace quorlin {

class FolderSizeWorker;

// The file table, the folder it shows, the running folder-size measurement
// and the selection and sort order of its rows.
struct FileTableState {
    QTableWidget* file_table = nullptr;
    QLabel* path_label = nullptr;
    std::optional<QString> current_folder;
    // The folder-size measurement of the last load, if one is running.
    QPointer<QThread> folder_size_thread;
    QPointer<FolderSizeWorker> folder_size_worker;
    QSet<int> temp_clicked_rows;
    QSet<int> multi_selected_rows;
    int sort_column = -1;
    bool sort_ascending = true;
};

} // namespace quorlin
