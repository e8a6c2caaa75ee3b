#pragma once

#include "core/batch/rename_conflicts.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QLabel;

namespace quorlin {

class FileTableModel;

// Marks the preview's rows whose new name cannot come true: the new name in
// red and the reason in the status column, their count in the status bar.
// The check asks the file system, so it runs off the GUI thread after the
// pass; an answer for an older pass is dropped, never shown.
class PreviewConflicts : public QObject {
    Q_OBJECT

public:
    PreviewConflicts(FileTableModel* rows, QLabel* count_label, QObject* parent);
    ~PreviewConflicts() override;

    // A new pass: its previewed rows and their new names, in row order.
    // `held`: what a name held outside the batch means to the rename.
    void check(QList<int> rows, QList<RenameRequest> requests, HeldName held);
    // The rows changed under the marks: they and any answer on the way go.
    void forget();
    // True until the answer to the latest pass is shown.
    bool checking() const;

    // The status column's text for a conflict (`rows` maps entries to rows).
    static QString reason(const Conflict& conflict, const QList<int>& rows);

Q_SIGNALS:
    // The marks of the latest pass are shown.
    void marked(qsizetype count);

private:
    struct Pass {
        quint64 generation = 0;
        QList<int> rows;
        QList<RenameRequest> requests;
        HeldName held = HeldName::Conflict;
    };
    void start(Pass pass);
    void show_marks();
    void clear_marks();

    FileTableModel* rows_;
    QLabel* count_label_;
    quint64 generation_ = 0;
    bool answer_due_ = false;
    QFutureWatcher<QList<Conflict>> watcher_;
    Pass running_;
    std::optional<Pass> waiting_;
    // (row, path, status text) of each shown mark.
    struct Mark {
        int row;
        QString path;
        QString text;
    };
    QList<Mark> marks_;
};

} // namespace quorlin
