#pragma once

#include <QLabel>

namespace quorlin {

// The one floating help window that the module boxes' "?" buttons share.
class ModuleHelpPopup : public QLabel {
    Q_OBJECT

public:
    ModuleHelpPopup();

    // Shows `title` and `content` (line breaks become <br>) at `pos`, moved
    // back inside the screen's available area when it would run past it.
    void showHelp(const QString& title, const QString& content, QPoint pos);
};

} // namespace quorlin
