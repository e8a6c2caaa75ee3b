#pragma once

#include "core/fs/file_sort.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <memory>
#include <optional>

namespace quorlin {

// A new order for the rows: by a key in a direction, or shuffled.
struct RowOrdering {
    std::optional<SortKey> key; // none: every order equally likely
    bool ascending = true;
};

// The rows' new order as a sort found it.
struct SortedRows {
    // The paths sorted, in their old order and in their new one.
    QStringList from;
    QStringList paths;
    // Row i of the new order is row order[i] of the old.
    QList<int> order;
    // Each folder row's new row, by its path.
    QHash<QString, int> folder_rows;
    // Why a key could not be read; then nothing else is filled in.
    QString error;
    // Shown once the rows stand in their new order.
    QString done_text;
};

// Sorts the rows' paths. A key from each entry's status takes about a
// second for a million rows, so a larger sort runs on a thread of its own.
// Either way its outcome comes with finished; a newer sort, or cancel,
// stops an older one, whose outcome never comes.
class RowSorter : public QObject {
    Q_OBJECT

public:
    explicit RowSorter(QObject* parent = nullptr);
    ~RowSorter() override;

    // `folder_rows`: each folder's row in `paths`. From `in_thread_from`
    // paths the sort runs in its thread; fewer are sorted before this returns.
    void start(const QStringList& paths, const QHash<QString, int>& folder_rows, RowOrdering ordering,
        const QString& done_text, qsizetype in_thread_from);
    void cancel();
    bool running() const { return job_ != nullptr; }

Q_SIGNALS:
    void finished(const quorlin::SortedRows& sorted);

private:
    struct Job;

    QThreadPool pool_;
    std::shared_ptr<Job> job_;
};

} // namespace quorlin
