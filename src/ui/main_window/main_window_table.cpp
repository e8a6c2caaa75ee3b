// The file table, loading folders into it, drops and the table commands.
#include "core/meta/metadata_reader.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/preview_conflicts.h"

#include "core/base/core_messages.h"
#include "core/batch/selection_filter.h"
#include "core/fs/file_status.h"
#include "core/fs/file_types.h"
#include "core/fs/folder_walk.h"
#include "core/fs/paths.h"
#include "core/text/text.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/name_cell_delegate.h"
#include "ui/main_window/release_in_background.h"
#include "ui/main_window/row_sorter.h"
#include "ui/main_window/table_columns.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QUrl>
#include <QUtf8StringView>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

const char* const HEADER_SOURCES[COLUMN_COUNT]
    = {QT_TRANSLATE_NOOP("Table", "原文件名"), QT_TRANSLATE_NOOP("Table", "新文件名"),
        QT_TRANSLATE_NOOP("Table", "大小"), QT_TRANSLATE_NOOP("Table", "类型"),
        QT_TRANSLATE_NOOP("Table", "创建日期"), QT_TRANSLATE_NOOP("Table", "修改日期"),
        QT_TRANSLATE_NOOP("Table", "长度"), QT_TRANSLATE_NOOP("Table", "状态")};

} // namespace

const std::array<QString, COLUMN_COUNT>& column_headers()
{
    static const std::array<QString, COLUMN_COUNT> headers = [] {
        std::array<QString, COLUMN_COUNT> texts;
        for (int c = 0; c < COLUMN_COUNT; ++c)
            texts[c] = QCoreApplication::translate("Table", HEADER_SOURCES[c]);
        return texts;
    }();
    return headers;
}

QString folder_sign()
{
    return u"📁 "_s;
}

namespace {

// A folder listing of this size holds about ten thousand short names (ext4, tmpfs).
constexpr qint64 LARGE_LISTING_BYTES = 256 * 1024;

QPushButton* tool_button(QWidget* parent, const QString& text, const char* name, const QString& tip = {},
    const QString& style = {})
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1StringView(name));
    if (!tip.isEmpty())
        b->setToolTip(tip);
    if (!style.isEmpty())
        b->setStyleSheet(style);
    return b;
}

