#include "ui/main_window/main_window_rules_widgets.h"

#include "ui/widgets/resetable_group_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace quorlin {

QWidget* panel_widget(const RulesPanelWidgets& panel, PanelMember member)
{
    return std::visit([&panel](auto widget) -> QWidget* { return panel.*widget; }, member);
}

namespace rules_ui {

bool translated_interface()
{
    static const bool translated = none_item() != QStringLiteral("无");
    return translated;
}

namespace {

// Room the title of a module needs beside its tick box and its "?" and "R" buttons.
constexpr int MODULE_TITLE_ROOM = 80;

} // namespace

QLineEdit* line_edit(const char* name, int fixed_width, const QString& placeholder)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1StringView(name));
    edit->setPlaceholderText(placeholder);
    // Room for the placeholder and the edit's frame and margins.
    constexpr int PLACEHOLDER_ROOM = 20;
    const int placeholder_width
        = placeholder.isEmpty() ? 0 : edit->fontMetrics().horizontalAdvance(placeholder) + PLACEHOLDER_ROOM;
    if (fixed_width > 0)
        edit->setFixedWidth(std::max(fixed_width, placeholder_width));
    else if (placeholder_width > edit->minimumSizeHint().width())
        edit->setMinimumWidth(placeholder_width);
    return edit;
}

QSpinBox* spin_box(const char* name, int minimum, int maximum, int start, int fixed_width)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(QLatin1StringView(name));
    spin->setRange(minimum, maximum);
    spin->setValue(start);
    if (fixed_width > 0)
        spin->setFixedWidth(fixed_width);
    return spin;
}

QComboBox* combo_box(const char* name, const QStringList& items, int fixed_width)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1StringView(name));
    combo->addItems(items);
    if (fixed_width > 0)
        combo->setFixedWidth(
            translated_interface() ? std::max(fixed_width, combo->sizeHint().width()) : fixed_width);
    return combo;
}

QCheckBox* check_box(const char* name, const QString& text)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(QLatin1StringView(name));
    return box;
}

QLabel* label(const QString& text)
{
    return new QLabel(text);
}

QGridLayout* grid(int spacing, std::initializer_list<GridCell> cells)
{
    auto* layout = new QGridLayout;
    layout->setSpacing(spacing);
    for (const GridCell& cell : cells)
        layout->addWidget(cell.widget, cell.row, cell.column, 1, cell.columns);
    return layout;
}

QHBoxLayout* row(int spacing, std::initializer_list<RowItem> items)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    for (const RowItem& item : items) {
        if (item.widget)
            layout->addWidget(item.widget, item.stretch);
        else if (item.gap > 0)
            layout->addSpacing(item.gap);
        else
            layout->addStretch(item.stretch);
    }
    return layout;
}

ResetableGroupBox* module_box(
    const QString& title, const char* name, QLayout* layout, bool checkable, std::function<void()> reset)
{
    auto* box = new ResetableGroupBox(title);
    box->setObjectName(QLatin1StringView(name));
    box->set_reset_callback(std::move(reset));
    layout->setContentsMargins(3, 12, 3, 2);
    box->setLayout(layout);
    // A ticked title is bold.
    QFont bold = box->font();
    bold.setBold(true);
    box->setMinimumWidth(std::max(
        box->minimumSizeHint().width(), QFontMetrics(bold).horizontalAdvance(title) + MODULE_TITLE_ROOM));
    if (checkable) {
        box->setCheckable(true);
        box->setChecked(false);
    }
    return box;
}

QVariant widget_value(const QWidget* widget)
{
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->isChecked();
    if (const auto* check = qobject_cast<const QCheckBox*>(widget))
        return check->isChecked();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* spin = qobject_cast<const QSpinBox*>(widget))
        return spin->value();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable() ? QVariant(combo->currentText()) : QVariant(combo->currentIndex());
    return {};
}

void set_widget_value(QWidget* widget, const QVariant& value)
{
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setChecked(value.toBool());
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        check->setChecked(value.toBool());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value.toString());
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        spin->setValue(value.toInt());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // An editable box may show typed text over its current item; make
        // the text follow too.
        if (value.typeId() != QMetaType::QString) {
            const int index = value.toInt();
            combo->setCurrentIndex(index);
            if (combo->isEditable() && index >= 0 && index < combo->count())
                combo->setEditText(combo->itemText(index));
            return;
        }
        const QString text = value.toString();
        const int index = combo->findText(text);
        if (index >= 0)
            combo->setCurrentIndex(index);
        if (combo->currentText() != text)
            combo->setEditText(text);
    }
}

} // namespace rules_ui
} // namespace quorlin
