// Module resets and the one-level memory of the panel's inputs.
#include "ui/main_window/main_window.h"

#include "ui/dialogs/dialogs.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace quorlin {

using namespace rules_ui;

struct MainWindow::InputSnapshot {
    std::vector<std::pair<QWidget*, QVariant>> values;
};

namespace {
using W = RulesPanelWidgets;
using WidgetValue = std::pair<PanelMember, QVariant>;

const QVariant EMPTY = QString();
const QVariant FIRST_ITEM = 0;
const QVariant UNTICKED = false;
const QVariant TICKED = true;

// The inputs a reset remembers, module by module, each module's box first.
// The crop, the other cleaning options, part of the date settings and the
// filter and new-location groups are left out.
constexpr PanelMember SNAPSHOT_WIDGETS[] = {
    &W::regex_check,
    &W::regex_pattern,
    &W::regex_replace,
    &W::regex_include_ext,
    &W::replace_check,
    &W::replace_find,
    &W::replace_with,
    &W::replace_case_sensitive,
    &W::remove_check,
    &W::remove_first_n,
    &W::remove_last_n,
    &W::remove_from,
    &W::remove_to,
    &W::remove_chars,
    &W::remove_words,
    &W::remove_digits,
    &W::remove_symbols,
    &W::add_check,
    &W::add_prefix,
    &W::add_suffix,
    &W::add_insert,
    &W::add_insert_pos,
    &W::add_word_space,
    &W::auto_date_check,
    &W::auto_date_type,
    &W::auto_date_mode,
    &W::auto_date_format,
    &W::auto_date_sep,
    &W::numbering_check,
    &W::numbering_mode,
    &W::numbering_at,
    &W::numbering_start,
    &W::numbering_increment,
    &W::numbering_padding,
    &W::numbering_separator,
    &W::numbering_break,
    &W::numbering_folder,
    &W::numbering_type,
    &W::numbering_roman,
    &W::name_check,
    &W::name_mode,
    &W::name_fixed,
    &W::case_check,
    &W::case_mode,
    &W::case_digits,
    &W::case_symbols,
    &W::case_exception,
    &W::move_check,
    &W::move_copy_mode,
    &W::move_from,
    &W::move_target,
    &W::move_count,
    &W::move_separator,
    &W::folder_name_check,
    &W::folder_name_mode,
    &W::folder_name_sep,
    &W::folder_name_levels,
    &W::ext_check,
    &W::ext_mode,
    &W::ext_fixed,
};
static_assert(std::size(SNAPSHOT_WIDGETS) == 60);

// Sets each widget in turn through its normal setter, so every real change
// notifies at once.
void set_values(MainWindow& window, std::initializer_list<WidgetValue> values)
{
    for (const auto& [member, value] : values)
        set_widget_value(panel_widget(window, member), value);
}

void set_all(MainWindow& window, std::initializer_list<PanelMember> members, const QVariant& value)
{
    for (PanelMember member : members)
        set_widget_value(panel_widget(window, member), value);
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

// Every module and the filter and new location at their start values; the
// changes are held for the caller to end.
void set_start_values(MainWindow& window)
{
    window.engine.rules = RenameRules();
    window.hold_changes();
    set_all(window,
        {&W::regex_check, &W::replace_check, &W::remove_check, &W::add_check, &W::auto_date_check,
            &W::numbering_check, &W::name_check, &W::case_check, &W::move_check, &W::folder_name_check,
            &W::ext_check},
        UNTICKED);
    set_all(window,
        {&W::regex_pattern, &W::regex_replace, &W::replace_find, &W::replace_with, &W::remove_chars,
            &W::remove_words, &W::remove_crop_text, &W::add_prefix, &W::add_suffix, &W::add_insert,
            &W::name_fixed, &W::ext_fixed, &W::auto_date_sep, &W::auto_date_custom, &W::case_exception,
            &W::move_separator, &W::folder_name_sep, &W::numbering_separator, &W::filter_pattern,
            &W::new_location_path},
        EMPTY);
    set_all(window,
        {&W::remove_first_n, &W::remove_last_n, &W::remove_from, &W::remove_to, &W::add_insert_pos,
            &W::move_from, &W::move_count, &W::auto_date_distance, &W::filter_min_name_len,
            &W::filter_max_name_len, &W::filter_min_path_len, &W::filter_max_path_len},
        0);
    set_values(window,
        {{&W::numbering_start, 1}, {&W::numbering_increment, 1}, {&W::numbering_padding, 0},
            {&W::numbering_break, 0}, {&W::numbering_at, 0}, {&W::numbering_mode, FIRST_ITEM},
            {&W::numbering_type, NUMBER_TYPE_START}, {&W::numbering_roman, FIRST_ITEM},
            {&W::numbering_folder, UNTICKED}});
    set_all(window,
        {&W::name_mode, &W::case_mode, &W::move_copy_mode, &W::move_target, &W::folder_name_mode,
            &W::ext_mode, &W::auto_date_type, &W::auto_date_mode, &W::auto_date_format, &W::remove_crop_mode,
            &W::remove_lead_dots},
        FIRST_ITEM);
    set_all(window,
        {&W::regex_include_ext, &W::replace_case_sensitive, &W::remove_digits, &W::remove_chinese,
            &W::remove_symbols, &W::remove_trim, &W::remove_ds, &W::remove_accents, &W::remove_chars_check,
            &W::add_word_space, &W::auto_date_center, &W::case_digits, &W::case_symbols,
            &W::filter_case_sensitive},
        UNTICKED);
    set_all(window, {&W::filter_folders, &W::filter_files}, TICKED);
    set_all(window, {&W::filter_hidden, &W::filter_subfolders, &W::new_location_copy}, UNTICKED);
    set_values(window,
        {{&W::auto_date_connect, DATE_CONNECT_START}, {&W::folder_name_sep, FOLDER_NAME_SEP_START},
            {&W::folder_name_levels, 1}});
}

// Ends the hold of set_start_values with one pass of each kind.
void end_reset(MainWindow& window)
{
    const MainWindow::HeldChanges due = window.end_held_changes();
    if (due.rules)
        window.sync_rules_to_engine();
    if (due.filter)
        window.apply_filter();
    // A pass even when no input changed: after a rename the names have.
    window.update_preview();
}
} // namespace

void MainWindow::reset_all_modules()
{
    set_start_values(*this);
    end_reset(*this);
}

void MainWindow::reset_all_but_numbering(qint64 next_start)
{
    QWidget* const kept[]
        = {numbering_check, numbering_mode, numbering_at, numbering_increment, numbering_padding,
            numbering_separator, numbering_break, numbering_folder, numbering_type, numbering_roman};
    QList<QVariant> values;
    for (QWidget* widget : kept)
        values.append(widget_value(widget));
    set_start_values(*this);
    for (qsizetype i = 0; i < values.size(); ++i)
        set_widget_value(kept[i], values.at(i));
    numbering_start->setValue(
        int(std::clamp<qint64>(next_start, numbering_start->minimum(), numbering_start->maximum())));
    end_reset(*this);
}

void MainWindow::clear_rules()
{
    save_current_input_state();
    reset_all_modules();
    show_status(tr("规则已清除"));
}

void MainWindow::restore_config()
{
    if (!dialogs.question(this, tr("确认恢复"), tr("确定要恢复到默认配置吗？\n当前所有规则设置将被清除。")))
        return;
    clear_rules();
    show_status(tr("已恢复默认配置"));
}

void MainWindow::reset_regex_group()
{
    reset_module(*this,
        {{&W::regex_pattern, EMPTY}, {&W::regex_replace, EMPTY}, {&W::regex_include_ext, UNTICKED}},
        tr("正则模块输入内容已清除"));
}

void MainWindow::reset_replace_group()
{
    reset_module(*this,
        {{&W::replace_find, EMPTY}, {&W::replace_with, EMPTY}, {&W::replace_case_sensitive, UNTICKED}},
        tr("替换模块输入内容已清除"));
}

void MainWindow::reset_remove_group()
{
    reset_module(*this,
        {{&W::remove_first_n, 0}, {&W::remove_last_n, 0}, {&W::remove_from, 0}, {&W::remove_to, 0},
            {&W::remove_chars, EMPTY}, {&W::remove_words, EMPTY}, {&W::remove_crop_mode, FIRST_ITEM},
            {&W::remove_crop_text, EMPTY}, {&W::remove_digits, UNTICKED}, {&W::remove_chinese, UNTICKED},
            {&W::remove_trim, UNTICKED}, {&W::remove_ds, UNTICKED}, {&W::remove_accents, UNTICKED},
            {&W::remove_chars_check, UNTICKED}, {&W::remove_symbols, UNTICKED},
            {&W::remove_lead_dots, FIRST_ITEM}},
        tr("移除模块输入内容已清除"));
}

void MainWindow::reset_add_group()
{
    reset_module(*this,
        {{&W::add_prefix, EMPTY}, {&W::add_suffix, EMPTY}, {&W::add_insert, EMPTY}, {&W::add_insert_pos, 0},
            {&W::add_word_space, UNTICKED}},
        tr("添加模块输入内容已清除"));
}

void MainWindow::reset_auto_date_group()
{
    reset_module(*this,
        {{&W::auto_date_type, FIRST_ITEM}, {&W::auto_date_mode, FIRST_ITEM},
            {&W::auto_date_format, FIRST_ITEM}, {&W::auto_date_sep, EMPTY},
            {&W::auto_date_connect, DATE_CONNECT_START}, {&W::auto_date_custom, EMPTY},
            {&W::auto_date_center, UNTICKED}, {&W::auto_date_distance, 0}},
        tr("自动日期模块输入内容已清除"));
}

void MainWindow::reset_numbering_group()
{
    reset_module(*this,
        {{&W::numbering_mode, FIRST_ITEM}, {&W::numbering_at, 0}, {&W::numbering_start, 1},
            {&W::numbering_increment, 1}, {&W::numbering_padding, 0}, {&W::numbering_separator, EMPTY},
            {&W::numbering_break, 0}, {&W::numbering_folder, UNTICKED},
            {&W::numbering_type, NUMBER_TYPE_START}, {&W::numbering_roman, FIRST_ITEM}},
        tr("编号模块输入内容已清除"));
}

void MainWindow::reset_name_group()
{
    reset_module(
        *this, {{&W::name_mode, FIRST_ITEM}, {&W::name_fixed, EMPTY}}, tr("文件名模块输入内容已清除"));
}

void MainWindow::reset_case_group()
{
    reset_module(*this,
        {{&W::case_mode, FIRST_ITEM}, {&W::case_digits, UNTICKED}, {&W::case_symbols, UNTICKED},
            {&W::case_exception, EMPTY}},
        tr("大小写模块输入内容已清除"));
}

void MainWindow::reset_move_copy_group()
{
    reset_module(*this,
        {{&W::move_copy_mode, FIRST_ITEM}, {&W::move_from, 0}, {&W::move_target, FIRST_ITEM},
            {&W::move_count, 0}, {&W::move_separator, EMPTY}},
        tr("移动/复制模块输入内容已清除"));
}

void MainWindow::reset_folder_name_group()
{
    reset_module(*this,
        {{&W::folder_name_mode, FIRST_ITEM}, {&W::folder_name_sep, FOLDER_NAME_SEP_START},
            {&W::folder_name_levels, 1}},
        tr("文件夹名模块输入内容已清除"));
}

void MainWindow::reset_extension_group()
{
    reset_module(*this, {{&W::ext_mode, FIRST_ITEM}, {&W::ext_fixed, EMPTY}}, tr("扩展名模块输入内容已清除"));
}

void MainWindow::save_current_input_state()
{
    auto snapshot = std::make_shared<InputSnapshot>();
    snapshot->values.reserve(std::size(SNAPSHOT_WIDGETS));
    for (PanelMember member : SNAPSHOT_WIDGETS) {
        QWidget* widget = panel_widget(*this, member);
        snapshot->values.emplace_back(widget, widget_value(widget));
    }
    last_rules_state = std::move(snapshot);
}

void MainWindow::restore_last_input()
{
    if (!last_rules_state) {
        dialogs.information(this, tr("提示"), tr("没有可恢复的输入内容"));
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
    show_status(tr("已恢复上一次的输入内容"));
}

} // namespace quorlin
