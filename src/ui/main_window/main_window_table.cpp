// The file table, loading folders into it, drops and the table commands.
#include "core/meta/metadata_reader.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/preview_conflicts.h"

#include "core/batch/selection_filter.h"
#include "core/fs/file_status.h"
#include "core/fs/file_types.h"
#include "core/fs/folder_walk.h"
#include "core/fs/paths.h"
#include "core/text/text.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/name_cell_delegate.h"
#include "ui/main_window/table_cell.h"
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
#include <QTableWidget>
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

// A folder's size until it has been measured.
QString size_pending()
{
    static const QString text = MainWindow::tr("计算中...");
    return text;
}
const QString SIZE_DIR = u"<DIR>"_s;

// Turns the table's repainting off for its lifetime.
class PaintPause {
public:
    explicit PaintPause(QWidget* w)
        : w_(w)
    {
        w_->setUpdatesEnabled(false);
    }
    ~PaintPause() { w_->setUpdatesEnabled(true); }
    PaintPause(const PaintPause&) = delete;
    PaintPause& operator=(const PaintPause&) = delete;

private:
    QWidget* w_;
};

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

QTableWidgetItem* MainWindow::new_cell(const QString& text)
{
    return new TableCell(text);
}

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

    file_table = new QTableWidget(0, COLUMN_COUNT, panel);
    file_table->setObjectName(u"file_table"_s);
    QStringList headers;
    for (const QString& h : column_headers())
        headers << h;
    file_table->setHorizontalHeaderLabels(headers);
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
    connect(file_table, &QTableWidget::cellClicked, this, &MainWindow::on_file_cell_clicked);
    connect(file_table, &QTableWidget::cellDoubleClicked, this, &MainWindow::on_file_cell_double_clicked);
    connect(
        file_table->horizontalHeader(), &QHeaderView::sectionClicked, this, &MainWindow::on_header_clicked);
    layout->addWidget(file_table);

    temp_clicked_rows.clear();
    multi_selected_rows.clear();
    sort_column = -1;
    sort_ascending = true;
    create_load_progress();
    return panel;
}

void MainWindow::append_row(const QString& path, const QString& name, const QString& shown,
    const EntryStatus& status, const QString& size, const QString& type)
{
    static TimeFormatter times;
    const int row = int(file_list.size());
    file_list.append(path);
    if (file_table->rowCount() <= row)
        file_table->setRowCount(row + 1);
    file_table->setItem(row, COLUMN_NAME, new TableCell(shown, path));
    file_table->setItem(row, COLUMN_NEW_NAME, new TableCell(shown));
    file_table->setItem(row, COLUMN_SIZE, new TableCell(size));
    file_table->setItem(row, COLUMN_TYPE, new TableCell(type));
    file_table->setItem(
        row, COLUMN_CREATED, new TableCell(status.ok() ? times.format(status.created) : QString()));
    file_table->setItem(
        row, COLUMN_MODIFIED, new TableCell(status.ok() ? times.format(status.modified) : QString()));
    file_table->setItem(row, COLUMN_LENGTH, new TableCell(QString::number(code_point_length(name))));
    file_table->setItem(row, COLUMN_STATUS, new TableCell(QString()));
}

void MainWindow::add_file_row(const QString& path, const QString& name, const EntryStatus& status)
{
    // Sizes above the limit are left out when a row is added; a refresh shows them.
    QString size;
    if (status.ok() && status.size <= SIZE_LIMIT)
        size = format_size(status.size);
    append_row(path, name, name, status, size, get_file_type_description(name));
}

void MainWindow::add_folder_row(
    const QString& path, const QString& name, const EntryStatus& status, const QString& size_text)
{
    static const QString folder_type = tr("文件夹");
    folder_rows.insert(path, int(file_list.size()));
    append_row(path, name, folder_sign() + name, status, size_text, folder_type);
}

void MainWindow::add_file_to_table(const QString& path)
{
    add_file_row(path, path_file_name(path), status_of(path, true));
}

