// The two-stage selection (click, then confirm) and its commands.
#include "ui/main_window/main_window.h"

#include "core/base/platform.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/table_columns.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTableView>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace quorlin {

QList<int> MainWindow::get_selected_rows() const
{
    return file_rows->selection().confirmed.rows();
}

void MainWindow::shade_rows(bool show_clicked)
{
    file_rows->show_selection(show_clicked);
}

void MainWindow::highlight_temp_clicked()
{
    shade_rows(true);
}

void MainWindow::highlight_all_selections()
{
    shade_rows(false);
}

void MainWindow::on_file_cell_clicked(int row, int column)
{
    if (click_edits_new_name(row, column))
        return;
    RowSelection& selection = file_rows->selection();
    selection.clicked.flip(row);
    highlight_temp_clicked();
    if (row < 0 || row >= file_rows->size() || file_rows->path(row).isEmpty())
        return;
    if (!selection.clicked.isEmpty())
        show_status(tr("已点击 %1 个文件，点击'确认选择'确认 | 已确认选择: %2 个")
                        .arg(selection.clicked.count())
                        .arg(selection.confirmed.count()));
    else
        show_status(tr("已确认选择: %1 个文件").arg(selection.confirmed.count()));
}

void MainWindow::confirm_selection()
{
    RowSelection& selection = file_rows->selection();
    if (selection.clicked.isEmpty()) {
        show_status(tr("请先点击要选择的文件"));
        return;
    }
    const int added = selection.clicked.count();
    selection.confirmed.unite(selection.clicked);
    selection.clicked.fill(false);
    file_table->clearSelection();
    highlight_all_selections();
    file_table->viewport()->repaint();
    update_preview();
    show_status(tr("已确认选择 %n 个文件，共选中 %1 个", nullptr, added).arg(selection.confirmed.count()));
}

void MainWindow::clear_selection()
{
    file_rows->selection().confirmed.fill(false);
    file_rows->selection().clicked.fill(false);
    highlight_all_selections();
    update_preview();
    show_status(tr("已取消所有选择"));
}

void MainWindow::deselect_all_files()
{
    file_table->clearSelection();
    clear_selection();
}

void MainWindow::select_all_files()
{
    RowSelection& selection = file_rows->selection();
    selection.confirmed.fill(true);
    selection.clicked.fill(false);
    highlight_all_selections();
    update_preview();
    show_status(tr("已全选 %n 个文件", nullptr, selection.confirmed.count()));
}

void MainWindow::invert_selection()
{
    RowSelection& selection = file_rows->selection();
    selection.confirmed.invert();
    selection.clicked.fill(false);
    highlight_all_selections();
    update_preview();
    show_status(tr("已反向选择，当前选中 %n 个文件", nullptr, selection.confirmed.count()));
}

void MainWindow::select_from_clipboard()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        dialogs.information(this, tr("提示"), tr("剪贴板为空"));
        return;
    }
    QSet<QString> names;
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            names.insert(trimmed);
    }
    // The named rows become clicked rows, which a confirm then selects: the
    // table shows no selection of its own that would differ from the rows
    // that are renamed.
    RowBits& clicked = file_rows->selection().clicked;
    clicked.fill(false);
    for (int row = 0; row < file_rows->size(); ++row) {
        if (names.contains(file_rows->text(row, COLUMN_NAME)))
            clicked.set(row, true);
    }
    highlight_temp_clicked();
    show_status(tr("从剪贴板选择了 %n 个文件", nullptr, clicked.count()));
}

void MainWindow::on_file_cell_double_clicked(int row, int)
{
    new_name_edit_timer->stop();
    clicked_new_name_row = -1;
    if (row < 0 || row >= file_rows->size())
        return;
    const QString path = file_rows->path(row);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (!platform::show_in_file_manager(path))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void MainWindow::toggle_row_selection()
{
    file_table->setSelectionBehavior(
        row_select_action->isChecked() ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

} // namespace quorlin
