// The two-stage selection (click, then confirm) and its commands.
#include "ui/main_window/main_window.h"

#include "core/base/platform.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/table_cell.h"
#include "ui/main_window/table_columns.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

const QColor CONFIRMED_AFTER_CLICK(200, 230, 200);
const QColor CLICKED(200, 220, 255);
const QColor CONFIRMED(180, 220, 180);
const QColor PLAIN(255, 255, 255);

const char* const ALL_CLEARED = QT_TRANSLATE_NOOP("quorlin::MainWindow", "已取消所有选择");

} // namespace

QList<int> MainWindow::get_selected_rows() const
{
    QList<int> rows(multi_selected_rows.begin(), multi_selected_rows.end());
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool MainWindow::set_row_background(int row, const QColor& color)
{
    // Only cells whose colour changes are written, without a change notice
    // per cell: the caller repaints the table once.
    const QRgb rgb = color.rgb();
    bool changed = false;
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        QTableWidgetItem* cell = file_table->item(row, column);
        if (!cell)
            continue;
        if (TableCell* compact = TableCell::of(cell)) {
            changed |= compact->set_background_quietly(rgb);
        } else if (cell->background().color() != color) {
            cell->setBackground(color);
            changed = true;
        }
    }
    return changed;
}

void MainWindow::highlight_temp_clicked()
{
    bool changed = false;
    for (int row = 0; row < file_table->rowCount(); ++row) {
        changed |= set_row_background(row,
            multi_selected_rows.contains(row)     ? CONFIRMED_AFTER_CLICK
                : temp_clicked_rows.contains(row) ? CLICKED
                                                  : PLAIN);
    }
    if (changed)
        file_table->viewport()->update();
}

void MainWindow::highlight_all_selections()
{
    bool changed = false;
    for (int row = 0; row < file_table->rowCount(); ++row)
        changed |= set_row_background(row, multi_selected_rows.contains(row) ? CONFIRMED : PLAIN);
    if (changed)
        file_table->viewport()->update();
}

void MainWindow::on_file_cell_clicked(int row, int column)
{
    if (click_edits_new_name(row, column))
        return;
    if (!temp_clicked_rows.remove(row))
        temp_clicked_rows.insert(row);
    highlight_temp_clicked();
    const QTableWidgetItem* name = file_table->item(row, COLUMN_NAME);
    if (!name || name->data(Qt::UserRole).toString().isEmpty())
        return;
    if (!temp_clicked_rows.isEmpty())
        show_status(tr("已点击 %1 个文件，点击'确认选择'确认 | 已确认选择: %2 个")
                        .arg(temp_clicked_rows.size())
                        .arg(multi_selected_rows.size()));
    else
        show_status(tr("已确认选择: %1 个文件").arg(multi_selected_rows.size()));
}

void MainWindow::confirm_selection()
{
    if (temp_clicked_rows.isEmpty()) {
        show_status(tr("请先点击要选择的文件"));
        return;
    }
    const qsizetype added = temp_clicked_rows.size();
    multi_selected_rows.unite(temp_clicked_rows);
    temp_clicked_rows.clear();
    file_table->clearSelection();
    highlight_all_selections();
    file_table->viewport()->repaint();
    update_preview();
    show_status(
        tr("已确认选择 %n 个文件，共选中 %1 个", nullptr, int(added)).arg(multi_selected_rows.size()));
}

void MainWindow::clear_selection()
{
    multi_selected_rows.clear();
    temp_clicked_rows.clear();
    highlight_all_selections();
    update_preview();
    show_status(tr(ALL_CLEARED));
}

void MainWindow::deselect_all_files()
{
    multi_selected_rows.clear();
    temp_clicked_rows.clear();
    file_table->clearSelection();
    highlight_all_selections();
    update_preview();
    show_status(tr(ALL_CLEARED));
}

void MainWindow::select_all_files()
{
    multi_selected_rows.clear();
    multi_selected_rows.reserve(file_table->rowCount());
    for (int row = 0; row < file_table->rowCount(); ++row)
        multi_selected_rows.insert(row);
    temp_clicked_rows.clear();
    highlight_all_selections();
    update_preview();
    show_status(tr("已全选 %n 个文件", nullptr, int(multi_selected_rows.size())));
}

void MainWindow::invert_selection()
{
    QSet<int> inverted;
    for (int row = 0; row < file_table->rowCount(); ++row) {
        if (!multi_selected_rows.contains(row))
            inverted.insert(row);
    }
    multi_selected_rows = inverted;
    temp_clicked_rows.clear();
    highlight_all_selections();
    update_preview();
    show_status(tr("已反向选择，当前选中 %n 个文件", nullptr, int(multi_selected_rows.size())));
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
    temp_clicked_rows.clear();
    for (int row = 0; row < file_table->rowCount(); ++row) {
        const QTableWidgetItem* name = file_table->item(row, COLUMN_NAME);
        if (name && names.contains(name->text()))
            temp_clicked_rows.insert(row);
    }
    highlight_temp_clicked();
    show_status(tr("从剪贴板选择了 %n 个文件", nullptr, int(temp_clicked_rows.size())));
}

void MainWindow::on_file_cell_double_clicked(int row, int)
{
    new_name_edit_timer->stop();
    clicked_new_name_row = -1;
    const QTableWidgetItem* name = file_table->item(row, COLUMN_NAME);
    if (!name)
        return;
    const QString path = name->data(Qt::UserRole).toString();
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
