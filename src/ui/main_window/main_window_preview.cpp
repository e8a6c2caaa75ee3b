// The new-name column.
#include "ui/main_window/main_window.h"

#include "core/meta/metadata_reader.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/preview_conflicts.h"
#include "ui/main_window/preview_pass.h"
#include "ui/main_window/table_columns.h"

#include <QScrollBar>
#include <QTableView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// The engine reads no metadata on the GUI thread while it previews.
struct DeferredReading {
    explicit DeferredReading(RenameEngine& engine_)
        : engine(engine_)
    {
        engine.metadata_reading = MetadataReading::Deferred;
    }
    ~DeferredReading() { engine.metadata_reading = MetadataReading::Now; }
    RenameEngine& engine;
};

} // namespace

void MainWindow::setup_metadata_reading()
{
    metadata_reader = new MetadataReader(engine.metadata_cache, this);
    connect(metadata_reader, &MetadataReader::rows_read, this, &MainWindow::on_metadata_read,
        Qt::QueuedConnection);
    preview_pass = new PreviewPass(this);
    preview_pass->setObjectName(u"preview_pass"_s);
    connect(preview_pass, &PreviewPass::numbered, this, &MainWindow::on_preview_numbered);
    connect(preview_pass, &PreviewPass::finished, this, &MainWindow::on_preview_pass_finished);
    // Rows cleared away (an emptied list, another folder) take their pass with them.
    connect(file_rows, &QAbstractItemModel::modelReset, preview_pass, &PreviewPass::cancel);
    // Rows scrolled into view while a pass runs get their names at once.
    connect(file_table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (preview_pass->running() && !preview_numbering_due)
            preview_visible_rows(preview_snapshot());
    });
}

PreviewSnapshot MainWindow::preview_snapshot() const
{
    return {file_list, preview_selected, preview_numbering, manual_names};
}

void MainWindow::update_preview()
{
    ++preview_generation;
    preview_paths_version = file_rows->paths_version();
    Q_EMIT preview_started();
    metadata_reader->cancel();
    preview_pass->cancel();
    engine.reset_counter();
    const DeferredReading deferred(engine);
    preview_selected = get_selected_rows();
    file_rows->unshade_new_names();
    // Numbering per folder is worked out anew only when the rows or the
    // previewed rows have changed, not at every keystroke.
    const NumberingFor numbering_now {
        file_rows->paths_version(), file_rows->size(), preview_selected, engine.rules.numbering_folder};
    if (!numbering_now.per_folder) {
        preview_numbering = {};
        preview_numbering_for.reset();
    }
    const bool numbered = !numbering_now.per_folder || preview_numbering_for == numbering_now;
    preview_numbering_due.reset();
    if (file_rows->size() < preview_threads_from) {
        if (!numbered) {
            preview_numbering = preview_snapshot().numbering_by(engine);
            preview_numbering_for = numbering_now;
        }
        show_preview_column(preview_snapshot().column(engine));
        return;
    }
    const PreviewSnapshot snapshot = preview_snapshot();
    if (numbered) {
        // The rows in view first, painted before the pass is handed over.
        preview_visible_rows(snapshot);
        file_table->viewport()->repaint();
    } else {
        preview_numbering_due = numbering_now;
    }
    preview_pass->start(preview_generation, engine, snapshot, numbered);
}

void MainWindow::on_preview_numbered(quint64 generation, const NumberingIndexes& numbering)
{
    if (generation != preview_generation || !preview_numbering_due)
        return;
    preview_numbering = numbering;
    preview_numbering_for = std::exchange(preview_numbering_due, std::nullopt);
    preview_visible_rows(preview_snapshot());
}

void MainWindow::show_preview_column(const PreviewColumn& column)
{
    // All cells in one go, so the column never shows two rule states.
    file_rows->replace_new_names(column.names);
    end_preview_pass(column.waiting);
}

void MainWindow::end_preview_pass(const QList<MetadataRequest>& waiting)
{
    rows_waiting = waiting.size();
    if (waiting.isEmpty()) {
        preview_conflicts->check(
            file_list, file_rows->new_names(), preview_selected, held_name_choice(), rename_target());
    } else {
        // The marks wait for every new name.
        preview_conflicts->forget();
        metadata_reader->read(waiting, preview_generation);
    }
}

void MainWindow::preview_visible_rows(const PreviewSnapshot& snapshot)
{
    const DeferredReading deferred(engine);
    const int first = std::max(0, file_table->rowAt(0));
    int last = file_table->rowAt(file_table->viewport()->height() - 1);
    if (last < 0)
        last = int(file_rows->size()) - 1;
    QList<MetadataRequest> later; // asked for once the whole pass has ended
    for (int row = first; row <= last; ++row)
        file_rows->set_new_name_cell(
            row, snapshot.previews(row) ? snapshot.cell(engine, row, later) : NewNameCell());
    file_rows->rows_changed(first, last, COLUMN_NEW_NAME, COLUMN_NEW_NAME);
}

void MainWindow::on_preview_pass_finished(quint64 generation, const PreviewColumn& column)
{
    // Rows that changed under the pass get a newer pass of their own.
    if (generation == preview_generation && preview_paths_version == file_rows->paths_version())
        show_preview_column(column);
}

void MainWindow::on_metadata_read(quint64 generation, const QList<int>& rows)
{
    if (generation != preview_generation)
        return;
    const DeferredReading deferred(engine);
    const PreviewSnapshot snapshot = preview_snapshot();
    QList<MetadataRequest> again;
    for (const int row : rows) {
        if (!snapshot.previews(row))
            continue;
        file_rows->set_new_name_cell(row, snapshot.cell(engine, row, again));
        file_rows->rows_changed(row, row, COLUMN_NEW_NAME, COLUMN_NEW_NAME);
    }
    // A file changed since it was asked for is read once more.
    rows_waiting -= rows.size() - again.size();
    if (!again.isEmpty())
        metadata_reader->read(again, generation);
    else if (rows_waiting == 0)
        end_preview_pass({});
}

} // namespace quorlin
