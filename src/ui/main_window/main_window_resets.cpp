// Module resets and the one-level memory of the panel's inputs.
#include "ui/main_window/main_window.h"

#include "ui/dialogs/dialogs.h"
#include "ui/main_window/main_window_rules_widgets.h"

#include <QVariant>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace quorlin {

using namespace rules_ui;

struct MainWindow::InputSnapshot {
    std::vector<std::pair<QWidget*, QVariant>> values;
};

namespace {
using WidgetValue = std::pair<const char*, QVariant>;

const QVariant EMPTY = QString();
const QVariant FIRST_ITEM = 0;
const QVariant UNTICKED = false;
const QVariant TICKED = true;

// The inputs a reset remembers, module by module, each module's box first.
// The crop, the other cleaning options, part of the date settings and the
// filter and new-location groups are left out.
constexpr const char* SNAPSHOT_WIDGETS[] = {
    "regex_check",
    "regex_pattern",
    "regex_replace",
    "regex_include_ext",
    "replace_check",
    "replace_find",
    "replace_with",
    "replace_case_sensitive",
    "remove_check",
    "remove_first_n",
    "remove_last_n",
    "remove_from",
    "remove_to",
    "remove_chars",
    "remove_words",
    "remove_digits",
    "remove_symbols",
    "add_check",
    "add_prefix",
    "add_suffix",
    "add_insert",
    "add_insert_pos",
    "add_word_space",
    "auto_date_check",
    "auto_date_type",
    "auto_date_mode",
    "auto_date_format",
    "auto_date_sep",
    "numbering_check",
    "numbering_mode",
    "numbering_at",
    "numbering_start",
    "numbering_increment",
    "numbering_padding",
    "numbering_separator",
    "numbering_break",
    "numbering_folder",
    "numbering_type",
    "numbering_roman",
    "name_check",
    "name_mode",
    "name_fixed",
    "case_check",
    "case_mode",
    "case_digits",
    "case_symbols",
    "case_exception",
    "move_check",
    "move_copy_mode",
    "move_from",
    "move_target",
    "move_count",
    "move_separator",
    "folder_name_check",
    "folder_name_mode",
    "folder_name_sep",
    "folder_name_levels",
    "ext_check",
    "ext_mode",
    "ext_fixed",
};
static_assert(std::size(SNAPSHOT_WIDGETS) == 60);

QWidget* widget_named(const MainWindow& window, const char* name)
{
    QWidget* widget = window.findChild<QWidget*>(QLatin1StringView(name));
    Q_ASSERT(widget);
    return widget;
}

// Sets each widget in turn through its normal setter, so every real change
// notifies at once.
void set_values(MainWindow& window, std::initializer_list<WidgetValue> values)
{
    for (const auto& [name, value] : values)
        set_widget_value(widget_named(window, name), value);
}

void set_all(MainWindow& window, std::initializer_list<const char*> names, const QVariant& value)
{
    for (const char* name : names)
        set_widget_value(widget_named(window, name), value);
}

void reset_module(MainWindow& window, std::initializer_list<WidgetValue> values, const QString& status)
{
    window.save_current_input_state();
    window.hold_changes();
    set_values(window, values);
    if (window.end_held_changes().rules)
        window.sync_rules_to_engine();
    window.update_preview();
    window.show_status(status);
}
} // namespace

