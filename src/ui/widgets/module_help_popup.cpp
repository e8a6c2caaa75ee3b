#include "ui/widgets/module_help_popup.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace quorlin {

ModuleHelpPopup::ModuleHelpPopup()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(u"module_help_popup"_s);
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setMinimumWidth(260);
    setMaximumWidth(380);
    setStyleSheet(u"QLabel { background-color: #FFFFD0; border: 1px solid #C0C0A0; border-radius: 4px;"
                  " padding: 10px; font-size: 9pt; }"_s);
}

void ModuleHelpPopup::showHelp(const QString& title, const QString& content, QPoint pos)
{
    // The texts are the program's own, so they go in as markup unescaped.
    QString body = content;
    body.replace(u'\n', u"<br>"_s);
    setText(u"<b style='font-size:10pt;color:#333;'>"_s + title + u"</b><hr style='margin:5px 0;'>"_s
        + u"<div style='color:#444;line-height:1.4;'>"_s + body + u"</div>"_s);
    adjustSize();

    if (const QScreen* screen = QGuiApplication::screenAt(pos)) {
        const QRect area = screen->availableGeometry();
        if (pos.x() + width() > area.right())
            pos.setX(area.right() - width() - 10);
        if (pos.y() + height() > area.bottom())
            pos.setY(pos.y() - height() - 30);
    }
    move(pos);
    show();
}

} // namespace quorlin
