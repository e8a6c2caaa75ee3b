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
        const QStringView name = names_.name(rows.at(entry));
        return name.isNull() ? path_file_name(path(entry)) : name.toString();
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
    // The check works on its own copies; only its answer must not arrive,
    // and the program's end need not wait for it.
    watcher_.disconnect(this);
    drop_running();
}

void PreviewConflicts::check(
    QStringList paths, NewNameColumn names, QList<int> selected, HeldName held, RenameTarget target)
{
    clear_marks();
    Pass pass {++generation_, rows_->paths_version(), std::move(paths), std::move(names), std::move(selected),
        held, std::move(target)};
    // One check at a time (its answer always comes); only the newest waits.
    if (answer_due_) {
        drop_running();
        waiting_ = std::move(pass);
    } else {
        start(std::move(pass));
    }
}

void PreviewConflicts::forget()
{
    ++generation_;
    drop_running();
    waiting_.reset();
    clear_marks();
}

void PreviewConflicts::drop_running()
{
    if (running_overtaken_)
        running_overtaken_->store(true, std::memory_order_relaxed);
}

bool PreviewConflicts::checking() const
{
    return answer_due_;
}

void PreviewConflicts::start(Pass pass)
{
    running_generation_ = pass.generation;
    running_paths_version_ = pass.paths_version;
    running_overtaken_ = pass.overtaken;
    answer_due_ = true;
    watcher_.setFuture(QtConcurrent::run(check_thread(), &PreviewConflicts::marks_of, std::move(pass)));
}

QList<ConflictMark> PreviewConflicts::marks_of(Pass pass)
{
    const PreviewedRows entries(pass.paths, pass.names, pass.selected);
    SystemFileOps ops;
    const std::vector<EntryConflict> conflicts
        = find_conflicts(entries, pass.target, ops, pass.held, pass.overtaken.get());
    QList<ConflictMark> marks;
    if (pass.overtaken->load(std::memory_order_relaxed))
        return marks;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const EntryConflict& conflict = conflicts[i];
        if (conflict.any())
            marks.append({entries.rows.at(i), conflict.kind, entries.rows.value(conflict.with_entry, -1)});
    }
    return marks;
}

void PreviewConflicts::show_marks()
{
    QList<ConflictMark> found = watcher_.result();
    if (waiting_) {
        Pass next = std::move(*waiting_);
        waiting_.reset();
        start(std::move(next));
        return;
    }
    answer_due_ = false;
    // Rows renamed or reordered since get a newer pass, whose marks these are not.
    if (running_generation_ != generation_ || running_paths_version_ != rows_->paths_version())
        return;
    const qsizetype count = found.size();
    rows_->show_marks(ConflictMarks(std::move(found)));
    count_label_->setText(tr("冲突: %1").arg(count));
    count_label_->setVisible(count > 0);
    Q_EMIT marked(count);
}

void PreviewConflicts::clear_marks()
{
    rows_->show_marks({});
    count_label_->hide();
}

} // namespace quorlin
