// The new-name column.
#include "ui/main_window/main_window.h"

#include "core/fs/paths.h"
#include "core/meta/metadata_reader.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_conflicts.h"
#include "ui/main_window/preview_pass.h"
#include "ui/main_window/release_in_background.h"
#include "ui/main_window/table_columns.h"

#include "core/batch/selection_filter.h"

#include <QScrollBar>
#include <QTableView>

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

// Whether each row, asked in ascending order, is previewed: every row when
// nothing is selected. The selection is ascending, so one cursor walks it.
class PreviewedRows {
public:
    explicit PreviewedRows(const QList<int>& selected)
        : selected_(selected)
        , next_(selected.cbegin())
    {
    }
    bool contains(int row)
    {
        if (selected_.isEmpty())
            return true;
        while (next_ != selected_.cend() && *next_ < row)
            ++next_;
        return next_ != selected_.cend() && *next_ == row;
    }

private:
    const QList<int>& selected_;
    QList<int>::const_iterator next_;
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
    // Rows cleared away (an emptied list, another folder) take their pass with them.
    connect(file_rows, &QAbstractItemModel::modelReset, preview_pass, &PreviewPass::cancel);
    // Rows scrolled into view while a pass runs get their names at once.
    connect(file_table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (preview_pass->running())
            preview_visible_rows(preview_all_rows ? QList<int>() : get_selected_rows());
    });
}

void MainWindow::update_preview()
{
    ++preview_generation;
    Q_EMIT preview_started();
    metadata_reader->cancel();
    preview_pass->cancel();
    engine.reset_counter();
    const DeferredReading deferred(engine);
    const QList<int> selected = get_selected_rows();
    preview_all_rows = selected.isEmpty();
    previewed_rows.clear();
    release_in_background(std::exchange(previewed_names, {}));
    preview_numbering = engine.numbering_indexes(file_list);
    if (file_rows->size() >= PREVIEW_THREADS_FROM) {
        // The rows in view first, painted before the pass is handed over.
        preview_visible_rows(selected);
        file_table->viewport()->repaint();
        start_preview_pass(selected);
        return;
    }
    QList<MetadataRequest> waiting;

    PreviewedRows previewed_at(selected);
    const int rows = int(file_rows->size());
    previewed_rows.reserve(selected.isEmpty() ? rows : selected.size());
    previewed_names.reserve(previewed_rows.capacity());
    for (int row = 0; row < rows; ++row) {
        const bool previewed = previewed_at.contains(row);
        const auto name = set_preview_cell(row, previewed, waiting);
        if (previewed && name) {
            previewed_rows.append(row);
            previewed_names.append({file_rows->path(row), *name});
        }
    }
    file_rows->column_changed(COLUMN_NEW_NAME);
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
    const int rows = int(file_rows->size());
    inputs.reserve(selected.isEmpty() ? rows : selected.size());
    PreviewedRows previewed_at(selected);
    for (int row = 0; row < rows; ++row) {
        if (!previewed_at.contains(row))
            continue;
        if (const FileRow& shown = file_rows->at(row); !shown.path.isEmpty())
            inputs.append({row, preview_numbering.of(row), shown.path, shown.is_folder});
    }
    preview_pass->start(preview_generation, engine, std::move(inputs));
}

void MainWindow::preview_visible_rows(const QList<int>& selected)
{
    const DeferredReading deferred(engine);
    const int first = std::max(0, file_table->rowAt(0));
    int last = file_table->rowAt(file_table->viewport()->height() - 1);
    if (last < 0)
        last = int(file_rows->size()) - 1;
    QList<MetadataRequest> later; // asked for once the whole pass has ended
    for (int row = first; row <= last; ++row) {
        const bool previewed
            = preview_all_rows || std::binary_search(selected.cbegin(), selected.cend(), row);
        set_preview_cell(row, previewed, later);
    }
    file_rows->rows_changed(first, last, COLUMN_NEW_NAME, COLUMN_NEW_NAME);
}

