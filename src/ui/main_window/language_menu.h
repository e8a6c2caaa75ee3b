#pragma once

#include <QString>

class QMenu;
class QWidget;

namespace quorlin {

class Dialogs;

// Adds "语言 / Language" to `menu`: 中文 and English, this run's language
// checked. A choice is stored in `data_folder` and applies at the next start,
// which a message says.
void add_language_menu(QMenu* menu, QWidget* window, Dialogs& dialogs, const QString& data_folder);

} // namespace quorlin
