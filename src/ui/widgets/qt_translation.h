#pragma once

class QCoreApplication;
class QLocale;

namespace quorlin {

// Installs Qt's own translation of its texts (standard buttons, file
// dialog, edit menus) for `language` into `app`, from Qt's translations
// folder. Returns false, leaving Qt's English, when it is not installed.
bool install_qt_translation(QCoreApplication& app, const QLocale& language);

} // namespace quorlin
