#pragma once

#include "core/online/http_client.h"

#include <QPushButton>

namespace quorlin {

class AuthManager;
class Dialogs;
class UserPanel;

// Shows the login state; a click starts a login or opens the user panel.
class UserButton : public QPushButton {
    Q_OBJECT

public:
    UserButton(AuthManager& auth_manager, Dialogs& dialogs, QWidget* parent,
        const HttpOptions& options = http_options_from_settings());

    // The text for the current login state.
    void update_ui();

    AuthManager& auth_manager;
    UserPanel* user_panel = nullptr; // created on first use
    QWidget* panel_popup = nullptr; // created on first use

Q_SIGNALS:
    void login_clicked();
    void logout_clicked();

private:
    void on_clicked();
    void show_user_panel();
    void logout();
    void refresh();

    Dialogs& dialogs_;
    const HttpOptions options_;
};

} // namespace quorlin
