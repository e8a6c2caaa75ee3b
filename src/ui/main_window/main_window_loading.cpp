// Loads that go on in their own thread: progress in the status bar, cancel,
// the question before a very large sub-folder load, the end.
#include "ui/main_window/main_window.h"

#include "core/fs/folder_walk.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/background_batch.h"
#include "ui/main_window/folder_load_worker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>

using namespace Qt::StringLiterals;

namespace quorlin {

void MainWindow::create_load_progress()
{
    load_progress = new QWidget(statusBar());
    load_progress->setObjectName(u"load_progress"_s);
    auto* layout = new QHBoxLayout(load_progress);
    layout->setContentsMargins(0, 0, 0, 0);
    load_progress_label = new QLabel(load_progress);
    load_progress_label->setObjectName(u"load_progress_label"_s);
    layout->addWidget(load_progress_label);
    cancel_load_button = new QPushButton(stop_button_text(), load_progress);
    cancel_load_button->setObjectName(u"cancel_load_button"_s);
    connect(cancel_load_button, &QPushButton::clicked, this, &MainWindow::cancel_load);
    layout->addWidget(cancel_load_button);
    // Permanent: the status messages shown meanwhile must not hide it.
    statusBar()->insertPermanentWidget(0, load_progress);
    load_progress->hide();
    cancel_load_shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancel_load_shortcut->setObjectName(u"cancel_load_shortcut"_s);
    cancel_load_shortcut->setEnabled(false);
    connect(cancel_load_shortcut, &QShortcut::activated, this, &MainWindow::cancel_load);
}

bool MainWindow::is_loading() const
{
    return load_worker != nullptr;
}

bool MainWindow::busy()
{
    if (running_batch)
        return true;
    if (sorting())
        return true;
    // A batch now could rename what the recovery is about to undo.
    if (recovery_scan) {
        show_status(tr("正在检查上次未完成的重命名，请稍候"));
        return true;
    }
    if (!is_loading())
        return false;
    show_status(tr("正在加载，请等加载结束或取消加载"));
    return true;
}

static QString load_progress_text(int entries)
{
    return MainWindow::tr("正在加载… %n 个条目", nullptr, entries);
}

void MainWindow::continue_load_in_thread(std::unique_ptr<FolderWalk> walk, qsizetype found)
{
    auto* thread = new QThread;
    auto* worker = new FolderLoadWorker(std::move(walk), found, loading_nested ? load_question_at : 0);
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &FolderLoadWorker::run);
    // Reports of a load that was cancelled or replaced may still be on their
    // way; only the current load's count.
    const quint64 current = ++load_generation;
    connect(worker, &FolderLoadWorker::batch_read, this, [this, current](const QList<WalkedEntry>& entries) {
        if (current != load_generation)
            return;
        add_walked_rows(entries);
        load_worker->batch_taken();
        load_progress_label->setText(load_progress_text(loaded_files + loaded_folders));
        Q_EMIT load_batch_shown();
    });
    connect(worker, &FolderLoadWorker::question_due, this, [this, current](qsizetype found) {
        if (current == load_generation)
            ask_whether_to_go_on(found);
    });
    connect(worker, &FolderLoadWorker::finished, this, [this, current](int error, int undecodable) {
        if (current != load_generation)
            return;
        end_load_thread();
        finish_load(error, undecodable, false);
    });
    // Both are released only once the thread has ended, never while it runs.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    load_thread = thread;
    load_worker = worker;
    load_progress_label->setText(load_progress_text(int(found)));
    load_progress->show();
    cancel_load_shortcut->setEnabled(true);
    thread->start();
}

void MainWindow::ask_whether_to_go_on(qsizetype found)
{
    const quint64 asking = load_generation;
    const bool go_on
        = dialogs.question(this, tr("条目很多"), tr("已找到 %1 个条目，继续加载吗？").arg(found));
    // Another load may have replaced this one while the question was open.
    if (asking != load_generation)
        return;
    if (go_on)
        QMetaObject::invokeMethod(load_worker, &FolderLoadWorker::run, Qt::QueuedConnection);
    else
        cancel_load();
}

void MainWindow::cancel_load()
{
    if (!is_loading())
        return;
    end_load_thread();
    finish_load(0, 0, true);
}

void MainWindow::end_load_thread()
{
    if (!load_worker)
        return;
    // Reports still on their way are dropped: the rows shown are the rows kept.
    ++load_generation;
    load_worker->cancel();
    if (load_thread) {
        load_thread->quit();
        // A walk blocked in a slow read ends by itself; its finished signal releases it.
        load_thread->wait(1000);
    }
    load_thread = nullptr;
    load_worker = nullptr;
    load_progress->hide();
    cancel_load_shortcut->setEnabled(false);
}

} // namespace quorlin
