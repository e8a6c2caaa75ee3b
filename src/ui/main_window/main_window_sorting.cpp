// Sorting the rows: header clicks, the sort menu, the shuffle, and the new order they share.
#include "ui/main_window/main_window.h"

#include "core/fs/file_sort.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/release_in_background.h"
#include "ui/main_window/row_sorter.h"
#include "ui/main_window/table_columns.h"

#include <QCoreApplication>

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
    reorder_rows({sort->key, sort_ascending},
        tr("已按%1 %2排序")
            .arg(QCoreApplication::translate("Sorting", sort->label),
                sort_ascending ? tr("升序 ↑") : tr("降序 ↓")));
}

void MainWindow::sort_files(const QString& key)
{
    if (file_list.isEmpty() || busy())
        return;
    static const QHash<QString, SortKey> keys = {{u"name"_s, SortKey::Name}, {u"size"_s, SortKey::Size},
        {u"date"_s, SortKey::Modified}, {u"type"_s, SortKey::Type}};
    reorder_rows({keys.value(key, SortKey::Name), true}, tr("已按%1排序").arg(key));
}

void MainWindow::random_sort()
{
    if (file_list.isEmpty() || busy())
        return;
    reorder_rows({}, tr("已随机排序"));
}

void MainWindow::reorder_rows(RowOrdering ordering, const QString& done_text)
{
    show_status(tr("正在排序..."));
    row_sorter->start(file_list, folder_rows, ordering, done_text, sort_in_thread_from);
}

bool MainWindow::sorting()
{
    if (!row_sorter->running())
        return false;
    show_status(tr("正在排序，请等排序结束"));
    return true;
}

void MainWindow::refresh_file_table()
{
    SortedRows sorted = row_sorter->take_sorted();
    // Rows added, removed or renamed while they were sorted are another list.
    if (sorted.from != file_list) {
        release_in_background(std::move(sorted), GiveBack::Yes);
        return;
    }
    if (!sorted.error.isEmpty()) {
        show_status(tr("排序失败: ") + sorted.error);
        return;
    }
    // The rows move as their listing made them, with the folder sizes
    // measured so far. Nothing stays selected.
    release_in_background(std::exchange(file_list, std::move(sorted.paths)), GiveBack::Yes);
    folder_rows = std::move(sorted.folder_rows);
    file_rows->replace_all(std::move(sorted.rows));
    highlight_all_selections();
    update_preview();
    // The rows the filter hides stay hidden in their new places.
    apply_filter();
    show_status(sorted.done_text);
    release_in_background(std::move(sorted.from), GiveBack::Yes);
}

} // namespace quorlin
