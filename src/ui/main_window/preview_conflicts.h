#pragma once

#include "core/batch/rename_conflicts.h"
#include "ui/main_window/conflict_marks.h"
#include "ui/main_window/new_name_column.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

class QLabel;

namespace quorlin {

class FileTableModel;

// Marks the preview's rows whose new name cannot come true: the new name in
// red and the reason in the status column, their count in the status bar.
// The check asks the file system, so it runs off the GUI thread after the
// pass, on shared copies of the pass's rows; an answer for an older pass is
// dropped, never shown.
class PreviewConflicts : public QObject {
    Q_OBJECT

public:
    PreviewConflicts(FileTableModel* rows, QLabel* count_label, QObject* parent);
    ~PreviewConflicts() override;

    // A new pass: every row's path and new-name cell, and the rows it
    // previewed (ascending; empty: every row). `held`: what a name held
    // outside the batch means to the rename; `target`: where the entries go.
    void check(
        QStringList paths, NewNameColumn names, QList<int> selected, HeldName held, RenameTarget target);
    // The rows changed under the marks: they and any answer on the way go.
    void forget();
    // True until the answer to the latest pass is shown.
    bool checking() const;

Q_SIGNALS:
    // The marks of the latest pass are shown.
    void marked(qsizetype count);

private:
    struct Pass {
        quint64 generation = 0;
        // The rows' paths_version when the pass was made: marks for rows
        // whose paths have changed since are not shown.
        quint64 paths_version = 0;
        QStringList paths;
        NewNameColumn names;
        QList<int> selected;
        HeldName held = HeldName::Conflict;
        RenameTarget target;
        // Set once the answer will not be shown: the check ends early and
        // lets the pass's copies go.
        std::shared_ptr<std::atomic<bool>> overtaken = std::make_shared<std::atomic<bool>>(false);
    };
    // The marks of a pass, made on a worker thread; the pass's copies are
    // let go there before the answer comes.
    static QList<ConflictMark> marks_of(Pass pass);
    void start(Pass pass);
    // The running check's answer is not wanted any more.
    void drop_running();
    void show_marks();
    void clear_marks();

    FileTableModel* rows_;
    QLabel* count_label_;
    quint64 generation_ = 0;
    bool answer_due_ = false;
    QFutureWatcher<QList<ConflictMark>> watcher_;
    quint64 running_generation_ = 0;
    quint64 running_paths_version_ = 0;
    std::shared_ptr<std::atomic<bool>> running_overtaken_;
    std::optional<Pass> waiting_;
};

} // namespace quorlin
