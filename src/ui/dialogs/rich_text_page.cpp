#include "ui/dialogs/rich_text_page.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
// Room the window frame and title bar take from the screen's available height.
constexpr int WINDOW_FRAME_ROOM = 48;
// Longer lines wrap, as in a message box.
constexpr int MAX_TEXT_WIDTH = 600;
} // namespace

RichTextPage::RichTextPage(const QString& title, const QString& html, QWidget* parent)
    : QDialog(parent)
    , scroll(new QScrollArea)
    , text(new QLabel(html))
{
    setWindowTitle(title);
    scroll->setObjectName(u"scroll"_s);
    text->setObjectName(u"text"_s);
    text->setTextFormat(Qt::RichText);
    text->setTextInteractionFlags(Qt::TextBrowserInteraction);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* icon = new QLabel;
    icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
                        .pixmap(style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this)));
    icon->setAlignment(Qt::AlignTop);

    scroll->setWidget(text);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(scroll, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const int text_width = std::min({text->sizeHint().width(), MAX_TEXT_WIDTH, available.width() / 2});
    text->setWordWrap(true);
    // The whole page when the screen has room for it; the scroll bar's
    // width is kept so that a scrolling page wraps the same way.
    scroll->setMinimumSize(
        text_width + scroll->verticalScrollBar()->sizeHint().width(), text->heightForWidth(text_width));
    const QSize whole = minimumSizeHint();
    scroll->setMinimumHeight(0);
    resize(whole.width(), std::min(whole.height(), available.height() - WINDOW_FRAME_ROOM));
}

} // namespace quorlin
