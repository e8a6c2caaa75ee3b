#pragma once

#include "core/online/adv_manager.h"
#include "core/online/auth_manager.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <memory>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace quorlin {

class AdvWidget;
class Dialogs;
class LoginDialog;
class UserButton;

// Where the online services are and what the contact box says.
struct OnlineOptions {
    AuthManager::Options auth;
    HttpOptions downloads; // avatar and advertisement images
    QString contact_email;
    QString contact_phone;
    QString contact_website;

    // From the deployment settings, with the login kept in `storage_dir`
    // (by default the per-user data folder).
    static OnlineOptions from_settings(const QString& storage_dir = {});
};

// The online account in the main window: the contact button, the
// advertisement slot and the user button at the right of the action bar,
// the login dialog and the feedback command.
class AuthIntegration {
public:
    // Loads and verifies the stored login at once.
    AuthIntegration(
        QWidget* main_window, Dialogs& dialogs, OnlineOptions options = OnlineOptions::from_settings());
    // Removes the widgets it made.
    ~AuthIntegration();
    AuthIntegration(const AuthIntegration&) = delete;
    AuthIntegration& operator=(const AuthIntegration&) = delete;

    // Appends a stretch, the contact button, the advertisement slot and the
    // user button, then loads the advertisement; without a service the three
    // stay hidden.
    void setup_ui_in_action_bar(QHBoxLayout* layout);
    // Whether a service address is configured.
    bool is_online() const;

    bool is_logged_in() const { return auth_manager.is_logged_in(); }
    std::optional<QString> get_token() const { return auth_manager.get_token(); }
    std::optional<QJsonObject> get_user_info() const { return auth_manager.get_user_info(); }

    void open_custom_page();
    void open_feedback();

    QWidget* const main_window;
    AuthManager auth_manager;
    AdvManager adv_manager;
    QPointer<UserButton> user_button;
    QPointer<AdvWidget> adv_widget;
    QPointer<QPushButton> contact_button;
    QPointer<LoginDialog> login_dialog;

private:
    void load_adv();
    // The contact box's text, with only the contact lines that are configured.
    QString contact_text() const;
    void on_login_clicked();
    void on_login_success(const QJsonObject& user_info);

    Dialogs& dialogs_;
    const OnlineOptions options_;
    QObject context_; // receiver of the connections made here
};

} // namespace quorlin
