// The builders of modules 1 to 11, one per module.
#include "ui/main_window/main_window.h"

#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace quorlin {

using namespace rules_ui;

ResetableGroupBox* MainWindow::create_regex_group()
{
    regex_pattern = line_edit("regex_pattern");
    regex_replace = line_edit("regex_replace");
    regex_include_ext = check_box("regex_include_ext", u"包含扩展名"_s);
    QGridLayout* layout = grid(1,
        {
            {label(u"匹配"_s), 0, 0},
            {regex_pattern, 0, 1},
            {label(REPLACE_TEXT), 1, 0},
            {regex_replace, 1, 1},
            {regex_include_ext, 2, 0, 2},
        });
    regex_check = module_box(u"正则(1)"_s, "regex_check", layout, true, [this] { reset_regex_group(); });
    return regex_check;
}

ResetableGroupBox* MainWindow::create_replace_group()
{
    replace_find = line_edit("replace_find");
    replace_with = line_edit("replace_with");
    replace_case_sensitive = check_box("replace_case_sensitive", CASE_SENSITIVE_TEXT);
    QGridLayout* layout = grid(1,
        {
            {label(REPLACE_TEXT), 0, 0},
            {replace_find, 0, 1},
            {label(u"为"_s), 1, 0},
            {replace_with, 1, 1},
            {replace_case_sensitive, 2, 0, 2},
        });
    replace_check
        = module_box(u"替换(3)"_s, "replace_check", layout, true, [this] { reset_replace_group(); });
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
    remove_crop_mode = combo_box("remove_crop_mode", {NONE_ITEM, u"在前"_s, u"在后"_s, u"特殊"_s}, 50);
    remove_crop_text = line_edit("remove_crop_text", 60, u"裁切文本"_s);
    remove_digits = check_box("remove_digits", u"数字"_s);
    remove_chinese = check_box("remove_chinese", u"汉字"_s);
    remove_trim = check_box("remove_trim", u"修饰"_s);
    remove_trim->setToolTip(u"移除首尾空格"_s);
    remove_chars_check = check_box("remove_chars_check", CHARS_TEXT);
    remove_chars_check->setToolTip(u"移除特殊字符"_s);
    remove_ds = check_box("remove_ds", u"D/S"_s);
    remove_ds->setToolTip(u"移除双空格"_s);
    remove_accents = check_box("remove_accents", u"重音符"_s);
    remove_symbols = check_box("remove_symbols", u"符号"_s);
    remove_lead_dots = combo_box("remove_lead_dots", {NONE_ITEM, REMOVE_TEXT, u"保留"_s}, 50);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(1);
    layout->addLayout(row(2,
        {label(u"最初"_s), remove_first_n, gap(8), label(u"最后"_s), remove_last_n, gap(8), label(u"从"_s),
            remove_from, gap(8), label(u"到"_s), remove_to, STRETCH}));
    layout->addLayout(row(2, {label(CHARS_TEXT), remove_chars, gap(8), label(u"单词"_s), {remove_words, 1}}));
    layout->addLayout(row(2,
        {label(u"裁切"_s), remove_crop_mode, remove_crop_text, gap(8), remove_digits, remove_chinese,
            remove_trim, remove_chars_check, STRETCH}));
    layout->addLayout(row(2,
        {remove_ds, remove_accents, remove_symbols, gap(8), label(u"前导点号"_s), remove_lead_dots,
            STRETCH}));
    remove_check = module_box(u"移除(5)"_s, "remove_check", layout, true, [this] { reset_remove_group(); });
    return remove_check;
}

ResetableGroupBox* MainWindow::create_add_group()
{
    add_prefix = line_edit("add_prefix");
    add_insert = line_edit("add_insert");
    add_insert_pos = spin_box("add_insert_pos", 0, 999, 0, 50);
    add_suffix = line_edit("add_suffix");
    add_word_space = check_box("add_word_space", u"字空间"_s);
    QGridLayout* layout = grid(1,
        {
            {label(PREFIX_TEXT), 0, 0},
            {add_prefix, 0, 1},
            {label(u"插入"_s), 1, 0},
            {add_insert, 1, 1},
            {label(POSITION_TEXT), 2, 0},
            {add_insert_pos, 2, 1},
            {label(SUFFIX_TEXT), 3, 0},
            {add_suffix, 3, 1},
            {add_word_space, 4, 0, 2},
        });
    add_check = module_box(u"添加(7)"_s, "add_check", layout, true, [this] { reset_add_group(); });
    return add_check;
}

