#include "ui/main_window/row_sorter.h"

#include <vector>

namespace quorlin {

namespace {

// Asks for the cache lines of a row that is read soon.
void prefetch(const FileRow& row)
{
    const auto* bytes = reinterpret_cast<const char*>(&row);
    for (std::size_t at = 0; at < sizeof(FileRow); at += 64)
        __builtin_prefetch(bytes + at);
}

} // namespace

struct RowSorter::Job : StoppableJob {
    QHash<QString, int> folder_rows;
    RowOrdering ordering;
    // Row i of the new order is row order[i] of the old.
    QList<int> order;
    SortedRows sorted;
    // Sorted in the thread, and so copied in slices.
    bool in_thread = false;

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
        order = std::move(outcome.order);
    } else {
        order = shuffled_order(int(paths.size()));
    }
    if (stopped())
        return;
    sorted.paths.reserve(paths.size());
    std::vector<int> new_row(std::size_t(paths.size()));
    for (int row = 0; row < int(order.size()); ++row) {
        // Each path comes from anywhere in the list: at a million rows this
        // takes long enough to look at a stop now and then.
        if (row % 4096 == 0 && stopped())
            return;
        const int from = order.at(row);
        sorted.paths.append(paths.at(from));
        new_row[std::size_t(from)] = row;
    }
    sorted.folder_rows.reserve(folder_rows.size());
    for (auto it = folder_rows.cbegin(); it != folder_rows.cend(); ++it) {
        if (it.value() < int(new_row.size()))
            sorted.folder_rows.insert(it.key(), new_row[std::size_t(it.value())]);
    }
}

RowSorter::RowSorter(const FileTableModel& rows, QObject* parent)
    : QObject(parent)
    , rows_(rows)
    , jobs_(1)
{
}

RowSorter::~RowSorter() = default;

void RowSorter::cancel()
{
    jobs_.cancel();
}

void RowSorter::start(const QStringList& paths, const QHash<QString, int>& folder_rows, RowOrdering ordering,
    const QString& done_text, qsizetype in_thread_from)
{
    auto job = jobs_.start();
    job->folder_rows = folder_rows;
    job->ordering = ordering;
    job->sorted.from = paths;
    job->sorted.done_text = done_text;
    job->in_thread = paths.size() >= in_thread_from;
    if (!job->in_thread) {
        job->run();
        copy_rows(job, 0);
        return;
    }
    jobs_.run(
        job, 1, [](Job& job) { job.run(); }, [this](const std::shared_ptr<Job>& job) { copy_rows(job, 0); });
}

void RowSorter::copy_rows(const std::shared_ptr<Job>& job, qsizetype first)
{
    // Rows added or removed meanwhile are another list: the order found does not fit.
    if (rows_.size() != job->sorted.from.size()) {
        jobs_.cancel();
        return;
    }
    if (!job->sorted.error.isEmpty()) {
        finish(job);
        return;
    }
    QList<FileRow>& rows = job->sorted.rows;
    const qsizetype count = job->order.size();
    const qsizetype last = job->in_thread ? std::min(count, first + rows_per_slice) : count;
    rows.reserve(count);
    for (qsizetype row = first; row < last; ++row) {
        if (row + 16 < count)
            prefetch(rows_.at(job->order.at(row + 16)));
        rows.append(rows_.at(job->order.at(row)).listed());
    }
    if (last < count) {
        jobs_.later(job, [this, last](const std::shared_ptr<Job>& job) { copy_rows(job, last); });
        return;
    }
    // Folder sizes measured while the rows were copied.
    for (auto it = job->folder_rows.cbegin(); it != job->folder_rows.cend(); ++it) {
        const auto moved = job->sorted.folder_rows.constFind(it.key());
        if (moved != job->sorted.folder_rows.cend())
            rows[*moved] = rows_.at(it.value()).listed();
    }
    finish(job);
}

void RowSorter::finish(const std::shared_ptr<Job>& job)
{
    jobs_.end(job);
    sorted_ = std::move(job->sorted);
    Q_EMIT finished();
}

} // namespace quorlin
