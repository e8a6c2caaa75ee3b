#include "ui/main_window/folder_load_worker.h"

#include <algorithm>

namespace quorlin {

namespace {

// Large enough that a million entries cost a few hundred batches, small
// enough that the first rows show at once.
constexpr qsizetype BATCH = 2048;

} // namespace

FolderLoadWorker::FolderLoadWorker(std::unique_ptr<FolderWalk> walk, qsizetype found, qsizetype ask_at)
    : walk_(std::move(walk))
    , found_(found)
    , ask_at_(ask_at)
{
}

FolderLoadWorker::~FolderLoadWorker() = default;

void FolderLoadWorker::run()
{
    while (!cancelled_.load(std::memory_order_relaxed)) {
        qsizetype count = BATCH;
        if (ask_at_ > 0) {
            if (found_ >= ask_at_) {
                ask_at_ = 0;
                Q_EMIT question_due(found_);
                return;
            }
            count = std::min(count, ask_at_ - found_);
        }
        std::vector<WalkedEntry> entries;
        entries.reserve(std::size_t(count));
        const bool more = walk_->read(entries, std::size_t(count));
        found_ += qsizetype(entries.size());
        if (!entries.empty()) {
            while (!room_.tryAcquire(1, 20)) {
                if (cancelled_.load(std::memory_order_relaxed))
                    return;
            }
            Q_EMIT batch_read(QList<WalkedEntry>(
                std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end())));
        }
        if (!more) {
            Q_EMIT finished(walk_->error(), walk_->undecodable());
            return;
        }
    }
}

void FolderLoadWorker::batch_taken()
{
    room_.release();
}

void FolderLoadWorker::cancel()
{
    cancelled_.store(true, std::memory_order_relaxed);
}

} // namespace quorlin
