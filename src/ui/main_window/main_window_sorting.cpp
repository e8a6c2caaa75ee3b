// Sorting the rows: header clicks, the sort menu, the shuffle, and the rebuild they share.
#include "ui/main_window/main_window.h"

#include "core/fs/file_sort.h"
#include "core/fs/file_status.h"
#include "core/fs/paths.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/table_columns.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <tuple>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

struct HeaderSort {
    int column;
    SortKey key;
    const char* label;
};

const HeaderSort HEADER_SORTS[] = {
    {COLUMN_NAME, SortKey::Name, QT_TRANSLATE_NOOP("Sorting", "文件名")},
    {COLUMN_SIZE, SortKey::Size, QT_TRANSLATE_NOOP("Sorting", "大小")},
    {COLUMN_TYPE, SortKey::Type, QT_TRANSLATE_NOOP("Sorting", "类型")},
    {COLUMN_CREATED, SortKey::Created, QT_TRANSLATE_NOOP("Sorting", "创建日期")},
    {COLUMN_MODIFIED, SortKey::Modified, QT_TRANSLATE_NOOP("Sorting", "修改日期")},
    {COLUMN_LENGTH, SortKey::Length, QT_TRANSLATE_NOOP("Sorting", "长度")},
};

const HeaderSort* header_sort(int column)
{
    for (const HeaderSort& s : HEADER_SORTS) {
        if (s.column == column)
            return &s;
    }
    return nullptr;
}

} // namespace

void MainWindow::on_header_clicked(int column)
{
    if (!header_sort(column) || busy())
        return;
    if (column == sort_column) {
        sort_ascending = !sort_ascending;
    } else {
        sort_column = column;
        sort_ascending = true;
    }
    sort_files_by_column(column);
    show_sort_indicator();
}

void MainWindow::show_sort_indicator()
{
    file_rows->set_sort_indicator(sort_column, sort_ascending);
}

void MainWindow::forget_sort_order()
{
    sort_column = -1;
    sort_ascending = true;
    show_sort_indicator();
}

void MainWindow::sort_files_by_column(int column)
{
    const HeaderSort* sort = header_sort(column);
    if (!sort || file_list.isEmpty())
        return;
    show_status(tr("正在排序..."));
    SortOutcome sorted = sort_paths(file_list, sort->key, sort_ascending);
    if (!sorted.ok()) {
        show_status(tr("排序失败: ") + sorted.error);
        return;
    }
    file_list = std::move(sorted.paths);
    refresh_file_table();
    show_status(tr("已按%1 %2排序")
                    .arg(QCoreApplication::translate("Sorting", sort->label),
                        sort_ascending ? tr("升序 ↑") : tr("降序 ↓")));
}

void MainWindow::sort_files(const QString& key)
{
    if (file_list.isEmpty() || busy())
        return;
    static const QHash<QString, SortKey> keys = {{u"name"_s, SortKey::Name}, {u"size"_s, SortKey::Size},
        {u"date"_s, SortKey::Modified}, {u"type"_s, SortKey::Type}};
    SortOutcome sorted = sort_paths(file_list, keys.value(key, SortKey::Name), true);
    if (!sorted.ok()) {
        show_status(tr("排序失败: ") + sorted.error);
        return;
    }
    file_list = std::move(sorted.paths);
    refresh_file_table();
    show_status(tr("已按%1排序").arg(key));
}

void MainWindow::random_sort()
{
    if (file_list.isEmpty() || busy())
        return;
    file_list = shuffled_paths(file_list);
    refresh_file_table();
    show_status(tr("已随机排序"));
}

void MainWindow::refresh_file_table()
{
    // The rows are made anew in the new order; the folder sizes measured
    // so far go with their paths.
    const QStringList order = file_list;
    QHash<QString, std::pair<SizeShown, qint64>> folder_sizes;
    for (auto it = folder_rows.cbegin(); it != folder_rows.cend(); ++it) {
        if (it.value() < file_rows->size()) {
            const FileRow& row = file_rows->at(it.value());
            folder_sizes.insert(it.key(), {row.size_shown, row.size});
        }
    }
    QList<FileRow> rows;
    rows.reserve(order.size());
    for (const QString& path : order) {
        const QString name = path_file_name(path);
        if (!QFileInfo(path).isDir()) {
            rows.append(entry_row(path, name, status_of(path, true)));
            continue;
        }
        FileRow row = entry_row(path, name, status_of(path, true), SizeShown::Folder);
        if (const auto size = folder_sizes.constFind(path); size != folder_sizes.cend())
            std::tie(row.size_shown, row.size) = *size;
        rows.append(std::move(row));
    }
    file_list.clear();
    folder_rows.clear();
    file_rows->clear();
    append_rows(std::move(rows));
    multi_selected_rows.clear();
    temp_clicked_rows.clear();
    highlight_all_selections();
    update_preview();
    // The rows the filter hides stay hidden in their new places.
    apply_filter();
}

} // namespace quorlin