QString system_error(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QWidget* MainWindow::create_file_table()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(u"file_table_panel"_s);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* tools = new QHBoxLayout;
    auto* choose
        = tool_button(panel, tr("📁 选择文件夹"), "select_folder_dialog", tr("点击选择要处理的文件夹"),
            u"QPushButton { background-color: #4a90d9; color: white; font-weight: bold; border: none;"
            " padding: 5px 15px; border-radius: 3px; }"
            "QPushButton:hover { background-color: #5ba0e9; }"
            "QPushButton:pressed { background-color: #3a7bc8; }"_s);
    connect(choose, &QPushButton::clicked, this, &MainWindow::select_folder_dialog);
    tools->addWidget(choose);
    path_label = new QLabel(tr("路径: 未选择"), panel);
    path_label->setObjectName(u"path_label"_s);
    path_label->setStyleSheet(u"padding: 0 10px;"_s);
    tools->addWidget(path_label);
    tools->addStretch();
    auto* confirm = tool_button(panel, tr("确认选择"), "confirm_selection",
        tr("连续点击多个文件后，点击此按钮确认选择"),
        u"QPushButton { background-color: #4CAF50; color: white; border: none;"
        " padding: 5px 10px; border-radius: 3px; }"
        "QPushButton:hover { background-color: #45a049; }"_s);
    connect(confirm, &QPushButton::clicked, this, &MainWindow::confirm_selection);
    tools->addWidget(confirm);
    auto* cancel = tool_button(panel, tr("取消选择"), "clear_selection", tr("取消所有选择"));
    connect(cancel, &QPushButton::clicked, this, &MainWindow::clear_selection);
    tools->addWidget(cancel);
    auto* all = tool_button(panel, tr("全选"), "select_all_files");
    connect(all, &QPushButton::clicked, this, &MainWindow::select_all_files);
    tools->addWidget(all);
    auto* clear = tool_button(panel, tr("清除列表"), "clear_file_list");
    connect(clear, &QPushButton::clicked, this, &MainWindow::clear_file_list);
    tools->addWidget(clear);
    layout->addLayout(tools);

    file_table = new QTableView(panel);
    file_table->setObjectName(u"file_table"_s);
    file_rows = new FileTableModel(file_table);
    file_rows->setObjectName(u"file_rows"_s);
    file_table->setModel(file_rows);
    static constexpr int widths[COLUMN_COUNT] = {180, 180, 65, 100, 120, 120, 40, 50};
    // The widths fit the Chinese headers and type names; a translated
    // interface gets room for its texts.
    constexpr int HEADER_PADDING = 16;
    constexpr int CELL_PADDING = 8;
    const QFontMetrics metrics = file_table->fontMetrics();
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const QString& header = column_headers()[c];
        int width = widths[c];
        if (header != QString::fromUtf8(HEADER_SOURCES[c])) {
            width = std::max(width, metrics.horizontalAdvance(header) + HEADER_PADDING);
            if (c == COLUMN_TYPE) {
                for (const QString& type : known_file_types())
                    width = std::max(width, metrics.horizontalAdvance(type) + CELL_PADDING);
            }
            // The last column stretches, but keeps this much when the others take the room.
            if (c == COLUMN_STATUS) {
                for (const CoreText outcome :
                    {CoreText::SuccessStatus, CoreText::UnchangedStatus, CoreText::TargetExistsStatus})
                    width = std::max(
                        width, metrics.horizontalAdvance(shown_message(core_text(outcome))) + CELL_PADDING);
            }
        }
        file_table->setColumnWidth(c, width);
    }
    file_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only the program's own states are drawn (clicked, confirmed): a
    // highlight of the view's selection would show rows that are not renamed.
    file_table->setSelectionMode(QAbstractItemView::NoSelection);
    // Only the new-name cell is edited, and only on request (F2, a second
    // click): its editor gives the row a manual name.
    file_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    file_table->setAlternatingRowColors(false);
    file_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    file_table->horizontalHeader()->setStretchLastSection(true);
    file_table->horizontalHeader()->setSectionsClickable(true);
    file_table->setSortingEnabled(false);
    file_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    file_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One line per row: long names are shortened in the middle, never wrapped.
    file_table->setWordWrap(false);
    file_table->setTextElideMode(Qt::ElideMiddle);
    file_table->setItemDelegateForColumn(COLUMN_NAME, new NameCellDelegate(false, file_table));
    file_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    file_table->verticalHeader()->setDefaultSectionSize(file_table->fontMetrics().height() + 6);
    connect(file_table, &QTableView::clicked, this,
        [this](const QModelIndex& index) { on_file_cell_clicked(index.row(), index.column()); });
    connect(file_table, &QTableView::doubleClicked, this,
        [this](const QModelIndex& index) { on_file_cell_double_clicked(index.row(), index.column()); });
    connect(
        file_table->horizontalHeader(), &QHeaderView::sectionClicked, this, &MainWindow::on_header_clicked);
    layout->addWidget(file_table);

    row_sorter = new RowSorter(*file_rows, this);
    row_sorter->setObjectName(u"row_sorter"_s);
    connect(row_sorter, &RowSorter::finished, this, &MainWindow::refresh_file_table);
    sort_column = -1;
    sort_ascending = true;
    create_load_progress();
    setup_filter_pass();
    return panel;
}

FileRow MainWindow::entry_row(
    const QString& path, const QString& name, const EntryStatus& status, std::optional<SizeShown> folder_size)
{
    static const QString folder_type = tr("文件夹");
    FileRow row;
    row.set_path(path, name);
    row.is_folder = folder_size.has_value();
    row.has_times = status.ok();
    row.created = status.created;
    row.modified = status.modified;
    if (folder_size) {
        row.size_shown = *folder_size;
        row.type = file_rows->type_number(folder_type);
    } else {
        // Sizes above the limit are left out when a row is added; a refresh shows them.
        if (status.ok() && status.size <= SIZE_LIMIT) {
            row.size_shown = SizeShown::Bytes;
            row.size = status.size;
        }
        row.type = file_rows->type_number(get_file_type_description(name));
    }
    return row;
}

void MainWindow::append_rows(QList<FileRow> rows)
{
    for (const FileRow& row : std::as_const(rows)) {
        if (row.is_folder)
            folder_rows.insert(row.path, int(file_list.size()));
        file_list.append(row.path);
    }
    file_rows->append(std::move(rows));
}