void MainWindow::on_preview_pass_finished(
    quint64 generation, const QList<PreviewInput>& inputs, const QList<PreviewOutput>& outputs)
{
    if (generation != preview_generation)
        return;
    // Rows that changed under the pass get a newer pass of their own.
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const PreviewInput& in = inputs.at(i);
        if (in.row >= file_rows->size())
            return;
        // The row's path is most often the very string the input copied.
        if (const QString& path = file_rows->path(in.row);
            path.constData() != in.path.constData() && path != in.path)
            return;
    }
    // All cells in one go, so the column never shows two rule states.
    QList<MetadataRequest> waiting;
    previewed_rows.reserve(inputs.size());
    previewed_names.reserve(inputs.size());
    if (!preview_all_rows) {
        for (int row = 0; row < file_rows->size(); ++row)
            show_old_name(row);
    }
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const PreviewInput& in = inputs.at(i);
        const PreviewOutput& out = outputs.at(i);
        const std::optional<QString> manual
            = manual_names.isEmpty() ? std::nullopt : show_manual_name(in.row, in.path, in.is_folder);
        if (!manual)
            show_preview_cell(in.row, in.path, in.is_folder, out, waiting);
        previewed_rows.append(in.row);
        previewed_names.append({in.path, manual.value_or(out.name)});
    }
    file_rows->column_changed(COLUMN_NEW_NAME);
    end_preview_pass(waiting);
}

std::optional<QString> MainWindow::set_preview_cell(int row, bool previewed, QList<MetadataRequest>& waiting)
{
    if (row < 0 || row >= file_rows->size())
        return std::nullopt;
    const QString path = file_rows->path(row);
    if (path.isEmpty())
        return std::nullopt;
    if (!previewed) {
        show_old_name(row);
        return file_name_of(path);
    }
    // The row's kind as its listing read it: the kind the row shows.
    const bool is_folder = file_rows->at(row).is_folder;
    if (auto manual = show_manual_name(row, path, is_folder))
        return manual;
    const PreviewOutput out = preview_output(engine, path, preview_numbering.of(row));
    show_preview_cell(row, path, is_folder, out, waiting);
    return out.name;
}

void MainWindow::show_old_name(int row)
{
    FileRow& shown = file_rows->row(row);
    shown.clear_preview_look();
    shown.new_name = QString();
}

std::optional<QString> MainWindow::show_manual_name(int row, const QString& path, bool is_folder)
{
    const auto manual = manual_names.constFind(path);
    if (manual == manual_names.cend())
        return std::nullopt;
    FileRow& shown = file_rows->row(row);
    shown.clear_preview_look();
    shown.new_name = is_folder ? folder_sign() + *manual : *manual;
    shown.manual = true;
    return *manual;
}

void MainWindow::show_preview_cell(
    int row, const QString& path, bool is_folder, const PreviewOutput& out, QList<MetadataRequest>& waiting)
{
    FileRow& shown = file_rows->row(row);
    shown.clear_preview_look();
    if (out.notes.metadata_pending) {
        // The name without the metadata is not the one the rename would give.
        static const QString reading_text = tr("读取中…");
        shown.new_name = reading_text;
        shown.reading = true;
        waiting.append({path, out.notes.identity, out.notes.wanted, row});
        return;
    }
    shown.marking = out.unchanged ? NameMarking::None
        : preview_all_rows        ? NameMarking::Changed
                                  : NameMarking::SelectedChanged;
    // An unchanged name is the old name's text; the row keeps no copy of it.
    if (out.unchanged)
        shown.new_name = QString();
    else
        shown.new_name = is_folder ? folder_sign() + out.name : out.name;
    shown.taken_missing = out.notes.taken_missing;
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
        file_rows->rows_changed(row, row, COLUMN_NEW_NAME, COLUMN_NEW_NAME);
    }
    // A file changed since it was asked for is read once more.
    rows_waiting -= rows.size() - again.size();
    if (!again.isEmpty())
        metadata_reader->read(again, generation);
    else if (rows_waiting == 0)
        preview_conflicts->check(previewed_rows, previewed_names, held_name_choice());
}

} // namespace quorlin
