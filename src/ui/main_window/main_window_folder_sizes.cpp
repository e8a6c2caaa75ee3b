// Folder sizes, measured by a worker in its own thread, one worker per load.
#include "ui/main_window/main_window.h"

#include "ui/main_window/file_table_model.h"
#include "ui/main_window/folder_size_worker.h"
#include "ui/main_window/table_columns.h"

#include <QThread>

namespace quorlin {

void MainWindow::_start_folder_size_calculation()
{
    if (pending_folder_sizes.isEmpty())
        return;
    auto* thread = new QThread;
    auto* worker = new FolderSizeWorker(pending_folder_sizes);
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &FolderSizeWorker::run);
    connect(worker, &FolderSizeWorker::size_calculated, this, &MainWindow::_on_folder_size_calculated);
    // A guarded pointer: a later worker may be allocated where a released one was.
    connect(worker, &FolderSizeWorker::finished, this,
        [this, worker = QPointer<FolderSizeWorker>(worker)] { _on_folder_size_finished(worker); });
    // Both are released only once the thread has ended, never while it runs.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    folder_size_thread = thread;
    folder_size_worker = worker;
    thread->start();
}

void MainWindow::_stop_folder_size_calculation()
{
    if (folder_size_worker)
        folder_size_worker->stop();
    if (folder_size_thread && folder_size_thread->isRunning()) {
        folder_size_thread->quit();
        // A thread still busy after this ends by itself; its finished signal releases it.
        folder_size_thread->wait(1000);
    }
    folder_size_thread = nullptr;
    folder_size_worker = nullptr;
}

void MainWindow::_on_folder_size_calculated(const QString& path, qint64 size)
{
    // Rows may have been sorted since the measurement began.
    const int row = folder_rows.value(path, -1);
    if (row < 0 || row >= file_rows->size() || file_rows->path(row) != path)
        return;
    FileRow& shown = file_rows->row(row);
    shown.size_shown = size >= 0 ? SizeShown::Bytes : SizeShown::Blank;
    shown.size = size;
    file_rows->rows_changed(row, row, COLUMN_SIZE, COLUMN_SIZE);
}

void MainWindow::folder_row_moved(int row, const QString& from, const QString& to)
{
    if (folder_rows.remove(from))
        folder_rows.insert(to, row);
    if (folder_size_worker)
        folder_size_worker->moved(from, to);
}

void MainWindow::pending_folders_moved(const QHash<QString, QString>& moved)
{
    if (moved.isEmpty())
        return;
    for (QString& path : pending_folder_sizes) {
        if (const auto to = moved.constFind(path); to != moved.cend())
            path = *to;
    }
}

void MainWindow::_on_folder_size_finished(FolderSizeWorker* worker)
{
    // A finish report of a worker that was stopped and replaced leaves the newer one alone.
    if (worker && worker == folder_size_worker)
        _stop_folder_size_calculation();
}

} // namespace quorlin