void MainWindow::add_file_to_table(const QString& path)
{
    const QString name = path_file_name(path);
    append_rows({entry_row(path, name, status_of(path, true))});
}

void MainWindow::add_folder_to_table(const QString& path)
{
    const QString name = path_file_name(path);
    append_rows({entry_row(path, name, status_of(path, true), SizeShown::Folder)});
}

void MainWindow::load_folder(const QString& folder, std::optional<bool> include_subfolders)
{
    if (running_batch)
        return;
    // Manual names are kept by path: a reload of the same folder keeps them.
    if (current_folder != folder)
        manual_names.clear();
    current_folder = folder;
    path_label->setText(tr("路径: ") + folder);
    remove_all_rows();

    loading_nested = include_subfolders.value_or(subfolders_setting());
    loaded_files = 0;
    loaded_folders = 0;
    auto walk = std::make_unique<FolderWalk>(folder, loading_nested);
    const qsizetype ask_at = loading_nested ? load_question_at : 0;
    // A walk reads a folder's names whole before its first entry: a large
    // folder is read in the thread from the start, or the window would wait.
    const qsizetype at_once = status_of(folder, true).size > LARGE_LISTING_BYTES ? 0 : load_entries_at_once;
    std::vector<WalkedEntry> first;
    walk->read(first, std::size_t(ask_at > 0 ? std::min(at_once, ask_at) : at_once));
    add_walked_rows(QList<WalkedEntry>(first.begin(), first.end()));
    if (walk->ended())
        finish_load(walk->error(), walk->undecodable(), false);
    else
        continue_load_in_thread(std::move(walk), qsizetype(first.size()));
}

void MainWindow::add_walked_rows(QList<WalkedEntry> entries)
{
    // 忽略隐藏文件: nothing hidden is listed, nor anything inside a hidden folder.
    if (action("ignore_hidden_files")->isChecked() && current_folder)
        entries.removeIf([this](const WalkedEntry& e) { return hidden_below(*current_folder, e.path); });
    QList<FileRow> rows;
    rows.reserve(entries.size());
    for (const WalkedEntry& e : std::as_const(entries)) {
        if (e.is_folder) {
            pending_folder_sizes.append(e.path);
            rows.append(
                entry_row(e.path, e.name, e.status, loading_nested ? SizeShown::Folder : SizeShown::Pending));
            ++loaded_folders;
        } else {
            rows.append(entry_row(e.path, e.name, e.status));
            ++loaded_files;
        }
    }
    append_rows(std::move(rows));
}

void MainWindow::finish_load(int error, int undecodable, bool cancelled)
{
    if (error == EACCES || error == EPERM) {
        if (!loading_nested)
            dialogs.warning(this, tr("权限错误"), tr("无法访问文件夹: ") + *current_folder);
    } else if (error != 0) {
        dialogs.warning(
            this, tr("读取错误"), tr("无法读取文件夹: ") + *current_folder + u"\n"_s + system_error(error));
    }
    warn_undecodable(undecodable);

    const QString counts = tr("%n 个文件, ", nullptr, loaded_files)
        + tr("%n 个文件夹", nullptr, loaded_folders) + (loading_nested ? tr("（含子文件夹）") : QString());
    if (!cancelled)
        show_status(tr("已加载 ") + counts + tr(" - 点击后点击'确认选择'进行多选"));
    // The passes that end the load take each row's kind from the walk that
    // just read it, while the rows are still the walk's.
    update_preview();
    apply_filter();
    // After the filter's count, so that the cancel is what stays in view.
    if (cancelled)
        show_after_filter(tr("已取消加载 - 保留已读取的 ") + counts);
    _start_folder_size_calculation();
    // The walk's lists of the folder's names were freed on the load's thread.
    return_free_memory();
    Q_EMIT load_finished();
}

void MainWindow::warn_undecodable(int count)
{
    if (count > 0)
        dialogs.warning(this, tr("文件名编码错误"),
            tr("已跳过 %n 个名称不是有效 UTF-8 编码的条目: 无法安全地处理它们。", nullptr, count));
}

void MainWindow::select_folder_dialog()
{
    const QString folder = dialogs.existing_directory(this, tr("选择要处理的文件夹"), QString());
    if (!folder.isEmpty())
        load_folder(folder);
}

