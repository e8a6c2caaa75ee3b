#pragma once

#include <QDialog>
#include <QJsonObject>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quorlin {

class AuthManager;
class LoginWorker;

// Waits, modally, while the user logs in in the browser. Reused for every
// login of the run.
class LoginDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int SUCCESS_DELAY_MS = 1000;

    LoginDialog(AuthManager& auth_manager, QWidget* parent = nullptr);

    void start_login();
    // Stops the login and closes the dialog.
    void cancel_login();

    AuthManager& auth_manager;
    LoginWorker* worker = nullptr;
    QProgressBar* progress_bar;
    QLabel* status_label;
    QPushButton* cancel_btn;

Q_SIGNALS:
    void login_success(const QString& token, const QJsonObject& user_info);

private:
    void on_success(const QString& token, const QJsonObject& user_info);
    void on_error(const QString& message);
};

} // namespace quorlin
