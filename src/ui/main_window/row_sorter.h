#pragma once

#include "core/fs/file_sort.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/newest_job.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorlin {

// A new order for the rows: by a key in a direction, or shuffled.
struct RowOrdering {
    std::optional<SortKey> key; // none: every order equally likely
    bool ascending = true;
};

// The rows in the new order a sort found.
struct SortedRows {
    // The paths sorted, in their old order and in their new one.
    QStringList from;
    QStringList paths;
    // Each row as its listing made it, in the new order.
    QList<FileRow> rows;
    // Each folder row's new row, by its path.
    QHash<QString, int> folder_rows;
    // Why a key could not be read; then nothing else is filled in.
    QString error;
    // Shown once the rows stand in their new order.
    QString done_text;
};

// Sorts the table's rows. A key from each entry's status takes about a
// second for a million rows, so a larger sort runs on a thread of its own,
// and its rows are then copied into their new order a slice per turn of
// the event loop: the table stays as it was, and usable, until they all
// change at once. Either way finished says when take_sorted has them; a
// newer sort, cancel, or rows added or removed meanwhile stop an older one.
class RowSorter : public QObject {
    Q_OBJECT

public:
    RowSorter(const FileTableModel& rows, QObject* parent = nullptr);
    ~RowSorter() override;

    // `paths` are the rows' paths, `folder_rows` each folder's row. From
    // `in_thread_from` paths the sort runs in its thread; fewer are sorted
    // before this returns.
    void start(const QStringList& paths, const QHash<QString, int>& folder_rows, RowOrdering ordering,
        const QString& done_text, qsizetype in_thread_from);
    void cancel();
    bool running() const { return jobs_.running(); }
    // The sort that has just finished, once.
    SortedRows take_sorted() { return std::exchange(sorted_, {}); }

    // Rows copied per turn of the event loop: a few milliseconds' work when
    // each comes from anywhere in a million.
    qsizetype rows_per_slice = 1 << 14;

Q_SIGNALS:
    void finished();

private:
    struct Job;
    // Copies the rows from `first` on, a slice at a time.
    void copy_rows(const std::shared_ptr<Job>& job, qsizetype first);
    void finish(const std::shared_ptr<Job>& job);

    const FileTableModel& rows_;
    NewestJob<Job> jobs_;
    SortedRows sorted_;
};

} // namespace quorlin
