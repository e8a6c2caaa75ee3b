#include "ui/main_window/preview_conflicts.h"

#include "core/fs/file_ops.h"
#include "ui/main_window/table_columns.h"

#include <QLabel>
#include <QTableWidget>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

QList<Conflict> conflicts_of(const QList<RenameRequest>& requests, HeldName held)
{
    SystemFileOps ops;
    return find_conflicts(requests, {}, ops, held);
}

QString path_at(const QTableWidget* table, int row)
{
    const QTableWidgetItem* cell = table->item(row, COLUMN_NAME);
    return cell ? cell->data(Qt::UserRole).toString() : QString();
}

} // namespace

PreviewConflicts::PreviewConflicts(QTableWidget* table, QLabel* count_label, QObject* parent)
    : QObject(parent)
    , table_(table)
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
    marks_.clear();
    count_label_->hide();
}

bool PreviewConflicts::checking() const
{
    return answer_due_;
}

void PreviewConflicts::start(Pass pass)
{
    running_ = std::move(pass);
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
    const QBrush red(Qt::red);
    for (qsizetype i = 0; i < conflicts.size(); ++i) {
        const Conflict& conflict = conflicts.at(i);
        const int row = running_.rows.at(i);
        // The rows may have been reordered since; a mark goes only where its entry still is.
        if (!conflict.any() || path_at(table_, row) != running_.requests.at(i).path)
            continue;
        if (QTableWidgetItem* name = table_->item(row, COLUMN_NEW_NAME))
            name->setForeground(red);
        QTableWidgetItem* status = table_->item(row, COLUMN_STATUS);
        if (!status) {
            status = new QTableWidgetItem;
            table_->setItem(row, COLUMN_STATUS, status);
        }
        const QString text = reason(conflict, running_.rows);
        status->setText(text);
        status->setForeground(red);
        marks_.append({row, running_.requests.at(i).path, text});
    }
    count_label_->setText(tr("冲突: %1").arg(marks_.size()));
    count_label_->setVisible(!marks_.isEmpty());
    Q_EMIT marked(marks_.size());
}

void PreviewConflicts::clear_marks()
{
    // A status cell that shows something else since (a rename's outcome) keeps it.
    for (const Mark& mark : std::as_const(marks_)) {
        if (path_at(table_, mark.row) != mark.path)
            continue;
        QTableWidgetItem* status = table_->item(mark.row, COLUMN_STATUS);
        if (status && status->text() == mark.text) {
            status->setText({});
            status->setData(Qt::ForegroundRole, QVariant());
        }
    }
    marks_.clear();
    count_label_->hide();
}

} // namespace quorlin
