// The new-name column.
#include "ui/main_window/main_window.h"

#include "core/fs/paths.h"
#include "core/meta/metadata_reader.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_conflicts.h"

#include "core/batch/selection_filter.h"

#include <QTableWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
const QString FOLDER_PREFIX = u"📁 "_s;
const QString READING_TEXT = u"读取中…"_s;
const QString TAKEN_MISSING_TEXT = u"无拍摄时间，使用修改时间"_s;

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
        const auto name = set_preview_cell(row, previewed, waiting);
        if (previewed && name) {
            previewed_rows.append(row);
            previewed_names.append({file_table->item(row, 0)->data(Qt::UserRole).toString(), *name});
        }
    }
    rows_waiting = waiting.size();
    if (waiting.isEmpty()) {
        preview_conflicts->check(previewed_rows, previewed_names);
    } else {
        // The marks wait for every new name.
        preview_conflicts->forget();
        metadata_reader->read(waiting, preview_generation);
    }
}

std::optional<QString> MainWindow::set_preview_cell(int row, bool previewed, QList<MetadataRequest>& waiting)
{
    const QTableWidgetItem* cell = file_table->item(row, 0);
    if (!cell)
        return std::nullopt;
    const QString path = cell->data(Qt::UserRole).toString();
    if (path.isEmpty())
        return std::nullopt;

    const QString old_name = file_name_of(path);
    const QString name = previewed ? engine.preview_rename(path, row) : old_name;
    const PreviewNotes notes = previewed ? engine.preview_notes() : PreviewNotes {};
    if (notes.metadata_pending) {
        // The name without the metadata is not the one the rename would give.
        auto* item = new QTableWidgetItem(READING_TEXT);
        item->setForeground(Qt::gray);
        file_table->setItem(row, 1, item);
        waiting.append({path, notes.identity, notes.wanted, row});
        return name;
    }
    auto* item = new QTableWidgetItem(path_kind(path) == PathKind::Folder ? FOLDER_PREFIX + name : name);
    if (previewed && name != old_name) {
        if (preview_all_rows) {
            item->setForeground(QBrush(Qt::blue));
        } else {
            item->setForeground(QBrush(Qt::darkBlue));
            QFont bold;
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    if (notes.taken_missing) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setToolTip(TAKEN_MISSING_TEXT);
    }
    file_table->setItem(row, 1, item);
    return name;
}

void MainWindow::on_metadata_read(quint64 generation, const QList<int>& rows)
{
    if (generation != preview_generation)
        return;
    const DeferredReading deferred(engine);
    QList<MetadataRequest> again;
    for (const int row : rows) {
        const auto name = set_preview_cell(row, true, again);
        const auto at = std::lower_bound(previewed_rows.cbegin(), previewed_rows.cend(), row);
        if (name && at != previewed_rows.cend() && *at == row)
            previewed_names[at - previewed_rows.cbegin()].new_name = *name;
    }
    // A file changed since it was asked for is read once more.
    rows_waiting -= rows.size() - again.size();
    if (!again.isEmpty())
        metadata_reader->read(again, generation);
    else if (rows_waiting == 0)
        preview_conflicts->check(previewed_rows, previewed_names);
}

} // namespace quorlin
