// The builders of modules 1 to 11, one per module.
#include "ui/main_window/main_window.h"

#include "core/engine/regex_problem.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace quorlin {

using namespace rules_ui;

ResetableGroupBox* MainWindow::create_regex_group()
{
    regex_pattern = line_edit("regex_pattern");
    regex_replace = line_edit("regex_replace");
    regex_include_ext = check_box("regex_include_ext", tr("包含扩展名"));
    QGridLayout* layout = grid(1,
        {
            {label(tr("匹配")), 0, 0},
            {regex_pattern, 0, 1},
            {label(replace_text()), 1, 0},
            {regex_replace, 1, 1},
            {regex_include_ext, 2, 0, 2},
        });
    regex_check = module_box(tr("正则(1)"), "regex_check", layout, true, [this] { reset_regex_group(); });
    regex_problem_mark = new QAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), QString(), this);
    regex_problem_mark->setObjectName(u"regex_problem_mark"_s);
    return regex_check;
}

void MainWindow::show_regex_problem()
{
    const RenameRules& rules = engine.rules;
    auto inputs = std::make_tuple(
        rules.regex_enabled, rules.regex_pattern, rules.regex_case_insensitive, rules.regex_replace);
    if (regex_checked == inputs)
        return;
    regex_checked = std::move(inputs);
    const std::optional<RegexProblem> problem = regex_problem(rules);
    QLineEdit* const at_fault = !problem               ? nullptr
        : problem->kind == RegexProblem::Kind::Pattern ? regex_pattern
                                                       : regex_replace;
    const QString reason = problem ? regex_problem_text(*problem) : QString();
    regex_problem_mark->setToolTip(reason);
    for (QLineEdit* edit : {regex_pattern, regex_replace}) {
        const bool marked = edit->actions().contains(regex_problem_mark);
        edit->setToolTip(edit == at_fault ? reason : QString());
        if (edit == at_fault && !marked)
            edit->addAction(regex_problem_mark, QLineEdit::TrailingPosition);
        else if (edit != at_fault && marked)
            edit->removeAction(regex_problem_mark);
    }
}

ResetableGroupBox* MainWindow::create_replace_group()
{
    replace_find = line_edit("replace_find");
    replace_with = line_edit("replace_with");
    replace_case_sensitive = check_box("replace_case_sensitive", case_sensitive_text());
    QGridLayout* layout = grid(1,
        {
            {label(replace_text()), 0, 0},
            {replace_find, 0, 1},
            {label(tr("为")), 1, 0},
            {replace_with, 1, 1},
            {replace_case_sensitive, 2, 0, 2},
        });
    replace_check
        = module_box(tr("替换(3)"), "replace_check", layout, true, [this] { reset_replace_group(); });
    return replace_check;
}

ResetableGroupBox* MainWindow::create_remove_group()
{
    remove_first_n = spin_box("remove_first_n", 0, 999, 0, 45);
    remove_last_n = spin_box("remove_last_n", 0, 999, 0, 45);
    remove_from = spin_box("remove_from", 0, 999, 0, 45);
    remove_to = spin_box("remove_to", 0, 999, 0, 45);
    remove_chars = line_edit("remove_chars", 50);
    remove_words = line_edit("remove_words");
    remove_crop_mode = combo_box("remove_crop_mode", {none_item(), tr("在前"), tr("在后"), tr("特殊")}, 50);
    remove_crop_text = line_edit("remove_crop_text", 60, tr("裁切文本"));
    remove_digits = check_box("remove_digits", tr("数字"));
    remove_chinese = check_box("remove_chinese", tr("汉字"));
    remove_trim = check_box("remove_trim", tr("修饰"));
    remove_trim->setToolTip(tr("移除首尾空格"));
    remove_chars_check = check_box("remove_chars_check", chars_text());
    remove_chars_check->setToolTip(tr("移除特殊字符"));
    remove_ds = check_box("remove_ds", u"D/S"_s);
    remove_ds->setToolTip(tr("移除双空格"));
    remove_accents = check_box("remove_accents", tr("重音符"));
    remove_symbols = check_box("remove_symbols", tr("符号"));
    remove_lead_dots = combo_box("remove_lead_dots", {none_item(), remove_text(), tr("保留")}, 50);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(1);
    layout->addLayout(row(2,
        {label(tr("最初")), remove_first_n, gap(8), label(tr("最后")), remove_last_n, gap(8), label(tr("从")),
            remove_from, gap(8), label(tr("到")), remove_to, STRETCH}));
    layout->addLayout(
        row(2, {label(chars_text()), remove_chars, gap(8), label(tr("单词")), {remove_words, 1}}));
    layout->addLayout(row(2,
        {label(tr("裁切")), remove_crop_mode, remove_crop_text, gap(8), remove_digits, remove_chinese,
            remove_trim, remove_chars_check, STRETCH}));
    layout->addLayout(row(2,
        {remove_ds, remove_accents, remove_symbols, gap(8), label(tr("前导点号")), remove_lead_dots,
            STRETCH}));
    remove_check = module_box(tr("移除(5)"), "remove_check", layout, true, [this] { reset_remove_group(); });
    return remove_check;
}

