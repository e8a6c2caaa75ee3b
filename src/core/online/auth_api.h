#pragma once

#include "core/online/service_client.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace quorlin {

// The account operations of the maker's web service. Holds only its
// configuration: every call sends one request and waits for it, from any
// thread. Failures come back as no value or false (with a diagnostic line
// on the console when the request itself failed), never as errors.
class AuthAPI {
public:
    explicit AuthAPI(ServiceConfig config);

    std::optional<QString> get_web_login_url() const;
    std::optional<QString> get_custom_url() const;
    // No value also while the user has not finished logging in.
    std::optional<QString> get_token(const QString& client_nonce) const;
    bool check_login(const QString& token) const;
    // The user information record.
    std::optional<QJsonObject> get_user_info(const QString& token) const;
    bool logout(const QString& token) const;

private:
    ServiceConfig config_;
};

} // namespace quorlin
