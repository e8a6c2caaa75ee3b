#include "ui/widgets/resetable_group_box.h"

#include "ui/widgets/module_help_info.h"
#include "ui/widgets/module_help_popup.h"

#include <QEvent>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace quorlin {

const QString ResetableGroupBox::STYLE_UNCHECKED
    = u"QGroupBox { border: 2px solid #ccc; border-radius: 4px; "
      "margin-top: 8px; padding-top: 2px; }\n"
      "QGroupBox::title { subcontrol-origin: margin; "
      "subcontrol-position: top left; padding: 0 4px; color: #666; }\n"
      "QGroupBox::indicator { width: 14px; height: 14px; }\n"
      "QGroupBox::indicator:unchecked { border: 2px solid #999; "
      "border-radius: 3px; background-color: #fff; }\n"
      "QGroupBox::indicator:unchecked:hover { border-color: #4CAF50; "
      "background-color: #e8f5e9; }"_s;

const QString ResetableGroupBox::STYLE_CHECKED
    = u"QGroupBox { border: 2px solid #4CAF50; border-radius: 4px; "
      "margin-top: 8px; padding-top: 2px; background-color: #f1f8e9; }\n"
      "QGroupBox::title { subcontrol-origin: margin; "
      "subcontrol-position: top left; padding: 0 4px; color: #2e7d32; "
      "font-weight: bold; }\n"
      "QGroupBox::indicator { width: 14px; height: 14px; }\n"
      "QGroupBox::indicator:checked { border: 2px solid #4CAF50; "
      "border-radius: 3px; background-color: #4CAF50; image: none; }\n"
      "QGroupBox::indicator:checked:hover { border-color: #388e3c; "
      "background-color: #388e3c; }"_s;

ModuleHelpPopup* ResetableGroupBox::_help_popup = nullptr;
QString ResetableGroupBox::_current_help_module;

namespace {
QToolButton* make_corner_button(
    QWidget* box, const QString& text, const QString& tooltip, const QString& style_sheet)
{
    auto* button = new QToolButton(box);
    button->setText(text);
    button->setToolTip(tooltip);
    button->setFixedSize(18, 18);
    button->setStyleSheet(style_sheet);
    return button;
}
} // namespace

ResetableGroupBox::ResetableGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
    , help_btn(make_corner_button(this, u"?"_s, tr("点击显示/隐藏使用说明"),
          u"QToolButton { background-color: #4a90d9; border: 1px solid #3a7bc8; "
          "border-radius: 9px; font-weight: bold; font-size: 10pt; color: white; }\n"
          "QToolButton:hover { background-color: #5ba0e9; border-color: #4a90d9; }\n"
          "QToolButton:pressed { background-color: #3a7bc8; }"_s))
    , reset_btn(make_corner_button(this, u"R"_s, tr("重置：清除此模块的所有输入内容"),
          u"QToolButton { background-color: #e0e0e0; border: 1px solid #999; "
          "border-radius: 2px; font-weight: bold; font-size: 8pt; color: #333; }\n"
          "QToolButton:hover { background-color: #ffcccc; border-color: #cc6666; "
          "color: #990000; }\n"
          "QToolButton:pressed { background-color: #ff9999; }"_s))
    , help_key(title)
{
    help_btn->setObjectName(u"help_btn"_s);
    reset_btn->setObjectName(u"reset_btn"_s);
    connect(help_btn, &QToolButton::clicked, this, &ResetableGroupBox::toggle_help);
    connect(reset_btn, &QToolButton::clicked, this, [this] {
        if (reset_callback)
            reset_callback();
    });
    setToolTip(
        tr("模块应用状态：\n• 已勾选：执行重命名时将应用此模块的配置\n\n提示：点击 ? 按钮查看详细使用说明"));
    setStyleSheet(STYLE_UNCHECKED);
    connect(this, &QGroupBox::toggled, this, &ResetableGroupBox::apply_check_state);
}

void ResetableGroupBox::set_reset_callback(std::function<void()> callback)
{
    reset_callback = std::move(callback);
}

void ResetableGroupBox::apply_check_state()
{
    setStyleSheet(isCheckable() && isChecked() ? STYLE_CHECKED : STYLE_UNCHECKED);
    enable_contents();
}

void ResetableGroupBox::enable_contents()
{
    // QGroupBox disables its children while unticked; undo that.
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->setEnabled(true);
}

void ResetableGroupBox::showEvent(QShowEvent* event)
{
    QGroupBox::showEvent(event);
    enable_contents();
}

void ResetableGroupBox::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    // An unticked box enabled again (after a batch had the window's input
    // off) disables its children once more.
    if (event->type() == QEvent::EnabledChange && isEnabled())
        enable_contents();
}

void ResetableGroupBox::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    help_btn->move(width() - 44, 0);
    reset_btn->move(width() - 22, 0);
}

ModuleHelpPopup* ResetableGroupBox::help_popup()
{
    return _help_popup;
}

QString ResetableGroupBox::current_help_module()
{
    return _current_help_module;
}

void ResetableGroupBox::hide_help()
{
    if (_help_popup)
        _help_popup->hide();
    _current_help_module.clear();
}

void ResetableGroupBox::toggle_help()
{
    const auto entry = MODULE_HELP_INFO.constFind(help_key);
    if (entry == MODULE_HELP_INFO.constEnd())
        return;
    if (!_help_popup)
        _help_popup = new ModuleHelpPopup;
    if (_help_popup->isVisible() && _current_help_module == help_key) {
        hide_help();
        return;
    }
    const QPoint pos = help_btn->mapToGlobal(QPoint(0, help_btn->height() + 5));
    _help_popup->showHelp(entry->title, entry->content, pos);
    _current_help_module = help_key;
}

} // namespace quorlin