void MainWindow::add_folder_to_table(const QString& path)
{
    add_folder_row(path, path_file_name(path), status_of(path, true), SIZE_DIR);
}

void MainWindow::load_folder(const QString& folder, std::optional<bool> include_subfolders)
{
    if (running_batch)
        return;
    end_load_thread();
    // Manual names are kept by path: a reload of the same folder keeps them.
    if (current_folder != folder)
        manual_names.clear();
    current_folder = folder;
    path_label->setText(tr("路径: ") + folder);
    // What was read of the last folder's files is kept while it is shown.
    metadata_reader->cancel();
    engine.metadata_cache->clear();
    file_list.clear();
    loaded_kinds.clear();
    multi_selected_rows.clear();
    temp_clicked_rows.clear();
    _stop_folder_size_calculation();
    pending_folder_sizes.clear();
    folder_rows.clear();
    file_table->setSortingEnabled(false);
    file_table->setRowCount(0);
    forget_sort_order();

    loading_nested = include_subfolders.value_or(subfolders_setting());
    loaded_files = 0;
    loaded_folders = 0;
    auto walk = std::make_unique<FolderWalk>(folder, loading_nested);
    const qsizetype ask_at = loading_nested ? load_question_at : 0;
    std::vector<WalkedEntry> first;
    walk->read(
        first, std::size_t(ask_at > 0 ? std::min(load_entries_at_once, ask_at) : load_entries_at_once));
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
    PaintPause pause(file_table);
    file_table->setRowCount(file_table->rowCount() + int(entries.size()));
    // The rows exist; the view reads their cells once repainting is on again,
    // so a change signal per cell would only cost time.
    const QSignalBlocker quiet(file_table->model());
    for (const WalkedEntry& e : entries) {
        if (e.is_folder) {
            pending_folder_sizes.append(e.path);
            add_folder_row(e.path, e.name, e.status, loading_nested ? SIZE_DIR : size_pending());
            ++loaded_folders;
        } else {
            add_file_row(e.path, e.name, e.status);
            ++loaded_files;
        }
        loaded_kinds.append(e.is_folder ? PathKind::Folder : PathKind::File);
    }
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
    PathKinds kinds(
        loaded_kinds.size() == file_table->rowCount() ? std::move(loaded_kinds) : QList<PathKind>());
    loaded_kinds.clear();
    update_preview_with(kinds);
    apply_filter_with(kinds);
    // After the filter's count, so that the cancel is what stays in view.
    if (cancelled)
        show_status(tr("已取消加载 - 保留已读取的 ") + counts);
    _start_folder_size_calculation();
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
    if (QFileInfo(*typed).isDir())
        load_folder(*typed);
    else
        dialogs.warning(this, tr("错误"), tr("路径不存在: ") + *typed);
}

void MainWindow::refresh_files()
{
    if (file_list.isEmpty()) {
        show_status(tr("没有文件可刷新"));
        return;
    }
    for (int row = 0; row < file_table->rowCount(); ++row) {
        const QTableWidgetItem* name = file_table->item(row, COLUMN_NAME);
        if (!name)
            continue;
        const EntryStatus status = status_of(name->data(Qt::UserRole).toString(), true);
        if (!status.ok())
            continue;
        if (QTableWidgetItem* modified = file_table->item(row, COLUMN_MODIFIED))
            modified->setText(format_local_time(status.modified));
        if (!status.is_folder) {
            if (QTableWidgetItem* size = file_table->item(row, COLUMN_SIZE))
                size->setText(format_size(status.size));
        }
    }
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

void MainWindow::clear_file_list()
{
    end_load_thread();
    file_list.clear();
    manual_names.clear();
    file_table->setRowCount(0);
    folder_rows.clear();
    forget_sort_order();
    preview_conflicts->forget();
    multi_selected_rows.clear();
    temp_clicked_rows.clear();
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
            add_folder_row(path, path_file_name(path), status_of(path, true), size_pending());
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
