#pragma once

#include <QStringList>

class QScrollArea;
class QWidget;

namespace quorlin::test {

// One line for each visible text in `window` that its widget cuts or covers:
// a button, label or box title narrower than its text, an edit
// narrower than its placeholder, an editable combo box narrower than one of
// its items, or a module title running under the module's "?" button.
QStringList cut_texts(const QWidget& window);

// Gives `window` the program's start size, which the offscreen screen is too
// small for.
void show_at_start_size(QWidget& window);

// cut_texts of `window` at the start size, after a line saying so if the
// window did not take that size.
QStringList cut_texts_at_start_size(QWidget& window);

// One line for each rules module not wholly in view side to side in `scroll`,
// which shows the modules' panel.
QStringList modules_out_of_view(const QScrollArea& scroll);

} // namespace quorlin::test
