#pragma once

#include "ui/main_window.h"
#include "ui/main_window_rules_widgets.h"

#include <QRadioButton>
#include <QTextEdit>

namespace quorlin {

struct MainWindow::RadioButton : QRadioButton {
    using QRadioButton::QRadioButton;
};
struct MainWindow::TextEdit : QTextEdit {
    using QTextEdit::QTextEdit;
};

} // namespace quorlin
