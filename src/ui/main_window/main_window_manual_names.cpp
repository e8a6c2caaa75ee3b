// Names given by hand in the new-name column.
#include "ui/main_window/main_window.h"

#include "core/base/core_messages.h"
#include "core/batch/rename_executor.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/new_name_editor.h"
#include "ui/main_window/table_columns.h"

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// The sign the table shows before a folder's name is no part of the name.
QString without_folder_sign(const QString& name, bool is_folder)
{
    return is_folder && name.startsWith(folder_sign()) ? name.mid(folder_sign().size()) : name;
}

} // namespace

void MainWindow::setup_manual_names()
{
    new_name_edit_timer = new QTimer(this);
    new_name_edit_timer->setSingleShot(true);
    new_name_edit_timer->setInterval(QApplication::doubleClickInterval());
    connect(new_name_edit_timer, &QTimer::timeout, this, [this] { edit_new_name(new_name_edit_row); });

    NewNameEditor::Calls calls;
    calls.initial_name = [this](int row) {
        const QString path = file_list.value(row);
        if (const auto manual = manual_names.constFind(path); manual != manual_names.cend())
            return *manual;
        return without_folder_sign(file_rows->text(row, COLUMN_NEW_NAME), file_rows->at(row).is_folder);
    };
    calls.problem = [](const QString& name) -> std::optional<QString> {
        if (const std::optional<QString> why = given_name_problem(name))
            return shown_message(*why);
        return std::nullopt;
    };
    // After the editor has closed: the column is rebuilt under it otherwise.
    calls.accepted = [this](int row, const QString& name) {
        QTimer::singleShot(0, this, [this, row, name] {
            set_manual_name(row, name);
            update_preview();
        });
    };
    calls.refused = [this](const QString& reason) { show_status(tr("名称无效: ") + reason); };
    file_table->setItemDelegateForColumn(COLUMN_NEW_NAME, new NewNameEditor(std::move(calls), file_table));

    auto* edit = new QAction(tr("编辑新名称"), file_table);
    edit->setObjectName(u"edit_new_name"_s);
    edit->setShortcut(QKeySequence(Qt::Key_F2));
    edit->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(edit, &QAction::triggered, this, [this] { edit_new_name(file_table->currentIndex().row()); });
    file_table->addAction(edit);
    enable_action("clear_manual_names", [this] { clear_manual_names(); });
}

void MainWindow::edit_new_name(int row)
{
    if (row < 0 || row >= file_list.size())
        return;
    const QModelIndex cell = file_rows->index(row, COLUMN_NEW_NAME);
    file_table->setCurrentIndex(cell);
    file_table->edit(cell);
}

bool MainWindow::click_edits_new_name(int row, int column)
{
    if (column != COLUMN_NEW_NAME) {
        clicked_new_name_row = -1;
        return false;
    }
    if (clicked_new_name_row != row) {
        clicked_new_name_row = row;
        return false;
    }
    clicked_new_name_row = -1;
    new_name_edit_row = row;
    new_name_edit_timer->start();
    return true;
}

void MainWindow::set_manual_name(int row, const QString& name)
{
    const QString path = file_list.value(row);
    if (path.isEmpty())
        return;
    // A name copied from the table keeps the folder sign.
    manual_names.insert(path, without_folder_sign(name, file_rows->at(row).is_folder));
}

void MainWindow::clear_manual_names()
{
    const qsizetype count = manual_names.size();
    manual_names.clear();
    update_preview();
    show_status(tr("已清除 %1 个手动名称").arg(count));
}

void MainWindow::ask_to_keep_manual_names()
{
    if (manual_names.isEmpty())
        return;
    if (!keep_manual_names)
        keep_manual_names = dialogs.choice(
            this, tr("手动名称"), tr("规则已更改，保留手动名称吗？"), tr("保留"), tr("清除"));
    if (!*keep_manual_names)
        manual_names.clear();
}

} // namespace quorlin
