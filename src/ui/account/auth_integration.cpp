#include "ui/account/auth_integration.h"

#include "core/base/console.h"
#include "core/base/settings.h"
#include "core/online/feedback_api.h"
#include "core/records/config_manager.h"
#include "ui/account/account_texts.h"
#include "ui/account/adv_widget.h"
#include "ui/account/login_dialog.h"
#include "ui/account/user_button.h"
#include "ui/dialogs/dialogs.h"
#include "ui/widgets/web_address.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

const QString CONTACT_STYLE
    = u"QPushButton { color: white; font-weight: bold; font-size: 9pt; border: none;"
      " border-radius: 5px; padding: 4px 12px;"
      " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3B82F6, stop:1 #06B6D4); }"
      " QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
      " stop:0 #2563EB, stop:1 #0891B2); }"
      " QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
      " stop:0 #1D4ED8, stop:1 #0E7490); }"_s;

QString error_title()
{
    return QCoreApplication::translate("Account", "错误");
}

} // namespace

OnlineOptions OnlineOptions::from_settings(const QString& storage_dir)
{
    OnlineOptions options;
    const QString folder = storage_dir.isEmpty() ? data_folder() : storage_dir;
    options.auth = AuthManager::options_from_settings(folder, open_web_address);
    options.downloads = http_options_from_settings();
    options.contact_email = setting_value(Setting::ContactEmail);
    options.contact_phone = setting_value(Setting::ContactPhone);
    options.contact_website = setting_value(Setting::ContactWebsite);
    return options;
}

AuthIntegration::AuthIntegration(QWidget* main_window_, Dialogs& dialogs, OnlineOptions options)
    : main_window(main_window_)
    , auth_manager(options.auth)
    , adv_manager(options.auth.service)
    , dialogs_(dialogs)
    , options_(std::move(options))
{
}

AuthIntegration::~AuthIntegration()
{
    // No login callback may reach a worker from here on; the widgets hold
    // the manager and go first.
    auth_manager.shutdown();
    delete login_dialog;
    delete user_button;
    delete adv_widget;
    delete contact_button;
}

void AuthIntegration::setup_ui_in_action_bar(QHBoxLayout* layout)
{
    user_button = new UserButton(auth_manager, dialogs_, main_window, options_.downloads);
    QObject::connect(user_button, &UserButton::login_clicked, &context_, [this] { on_login_clicked(); });
    QObject::connect(
        user_button, &UserButton::logout_clicked, &context_, [this] { user_button->update_ui(); });

    adv_widget = new AdvWidget(main_window, options_.downloads);

    contact_button
        = new QPushButton(QCoreApplication::translate("Account", "软件定制 / 联系我们"), main_window);
    contact_button->setObjectName(u"open_custom_page"_s);
    contact_button->setMinimumSize(150, 32);
    contact_button->setCursor(Qt::PointingHandCursor);
    contact_button->setStyleSheet(CONTACT_STYLE);
    QObject::connect(contact_button, &QPushButton::clicked, &context_, [this] { open_custom_page(); });

    layout->addStretch();
    layout->addWidget(contact_button);
    layout->addWidget(adv_widget);
    layout->addWidget(user_button);
    // Without a service they could only answer with errors.
    if (!is_online()) {
        contact_button->hide();
        adv_widget->hide();
        user_button->hide();
        return;
    }
    load_adv();
}

bool AuthIntegration::is_online() const
{
    return !options_.auth.service.base_url.isEmpty();
}

QString AuthIntegration::contact_text() const
{
    const std::pair<const char*, QString> lines[] = {
        {QT_TRANSLATE_NOOP("Account", "📧 邮箱："), options_.contact_email},
        {QT_TRANSLATE_NOOP("Account", "📱 电话："), options_.contact_phone},
        {QT_TRANSLATE_NOOP("Account", "🌐 官网："), options_.contact_website},
    };
    QStringList filled;
    for (const auto& [caption, value] : lines) {
        if (!value.isEmpty())
            filled << QCoreApplication::translate("Account", caption) + value;
    }
    const QString thanks = QCoreApplication::translate("Account", "感谢您的关注！");
    if (filled.isEmpty())
        return thanks;
    return thanks
        + QCoreApplication::translate(
            "Account", "\n\n如需软件定制或有任何问题，\n请通过以下方式联系我们：\n\n")
        + filled.join(u'\n');
}

void AuthIntegration::load_adv()
{
    const std::optional<QJsonObject> adv = adv_manager.get_adv(u"adv_position_01"_s);
    if (adv && adv_widget)
        adv_widget->set_adv(*adv);
}

void AuthIntegration::on_login_clicked()
{
    if (!login_dialog) {
        login_dialog = new LoginDialog(auth_manager, main_window);
        QObject::connect(login_dialog, &LoginDialog::login_success, &context_,
            [this](const QString&, const QJsonObject& user_info) { on_login_success(user_info); });
    }
    login_dialog->start_login();
    dialogs_.exec(*login_dialog);
}

void AuthIntegration::on_login_success(const QJsonObject& user_info)
{
    if (user_button)
        user_button->update_ui();
    dialogs_.information(main_window, QCoreApplication::translate("Account", "登录成功"),
        QCoreApplication::translate("Account", "欢迎，%1！")
            .arg(nickname_or(user_info, default_user_name())));
}

void AuthIntegration::open_custom_page()
{
    const std::optional<QString> address = AuthAPI(options_.auth.service).get_custom_url();
    if (!address) {
        dialogs_.information(main_window, QCoreApplication::translate("Account", "软件定制"), contact_text());
        return;
    }
    QString error;
    if (!open_web_address(QUrl(*address), &error)) {
        console_line(u"打开需求定制页面失败: "_s + error);
        dialogs_.warning(main_window, error_title(),
            QCoreApplication::translate("Account", "打开需求定制页面失败，请稍后重试。"));
    }
}

void AuthIntegration::open_feedback()
{
    const std::optional<QString> address = FeedbackAPI(options_.auth.service).get_feedback_url();
    if (!address) {
        dialogs_.warning(main_window, error_title(),
            QCoreApplication::translate("Account", "无法获取问题反馈链接，请检查网络连接。"));
        return;
    }
    QString error;
    if (!open_web_address(QUrl(*address), &error))
        dialogs_.warning(main_window, error_title(),
            QCoreApplication::translate("Account", "打开反馈页面失败: %1").arg(error));
}

} // namespace quorlin