ResetableGroupBox* MainWindow::create_auto_date_group()
{
    auto_date_type = combo_box("auto_date_type", {NONE_ITEM, PREFIX_TEXT, SUFFIX_TEXT, FIXED_TEXT}, 50);
    auto_date_mode = combo_box("auto_date_mode",
        {u"创建时间(当前)"_s, u"修改时间(当前)"_s, u"访问时间(当前)"_s, u"当前时间"_s, u"拍摄时间"_s});
    auto_date_format = combo_box("auto_date_format", {u"年月日"_s, u"日月年"_s, u"月日年"_s}, 60);
    auto_date_format->setEditable(true);
    auto_date_sep = line_edit("auto_date_sep", 30);
    auto_date_connect = line_edit("auto_date_connect", 30);
    auto_date_custom = line_edit("auto_date_custom", 0, u"如: %Y年%m月%d..."_s);
    auto_date_center = check_box("auto_date_center", u"中心"_s);
    auto_date_distance = spin_box("auto_date_distance", 0, 999, 0, 45);
    QGridLayout* layout = grid(1,
        {
            {label(HOW_TEXT), 0, 0},
            {auto_date_type, 0, 1},
            {label(TYPE_TEXT), 0, 2},
            {auto_date_mode, 0, 3},
            {label(u"格式"_s), 1, 0},
            {auto_date_format, 1, 1},
            {label(SEPARATOR_TEXT), 1, 2},
            {auto_date_sep, 1, 3},
            {label(u"连接"_s), 2, 0},
            {auto_date_connect, 2, 1},
            {label(u"定制"_s), 2, 2},
            {auto_date_custom, 2, 3},
            {auto_date_center, 3, 0},
            {label(u"距离"_s), 3, 1},
            {auto_date_distance, 3, 2, 2},
        });
    auto_date_check
        = module_box(u"自动日期(8)"_s, "auto_date_check", layout, true, [this] { reset_auto_date_group(); });
    return auto_date_check;
}

ResetableGroupBox* MainWindow::create_numbering_group()
{
    numbering_mode
        = combo_box("numbering_mode", {NONE_ITEM, PREFIX_TEXT, SUFFIX_TEXT, u"两者"_s, u"插入"_s}, 50);
    numbering_at = spin_box("numbering_at", 0, 999, 0, 40);
    numbering_start = spin_box("numbering_start", 0, 99999, 1, 50);
    numbering_increment = spin_box("numbering_increment", 1, 999, 1, 40);
    numbering_padding = spin_box("numbering_padding", 0, 10, 0, 50);
    numbering_separator = line_edit("numbering_separator", 40);
    numbering_break = spin_box("numbering_break", 0, 999, 0, 50);
    numbering_folder = check_box("numbering_folder", FOLDER_TEXT);
    numbering_type = combo_box("numbering_type",
        {u"Base 2 (二进制)"_s, u"Base 3"_s, u"Base 4"_s, u"Base 5"_s, u"Base 6"_s, u"Base 7"_s,
            u"Base 8 (八进制)"_s, u"Base 9"_s, u"Base 10 (十进制)"_s, u"Base 11"_s, u"Base 12"_s,
            u"Base 13"_s, u"Base 14"_s, u"Base 15"_s, u"Base 16 (十六进制)"_s, u"A-Z (大写字母)"_s,
            u"a-z (小写字母)"_s});
    numbering_roman = combo_box("numbering_roman", {NONE_ITEM, UPPER_TEXT, LOWER_TEXT});
    QGridLayout* layout = grid(1,
        {
            {label(HOW_TEXT), 0, 0},
            {numbering_mode, 0, 1},
            {label(u"在"_s), 0, 2},
            {numbering_at, 0, 3},
            {label(u"开始"_s), 1, 0},
            {numbering_start, 1, 1},
            {label(u"递增"_s), 1, 2},
            {numbering_increment, 1, 3},
            {label(u"对齐"_s), 2, 0},
            {numbering_padding, 2, 1},
            {label(SEPARATOR_TEXT), 2, 2},
            {numbering_separator, 2, 3},
            {label(u"打断"_s), 3, 0},
            {numbering_break, 3, 1},
            {numbering_folder, 3, 2, 2},
            {label(TYPE_TEXT), 4, 0},
            {numbering_type, 4, 1, 3},
            {label(u"罗马数"_s), 5, 0},
            {numbering_roman, 5, 1, 3},
        });
    numbering_check
        = module_box(u"编号(10)"_s, "numbering_check", layout, true, [this] { reset_numbering_group(); });
    return numbering_check;
}

