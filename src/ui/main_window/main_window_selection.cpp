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

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

const char* const ALL_CLEARED = QT_TRANSLATE_NOOP("quorlin::MainWindow", "已取消所有选择");

} // namespace

QList<int> MainWindow::get_selected_rows() const
{
    // In row order without sorting the set: one mark per row, then one walk.
    int highest = -1;
    for (const int row : multi_selected_rows)
        highest = std::max(highest, row);
    std::vector<bool> selected(std::size_t(highest + 1));
    for (const int row : multi_selected_rows) {
        if (row >= 0)
            selected[std::size_t(row)] = true;
    }
    QList<int> rows;
    rows.reserve(multi_selected_rows.size());
    for (int row = 0; row <= highest; ++row) {
        if (selected[std::size_t(row)])
            rows.append(row);
    }
    return rows;
}

void MainWindow::shade_rows(bool show_clicked)
{
    const int rows = int(file_rows->size());
    for (int row = 0; row < rows; ++row) {
        FileRow& shown = file_rows->row(row);
        shown.shade = RowShade::Plain;
        shown.new_name_shaded = true;
    }
    if (show_clicked) {
        for (const int row : std::as_const(temp_clicked_rows)) {
            if (row >= 0 && row < rows)
                file_rows->row(row).shade = RowShade::Clicked;
        }
    }
    for (const int row : std::as_const(multi_selected_rows)) {
        if (row >= 0 && row < rows)
            file_rows->row(row).shade = show_clicked ? RowShade::ConfirmedAfterClick : RowShade::Confirmed;
    }
    file_rows->all_changed();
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
    if (!temp_clicked_rows.remove(row))
        temp_clicked_rows.insert(row);
    highlight_temp_clicked();
    if (row < 0 || row >= file_rows->size() || file_rows->path(row).isEmpty())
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
    multi_selected_rows.reserve(file_rows->size());
    for (int row = 0; row < file_rows->size(); ++row)
        multi_selected_rows.insert(row);
    temp_clicked_rows.clear();
    highlight_all_selections();
    update_preview();
    show_status(tr("已全选 %n 个文件", nullptr, int(multi_selected_rows.size())));
}

void MainWindow::invert_selection()
{
    QSet<int> inverted;
    for (int row = 0; row < file_rows->size(); ++row) {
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
    for (int row = 0; row < file_rows->size(); ++row) {
        if (names.contains(file_rows->text(row, COLUMN_NAME)))
            temp_clicked_rows.insert(row);
    }
    highlight_temp_clicked();
    show_status(tr("从剪贴板选择了 %n 个文件", nullptr, int(temp_clicked_rows.size())));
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
