// Copying the panel into the engine's rule set and back.
#include "ui/main_window/main_window.h"

#include "core/engine/rule_modules.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
// Fields whose widget carries another name.
constexpr std::pair<const char*, PanelMember> WIDGET_OF_FIELD[] = {
    {"auto_date_pos", &RulesPanelWidgets::auto_date_type},
    {"numbering_insert_pos", &RulesPanelWidgets::numbering_at},
    {"move_copy_from", &RulesPanelWidgets::move_from},
    {"move_copy_target", &RulesPanelWidgets::move_target},
    {"move_copy_count", &RulesPanelWidgets::move_count},
    {"move_copy_separator", &RulesPanelWidgets::move_separator},
    {"folder_name_pos", &RulesPanelWidgets::folder_name_mode},
    {"folder_name_separator", &RulesPanelWidgets::folder_name_sep},
};

// No widget writes these: the first has none, the panel does not read the
// other two. They keep whatever the record holds.
constexpr const char* FIELDS_NOT_FROM_PANEL[] = {"regex_case_insensitive", "add_word_space"};

// Panel controls that have no field but still refresh the preview.
constexpr PanelMember CONTROLS_WITHOUT_FIELD[]
    = {&RulesPanelWidgets::add_word_space, &RulesPanelWidgets::case_digits, &RulesPanelWidgets::case_symbols};

struct ModuleBoxMember {
    RuleModule module;
    ResetableGroupBox* MainWindow::*box;
};
constexpr std::array<ModuleBoxMember, 11> MODULE_BOXES {{
    {RuleModule::Regex, &MainWindow::regex_check},
    {RuleModule::Replace, &MainWindow::replace_check},
    {RuleModule::Remove, &MainWindow::remove_check},
    {RuleModule::Add, &MainWindow::add_check},
    {RuleModule::AutoDate, &MainWindow::auto_date_check},
    {RuleModule::Numbering, &MainWindow::numbering_check},
    {RuleModule::Name, &MainWindow::name_check},
    {RuleModule::Case, &MainWindow::case_check},
    {RuleModule::MoveCopy, &MainWindow::move_check},
    {RuleModule::FolderName, &MainWindow::folder_name_check},
    {RuleModule::Ext, &MainWindow::ext_check},
}};

bool is_module_flag(const RuleField& field)
{
    for (const ModuleBoxMember& m : MODULE_BOXES) {
        if (module_flag(m.module) == field.flag && field.flag)
            return true;
    }
    return false;
}

template <std::size_t N> bool is_listed(const char* name, const char* const (&list)[N])
{
    for (const char* entry : list) {
        if (qstrcmp(entry, name) == 0)
            return true;
    }
    return false;
}

// The widget a field is read from and filled into. Every field the panel
// shows has one, in every build type: a field without its widget would
// silently keep a stale value.
QWidget* widget_of(const MainWindow& window, const RuleField& field)
{
    for (const auto& [field_name, member] : WIDGET_OF_FIELD) {
        if (qstrcmp(field_name, field.name) == 0)
            return panel_widget(window, member);
    }
    QWidget* widget = window.findChild<QWidget*>(QLatin1StringView(field.name));
    if (!widget)
        qFatal("The rules panel has no widget for the field %s", field.name);
    return widget;
}

void write_field(RenameRules& rules, const RuleField& field, const QVariant& value)
{
    switch (field.kind) {
    case RuleFieldKind::Flag: rules.*field.flag = value.toBool(); break;
    case RuleFieldKind::Number: rules.*field.number = value.toInt(); break;
    case RuleFieldKind::Text: rules.*field.text = value.toString(); break;
    case RuleFieldKind::Case: rules.*field.case_mode = case_mode_for_index(value.toInt()); break;
    }
}

// The widget value that shows the field's value; no value when the widget
// cannot show it (a case mode of NONE keeps the current item).
std::optional<QVariant> value_for_widget(const RenameRules& rules, const RuleField& field)
{
    switch (field.kind) {
    case RuleFieldKind::Flag: return rules.*field.flag;
    case RuleFieldKind::Number: return rules.*field.number;
    case RuleFieldKind::Text: return rules.*field.text;
    case RuleFieldKind::Case: {
        const int index = case_index_for_mode(rules.*field.case_mode);
        if (index < 0)
            return std::nullopt;
        return index;
    }
    }
    return std::nullopt;
}

template <typename Handler> void connect_change(MainWindow* window, QWidget* widget, Handler handler)
{
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        QObject::connect(group, &QGroupBox::toggled, window, handler);
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        QObject::connect(check, &QCheckBox::stateChanged, window, handler);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        QObject::connect(edit, &QLineEdit::textChanged, window, handler);
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        QObject::connect(spin, &QSpinBox::valueChanged, window, handler);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        QObject::connect(combo, &QComboBox::currentIndexChanged, window, handler);
}

