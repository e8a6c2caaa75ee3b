#pragma once

#include "core/fs/folder_walk.h"

#include <QList>
#include <QObject>
#include <QSemaphore>

#include <atomic>
#include <memory>

namespace quorlin {

// Goes on with a folder walk in its own thread and reports what it reads in
// batches, through queued signals only.
class FolderLoadWorker : public QObject {
    Q_OBJECT

public:
    // `found`: entries the walk has already given; `ask_at`: the count at
    // which to stop once and ask whether to go on (0: never).
    FolderLoadWorker(std::unique_ptr<FolderWalk> walk, qsizetype found, qsizetype ask_at);
    ~FolderLoadWorker() override;

    // Reads on until the walk ends, a cancel, or the question is due.
    void run();
    // From any thread: stops after the batch being read.
    void cancel();
    // The receiver has shown a batch: the worker may read one more.
    void batch_taken();

Q_SIGNALS:
    void batch_read(const QList<quorlin::WalkedEntry>& entries);
    void question_due(qsizetype found);
    void finished(int error, int undecodable);

private:
    std::unique_ptr<FolderWalk> walk_;
    qsizetype found_;
    qsizetype ask_at_;
    std::atomic<bool> cancelled_ {false};
    // Batches read but not yet shown: a walk reads faster than rows are
    // made, and unshown batches would otherwise pile up in the event queue.
    QSemaphore room_ {4};
};

} // namespace quorlin
