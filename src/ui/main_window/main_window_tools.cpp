// The tool and help menu items, the pair import, clearing and the name check.
#include "ui/main_window/main_window.h"

#include "core/base/core_messages.h"
#include "core/names/debug_names.h"
#include "core/names/rename_pairs.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/table_columns.h"

#include <QDialog>
#include <QDir>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorlin {

void MainWindow::setup_tool_commands()
{
    const std::pair<const char*, void (MainWindow::*)()> commands[] = {
        {"show_char_convert", &MainWindow::show_char_convert},
        {"import_rename_pairs", &MainWindow::import_rename_pairs},
        {"clear_import_pairs", &MainWindow::clear_import_pairs},
        {"debug_new_names", &MainWindow::debug_new_names},
        {"show_log", &MainWindow::show_log},
        {"show_help_content", &MainWindow::show_help_content},
        {"show_help_index", &MainWindow::show_help_index},
        {"show_help_search", &MainWindow::show_help_search},
        {"show_daily_tip", &MainWindow::show_daily_tip},
    };
    for (const auto& [name, run] : commands)
        enable_action(name, std::bind_front(run, this));
}

void MainWindow::import_rename_pairs()
{
    const QString path = dialogs.open_file(this, tr("导入重命名配对"), QDir::currentPath(),
        tr("文本文件 (*.txt);;CSV文件 (*.csv);;所有文件 (*.*)"));
    if (path.isEmpty())
        return;
    const PairFileRead read = read_pair_file(path);

    QList<PairTarget> targets;
    for (int row = 0; row < file_rows->size(); ++row)
        targets.append({row, file_rows->text(row, COLUMN_NAME), file_list.value(row)});
    const PairMatches matched
        = match_pairs(targets, read.pairs, current_folder.value_or(QString()), read.may_have_header);
    for (const RowName& match : matched.matches)
        set_manual_name(match.row, match.name);
    update_preview();

    if (read.error) {
        dialogs.warning(this, tr("导入失败"), tr("读取文件时出错:\n") + shown_message(*read.error));
        return;
    }
    QString text = tr("成功导入 %1 个重命名配对\n\n").arg(matched.matches.size());
    if (!matched.unmatched.isEmpty()) {
        // The first few are enough to tell which lines the user has to look at.
        constexpr qsizetype listed = 20;
        text += tr("未匹配: %1\n").arg(matched.unmatched.size());
        for (const RenamePair& pair : matched.unmatched.first(std::min(listed, matched.unmatched.size())))
            text += u"  "_s + pair.old_name + u'\n';
        if (matched.unmatched.size() > listed)
            text += u"  …\n"_s;
        text += u'\n';
    }
    dialogs.information(this, tr("导入完成"),
        text
            + tr("文件格式说明:\n每行一个配对，格式: 原名称<分隔符>新名称\n"
                 "支持的分隔符: Tab, |, ->, 逗号"));
}

void MainWindow::clear_import_pairs()
{
    clear_file_list();
    show_status(tr("已清除所有导入配对"));
}

void MainWindow::debug_new_names()
{
    if (file_rows->size() == 0) {
        dialogs.information(this, tr("提示"), tr("没有文件可调试"));
        return;
    }
    QList<DebugNameRow> rows;
    // The old name as the new-name cell shows it unchanged: a renamed
    // folder's name column has lost its sign, which is no change.
    for (int row = 0; row < file_rows->size(); ++row)
        rows.append({row + 1, file_rows->at(row).signed_name(), file_rows->text(row, COLUMN_NEW_NAME)});

    QDialog dialog(this);
    dialog.setWindowTitle(tr("调试新名称"));
    dialog.resize(600, 400);
    auto* text = new QPlainTextEdit(debug_names_text(rows), &dialog);
    text->setObjectName(u"debug_names_text"_s);
    text->setReadOnly(true);
    (new QVBoxLayout(&dialog))->addWidget(text);
    dialogs.exec(dialog);
}

} // namespace quorlin