// The field tables above name fields of the rule set; a name that is none
// would silently leave its field bound by name or unbound.
void check_field_names()
{
    const auto check = [](const char* name) {
        if (!find_rule_field(QString::fromLatin1(name)))
            qFatal("The rules panel names %s, which is no field of the rule set", name);
    };
    for (const char* name : FIELDS_NOT_FROM_PANEL)
        check(name);
    for (const auto& [name, member] : WIDGET_OF_FIELD)
        check(name);
}

} // namespace

void MainWindow::setup_connections()
{
    check_field_names();
    for (const RuleField& field : rule_fields()) {
        if (is_module_flag(field) || is_listed(field.name, FIELDS_NOT_FROM_PANEL))
            continue;
        rule_bindings.append({&field, widget_of(*this, field)});
    }

    auto rule_changed = [this] { on_rule_changed(); };
    for (const ModuleBoxMember& m : MODULE_BOXES)
        connect_change(this, this->*m.box, rule_changed);
    for (const RuleBinding& binding : std::as_const(rule_bindings))
        connect_change(this, binding.widget, rule_changed);
    for (PanelMember member : CONTROLS_WITHOUT_FIELD)
        connect_change(this, panel_widget(*this, member), rule_changed);

    auto filter_changed = [this] {
        if (changes_held > 0)
            changes_due.filter = true;
        else
            apply_filter();
    };
    for (QWidget* widget : std::initializer_list<QWidget*> {filter_pattern, filter_case_sensitive,
             filter_folders, filter_files, filter_hidden, filter_min_name_len, filter_max_name_len,
             filter_min_path_len, filter_max_path_len})
        connect_change(this, widget, filter_changed);
    connect(filter_subfolders, &QCheckBox::stateChanged, this, &MainWindow::on_subfolders_changed);
    // Where the entries go decides which names are taken there; the end of a hold previews anyway.
    auto target_changed = [this] {
        if (changes_held == 0)
            update_preview();
    };
    for (QWidget* widget : std::initializer_list<QWidget*> {new_location_path, new_location_copy})
        connect_change(this, widget, target_changed);

    const std::pair<const char*, void (MainWindow::*)()> commands[] = {
        {"save_config", &MainWindow::save_config},
        {"save_config_as", &MainWindow::save_config_as},
        {"load_config", &MainWindow::load_config},
        {"restore_config", &MainWindow::restore_config},
        {"clear_rules", &MainWindow::clear_rules},
    };
    for (const auto& [name, run] : commands)
        enable_action(name, std::bind_front(run, this));
}

void MainWindow::on_rule_changed()
{
    if (changes_held > 0) {
        changes_due.rules = true;
        return;
    }
    ask_to_keep_manual_names();
    sync_rules_to_engine();
    update_preview();
}

void MainWindow::sync_rules_to_engine()
{
    RenameRules& rules = engine.rules;
    for (const RuleBinding& binding : std::as_const(rule_bindings))
        write_field(rules, *binding.field, rules_ui::widget_value(binding.widget));
    for (const ModuleBoxMember& m : MODULE_BOXES)
        rules.*module_flag(m.module) = (this->*m.box)->isChecked() && module_has_content(m.module, rules);
    show_regex_problem();
}

void MainWindow::sync_rules_from_engine()
{
    // Change signals stay blocked while filling, so no synchronisation can
    // overwrite a loaded value before it reached its widget; one
    // synchronisation follows if anything changed or was not shown as loaded.
    const RenameRules loaded = engine.rules;
    bool changed = false;
    for (const ModuleBoxMember& m : MODULE_BOXES) {
        ResetableGroupBox* box = this->*m.box;
        const bool checked = loaded.*module_flag(m.module);
        if (box->isChecked() != checked) {
            const QSignalBlocker blocker(box);
            box->setChecked(checked);
            changed = true;
        }
        box->apply_check_state();
    }
    for (const RuleBinding& binding : std::as_const(rule_bindings)) {
        const std::optional<QVariant> value = value_for_widget(loaded, *binding.field);
        if (!value)
            continue;
        const QVariant before = rules_ui::widget_value(binding.widget);
        {
            const QSignalBlocker blocker(binding.widget);
            rules_ui::set_widget_value(binding.widget, *value);
        }
        // A value beyond the widget's range is taken as the widget shows it,
        // as the rename will read it.
        const QVariant shown = rules_ui::widget_value(binding.widget);
        changed = changed || shown != before || shown != *value;
    }
    if (changed)
        sync_rules_to_engine();
}

void MainWindow::hold_changes()
{
    ++changes_held;
}

MainWindow::HeldChanges MainWindow::end_held_changes()
{
    Q_ASSERT(changes_held > 0);
    if (--changes_held > 0)
        return {};
    return std::exchange(changes_due, {});
}

void MainWindow::hide_module_help_popup()
{
    ResetableGroupBox::hide_help();
}

} // namespace quorlin
