#include "ui/account/login_worker.h"

#include "core/online/auth_manager.h"

namespace quorlin {

LoginWorker::LoginWorker(AuthManager& auth_manager_, QObject* parent)
    : QThread(parent)
    , auth_manager(auth_manager_)
{
}

LoginWorker::~LoginWorker()
{
    // The start of a login is bounded by the service's time-out, and the
    // manager's shutdown aborts its request at once.
    wait();
}

void LoginWorker::stop()
{
    auth_manager.cancel_login();
}

void LoginWorker::run()
{
    auth_manager.start_login_flow(
        [this](const QString& token, const std::optional<QJsonObject>& user_info) {
            Q_EMIT success(token, user_info.value_or(QJsonObject()));
        },
        [this](const QString& message) { Q_EMIT error(message); });
}

} // namespace quorlin
