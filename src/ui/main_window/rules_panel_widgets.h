#pragma once

#include <variant>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace quorlin {

class ResetableGroupBox;

// The rules panel's widgets, module by module; each carries its member name
// as objectName.
struct RulesPanelWidgets {
    // 正则(1)
    ResetableGroupBox* regex_check = nullptr;
    QLineEdit* regex_pattern = nullptr;
    QLineEdit* regex_replace = nullptr;
    QCheckBox* regex_include_ext = nullptr;
    // Shown in the edit at fault while the pattern or template cannot be used.
    QAction* regex_problem_mark = nullptr;

    // 替换(3)
    ResetableGroupBox* replace_check = nullptr;
    QLineEdit* replace_find = nullptr;
    QLineEdit* replace_with = nullptr;
    QCheckBox* replace_case_sensitive = nullptr;

    // 移除(5)
    ResetableGroupBox* remove_check = nullptr;
    QSpinBox* remove_first_n = nullptr;
    QSpinBox* remove_last_n = nullptr;
    QSpinBox* remove_from = nullptr;
    QSpinBox* remove_to = nullptr;
    QLineEdit* remove_chars = nullptr;
    QLineEdit* remove_words = nullptr;
    QComboBox* remove_crop_mode = nullptr;
    QLineEdit* remove_crop_text = nullptr;
    QCheckBox* remove_digits = nullptr;
    QCheckBox* remove_chinese = nullptr;
    QCheckBox* remove_trim = nullptr;
    QCheckBox* remove_chars_check = nullptr;
    QCheckBox* remove_ds = nullptr;
    QCheckBox* remove_accents = nullptr;
    QCheckBox* remove_symbols = nullptr;
    QComboBox* remove_lead_dots = nullptr;

    // 添加(7)
    ResetableGroupBox* add_check = nullptr;
    QLineEdit* add_prefix = nullptr;
    QLineEdit* add_insert = nullptr;
    QSpinBox* add_insert_pos = nullptr;
    QLineEdit* add_suffix = nullptr;
    QCheckBox* add_word_space = nullptr;

    // 自动日期(8)
    ResetableGroupBox* auto_date_check = nullptr;
    QComboBox* auto_date_type = nullptr;
    QComboBox* auto_date_mode = nullptr;
    QComboBox* auto_date_format = nullptr;
    QLineEdit* auto_date_sep = nullptr;
    QLineEdit* auto_date_connect = nullptr;
    QLineEdit* auto_date_custom = nullptr;
    QCheckBox* auto_date_center = nullptr;
    QSpinBox* auto_date_distance = nullptr;

    // 编号(10)
    ResetableGroupBox* numbering_check = nullptr;
    QComboBox* numbering_mode = nullptr;
    QSpinBox* numbering_at = nullptr;
    QSpinBox* numbering_start = nullptr;
    QSpinBox* numbering_increment = nullptr;
    QSpinBox* numbering_padding = nullptr;
    QLineEdit* numbering_separator = nullptr;
    QSpinBox* numbering_break = nullptr;
    QCheckBox* numbering_folder = nullptr;
    QComboBox* numbering_type = nullptr;
    QComboBox* numbering_roman = nullptr;

    // 文件(2)
    ResetableGroupBox* name_check = nullptr;
    QComboBox* name_mode = nullptr;
    QLineEdit* name_fixed = nullptr;

    // 大小写(4)
    ResetableGroupBox* case_check = nullptr;
    QComboBox* case_mode = nullptr;
    QCheckBox* case_digits = nullptr;
    QCheckBox* case_symbols = nullptr;
    QLineEdit* case_exception = nullptr;

    // 移动/复制(6)
    ResetableGroupBox* move_check = nullptr;
    QComboBox* move_copy_mode = nullptr;
    QSpinBox* move_from = nullptr;
    QComboBox* move_target = nullptr;
    QSpinBox* move_count = nullptr;
    QLineEdit* move_separator = nullptr;

    // 文件夹名(9)
    ResetableGroupBox* folder_name_check = nullptr;
    QComboBox* folder_name_mode = nullptr;
    QLineEdit* folder_name_sep = nullptr;
    QSpinBox* folder_name_levels = nullptr;

    // 扩展名(11)
    ResetableGroupBox* ext_check = nullptr;
    QComboBox* ext_mode = nullptr;
    QLineEdit* ext_fixed = nullptr;

    // 选择(12)
    ResetableGroupBox* filter_check = nullptr;
    QLineEdit* filter_pattern = nullptr;
    QCheckBox* filter_folders = nullptr;
    QCheckBox* filter_hidden = nullptr;
    QSpinBox* filter_min_name_len = nullptr;
    QSpinBox* filter_max_name_len = nullptr;
    QCheckBox* filter_case_sensitive = nullptr;
    QCheckBox* filter_files = nullptr;
    QCheckBox* filter_subfolders = nullptr;
    QSpinBox* filter_min_path_len = nullptr;
    QSpinBox* filter_max_path_len = nullptr;

    // 新位置(13)
    ResetableGroupBox* new_location_check = nullptr;
    QLineEdit* new_location_path = nullptr;
    QCheckBox* new_location_copy = nullptr;
};

// One of the panel's widgets, named by its member, so that a table of
// widgets cannot name one that does not exist.
using PanelMember = std::variant<ResetableGroupBox * RulesPanelWidgets::*, QLineEdit * RulesPanelWidgets::*,
    QSpinBox * RulesPanelWidgets::*, QCheckBox * RulesPanelWidgets::*, QComboBox * RulesPanelWidgets::*>;
QWidget* panel_widget(const RulesPanelWidgets& panel, PanelMember member);

} // namespace quorlin
