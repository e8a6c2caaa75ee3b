#include "ui/dialogs/update_dialog.h"

#include "ui/widgets/web_address.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

QPushButton* dialog_button(
    const QString& text, const QString& object_name, const QString& style, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(object_name);
    button->setMinimumWidth(80);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

// The notes come from the service: shown as they are, but never allowed to
// read a file of this machine (an image path could name a pipe and hang).
class NotesBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Never no answer: the text layout would then read the file itself.
    QVariant loadResource(int type, const QUrl&) override
    {
        if (type == QTextDocument::ImageResource) {
            QImage blank(1, 1, QImage::Format_ARGB32);
            blank.fill(Qt::transparent);
            return blank;
        }
        return QByteArray();
    }
};

} // namespace

UpdateDialog::UpdateDialog(
    QWidget* parent, const QString& version, const QString& update_log, std::function<void()> on_accept)
    : QDialog(parent)
    , on_accept_(std::move(on_accept))
{
    const QString title = tr("发现新版本");
    setObjectName(u"update_dialog"_s);
    setWindowTitle(title);
    setFixedSize(500, 400);
    setStyleSheet(u"QDialog { background-color: white; } QWidget { font-family: \"Microsoft YaHei\"; }"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(20, 20, 20, 20);

    auto* heading = new QLabel(title, this);
    heading->setStyleSheet(
        u"QLabel { font-size: 18px; font-weight: bold; color: #333333; margin-bottom: 10px; }"_s);
    layout->addWidget(heading);

    version_label = new QLabel(tr("最新版本: %1").arg(version), this);
    version_label->setObjectName(u"version_label"_s);
    version_label->setTextFormat(Qt::PlainText);
    version_label->setStyleSheet(u"QLabel { font-size: 14px; color: #666666; margin-bottom: 5px; }"_s);
    layout->addWidget(version_label);

    auto* notes_caption = new QLabel(tr("更新内容:"), this);
    notes_caption->setStyleSheet(u"QLabel { font-weight: bold; color: #333333; }"_s);
    layout->addWidget(notes_caption);

    log_browser = new NotesBrowser(this);
    log_browser->setObjectName(u"log_browser"_s);
    log_browser->setReadOnly(true);
    // Links in the notes open in the web browser, never inside this view.
    log_browser->setOpenLinks(false);
    connect(log_browser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        QString error;
        open_web_address(url, &error);
    });
    log_browser->setStyleSheet(
        u"QTextBrowser { border: 1px solid #e0e0e0; border-radius: 4px;"
        " background-color: #f9f9f9; padding: 10px; font-size: 13px; color: #333333; }"_s);
    QString html = update_log;
    log_browser->setHtml(html.replace(u'\n', u"<br>"_s));
    layout->addWidget(log_browser);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString common = u"font-size: 14px; border-radius: 4px; padding: 8px 20px; min-width: 80px;"_s;
    auto* later = dialog_button(tr("稍后提醒"), u"remind_later"_s,
        u"QPushButton { background-color: #f0f0f0; color: #333333; border: 1px solid #dcdcdc; "_s + common
            + u" } QPushButton:hover { background-color: #e6e6e6; }"_s,
        this);
    auto* update_now = dialog_button(tr("立即更新"), u"accept_update"_s,
        u"QPushButton { background-color: #007bff; color: white; border: none; "_s + common
            + u" } QPushButton:hover { background-color: #0069d9; }"_s,
        this);
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    connect(update_now, &QPushButton::clicked, this, &UpdateDialog::accept_update);
    buttons->addWidget(later);
    buttons->addWidget(update_now);
    layout->addLayout(buttons);
}

void UpdateDialog::accept_update()
{
    accept();
    if (on_accept_)
        on_accept_();
}

} // namespace quorlin