void MainWindow::reset_all_modules()
{
    engine.rules = RenameRules();
    hold_changes();
    set_all(*this,
        {"regex_check", "replace_check", "remove_check", "add_check", "auto_date_check", "numbering_check",
            "name_check", "case_check", "move_check", "folder_name_check", "ext_check"},
        UNTICKED);
    set_all(*this,
        {"regex_pattern", "regex_replace", "replace_find", "replace_with", "remove_chars", "remove_words",
            "remove_crop_text", "add_prefix", "add_suffix", "add_insert", "name_fixed", "ext_fixed",
            "auto_date_sep", "auto_date_custom", "case_exception", "move_separator", "folder_name_sep",
            "numbering_separator", "filter_pattern", "new_location_path"},
        EMPTY);
    set_all(*this,
        {"remove_first_n", "remove_last_n", "remove_from", "remove_to", "add_insert_pos", "move_from",
            "move_count", "auto_date_distance", "filter_min_name_len", "filter_max_name_len",
            "filter_min_path_len", "filter_max_path_len"},
        0);
    set_values(*this,
        {{"numbering_start", 1}, {"numbering_increment", 1}, {"numbering_padding", 0}, {"numbering_break", 0},
            {"numbering_at", 0}, {"numbering_mode", FIRST_ITEM}, {"numbering_type", NUMBER_TYPE_DECIMAL},
            {"numbering_roman", FIRST_ITEM}, {"numbering_folder", UNTICKED}});
    set_all(*this,
        {"name_mode", "case_mode", "move_copy_mode", "move_target", "folder_name_mode", "ext_mode",
            "auto_date_type", "auto_date_mode", "auto_date_format", "remove_crop_mode", "remove_lead_dots"},
        FIRST_ITEM);
    set_all(*this,
        {"regex_include_ext", "replace_case_sensitive", "remove_digits", "remove_chinese", "remove_symbols",
            "remove_trim", "remove_ds", "remove_accents", "remove_chars_check", "add_word_space",
            "auto_date_center", "case_digits", "case_symbols", "filter_case_sensitive"},
        UNTICKED);
    set_all(*this, {"filter_folders", "filter_files"}, TICKED);
    set_all(*this, {"filter_hidden", "filter_subfolders", "new_location_copy"}, UNTICKED);
    set_values(*this,
        {{"auto_date_connect", DATE_CONNECT_START}, {"folder_name_sep", FOLDER_NAME_SEP_START},
            {"folder_name_levels", 1}});
    const HeldChanges due = end_held_changes();
    if (due.rules)
        sync_rules_to_engine();
    if (due.filter)
        apply_filter();
    // A pass even when no input changed: after a rename the names have.
    update_preview();
}

void MainWindow::clear_rules()
{
    save_current_input_state();
    reset_all_modules();
    show_status(u"规则已清除"_s);
}

void MainWindow::restore_config()
{
    if (!dialogs.question(this, u"确认恢复"_s, u"确定要恢复到默认配置吗？\n当前所有规则设置将被清除。"_s))
        return;
    clear_rules();
    show_status(u"已恢复默认配置"_s);
}

void MainWindow::reset_regex_group()
{
    reset_module(*this, {{"regex_pattern", EMPTY}, {"regex_replace", EMPTY}, {"regex_include_ext", UNTICKED}},
        u"正则模块输入内容已清除"_s);
}

void MainWindow::reset_replace_group()
{
    reset_module(*this,
        {{"replace_find", EMPTY}, {"replace_with", EMPTY}, {"replace_case_sensitive", UNTICKED}},
        u"替换模块输入内容已清除"_s);
}

void MainWindow::reset_remove_group()
{
    reset_module(*this,
        {{"remove_first_n", 0}, {"remove_last_n", 0}, {"remove_from", 0}, {"remove_to", 0},
            {"remove_chars", EMPTY}, {"remove_words", EMPTY}, {"remove_crop_mode", FIRST_ITEM},
            {"remove_crop_text", EMPTY}, {"remove_digits", UNTICKED}, {"remove_chinese", UNTICKED},
            {"remove_trim", UNTICKED}, {"remove_ds", UNTICKED}, {"remove_accents", UNTICKED},
            {"remove_chars_check", UNTICKED}, {"remove_symbols", UNTICKED}, {"remove_lead_dots", FIRST_ITEM}},
        u"移除模块输入内容已清除"_s);
}

