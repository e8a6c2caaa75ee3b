#include "core/meta/metadata_reader.h"

#include "core/meta/library_messages.h"

#include <QThread>

#include <algorithm>

namespace quorlin {

namespace {
// Small enough that the first names show at once, large enough that the
// window is not woken for every file.
constexpr qsizetype BATCH_SIZE = 64;
// Metadata reads are short and mostly wait for the disk; a few threads suffice.
constexpr int MAX_THREADS = 8;
} // namespace

MetadataReader::MetadataReader(std::shared_ptr<MetadataCache> cache, QObject* parent)
    : QObject(parent)
    , cache_(std::move(cache))
{
    pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, MAX_THREADS));
    prepare_metadata_libraries();
}

MetadataReader::~MetadataReader()
{
    cancel();
    wait();
}

void MetadataReader::read(const QList<MetadataRequest>& requests, quint64 generation)
{
    for (qsizetype start = 0; start < requests.size(); start += BATCH_SIZE) {
        QList<MetadataRequest> batch = requests.mid(start, BATCH_SIZE);
        pool_.start([this, batch = std::move(batch), generation] {
            QList<int> rows;
            rows.reserve(batch.size());
            for (const MetadataRequest& request : batch) {
                cache_->read(request.path, request.identity, request.kinds);
                rows << request.row;
            }
            Q_EMIT rows_read(generation, rows);
        });
    }
}

void MetadataReader::cancel()
{
    pool_.clear();
}

void MetadataReader::wait()
{
    pool_.waitForDone();
}

} // namespace quorlin