ResetableGroupBox* MainWindow::create_add_group()
{
    add_prefix = line_edit("add_prefix");
    add_insert = line_edit("add_insert");
    add_insert_pos = spin_box("add_insert_pos", 0, 999, 0, 50);
    add_suffix = line_edit("add_suffix");
    add_word_space = check_box("add_word_space", tr("字空间"));
    QGridLayout* layout = grid(1,
        {
            {label(prefix_text()), 0, 0},
            {add_prefix, 0, 1},
            {label(tr("插入")), 1, 0},
            {add_insert, 1, 1},
            {label(position_text()), 2, 0},
            {add_insert_pos, 2, 1},
            {label(suffix_text()), 3, 0},
            {add_suffix, 3, 1},
            {add_word_space, 4, 0, 2},
        });
    add_check = module_box(tr("添加(7)"), "add_check", layout, true, [this] { reset_add_group(); });
    return add_check;
}

ResetableGroupBox* MainWindow::create_auto_date_group()
{
    auto_date_type
        = combo_box("auto_date_type", {none_item(), prefix_text(), suffix_text(), fixed_text()}, 50);
    auto_date_mode = combo_box("auto_date_mode",
        {tr("创建时间(当前)"), tr("修改时间(当前)"), tr("访问时间(当前)"), tr("当前时间"), tr("拍摄时间")});
    auto_date_format = combo_box("auto_date_format", {u"年月日"_s, u"日月年"_s, u"月日年"_s}, 64);
    auto_date_format->setEditable(true);
    auto_date_sep = line_edit("auto_date_sep", 30);
    auto_date_connect = line_edit("auto_date_connect", 30);
    auto_date_custom = line_edit("auto_date_custom", 0, tr("如: %Y年%m月%d..."));
    auto_date_center = check_box("auto_date_center", tr("中心"));
    auto_date_distance = spin_box("auto_date_distance", 0, 999, 0, 45);
    QGridLayout* layout = grid(1,
        {
            {label(how_text()), 0, 0},
            {auto_date_type, 0, 1},
            {label(type_text()), 0, 2},
            {auto_date_mode, 0, 3},
            {label(tr("格式")), 1, 0},
            {auto_date_format, 1, 1},
            {label(separator_text()), 1, 2},
            {auto_date_sep, 1, 3},
            {label(tr("连接")), 2, 0},
            {auto_date_connect, 2, 1},
            {label(tr("定制")), 2, 2},
            {auto_date_custom, 2, 3},
            {auto_date_center, 3, 0},
            {label(tr("距离")), 3, 1},
            {auto_date_distance, 3, 2, 2},
        });
    auto_date_check
        = module_box(tr("自动日期(8)"), "auto_date_check", layout, true, [this] { reset_auto_date_group(); });
    return auto_date_check;
}

ResetableGroupBox* MainWindow::create_numbering_group()
{
    numbering_mode = combo_box(
        "numbering_mode", {none_item(), prefix_text(), suffix_text(), tr("两者"), tr("插入")}, 50);
    numbering_at = spin_box("numbering_at", 0, 999, 0, 40);
    numbering_start = spin_box("numbering_start", 0, 99999, 1, 50);
    numbering_increment = spin_box("numbering_increment", 1, 999, 1, 40);
    numbering_padding = spin_box("numbering_padding", 0, 10, 0, 50);
    numbering_separator = line_edit("numbering_separator", 40);
    numbering_break = spin_box("numbering_break", 0, 999, 0, 50);
    numbering_folder = check_box("numbering_folder", folder_text());
    numbering_type = combo_box("numbering_type",
        {tr("Base 2 (二进制)"), u"Base 3"_s, u"Base 4"_s, u"Base 5"_s, u"Base 6"_s, u"Base 7"_s,
            tr("Base 8 (八进制)"), u"Base 9"_s, tr("Base 10 (十进制)"), u"Base 11"_s, u"Base 12"_s,
            u"Base 13"_s, u"Base 14"_s, u"Base 15"_s, tr("Base 16 (十六进制)"), tr("A-Z (大写字母)"),
            tr("a-z (小写字母)")});
    numbering_roman = combo_box("numbering_roman", {none_item(), upper_text(), lower_text()});
    QGridLayout* layout = grid(1,
        {
            {label(how_text()), 0, 0},
            {numbering_mode, 0, 1},
            {label(tr("在")), 0, 2},
            {numbering_at, 0, 3},
            {label(tr("开始")), 1, 0},
            {numbering_start, 1, 1},
            {label(tr("递增")), 1, 2},
            {numbering_increment, 1, 3},
            {label(tr("对齐")), 2, 0},
            {numbering_padding, 2, 1},
            {label(separator_text()), 2, 2},
            {numbering_separator, 2, 3},
            {label(tr("打断")), 3, 0},
            {numbering_break, 3, 1},
            {numbering_folder, 3, 2, 2},
            {label(type_text()), 4, 0},
            {numbering_type, 4, 1, 3},
            {label(tr("罗马数")), 5, 0},
            {numbering_roman, 5, 1, 3},
        });
    numbering_check
        = module_box(tr("编号(10)"), "numbering_check", layout, true, [this] { reset_numbering_group(); });
    return numbering_check;
}

