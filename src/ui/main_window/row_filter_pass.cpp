#include "ui/main_window/row_filter_pass.h"

#include "ui/main_window/file_table_model.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>

namespace quorlin {

namespace {

// Rows between two looks at the clock.
constexpr int ROWS_PER_LOOK = 1024;

} // namespace

struct RowFilterPass::Job : StoppableJob {
    explicit Job(const FilterSettings& settings)
        : filter(settings)
    {
    }

    SelectionFilter filter;
    int next_row = 0;
    int shown = 0;
    bool painted = false;
};

RowFilterPass::RowFilterPass(QTableView* table, FileTableModel* rows, QObject* parent)
    : QObject(parent)
    , table_(table)
    , rows_(rows)
{
    connect(rows_, &QAbstractItemModel::modelReset, this, &RowFilterPass::cancel);
}

RowFilterPass::~RowFilterPass() = default;

void RowFilterPass::start(const FilterSettings& settings)
{
    QHeaderView* header = table_->verticalHeader();
    const bool was_running = running();
    const auto job = jobs_.start(settings);
    // Every row shown and to stay so: none needs a look.
    if (job->filter.accepts_all() && header->hiddenSectionCount() == 0) {
        job->shown = int(rows_->size());
        end(job);
        return;
    }
    // A painting header resizes each section in view of its position, which
    // walks every section before it; without painting each change is a
    // constant step (a hidden row keeps its height, one dragged by hand too).
    if (!was_running) {
        header->setUpdatesEnabled(false);
        table_->viewport()->setUpdatesEnabled(false);
    }
    if (rows_->size() < sliced_from)
        go_on(job, true);
    else
        go_on_later(job);
}

void RowFilterPass::go_on_later(const std::shared_ptr<Job>& job)
{
    jobs_.later(job, [this](const std::shared_ptr<Job>& job) { go_on(job, false); });
}

void RowFilterPass::go_on(const std::shared_ptr<Job>& job, bool whole)
{
    QElapsedTimer clock;
    clock.start();
    QHeaderView* header = table_->verticalHeader();
    // The view learns of the new sizes once, at the end.
    const QSignalBlocker quiet(header);
    // Rows added while the pass goes on are looked at too.
    while (job->next_row < rows_->size()) {
        const int row = job->next_row++;
        bool hidden = header->isSectionHidden(row);
        // The row's kind as its listing read it: the kind the row shows.
        if (const FileRow& entry = rows_->at(row); !entry.path.isEmpty()) {
            const bool hide
                = !job->filter.accepts(entry.path, entry.is_folder ? PathKind::Folder : PathKind::File);
            if (hide != hidden)
                header->setSectionHidden(row, hide);
            hidden = hide;
        }
        job->shown += hidden ? 0 : 1;
        if (!whole && job->next_row % ROWS_PER_LOOK == 0 && clock.elapsed() >= slice_ms) {
            if (!job->painted && view_decided(*job))
                paint_so_far(*job);
            go_on_later(job);
            return;
        }
    }
    end(job);
}

bool RowFilterPass::view_decided(const Job& job) const
{
    // The rows looked at come first; those shown among them are all of one height.
    const qint64 height = table_->verticalHeader()->defaultSectionSize();
    const qint64 bottom = table_->verticalScrollBar()->value() + table_->viewport()->height();
    return qint64(job.shown) * height >= bottom;
}

void RowFilterPass::paint_so_far(Job& job)
{
    // The rows below those looked at are not in view: the picture is the
    // one the pass ends with, but for the scroll bar.
    job.painted = true;
    paint_again();
    table_->viewport()->repaint();
    table_->verticalHeader()->repaint();
    table_->verticalHeader()->setUpdatesEnabled(false);
    table_->viewport()->setUpdatesEnabled(false);
}

void RowFilterPass::end(const std::shared_ptr<Job>& job)
{
    jobs_.end(job);
    paint_again();
    Q_EMIT finished(job->shown);
}

void RowFilterPass::cancel()
{
    if (!running())
        return;
    jobs_.cancel();
    paint_again();
}

void RowFilterPass::paint_again()
{
    table_->verticalHeader()->setUpdatesEnabled(true);
    table_->viewport()->setUpdatesEnabled(true);
    table_->doItemsLayout();
}

} // namespace quorlin