void MainWindow::open_folder()
{
    const QString folder = dialogs.existing_directory(this, tr("选择文件夹"), QString());
    if (!folder.isEmpty())
        load_folder(folder);
}

void MainWindow::goto_path()
{
    const std::optional<QString> typed = dialogs.text_input(this, tr("转跳到路径"), tr("请输入文件夹路径:"));
    if (!typed || typed->isEmpty())
        return;
    const QFileInfo typed_path(*typed);
    if (typed_path.isDir())
        load_folder(*typed);
    else if (typed_path.exists())
        dialogs.warning(this, tr("错误"), tr("不是文件夹: ") + *typed);
    else
        dialogs.warning(this, tr("错误"), tr("路径不存在: ") + *typed);
}

void MainWindow::refresh_files()
{
    if (file_list.isEmpty()) {
        show_status(tr("没有文件可刷新"));
        return;
    }
    // A sort copies the rows as they are now.
    if (sorting())
        return;
    for (int row = 0; row < file_rows->size(); ++row) {
        FileRow& shown = file_rows->row(row);
        const EntryStatus status = status_of(shown.path, true);
        if (!status.ok())
            continue;
        // A row whose status could not be read at its load gets both times now.
        if (!shown.has_times)
            shown.created = status.created;
        shown.has_times = true;
        shown.modified = status.modified;
        if (!status.is_folder) {
            shown.size_shown = SizeShown::Bytes;
            shown.size = status.size;
        }
    }
    file_rows->all_changed();
    highlight_all_selections();
    update_preview();
    show_status(tr("文件列表已刷新"));
}

void MainWindow::refresh_directory()
{
    if (current_folder && QFileInfo(*current_folder).isDir()) {
        load_folder(*current_folder);
        show_status(tr("目录已刷新"));
    } else {
        show_status(tr("没有可刷新的目录，请先选择文件夹"));
    }
}

void MainWindow::toggle_show_hidden()
{
    if (current_folder)
        load_folder(*current_folder);
}

void MainWindow::on_subfolders_changed()
{
    if (current_folder)
        load_folder(*current_folder);
}

void MainWindow::remove_all_rows()
{
    end_load_thread();
    // Answers still on their way belong to no row any more; what was read of
    // a folder's files is kept only while it is shown.
    ++preview_generation;
    metadata_reader->cancel();
    engine.metadata_cache->clear();
    rows_waiting = 0;
    preview_selected.clear();
    preview_conflicts->forget();
    _stop_folder_size_calculation();
    pending_folder_sizes.clear();
    folder_rows.clear();
    file_list.clear();
    file_rows->clear();
    forget_sort_order();
}

void MainWindow::clear_file_list()
{
    remove_all_rows();
    manual_names.clear();
    show_status(tr("文件列表已清除"));
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (running_batch) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    int undecodable = 0;
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        // The decoded text of a name that is not UTF-8 would name another file.
        const QByteArray raw = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (!QUtf8StringView(raw).isValidUtf8()) {
            ++undecodable;
            continue;
        }
        if (action("ignore_hidden_files")->isChecked() && path_file_name(path).startsWith(u'.'))
            continue;
        const QFileInfo info(path);
        if (info.isDir()) {
            load_folder(path);
            return;
        }
        if (info.isFile())
            files.append(path);
    }
    warn_undecodable(undecodable);
    if (const int added = add_entries(files); added > 0)
        show_status(tr("已添加 %n 个文件", nullptr, int(added)));
}

int MainWindow::add_entries(const QStringList& paths)
{
    QSet<QString> listed(file_list.cbegin(), file_list.cend());
    int added = 0;
    bool folders = false;
    for (const QString& path : paths) {
        if (listed.contains(path))
            continue;
        const QFileInfo info(path);
        if (info.isDir()) {
            pending_folder_sizes.append(path);
            append_rows({entry_row(path, path_file_name(path), status_of(path, true), SizeShown::Pending)});
            folders = true;
        } else if (info.isFile()) {
            add_file_to_table(path);
        } else {
            continue;
        }
        listed.insert(path);
        ++added;
    }
    if (added > 0)
        update_preview();
    if (folders) {
        _stop_folder_size_calculation();
        _start_folder_size_calculation();
    }
    return added;
}

} // namespace quorlin