ResetableGroupBox* MainWindow::create_name_group()
{
    name_mode
        = combo_box("name_mode", {tr("保持"), remove_text(), fixed_text(), invert_text(), tr("标签模板")});
    name_fixed = line_edit("name_fixed");
    QGridLayout* layout = grid(2,
        {
            {label(tr("名称")), 0, 0},
            {name_mode, 0, 1},
            {label(tr("固定名")), 1, 0},
            {name_fixed, 1, 1},
        });
    name_check = module_box(tr("文件(2)"), "name_check", layout, true, [this] { reset_name_group(); });
    return name_check;
}

ResetableGroupBox* MainWindow::create_case_group()
{
    case_mode = combo_box(
        "case_mode", {upper_text(), lower_text(), tr("首字母大写"), tr("句首大写"), invert_text()});
    case_digits = check_box("case_digits", tr("包含数字"));
    case_symbols = check_box("case_symbols", tr("包含符号"));
    case_exception = line_edit("case_exception", 0, tr("保持原样的词"));
    QGridLayout* layout = grid(2,
        {
            {label(mode_text()), 0, 0},
            {case_mode, 0, 1},
            {case_digits, 1, 0},
            {case_symbols, 1, 1},
            {label(tr("例外")), 2, 0},
            {case_exception, 2, 1},
        });
    case_check = module_box(tr("大小写(4)"), "case_check", layout, true, [this] { reset_case_group(); });
    return case_check;
}

ResetableGroupBox* MainWindow::create_move_copy_group()
{
    move_copy_mode = combo_box(
        "move_copy_mode", {none_item(), tr("复制开始"), tr("复制最后"), tr("移动开始"), tr("移动最后")}, 80);
    move_copy_mode->setToolTip(tr("选择操作类型：复制/移动 从开始/最后位置"));
    move_from = spin_box("move_from", 0, 999, 0, 45);
    move_from->setToolTip(tr("从位置（从0开始）或字符数"));
    move_target = combo_box("move_target", {none_item(), tr("到开头"), tr("到结尾"), tr("到位置")}, 60);
    move_target->setToolTip(tr("选择目标位置"));
    move_count = spin_box("move_count", 0, 999, 0, 45);
    move_count->setToolTip(tr("字符数或目标位置"));
    move_separator = line_edit("move_separator", 40);
    move_separator->setToolTip(tr("在移动/复制的内容与原内容之间添加的分隔符"));
    QHBoxLayout* layout = row(2,
        {move_copy_mode, move_from, move_target, move_count, label(separator_text()), move_separator,
            STRETCH});
    move_check
        = module_box(tr("移动/复制(6)"), "move_check", layout, true, [this] { reset_move_copy_group(); });
    return move_check;
}

ResetableGroupBox* MainWindow::create_folder_name_group()
{
    folder_name_mode = combo_box("folder_name_mode", {none_item(), prefix_text(), suffix_text()});
    folder_name_sep = line_edit("folder_name_sep");
    folder_name_levels = spin_box("folder_name_levels", 1, 10, 1);
    QGridLayout* layout = grid(2,
        {
            {label(position_text()), 0, 0},
            {folder_name_mode, 0, 1},
            {label(tr("分隔符")), 1, 0},
            {folder_name_sep, 1, 1},
            {label(tr("层级数")), 2, 0},
            {folder_name_levels, 2, 1},
        });
    folder_name_check = module_box(
        tr("文件夹名(9)"), "folder_name_check", layout, true, [this] { reset_folder_name_group(); });
    return folder_name_check;
}

ResetableGroupBox* MainWindow::create_extension_group()
{
    ext_mode = combo_box("ext_mode",
        {tr("相同"), lower_text(), upper_text(), tr("标题"), fixed_text(), tr("额外"), remove_text()});
    ext_fixed = line_edit("ext_fixed", 0, tr("用于固定/额外模式"));
    QGridLayout* layout = grid(2,
        {
            {label(mode_text()), 0, 0},
            {ext_mode, 0, 1},
            {label(tr("扩展名")), 1, 0},
            {ext_fixed, 1, 1},
        });
    ext_check = module_box(tr("扩展名(11)"), "ext_check", layout, true, [this] { reset_extension_group(); });
    return ext_check;
}

} // namespace quorlin
