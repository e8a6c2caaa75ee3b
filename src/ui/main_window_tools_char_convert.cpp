// The character-conversion tool: the dialog's two buttons and their rows.
#include "ui/main_window.h"

#include "ui/char_convert_dialog.h"
#include "ui/dialogs.h"
#include "ui/table_columns.h"

#include <QTableWidget>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace quorlin {

void MainWindow::show_char_convert()
{
    CharConvertDialog dialog(this);
    char_convert_dialog = &dialog;
    connect(&dialog, &CharConvertDialog::preview_requested, this, &MainWindow::preview_char_convert);
    connect(&dialog, &CharConvertDialog::apply_requested, this, &MainWindow::apply_char_convert);
    dialogs.exec(dialog);
}

void MainWindow::preview_char_convert()
{
    // Without a selection a sample of the first rows, hidden ones included.
    QList<int> rows = get_selected_rows();
    if (rows.isEmpty()) {
        for (int row = 0; row < std::min(10, file_table->rowCount()); ++row)
            rows.append(row);
    }
    QStringList names;
    for (int row : rows) {
        if (const QTableWidgetItem* name = file_table->item(row, COLUMN_NAME))
            names.append(name->text());
    }
    char_convert_dialog->char_preview_text->setPlainText(
        conversion_preview(names, char_convert_dialog->options()));
}

void MainWindow::apply_char_convert()
{
    const QList<int> rows = get_selected_rows();
    if (rows.isEmpty()) {
        dialogs.information(char_convert_dialog, u"提示"_s, u"请先选择要转换的文件"_s);
        return;
    }
    const CharConvertOptions options = char_convert_dialog->options();
    for (int row : rows) {
        if (const QTableWidgetItem* name = file_table->item(row, COLUMN_NAME))
            file_table->setItem(row, COLUMN_NEW_NAME, new_cell(convert_name(name->text(), options)));
    }
    char_convert_dialog->accept();
    show_status(u"已应用字符转换到 %1 个文件的预览"_s.arg(rows.size()));
}

} // namespace quorlin
