#include "ui/main_window/row_sorter.h"

#include "ui/main_window/release_in_background.h"

#include <QMetaObject>

#include <atomic>
#include <vector>

namespace quorlin {

struct RowSorter::Job {
    QHash<QString, int> folder_rows;
    RowOrdering ordering;
    SortedRows sorted;
    std::atomic<bool> stop {false};

    void run();
};

void RowSorter::Job::run()
{
    const QStringList& paths = sorted.from;
    if (ordering.key) {
        SortOutcome outcome = sort_order(paths, *ordering.key, ordering.ascending, &stop);
        if (!outcome.ok()) {
            sorted.error = outcome.error;
            return;
        }
        sorted.order = std::move(outcome.order);
    } else {
        sorted.order = shuffled_order(int(paths.size()));
    }
    if (stop.load())
        return;
    sorted.paths.reserve(paths.size());
    std::vector<int> new_row(std::size_t(paths.size()));
    for (int row = 0; row < int(sorted.order.size()); ++row) {
        const int from = sorted.order.at(row);
        sorted.paths.append(paths.at(from));
        new_row[std::size_t(from)] = row;
    }
    sorted.folder_rows.reserve(folder_rows.size());
    for (auto it = folder_rows.cbegin(); it != folder_rows.cend(); ++it) {
        if (it.value() < int(new_row.size()))
            sorted.folder_rows.insert(it.key(), new_row[std::size_t(it.value())]);
    }
}

RowSorter::RowSorter(QObject* parent)
    : QObject(parent)
{
    pool_.setMaxThreadCount(1);
}

RowSorter::~RowSorter()
{
    cancel();
    pool_.waitForDone();
}

void RowSorter::cancel()
{
    if (!job_)
        return;
    job_->stop.store(true);
    job_.reset();
}

void RowSorter::start(const QStringList& paths, const QHash<QString, int>& folder_rows, RowOrdering ordering,
    const QString& done_text, qsizetype in_thread_from)
{
    cancel();
    auto job = std::make_shared<Job>();
    job->folder_rows = folder_rows;
    job->ordering = ordering;
    job->sorted.from = paths;
    job->sorted.done_text = done_text;
    if (paths.size() < in_thread_from) {
        job->run();
        Q_EMIT finished(job->sorted);
        return;
    }
    job_ = job;
    pool_.start([this, job] {
        job->run();
        QMetaObject::invokeMethod(
            this,
            [this, job] {
                if (job == job_) {
                    job_.reset();
                    Q_EMIT finished(job->sorted);
                }
                // Its lists may hold a million strings each.
                release_in_background(std::move(job->sorted));
            },
            Qt::QueuedConnection);
    });
}

} // namespace quorlin
