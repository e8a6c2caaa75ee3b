#pragma once

#include "core/online/auth_manager.h"
#include "support/fake_http_server.h"
#include "support/test_ca.h"

#include <atomic>
#include <memory>

namespace quorlin::test {

// The maker's web service as the account, advertisement and feedback
// clients see it, served over TLS on 127.0.0.1 with a test authority.
// It answers from a thread of its own, so that the GUI thread may block
// on a worker (as the window does when it closes) without starving it.
// It starts with a login page, a user record and a token that is issued
// at the first query; routes can be replaced at any time.
class FakeAccountService {
public:
    static constexpr const char* SIGNING_KEY = "0123456789abcdef0123456789abcdef";

    FakeAccountService();
    bool isValid() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // A JSON answer for POST `path`.
    void answer(const QString& path, const QByteArray& body, int status = 200);
    // The token query answers "not yet" `pending` times, then `token`.
    void issue_token_after(int pending, const QString& token = QStringLiteral("tok-9"));

    ServiceConfig config(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Polls every 50 ms for up to 5 s; the browser opener is left to the test.
    AuthManager::Options auth_options(const QString& storage_dir) const;
    HttpOptions http_options() const;

    TestCa ca;
    FakeHttpServer server;

private:
    QString error_;
};

} // namespace quorlin::test
