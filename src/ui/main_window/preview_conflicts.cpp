#include "ui/main_window/preview_conflicts.h"

#include "core/fs/file_ops.h"
#include "core/fs/paths.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/table_columns.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// The one thread every check runs on, kept while the program runs: a check
// of many rows allocates tens of megabytes, and the allocator keeps what a
// thread freed for that thread, so checks spread over several threads would
// each keep as much again.
QThreadPool* check_thread()
{
    static QThreadPool* const pool = [] {
        auto* one = new QThreadPool(QCoreApplication::instance());
        one->setMaxThreadCount(1);
        one->setExpiryTimeout(-1);
        return one;
    }();
    return pool;
}

// Whether the row still shows `path`.
bool shows(const FileTableModel* rows, int row, const QString& path)
{
    return row >= 0 && row < rows->size() && rows->path(row) == path;
}

// The rows a pass previewed (`selected`, ascending; empty: every row) as a
// batch's entries, a name the rules left alone given as the old one.
class PreviewedRows final : public BatchEntries {
public:
    PreviewedRows(const QStringList& paths, const NewNameColumn& names, const QList<int>& selected)
        : paths_(paths)
        , names_(names)
    {
        const auto add = [&](int row) {
            if (!paths.at(row).isEmpty())
                rows.append(row);
        };
        if (selected.isEmpty()) {
            rows.reserve(paths.size());
            for (int row = 0; row < paths.size(); ++row)
                add(row);
        } else {
            for (const int row : selected) {
                if (row < paths.size())
                    add(row);
            }
        }
    }
    qsizetype size() const override { return rows.size(); }
    const QString& path(qsizetype entry) const override { return paths_.at(rows.at(entry)); }
    QString new_name(qsizetype entry) const override
    {
        const QString& name = names_.at(rows.at(entry)).name;
        return name.isNull() ? path_file_name(path(entry)) : name;
    }

    // Each entry's row.
    QList<int> rows;

private:
    const QStringList& paths_;
    const NewNameColumn& names_;
};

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

QString PreviewConflicts::reason(const EntryConflict& conflict, const QList<int>& rows)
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

void PreviewConflicts::check(
    QStringList paths, NewNameColumn names, QList<int> selected, HeldName held, RenameTarget target)
{
    clear_marks();
    Pass pass {
        ++generation_, std::move(paths), std::move(names), std::move(selected), held, std::move(target)};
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
    running_generation_ = pass.generation;
    answer_due_ = true;
    watcher_.setFuture(QtConcurrent::run(check_thread(), &PreviewConflicts::marks_of, std::move(pass)));
}

QList<PreviewConflicts::Mark> PreviewConflicts::marks_of(Pass pass)
{
    const PreviewedRows entries(pass.paths, pass.names, pass.selected);
    SystemFileOps ops;
    const std::vector<EntryConflict> conflicts = find_conflicts(entries, pass.target, ops, pass.held);
    QList<Mark> marks;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (conflicts[i].any())
            marks.append({entries.rows.at(i), entries.path(i), reason(conflicts[i], entries.rows)});
    }
    return marks;
}

void PreviewConflicts::show_marks()
{
    const QList<Mark> found = watcher_.result();
    if (waiting_) {
        Pass next = std::move(*waiting_);
        waiting_.reset();
        start(std::move(next));
        return;
    }
    answer_due_ = false;
    if (running_generation_ != generation_)
        return;
    for (const Mark& mark : found) {
        // The rows may have been reordered since; a mark goes only where its entry still is.
        if (!shows(rows_, mark.row, mark.path))
            continue;
        FileRow& shown = rows_->row(mark.row);
        shown.status = mark.text;
        shown.status_tint = StatusTint::Red;
        rows_->new_name_cell(mark.row).conflict = true;
        marks_.append(mark);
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
        if (rows_->new_names().at(mark.row).conflict)
            rows_->new_name_cell(mark.row).conflict = false;
    }
    if (!marks_.isEmpty())
        rows_->all_changed();
    marks_.clear();
    count_label_->hide();
}

} // namespace quorlin
