#include "ui/account/user_button.h"

#include "core/online/auth_manager.h"
#include "ui/account/account_texts.h"
#include "ui/account/user_panel.h"
#include "ui/dialogs/dialogs.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace quorlin {

UserButton::UserButton(
    AuthManager& auth_manager_, Dialogs& dialogs, QWidget* parent, const HttpOptions& options)
    : QPushButton(parent)
    , auth_manager(auth_manager_)
    , dialogs_(dialogs)
    , options_(options)
{
    setObjectName(u"user_button"_s);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, &UserButton::on_clicked);
    update_ui();
}

void UserButton::update_ui()
{
    if (!auth_manager.is_logged_in()) {
        setText(tr("登录"));
        return;
    }
    const std::optional<QJsonObject> user_info = auth_manager.get_user_info();
    if (!user_info || user_info->isEmpty())
        setText(tr("已登录"));
    else
        setText(as_button_text(nickname_or(user_info, default_user_name())));
}

void UserButton::on_clicked()
{
    if (auth_manager.is_logged_in())
        show_user_panel();
    else
        Q_EMIT login_clicked();
}

void UserButton::show_user_panel()
{
    if (!user_panel) {
        user_panel = new UserPanel(nullptr, options_);
        connect(user_panel, &UserPanel::logout_clicked, this, &UserButton::logout);
        connect(user_panel->refresh_btn, &QPushButton::clicked, this, &UserButton::refresh);
    }
    user_panel->set_user_info(auth_manager.get_user_info());
    if (!panel_popup) {
        panel_popup = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
        panel_popup->setObjectName(u"panel_popup"_s);
        panel_popup->setMinimumSize(300, 350);
        auto* layout = new QHBoxLayout(panel_popup);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(user_panel);
    }
    panel_popup->adjustSize();
    // Right-aligned under the button.
    const QPoint corner = mapToGlobal(rect().bottomLeft());
    panel_popup->move(corner.x() - panel_popup->width() + width(), corner.y());
    panel_popup->show();
}

void UserButton::logout()
{
    if (!dialogs_.question(this, tr("确认退出登录"), tr("确定要退出登录吗？")))
        return;
    const bool confirmed = auth_manager.logout();
    // The local login is gone either way, so the button must not go on
    // showing the user.
    update_ui();
    if (panel_popup)
        panel_popup->hide();
    if (!confirmed) {
        dialogs_.warning(this, tr("错误"), tr("退出登录失败"));
        return;
    }
    dialogs_.information(this, tr("成功"), tr("已退出登录"));
    Q_EMIT logout_clicked();
}

void UserButton::refresh()
{
    if (!auth_manager.refresh_user_info()) {
        dialogs_.warning(this, tr("错误"), tr("刷新用户信息失败"));
        return;
    }
    user_panel->set_user_info(auth_manager.get_user_info());
    dialogs_.information(this, tr("成功"), tr("用户信息已刷新"));
}

} // namespace quorlin
