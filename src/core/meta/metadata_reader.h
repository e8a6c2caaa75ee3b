#pragma once

#include "core/meta/metadata_cache.h"

#include <QList>
#include <QObject>
#include <QThreadPool>

#include <memory>

namespace quorlin {

// One file whose metadata a preview pass is waiting for; `row` is the
// caller's tag for it.
struct MetadataRequest {
    QString path;
    MetadataKey identity;
    MetadataKinds kinds = 0;
    int row = 0;
};

// Reads metadata into a cache on worker threads, in small batches, and says
// which rows each batch answered; `generation` lets the caller ignore
// answers to an older pass (and cancel() its batches not yet started).
class MetadataReader : public QObject {
    Q_OBJECT

public:
    explicit MetadataReader(std::shared_ptr<MetadataCache> cache, QObject* parent = nullptr);
    ~MetadataReader() override;

    void read(const QList<MetadataRequest>& requests, quint64 generation);
    // Drops the batches not yet started.
    void cancel();
    // Blocks until every started batch is done (tests, benchmarks, shutdown).
    void wait();

Q_SIGNALS:
    // Emitted from a worker thread.
    void rows_read(quint64 generation, const QList<int>& rows);

private:
    std::shared_ptr<MetadataCache> cache_;
    QThreadPool pool_;
};

} // namespace quorlin
