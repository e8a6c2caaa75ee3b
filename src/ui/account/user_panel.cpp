#include "ui/account/user_panel.h"

#include "core/base/console.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

QString logged_out_name()
{
    return UserPanel::tr("未登录");
}

QString account_caption()
{
    return UserPanel::tr("账户");
}

QLabel* plain_label(const QString& text, const QString& object_name, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(object_name);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    return label;
}

QPushButton* action_button(const QString& text, const QString& object_name, const QString& colour,
    const QString& hover, const QString& pressed, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(object_name);
    button->setMinimumHeight(32);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        u"QPushButton { background-color: %1; color: white; font-weight: bold; border: none;"
        " border-radius: 4px; }"
        " QPushButton:hover { background-color: %2; }"
        " QPushButton:pressed { background-color: %3; }"_s.arg(colour, hover, pressed));
    return button;
}

} // namespace

UserPanel::UserPanel(QWidget* parent, const HttpOptions& options)
    : QWidget(parent)
    , options_(options)
{
    setObjectName(u"user_panel"_s);
    setAutoFillBackground(true);
    setStyleSheet(u"UserPanel, QWidget#user_panel_content { background-color: white; }"_s);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea { border: none; background: white; }"
                          " QScrollBar:vertical { width: 8px; background: #f5f5f5; }"
                          " QScrollBar::handle:vertical { background: #ccc; border-radius: 4px; }"
                          " QScrollBar::handle:vertical:hover { background: #999; }"_s);
    outer->addWidget(scroll);

    auto* content = new QWidget(scroll);
    content->setObjectName(u"user_panel_content"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(15, 15, 15, 15);
    column->setSpacing(12);

    auto* info_frame = new QFrame(content);
    info_frame->setObjectName(u"info_frame"_s);
    info_frame->setStyleSheet(u"QFrame#info_frame { background-color: #f9f9f9; border: 1px solid #e0e0e0;"
                              " border-radius: 6px; }"_s);
    auto* info = new QVBoxLayout(info_frame);
    info->setContentsMargins(12, 12, 12, 12);
    info->setSpacing(10);

    auto* user_row = new QHBoxLayout;
    user_row->setSpacing(12);
    avatar_label = plain_label(QString(), u"avatar_label"_s,
        u"QLabel { border: 2px solid #ddd; border-radius: 30px; background-color: #e0e0e0; }"_s, info_frame);
    avatar_label->setFixedSize(AVATAR_SIZE, AVATAR_SIZE);
    avatar_label->setAlignment(Qt::AlignCenter);
    user_row->addWidget(avatar_label);
    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    nickname_label = plain_label(logged_out_name(), u"nickname_label"_s,
        u"QLabel { font-size: 11pt; font-weight: bold; color: #333; }"_s, info_frame);
    account_label = plain_label(
        account_caption(), u"account_label"_s, u"QLabel { font-size: 9pt; color: #999; }"_s, info_frame);
    names->addWidget(nickname_label);
    names->addWidget(account_label);
    user_row->addLayout(names);
    user_row->addStretch();
    info->addLayout(user_row);

    auto* line = new QFrame(info_frame);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(u"QFrame { color: #e0e0e0; background-color: #e0e0e0; }"_s);
    info->addWidget(line);

    auto* status_row = new QHBoxLayout;
    status_row->addWidget(plain_label(
        tr("登录状态:"), u"status_caption"_s, u"QLabel { color: #666; font-weight: bold; }"_s, info_frame));
    status_value = plain_label(
        tr("已登录"), u"status_value"_s, u"QLabel { color: #4CAF50; font-weight: bold; }"_s, info_frame);
    status_row->addWidget(status_value);
    status_row->addStretch();
    info->addLayout(status_row);
    column->addWidget(info_frame);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    refresh_btn
        = action_button(tr("刷新信息"), u"refresh_btn"_s, u"#4CAF50"_s, u"#45a049"_s, u"#3d8b40"_s, content);
    logout_btn
        = action_button(tr("退出登录"), u"logout_btn"_s, u"#f44336"_s, u"#da190b"_s, u"#ba0000"_s, content);
    buttons->addWidget(refresh_btn);
    buttons->addWidget(logout_btn);
    column->addLayout(buttons);
    column->addStretch();
    scroll->setWidget(content);

    connect(logout_btn, &QPushButton::clicked, this, &UserPanel::logout_clicked);
}

void UserPanel::set_user_info(const std::optional<QJsonObject>& info)
{
    user_info = info;
    if (!info || info->isEmpty()) {
        nickname_label->setText(logged_out_name());
        account_label->setText(account_caption());
        avatar_label->clear();
        return;
    }
    QString name = info->value(u"nickname"_s).toString();
    if (name.isEmpty())
        name = tr("未知用户");
    nickname_label->setText(name);
    account_label->setText(tr("账户: %1").arg(name));
    const QString avatar = info->value(u"avatar"_s).toString();
    if (!avatar.isEmpty())
        load_avatar(avatar);
}

QPixmap UserPanel::round_avatar(const QImage& image)
{
    const QImage scaled = image.scaledToWidth(AVATAR_SIZE, Qt::SmoothTransformation);
    QPixmap avatar(AVATAR_SIZE, AVATAR_SIZE);
    avatar.fill(Qt::transparent);
    QPainter painter(&avatar);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QBrush(scaled));
    painter.drawEllipse(0, 0, AVATAR_SIZE, AVATAR_SIZE);
    return avatar;
}

void UserPanel::load_avatar(const QString& address)
{
    HttpOptions options = options_;
    options.timeout = AVATAR_TIMEOUT;
    const HttpReply reply = send_http(HttpCall {"GET", QUrl(address), {}, {}}, options);
    if (!reply.answered) {
        console_line(u"加载头像失败: "_s + reply.error);
        return;
    }
    if (reply.status != 200)
        return;
    const QImage image = QImage::fromData(reply.body);
    if (image.isNull()) {
        console_line(u"加载头像失败: 无法识别的图片数据"_s);
        return;
    }
    avatar_label->setPixmap(round_avatar(image));
}

} // namespace quorlin
