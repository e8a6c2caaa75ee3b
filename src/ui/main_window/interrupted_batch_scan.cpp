#include "ui/main_window/interrupted_batch_scan.h"

#include "core/batch/journal_recovery.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quorlin {

namespace {

InterruptedBatches scan(FileOps* ops)
{
    InterruptedBatches found;
    found.folder = pruned_journal_folder();
    found.batches = interrupted_batches_found(found.folder, *ops);
    return found;
}

} // namespace

InterruptedBatchScan::InterruptedBatchScan(QObject* parent)
    : QObject(parent)
{
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] { Q_EMIT finished(watcher_.result()); });
}

InterruptedBatchScan::~InterruptedBatchScan()
{
    watcher_.waitForFinished();
}

void InterruptedBatchScan::start(FileOps& ops)
{
    watcher_.setFuture(QtConcurrent::run(scan, &ops));
}

} // namespace quorlin
