#pragma once

#include "core/engine/rule_modules.h"
#include "ui/main_window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;

namespace quorlin {

// Builders for the rules panel's widgets; each kept widget carries its
// member name as objectName.
namespace rules_ui {

// The combo boxes' fixed widths and the panel's rows fit the Chinese texts;
// a translated interface widens what its longer texts would not fit in.
bool translated_interface();

QLineEdit* line_edit(const char* name, int fixed_width = 0, const QString& placeholder = {});
QSpinBox* spin_box(const char* name, int minimum, int maximum, int start, int fixed_width = 0);
QComboBox* combo_box(const char* name, const QStringList& items, int fixed_width = 0);
QCheckBox* check_box(const char* name, const QString& text);
QLabel* label(const QString& text);

// A grid laid out from its cells: the widget, its row and column, and how
// many columns it spans.
struct GridCell {
    QWidget* widget;
    int row;
    int column;
    int columns = 1;
};
QGridLayout* grid(int spacing, std::initializer_list<GridCell> cells);

// One place in a row: a widget with its stretch factor, a fixed gap (no
// widget, `gap` pixels) or a stretch (no widget, no gap).
struct RowItem {
    RowItem(QWidget* w, int stretch_factor = 0)
        : widget(w)
        , stretch(stretch_factor)
    {
    }
    QWidget* widget;
    int stretch;
    int gap = 0;
};
inline RowItem gap(int pixels)
{
    RowItem item(nullptr);
    item.gap = pixels;
    return item;
}
inline const RowItem STRETCH(nullptr, 1);
QHBoxLayout* row(int spacing, std::initializer_list<RowItem> items);
// A module group with its reset operation; modules 1 to 11 are checkable
// and start unticked. `layout` is installed with the groups' margins.
ResetableGroupBox* module_box(
    const QString& title, const char* name, QLayout* layout, bool checkable, std::function<void()> reset);

// Texts that more than one module shows.
inline QString case_sensitive_text()
{
    return QCoreApplication::translate("RulesPanel", "区分大小写");
}
inline QString folder_text()
{
    return QCoreApplication::translate("RulesPanel", "文件夹");
}
inline QString chars_text()
{
    return QCoreApplication::translate("RulesPanel", "字符");
}
inline QString max_text()
{
    return QCoreApplication::translate("RulesPanel", "最大");
}
inline QString none_item()
{
    return QCoreApplication::translate("RulesPanel", "无");
}
inline QString mode_text()
{
    return QCoreApplication::translate("RulesPanel", "模式");
}
inline QString position_text()
{
    return QCoreApplication::translate("RulesPanel", "位置");
}
inline QString separator_text()
{
    return QCoreApplication::translate("RulesPanel", "分隔");
}
inline QString prefix_text()
{
    return QCoreApplication::translate("RulesPanel", "前缀");
}
inline QString suffix_text()
{
    return QCoreApplication::translate("RulesPanel", "后缀");
}
inline QString replace_text()
{
    return QCoreApplication::translate("RulesPanel", "替换");
}
inline QString type_text()
{
    return QCoreApplication::translate("RulesPanel", "类型");
}
inline QString how_text()
{
    return QCoreApplication::translate("RulesPanel", "方式");
}
inline QString upper_text()
{
    return QCoreApplication::translate("RulesPanel", "大写");
}
inline QString lower_text()
{
    return QCoreApplication::translate("RulesPanel", "小写");
}
inline QString invert_text()
{
    return QCoreApplication::translate("RulesPanel", "反转");
}
inline QString remove_text()
{
    return QCoreApplication::translate("RulesPanel", "移除");
}
inline QString fixed_text()
{
    return QCoreApplication::translate("RulesPanel", "固定");
}
// The start values the resets restore where an input starts neither empty
// nor at its first item.
inline const QString DATE_CONNECT_START = start_rules().auto_date_connect;
inline const QString FOLDER_NAME_SEP_START = start_rules().folder_name_separator;
inline const int NUMBER_TYPE_START = start_rules().numbering_type;

// A widget's input value: tick state of group and check boxes, text of line
// edits and of editable combo boxes, value of spin boxes, index of other
// combo boxes.
QVariant widget_value(const QWidget* widget);
// Puts a value back through the widget's normal setter. An editable combo
// box given an index takes that item; given a text it takes the item of
// that text, or shows the text.
void set_widget_value(QWidget* widget, const QVariant& value);

} // namespace rules_ui
} // namespace quorlin
