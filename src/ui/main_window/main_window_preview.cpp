// The new-name column.
#include "ui/main_window/main_window.h"

#include "core/fs/paths.h"
#include "core/meta/metadata_reader.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_conflicts.h"
#include "ui/main_window/table_cell.h"
#include "ui/main_window/table_columns.h"

#include "core/batch/selection_filter.h"

#include <QTableWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
const QString FOLDER_PREFIX = u"📁 "_s;
const QString READING_TEXT = u"读取中…"_s;
const QString TAKEN_MISSING_TEXT = u"无拍摄时间，使用修改时间"_s;
const QString MANUAL_TEXT = u"手动名称"_s;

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
}

void MainWindow::update_preview()
{
    PathKinds kinds;
    update_preview_with(kinds);
}

void MainWindow::update_preview_with(PathKinds& kinds)
{
    ++preview_generation;
    metadata_reader->cancel();
    engine.reset_counter();
    const DeferredReading deferred(engine);
    const QList<int> selected = get_selected_rows();
    preview_all_rows = selected.isEmpty();
    previewed_rows.clear();
    previewed_names.clear();
    QList<MetadataRequest> waiting;

    // The selection is ascending, so one cursor walks it beside the rows.
    auto next_selected = selected.cbegin();
    const int rows = file_table->rowCount();
    previewed_rows.reserve(selected.isEmpty() ? rows : selected.size());
    previewed_names.reserve(previewed_rows.capacity());
    for (int row = 0; row < rows; ++row) {
        while (next_selected != selected.cend() && *next_selected < row)
            ++next_selected;
        const bool previewed
            = selected.isEmpty() || (next_selected != selected.cend() && *next_selected == row);
        const auto name = set_preview_cell(row, previewed, waiting, kinds);
        if (previewed && name) {
            previewed_rows.append(row);
            previewed_names.append({file_table->item(row, 0)->data(Qt::UserRole).toString(), *name});
        }
    }
    // The cells changed in place without a notice each: one repaint.
    file_table->viewport()->update();
    rows_waiting = waiting.size();
    if (waiting.isEmpty()) {
        preview_conflicts->check(previewed_rows, previewed_names, held_name_choice());
    } else {
        // The marks wait for every new name.
        preview_conflicts->forget();
        metadata_reader->read(waiting, preview_generation);
    }
}

std::optional<QString> MainWindow::set_preview_cell(
    int row, bool previewed, QList<MetadataRequest>& waiting, PathKinds& kinds)
{
    const QTableWidgetItem* cell = file_table->item(row, 0);
    if (!cell)
        return std::nullopt;
    const QString path = cell->data(Qt::UserRole).toString();
    if (path.isEmpty())
        return std::nullopt;

    const QString old_name = file_name_of(path);
    if (const auto manual = manual_names.constFind(path); previewed && manual != manual_names.cend()) {
        auto* item
            = new QTableWidgetItem(path_kind(path) == PathKind::Folder ? FOLDER_PREFIX + *manual : *manual);
        item->setForeground(QBrush(Qt::darkMagenta));
        item->setToolTip(MANUAL_TEXT);
        file_table->setItem(row, 1, item);
        return *manual;
    }
    const QString name = previewed ? engine.preview_rename(path, row) : old_name;
    const PreviewNotes notes = previewed ? engine.preview_notes() : PreviewNotes {};
    // Updated in place: a new cell per row cost the table a replacement each.
    TableCell* item = TableCell::of(file_table->item(row, COLUMN_NEW_NAME));
    if (!item) {
        item = new TableCell(QString());
        file_table->setItem(row, COLUMN_NEW_NAME, item);
    }
    if (notes.metadata_pending) {
        // The name without the metadata is not the one the rename would give.
        item->set_preview_quietly(READING_TEXT, TableCell::Marking::None);
        item->setForeground(Qt::gray);
        waiting.append({path, notes.identity, notes.wanted, row});
        return name;
    }
    const TableCell::Marking marking = !previewed || name == old_name ? TableCell::Marking::None
        : preview_all_rows                                            ? TableCell::Marking::Changed
                                                                      : TableCell::Marking::SelectedChanged;
    item->set_preview_quietly(kinds.of(row, path) == PathKind::Folder ? FOLDER_PREFIX + name : name, marking);
    if (notes.taken_missing) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setToolTip(TAKEN_MISSING_TEXT);
    }
    return name;
}

void MainWindow::on_metadata_read(quint64 generation, const QList<int>& rows)
{
    if (generation != preview_generation)
        return;
    const DeferredReading deferred(engine);
    QList<MetadataRequest> again;
    PathKinds kinds;
    for (const int row : rows) {
        const auto name = set_preview_cell(row, true, again, kinds);
        const auto at = std::lower_bound(previewed_rows.cbegin(), previewed_rows.cend(), row);
        if (name && at != previewed_rows.cend() && *at == row)
            previewed_names[at - previewed_rows.cbegin()].new_name = *name;
    }
    file_table->viewport()->update();
    // A file changed since it was asked for is read once more.
    rows_waiting -= rows.size() - again.size();
    if (!again.isEmpty())
        metadata_reader->read(again, generation);
    else if (rows_waiting == 0)
        preview_conflicts->check(previewed_rows, previewed_names, held_name_choice());
}

} // namespace quorlin
