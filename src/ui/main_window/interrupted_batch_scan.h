#pragma once

#include "core/batch/journal.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>

namespace quorlin {

class FileOps;

// The batches an earlier run left unfinished, with where their entries are
// now, and the journal folder they were found in.
struct InterruptedBatches {
    QString folder;
    QList<JournalBatch> batches;
};

// Prunes the journal folder and reads it for interrupted batches on a pool
// thread: the journals may be many and long, and the window must paint and
// answer while they are read.
class InterruptedBatchScan : public QObject {
    Q_OBJECT

public:
    explicit InterruptedBatchScan(QObject* parent);
    // Waits for a scan still running: it looks through the caller's `ops`.
    ~InterruptedBatchScan() override;

    void start(FileOps& ops);

Q_SIGNALS:
    void finished(const InterruptedBatches& found);

private:
    QFutureWatcher<InterruptedBatches> watcher_;
};

} // namespace quorlin
