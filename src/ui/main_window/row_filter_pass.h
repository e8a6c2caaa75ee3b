#pragma once

#include "core/batch/selection_filter.h"
#include "ui/main_window/newest_job.h"

#include <QObject>

#include <memory>

class QTableView;

namespace quorlin {

class FileTableModel;

// Shows the table's rows the selection filter accepts and hides the rest.
// A large table is gone through in slices of a few milliseconds, the window
// answering between them; its rows are painted again once the rows in view
// are all decided and after the last slice. A newer pass takes over from a
// running one, and rows made anew end it.
class RowFilterPass : public QObject {
    Q_OBJECT

public:
    RowFilterPass(QTableView* table, FileTableModel* rows, QObject* parent);
    ~RowFilterPass() override;

    // A table with fewer rows is filtered before this returns.
    void start(const FilterSettings& settings);
    bool running() const { return jobs_.running(); }
    // From this many rows on the pass goes in slices of about this long.
    qsizetype sliced_from = 50000;
    qint64 slice_ms = 20;

Q_SIGNALS:
    // The pass is done; `shown` rows are shown.
    void finished(int shown);

private:
    struct Job;
    void go_on(const std::shared_ptr<Job>& job, bool whole);
    // The next slice on a later turn of the event loop.
    void go_on_later(const std::shared_ptr<Job>& job);
    // Whether every row in view lies among those the job has looked at.
    bool view_decided(const Job& job) const;
    void paint_so_far(Job& job);
    void end(const std::shared_ptr<Job>& job);
    void cancel();
    void paint_again();

    QTableView* table_;
    FileTableModel* rows_;
    NewestJob<Job> jobs_;
};

} // namespace quorlin
