#include "support/ui/layout_checks.h"

#include "ui/widgets/resetable_group_box.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace quorlin::test {

namespace {

// Where a module box ends its title when ticked: the style places the tick
// box and the title in the box's own font, and a ticked title is drawn bold.
int module_title_end(const ResetableGroupBox& box)
{
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label
        = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    QFont bold = box.font();
    bold.setBold(true);
    return label.right() + QFontMetrics(bold).horizontalAdvance(box.title())
        - box.fontMetrics().horizontalAdvance(box.title());
}

} // namespace

QStringList cut_texts(const QWidget& window)
{
    QStringList cut;
    const auto check = [&](const QWidget* widget, const QString& text, int width, int needed) {
        if (!text.isEmpty() && width < needed)
            cut << u"%1 \"%2\": %3 < %4"_s.arg(widget->objectName(), text).arg(width).arg(needed);
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // The modules' "?" and "R" keep their small fixed size.
        if (button->isVisibleTo(&window) && button->minimumWidth() != button->maximumWidth())
            check(button, button->text(), button->width(), button->sizeHint().width());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window) && !label->wordWrap())
            check(label, label->text(), label->width(), label->sizeHint().width());
    }
    // An edit's frame and margins take more than 12 pixels.
    constexpr int EDIT_CHROME = 16;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (edit->isVisibleTo(&window))
            check(edit, edit->placeholderText(), edit->width(),
                edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + EDIT_CHROME);
    }
    // The frameless edit of an editable combo box keeps 2 pixels each side.
    constexpr int COMBO_EDIT_MARGINS = 4;
    for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(&window) || !combo->isEditable())
            continue;
        for (int item = 0; item < combo->count(); ++item)
            check(combo, combo->itemText(item), combo->lineEdit()->width(),
                combo->fontMetrics().horizontalAdvance(combo->itemText(item)) + COMBO_EDIT_MARGINS);
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(&window))
            check(box, box->title(), box->width(), box->minimumSizeHint().width());
    }
    for (const ResetableGroupBox* module : window.findChildren<ResetableGroupBox*>()) {
        if (module->isVisibleTo(&window))
            check(module, module->title(), module->help_btn->x(), module_title_end(*module) + 1);
    }
    return cut;
}

void show_at_start_size(QWidget& window)
{
    window.resize(1200, 800);
    QCoreApplication::processEvents();
}

QStringList cut_texts_at_start_size(QWidget& window)
{
    show_at_start_size(window);
    QStringList lines;
    if (window.size() != QSize(1200, 800))
        lines << u"the window is %1 x %2"_s.arg(window.width()).arg(window.height());
    return lines + cut_texts(window);
}

QStringList modules_out_of_view(const QScrollArea& scroll)
{
    QStringList out;
    const int view_width = scroll.viewport()->width();
    for (const ResetableGroupBox* module : scroll.widget()->findChildren<ResetableGroupBox*>()) {
        const int left = module->mapTo(scroll.viewport(), QPoint(0, 0)).x();
        if (left < 0 || left + module->width() > view_width)
            out << u"%1 at %2 + %3 of %4"_s.arg(module->title())
                       .arg(left)
                       .arg(module->width())
                       .arg(view_width);
    }
    return out;
}

} // namespace quorlin::test