void MainWindow::reset_add_group()
{
    reset_module(*this,
        {{"add_prefix", EMPTY}, {"add_suffix", EMPTY}, {"add_insert", EMPTY}, {"add_insert_pos", 0},
            {"add_word_space", UNTICKED}},
        u"添加模块输入内容已清除"_s);
}

void MainWindow::reset_auto_date_group()
{
    reset_module(*this,
        {{"auto_date_type", FIRST_ITEM}, {"auto_date_mode", FIRST_ITEM}, {"auto_date_format", FIRST_ITEM},
            {"auto_date_sep", EMPTY}, {"auto_date_connect", DATE_CONNECT_START}, {"auto_date_custom", EMPTY},
            {"auto_date_center", UNTICKED}, {"auto_date_distance", 0}},
        u"自动日期模块输入内容已清除"_s);
}

void MainWindow::reset_numbering_group()
{
    reset_module(*this,
        {{"numbering_mode", FIRST_ITEM}, {"numbering_at", 0}, {"numbering_start", 1},
            {"numbering_increment", 1}, {"numbering_padding", 0}, {"numbering_separator", EMPTY},
            {"numbering_break", 0}, {"numbering_folder", UNTICKED}, {"numbering_type", NUMBER_TYPE_DECIMAL},
            {"numbering_roman", FIRST_ITEM}},
        u"编号模块输入内容已清除"_s);
}

void MainWindow::reset_name_group()
{
    reset_module(*this, {{"name_mode", FIRST_ITEM}, {"name_fixed", EMPTY}}, u"文件名模块输入内容已清除"_s);
}

void MainWindow::reset_case_group()
{
    reset_module(*this,
        {{"case_mode", FIRST_ITEM}, {"case_digits", UNTICKED}, {"case_symbols", UNTICKED},
            {"case_exception", EMPTY}},
        u"大小写模块输入内容已清除"_s);
}

void MainWindow::reset_move_copy_group()
{
    reset_module(*this,
        {{"move_copy_mode", FIRST_ITEM}, {"move_from", 0}, {"move_target", FIRST_ITEM}, {"move_count", 0},
            {"move_separator", EMPTY}},
        u"移动/复制模块输入内容已清除"_s);
}

void MainWindow::reset_folder_name_group()
{
    reset_module(*this,
        {{"folder_name_mode", FIRST_ITEM}, {"folder_name_sep", FOLDER_NAME_SEP_START},
            {"folder_name_levels", 1}},
        u"文件夹名模块输入内容已清除"_s);
}

void MainWindow::reset_extension_group()
{
    reset_module(*this, {{"ext_mode", FIRST_ITEM}, {"ext_fixed", EMPTY}}, u"扩展名模块输入内容已清除"_s);
}

void MainWindow::save_current_input_state()
{
    auto snapshot = std::make_shared<InputSnapshot>();
    snapshot->values.reserve(std::size(SNAPSHOT_WIDGETS));
    for (const char* name : SNAPSHOT_WIDGETS) {
        QWidget* widget = widget_named(*this, name);
        snapshot->values.emplace_back(widget, widget_value(widget));
    }
    last_rules_state = std::move(snapshot);
}

void MainWindow::restore_last_input()
{
    if (!last_rules_state) {
        dialogs.information(this, u"提示"_s, u"没有可恢复的输入内容"_s);
        return;
    }
    // Hold the snapshot: restoring must not depend on what the change
    // handlers do meanwhile.
    const std::shared_ptr<const InputSnapshot> snapshot = last_rules_state;
    hold_changes();
    for (const auto& [widget, value] : snapshot->values)
        set_widget_value(widget, value);
    end_held_changes();
    // Copied even when no change notified: a typed date format that is no
    // item of its box changes no index, and the preview must still see it.
    sync_rules_to_engine();
    update_preview();
    show_status(u"已恢复上一次的输入内容"_s);
}

} // namespace quorlin
