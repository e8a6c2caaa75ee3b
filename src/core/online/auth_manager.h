#pragma once

#include "core/online/auth_api.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace quorlin {

// The desktop user's login: the token and user information, kept in
// auth_token.json between runs, and the browser login with its poller.
//
// Threads: construction, verify_token, logout, refresh_user_info and
// cancel_login run on the GUI thread; start_login_flow on a worker thread.
// The poller runs on a background thread of its own that never keeps the
// process alive and calls the login callbacks there, so they must only hand
// their result over (a queued signal). Token and user information are
// guarded by one mutex.
class AuthManager {
public:
    static constexpr int POLL_INTERVAL = 2; // seconds between token queries
    static constexpr int POLL_TIMEOUT = 300; // seconds the poller keeps trying

    // Opens an address in the user's web browser; false, with the reason
    // when there is one, when it cannot.
    using BrowserOpener = std::function<bool(const QUrl& url, QString* error)>;

    struct Options {
        ServiceConfig service;
        QByteArray signing_key; // empty: every login fails at once
        QString storage_dir; // TOKEN_STORAGE_DIR
        std::chrono::milliseconds poll_interval = std::chrono::seconds(POLL_INTERVAL);
        std::chrono::milliseconds poll_timeout = std::chrono::seconds(POLL_TIMEOUT);
        BrowserOpener open_browser;
    };

    // The deployment settings, with the token kept in `storage_dir`.
    static Options options_from_settings(const QString& storage_dir, BrowserOpener open_browser);

    using SuccessCallback
        = std::function<void(const QString& token, const std::optional<QJsonObject>& user_info)>;
    using ErrorCallback = std::function<void(const QString& message)>;

    // Creates the storage folder, then loads the stored login and verifies
    // it with the service (synchronously).
    explicit AuthManager(Options options);
    // Calls shutdown().
    ~AuthManager();
    AuthManager(const AuthManager&) = delete;
    AuthManager& operator=(const AuthManager&) = delete;

    bool is_logged_in() const;
    std::optional<QString> get_token() const;
    std::optional<QJsonObject> get_user_info() const;
    bool verify_token() const;

    // A fresh client nonce signed with `secret_key` (HMAC-SHA256 over
    // "{nonce}|{timestamp}"), as base64url without padding.
    static QString generate_signed_nonce(const QByteArray& secret_key);
    static QString signed_nonce(const QByteArray& secret_key, const QString& nonce, qint64 timestamp);

    // Fetches the login page, opens it in the browser and starts the
    // poller; returns as soon as the poller runs or an early error has been
    // reported. A login started before is stopped for good.
    void start_login_flow(SuccessCallback on_success, ErrorCallback on_error);
    // Stops polling; waits for a running poller at most 2 seconds.
    void cancel_login();
    bool logout();
    bool refresh_user_info();
    // Stops a running login for good: no callback is called after this
    // returns. Its requests are aborted and the poller waited for a moment.
    void shutdown();

    QString token_file() const;

    struct State;

private:
    void load_stored_login();

    std::shared_ptr<State> state_;
};

} // namespace quorlin
