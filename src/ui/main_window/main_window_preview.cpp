// The new-name column.
#include "ui/main_window/main_window.h"

#include "core/fs/paths.h"
#include "core/meta/metadata_reader.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_conflicts.h"
#include "ui/main_window/preview_pass.h"
#include "ui/main_window/table_cell.h"
#include "ui/main_window/table_columns.h"

#include "core/batch/selection_filter.h"

#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
// From this many rows a pass runs on worker threads.
constexpr int PREVIEW_THREADS_FROM = 5000;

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
    connect(preview_pass, &PreviewPass::finished, this, &MainWindow::on_preview_pass_finished);
    // Rows scrolled into view while a pass runs get their names at once.
    connect(file_table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (preview_pass->running())
            preview_visible_rows();
    });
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
    preview_pass->cancel();
    engine.reset_counter();
    const DeferredReading deferred(engine);
    const QList<int> selected = get_selected_rows();
    preview_all_rows = selected.isEmpty();
    previewed_rows.clear();
    previewed_names.clear();
    preview_numbering = engine.numbering_indexes(file_list);
    if (file_table->rowCount() >= PREVIEW_THREADS_FROM) {
        start_preview_pass(selected);
        return;
    }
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
    end_preview_pass(waiting);
}

void MainWindow::end_preview_pass(const QList<MetadataRequest>& waiting)
{
    rows_waiting = waiting.size();
    if (waiting.isEmpty()) {
        preview_conflicts->check(previewed_rows, previewed_names, held_name_choice());
    } else {
        // The marks wait for every new name.
        preview_conflicts->forget();
        metadata_reader->read(waiting, preview_generation);
    }
}

void MainWindow::start_preview_pass(const QList<int>& selected)
{
    QList<PreviewInput> inputs;
    const int rows = file_table->rowCount();
    inputs.reserve(selected.isEmpty() ? rows : selected.size());
    auto next_selected = selected.cbegin();
    for (int row = 0; row < rows; ++row) {
        while (next_selected != selected.cend() && *next_selected < row)
            ++next_selected;
        if (!selected.isEmpty() && (next_selected == selected.cend() || *next_selected != row))
            continue;
        if (const QTableWidgetItem* cell = file_table->item(row, 0)) {
            if (QString path = cell->data(Qt::UserRole).toString(); !path.isEmpty())
                inputs.append({row, preview_numbering.of(row), std::move(path)});
        }
    }
    preview_pass->start(preview_generation, engine, std::move(inputs));
    preview_visible_rows();
}

void MainWindow::preview_visible_rows()
{
    const DeferredReading deferred(engine);
    const int first = std::max(0, file_table->rowAt(0));
    int last = file_table->rowAt(file_table->viewport()->height() - 1);
    if (last < 0)
        last = file_table->rowCount() - 1;
    const QList<int> selected = preview_all_rows ? QList<int>() : get_selected_rows();
    QList<MetadataRequest> later; // asked for once the whole pass has ended
    PathKinds kinds;
    for (int row = first; row <= last; ++row) {
        const bool previewed
            = preview_all_rows || std::binary_search(selected.cbegin(), selected.cend(), row);
        set_preview_cell(row, previewed, later, kinds);
    }
    file_table->viewport()->update();
}

void MainWindow::on_preview_pass_finished(
    quint64 generation, const QList<PreviewInput>& inputs, const QList<PreviewOutput>& outputs)
{
    if (generation != preview_generation)
        return;
    // All cells in one go, so the column never shows two rule states.
    QList<MetadataRequest> waiting;
    PathKinds kinds;
    previewed_rows.reserve(inputs.size());
    previewed_names.reserve(inputs.size());
    qsizetype next = 0;
    const int rows = file_table->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem* cell = file_table->item(row, 0);
        if (!cell)
            continue;
        const QString path = cell->data(Qt::UserRole).toString();
        const bool previewed = next < inputs.size() && inputs.at(next).row == row;
        // Rows that changed under the pass get a newer pass of their own.
        if (previewed && inputs.at(next).path != path)
            return;
        if (path.isEmpty())
            continue;
        if (previewed) {
            const PreviewOutput& out = outputs.at(next++);
            const std::optional<QString> manual = show_manual_name(row, path, kinds);
            if (!manual)
                show_preview_cell(row, path, true, out.name, out.notes, waiting, kinds);
            previewed_rows.append(row);
            previewed_names.append({path, manual.value_or(out.name)});
        } else {
            show_preview_cell(row, path, false, file_name_of(path), {}, waiting, kinds);
        }
    }
    file_table->viewport()->update();
    end_preview_pass(waiting);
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

    if (previewed) {
        if (auto manual = show_manual_name(row, path, kinds))
            return manual;
    }
    const QString name
        = previewed ? engine.preview_rename(path, preview_numbering.of(row)) : file_name_of(path);
    show_preview_cell(
        row, path, previewed, name, previewed ? engine.preview_notes() : PreviewNotes {}, waiting, kinds);
    return name;
}

std::optional<QString> MainWindow::show_manual_name(int row, const QString& path, PathKinds& kinds)
{
    const auto manual = manual_names.constFind(path);
    if (manual == manual_names.cend())
        return std::nullopt;
    TableCell* item = new_name_cell(row);
    item->set_preview_quietly(kinds.of(row, path) == PathKind::Folder ? folder_sign() + *manual : *manual,
        TableCell::Marking::None);
    item->setForeground(QBrush(Qt::darkMagenta));
    static const QString manual_text = tr("手动名称");
    item->setToolTip(manual_text);
    return *manual;
}

TableCell* MainWindow::new_name_cell(int row)
{
    // Updated in place: a new cell per row cost the table a replacement each.
    TableCell* item = TableCell::of(file_table->item(row, COLUMN_NEW_NAME));
    if (!item) {
        item = new TableCell(QString());
        file_table->setItem(row, COLUMN_NEW_NAME, item);
    }
    return item;
}

void MainWindow::show_preview_cell(int row, const QString& path, bool previewed, const QString& name,
    const PreviewNotes& notes, QList<MetadataRequest>& waiting, PathKinds& kinds)
{
    TableCell* item = new_name_cell(row);
    if (notes.metadata_pending) {
        // The name without the metadata is not the one the rename would give.
        static const QString reading_text = tr("读取中…");
        item->set_preview_quietly(reading_text, TableCell::Marking::None);
        item->setForeground(Qt::gray);
        waiting.append({path, notes.identity, notes.wanted, row});
        return;
    }
    const TableCell::Marking marking = !previewed || name == file_name_of(path) ? TableCell::Marking::None
        : preview_all_rows                                                      ? TableCell::Marking::Changed
                           : TableCell::Marking::SelectedChanged;
    item->set_preview_quietly(kinds.of(row, path) == PathKind::Folder ? folder_sign() + name : name, marking);
    if (notes.taken_missing) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        static const QString taken_missing_text = tr("无拍摄时间，使用修改时间");
        item->setToolTip(taken_missing_text);
    }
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
