#include "ui/main_window/row_filter_pass.h"

#include "ui/main_window/file_table_model.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>

namespace quorlin {

namespace {

constexpr int SLICE_MS = 20;
// Rows between two looks at the clock.
constexpr int ROWS_PER_LOOK = 1024;

} // namespace

RowFilterPass::RowFilterPass(QTableView* table, FileTableModel* rows, QObject* parent)
    : QObject(parent)
    , table_(table)
    , rows_(rows)
{
    slices_.setInterval(0);
    connect(&slices_, &QTimer::timeout, this, [this] { go_on(false); });
    connect(rows_, &QAbstractItemModel::modelReset, this, &RowFilterPass::cancel);
}

void RowFilterPass::start(const FilterSettings& settings)
{
    QHeaderView* header = table_->verticalHeader();
    const bool was_running = running();
    filter_.emplace(settings);
    next_row_ = 0;
    shown_ = 0;
    // Every row shown and to stay so: none needs a look.
    if (filter_->accepts_all() && header->hiddenSectionCount() == 0) {
        shown_ = int(rows_->size());
        end();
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
        go_on(true);
    else
        slices_.start();
}

void RowFilterPass::go_on(bool whole)
{
    QElapsedTimer clock;
    clock.start();
    QHeaderView* header = table_->verticalHeader();
    // The view learns of the new sizes once, at the end.
    const QSignalBlocker quiet(header);
    // Rows added while the pass goes on are looked at too.
    while (next_row_ < rows_->size()) {
        const int row = next_row_++;
        bool hidden = header->isSectionHidden(row);
        // The row's kind as its listing read it: the kind the row shows.
        if (const FileRow& entry = rows_->at(row); !entry.path.isEmpty()) {
            const bool hide
                = !filter_->accepts(entry.path, entry.is_folder ? PathKind::Folder : PathKind::File);
            if (hide != hidden)
                header->setSectionHidden(row, hide);
            hidden = hide;
        }
        shown_ += hidden ? 0 : 1;
        if (!whole && next_row_ % ROWS_PER_LOOK == 0 && clock.elapsed() >= SLICE_MS)
            return;
    }
    end();
}

void RowFilterPass::end()
{
    cancel();
    Q_EMIT finished(shown_);
}

void RowFilterPass::cancel()
{
    slices_.stop();
    if (!filter_)
        return;
    filter_.reset();
    table_->verticalHeader()->setUpdatesEnabled(true);
    table_->viewport()->setUpdatesEnabled(true);
    table_->doItemsLayout();
}

} // namespace quorlin
