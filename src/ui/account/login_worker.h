#pragma once

#include <QJsonObject>
#include <QThread>

namespace quorlin {

class AuthManager;

// Starts the browser login off the GUI thread. Its signals arrive queued
// on the GUI thread, from this thread for the early failures and from the
// login poller for the outcome.
class LoginWorker : public QThread {
    Q_OBJECT

public:
    explicit LoginWorker(AuthManager& auth_manager, QObject* parent = nullptr);
    ~LoginWorker() override;

    // Asks the login poller to stop.
    void stop();

    AuthManager& auth_manager;

Q_SIGNALS:
    // The user information is empty when the service returned none.
    void success(const QString& token, const QJsonObject& user_info);
    void error(const QString& message);

protected:
    void run() override;
};

} // namespace quorlin
