#pragma once

#include "core/batch/selection_filter.h"

#include <QObject>
#include <QTimer>

#include <optional>

class QTableView;

namespace quorlin {

class FileTableModel;

// Shows the table's rows the selection filter accepts and hides the rest.
// A large table is gone through in slices of a few milliseconds, the window
// answering between them, and its rows are painted again after the last; a
// newer pass takes over from a running one, and rows made anew end it.
class RowFilterPass : public QObject {
    Q_OBJECT

public:
    RowFilterPass(QTableView* table, FileTableModel* rows, QObject* parent);

    // A table with fewer rows is filtered before this returns.
    void start(const FilterSettings& settings);
    bool running() const { return filter_.has_value(); }
    // From this many rows on the pass goes in slices.
    qsizetype sliced_from = 50000;

Q_SIGNALS:
    // The pass is done; `shown` rows are shown.
    void finished(int shown);

private:
    void go_on(bool whole);
    void end();
    void cancel();

    QTableView* table_;
    FileTableModel* rows_;
    std::optional<SelectionFilter> filter_;
    int next_row_ = 0;
    int shown_ = 0;
    QTimer slices_;
};

} // namespace quorlin