ResetableGroupBox* MainWindow::create_name_group()
{
    name_mode = combo_box("name_mode", {u"保持"_s, REMOVE_TEXT, FIXED_TEXT, INVERT_TEXT, u"标签模板"_s});
    name_fixed = line_edit("name_fixed");
    QGridLayout* layout = grid(2,
        {
            {label(u"名称"_s), 0, 0},
            {name_mode, 0, 1},
            {label(u"固定名"_s), 1, 0},
            {name_fixed, 1, 1},
        });
    name_check = module_box(u"文件(2)"_s, "name_check", layout, true, [this] { reset_name_group(); });
    return name_check;
}

ResetableGroupBox* MainWindow::create_case_group()
{
    case_mode = combo_box("case_mode", {UPPER_TEXT, LOWER_TEXT, u"首字母大写"_s, u"句首大写"_s, INVERT_TEXT});
    case_digits = check_box("case_digits", u"包含数字"_s);
    case_symbols = check_box("case_symbols", u"包含符号"_s);
    case_exception = line_edit("case_exception", 0, u"保持原样的词"_s);
    QGridLayout* layout = grid(2,
        {
            {label(MODE_TEXT), 0, 0},
            {case_mode, 0, 1},
            {case_digits, 1, 0},
            {case_symbols, 1, 1},
            {label(u"例外"_s), 2, 0},
            {case_exception, 2, 1},
        });
    case_check = module_box(u"大小写(4)"_s, "case_check", layout, true, [this] { reset_case_group(); });
    return case_check;
}

ResetableGroupBox* MainWindow::create_move_copy_group()
{
    move_copy_mode = combo_box(
        "move_copy_mode", {NONE_ITEM, u"复制开始"_s, u"复制最后"_s, u"移动开始"_s, u"移动最后"_s}, 80);
    move_copy_mode->setToolTip(u"选择操作类型：复制/移动 从开始/最后位置"_s);
    move_from = spin_box("move_from", 0, 999, 0, 45);
    move_from->setToolTip(u"从位置（从0开始）或字符数"_s);
    move_target = combo_box("move_target", {NONE_ITEM, u"到开头"_s, u"到结尾"_s, u"到位置"_s}, 60);
    move_target->setToolTip(u"选择目标位置"_s);
    move_count = spin_box("move_count", 0, 999, 0, 45);
    move_count->setToolTip(u"字符数或目标位置"_s);
    move_separator = line_edit("move_separator", 40);
    move_separator->setToolTip(u"在移动/复制的内容与原内容之间添加的分隔符"_s);
    QHBoxLayout* layout = row(2,
        {move_copy_mode, move_from, move_target, move_count, label(SEPARATOR_TEXT), move_separator, STRETCH});
    move_check
        = module_box(u"移动/复制(6)"_s, "move_check", layout, true, [this] { reset_move_copy_group(); });
    return move_check;
}

ResetableGroupBox* MainWindow::create_folder_name_group()
{
    folder_name_mode = combo_box("folder_name_mode", {NONE_ITEM, PREFIX_TEXT, SUFFIX_TEXT});
    folder_name_sep = line_edit("folder_name_sep");
    folder_name_levels = spin_box("folder_name_levels", 1, 10, 1);
    QGridLayout* layout = grid(2,
        {
            {label(POSITION_TEXT), 0, 0},
            {folder_name_mode, 0, 1},
            {label(u"分隔符"_s), 1, 0},
            {folder_name_sep, 1, 1},
            {label(u"层级数"_s), 2, 0},
            {folder_name_levels, 2, 1},
        });
    folder_name_check = module_box(
        u"文件夹名(9)"_s, "folder_name_check", layout, true, [this] { reset_folder_name_group(); });
    return folder_name_check;
}

ResetableGroupBox* MainWindow::create_extension_group()
{
    ext_mode = combo_box(
        "ext_mode", {u"相同"_s, LOWER_TEXT, UPPER_TEXT, u"标题"_s, FIXED_TEXT, u"额外"_s, REMOVE_TEXT});
    ext_fixed = line_edit("ext_fixed", 0, u"用于固定/额外模式"_s);
    QGridLayout* layout = grid(2,
        {
            {label(MODE_TEXT), 0, 0},
            {ext_mode, 0, 1},
            {label(u"扩展名"_s), 1, 0},
            {ext_fixed, 1, 1},
        });
    ext_check = module_box(u"扩展名(11)"_s, "ext_check", layout, true, [this] { reset_extension_group(); });
    return ext_check;
}

} // namespace quorlin
