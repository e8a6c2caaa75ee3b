#include "ui/main_window/preview_conflicts.h"

#include "core/fs/file_ops.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/release_in_background.h"
#include "ui/main_window/table_columns.h"

#include <QLabel>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

QList<Conflict> conflicts_of(const QList<RenameRequest>& requests, HeldName held)
{
    SystemFileOps ops;
    return find_conflicts(requests, {}, ops, held);
}

// Whether the row still shows `path`.
bool shows(const FileTableModel* rows, int row, const QString& path)
{
    return row >= 0 && row < rows->size() && rows->path(row) == path;
}

} // namespace

PreviewConflicts::PreviewConflicts(FileTableModel* rows, QLabel* count_label, QObject* parent)
    : QObject(parent)
    , rows_(rows)
    , count_label_(count_label)
{
    setObjectName(u"preview_conflicts"_s);
    connect(&watcher_, &QFutureWatcherBase::finished, this, &PreviewConflicts::show_marks);
}

PreviewConflicts::~PreviewConflicts()
{
    // The check works on its own copies; only its answer must not arrive.
    watcher_.disconnect(this);
}

QString PreviewConflicts::reason(const Conflict& conflict, const QList<int>& rows)
{
    switch (conflict.kind) {
    case ConflictKind::Duplicate: return tr("重名: 第 %1 行").arg(rows.value(conflict.with_entry) + 1);
    case ConflictKind::Exists: return tr("目标已存在");
    case ConflictKind::Invalid: return tr("名称无效");
    case ConflictKind::TooLong: return tr("名称过长");
    case ConflictKind::None: break;
    }
    return {};
}

void PreviewConflicts::check(QList<int> rows, QList<RenameRequest> requests, HeldName held)
{
    clear_marks();
    Pass pass {++generation_, std::move(rows), std::move(requests), held};
    // One check at a time (its answer always comes); only the newest waits.
    if (answer_due_)
        waiting_ = std::move(pass);
    else
        start(std::move(pass));
}

void PreviewConflicts::forget()
{
    ++generation_;
    waiting_.reset();
    clear_marks();
}

bool PreviewConflicts::checking() const
{
    return answer_due_;
}

void PreviewConflicts::start(Pass pass)
{
    release_in_background(std::exchange(running_, std::move(pass)));
    answer_due_ = true;
    watcher_.setFuture(QtConcurrent::run(conflicts_of, running_.requests, running_.held));
}

void PreviewConflicts::show_marks()
{
    const QList<Conflict> conflicts = watcher_.result();
    if (waiting_) {
        Pass next = std::move(*waiting_);
        waiting_.reset();
        start(std::move(next));
        return;
    }
    answer_due_ = false;
    if (running_.generation != generation_)
        return;
    for (qsizetype i = 0; i < conflicts.size(); ++i) {
        const Conflict& conflict = conflicts.at(i);
        const int row = running_.rows.at(i);
        // The rows may have been reordered since; a mark goes only where its entry still is.
        if (!conflict.any() || !shows(rows_, row, running_.requests.at(i).path))
            continue;
        FileRow& shown = rows_->row(row);
        shown.conflict = true;
        shown.status = reason(conflict, running_.rows);
        shown.status_tint = StatusTint::Red;
        marks_.append({row, running_.requests.at(i).path, shown.status});
    }
    if (!marks_.isEmpty())
        rows_->all_changed();
    count_label_->setText(tr("冲突: %1").arg(marks_.size()));
    count_label_->setVisible(!marks_.isEmpty());
    Q_EMIT marked(marks_.size());
}

void PreviewConflicts::clear_marks()
{
    // A status cell that shows something else since (a rename's outcome) keeps it.
    for (const Mark& mark : std::as_const(marks_)) {
        if (!shows(rows_, mark.row, mark.path))
            continue;
        FileRow& shown = rows_->row(mark.row);
        if (shown.status == mark.text) {
            shown.status.clear();
            shown.status_tint = StatusTint::None;
        }
    }
    if (!marks_.isEmpty())
        rows_->column_changed(COLUMN_STATUS);
    marks_.clear();
    count_label_->hide();
}

} // namespace quorlin
