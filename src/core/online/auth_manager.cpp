#include "core/online/auth_manager.h"

#include "core/base/console.h"
#include "core/base/settings.h"
#include "core/online/auth_token_file.h"
#include "core/records/config_manager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QUuid>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

constexpr std::chrono::seconds CANCEL_WAIT(2);
constexpr std::chrono::seconds SHUTDOWN_WAIT(1);

// One login attempt. Its stop flag is set by a cancel, by a newer login
// and when the manager goes away.
struct LoginFlow {
    std::atomic<bool> stop {false};
    std::mutex mutex; // for the waits below
    std::condition_variable changed;
    bool poller_running = false;

    void request_stop()
    {
        stop = true;
        std::lock_guard lock(mutex);
        changed.notify_all();
    }
};

} // namespace

namespace {

// The manager's own requests, so that its end can abort them.
AuthManager::Options with_own_abort(AuthManager::Options options)
{
    options.service.http.abort = std::make_shared<HttpAbort>();
    return options;
}

} // namespace

struct AuthManager::State {
    explicit State(Options o)
        : options(with_own_abort(std::move(o)))
        , api(options.service)
    {
    }

    const Options options;
    const AuthAPI api;

    mutable std::mutex mutex; // token, user_info, current flow
    std::optional<QString> token;
    std::optional<QJsonObject> user_info;
    std::shared_ptr<LoginFlow> current_flow;

    // Held while a callback runs, so that the manager's end waits for it and
    // no callback starts afterwards.
    std::mutex report_mutex;
    bool abandoned = false;

    QString token_file() const { return QDir(options.storage_dir).filePath(u"auth_token.json"_s); }

    void store(const QString& new_token, const std::optional<QJsonObject>& new_user_info)
    {
        QString error;
        if (!write_token_file(token_file(), new_token, new_user_info, &error))
            console_line(u"保存Token失败: "_s + error);
        std::lock_guard lock(mutex);
        token = new_token;
        user_info = new_user_info;
    }

    void clear()
    {
        QFile file(token_file());
        if (file.exists() && !file.remove())
            console_line(u"清除Token失败: "_s + file.errorString());
        std::lock_guard lock(mutex);
        token.reset();
        user_info.reset();
    }

    bool is_current(const std::shared_ptr<LoginFlow>& flow) const
    {
        std::lock_guard lock(mutex);
        return current_flow == flow;
    }
};

namespace {

void poll_for_token(std::shared_ptr<AuthManager::State> state, std::shared_ptr<LoginFlow> flow, QString nonce,
    AuthManager::SuccessCallback on_success, AuthManager::ErrorCallback on_error)
{
    const auto started = std::chrono::steady_clock::now();
    const auto& options = state->options;
    while (!flow->stop) {
        if (std::chrono::steady_clock::now() - started > options.poll_timeout) {
            const auto seconds
                = std::chrono::duration_cast<std::chrono::seconds>(options.poll_timeout).count();
            std::lock_guard report(state->report_mutex);
            if (!state->abandoned && state->is_current(flow))
                on_error(QCoreApplication::translate("Online", "登录超时（%1秒），请重试").arg(seconds));
            break;
        }
        try {
            const std::optional<QString> token = state->api.get_token(nonce);
            if (token) {
                const std::optional<QJsonObject> user_info = state->api.get_user_info(*token);
                // A cancelled flow still keeps a token it was already asking
                // for; one replaced by a newer login does not.
                std::lock_guard report(state->report_mutex);
                if (!state->abandoned && state->is_current(flow)) {
                    state->store(*token, user_info);
                    on_success(*token, user_info);
                }
                break;
            }
        } catch (const std::exception& error) {
            console_line(u"轮询出错: "_s + QString::fromLocal8Bit(error.what()));
        }
        std::unique_lock lock(flow->mutex);
        flow->changed.wait_for(lock, options.poll_interval, [&] { return flow->stop.load(); });
    }
    std::lock_guard lock(flow->mutex);
    flow->poller_running = false;
    flow->changed.notify_all();
}

} // namespace

AuthManager::Options AuthManager::options_from_settings(
    const QString& storage_dir, BrowserOpener open_browser)
{
    Options options;
    options.service = service_config_from_settings();
    options.signing_key = setting_value(Setting::SigningKey).toUtf8();
    options.storage_dir = storage_dir;
    options.open_browser = std::move(open_browser);
    return options;
}

AuthManager::AuthManager(Options options)
    : state_(std::make_shared<State>(std::move(options)))
{
    // Without the folder nothing can be stored; the login still works for
    // this run.
    make_private_folder(state_->options.storage_dir);
    load_stored_login();
}

AuthManager::~AuthManager()
{
    shutdown();
}

void AuthManager::shutdown()
{
    std::shared_ptr<LoginFlow> flow;
    {
        std::lock_guard report(state_->report_mutex);
        state_->abandoned = true;
        std::lock_guard lock(state_->mutex);
        flow = state_->current_flow;
    }
    if (flow)
        flow->request_stop();
    // A poller inside a request would otherwise outlive the program's end.
    state_->options.service.http.abort->abort();
    if (flow) {
        std::unique_lock lock(flow->mutex);
        flow->changed.wait_for(lock, SHUTDOWN_WAIT, [&] { return !flow->poller_running; });
    }
}

void AuthManager::load_stored_login()
{
    const QString path = token_file();
    if (!QFile::exists(path))
        return;
    QString error;
    const std::optional<StoredLogin> stored = read_token_file(path, &error);
    if (!stored) {
        console_line(u"加载Token失败: "_s + error);
        return;
    }
    if (!stored->token)
        return;
    // An unconfirmed token is dropped for this run only; the file stays so
    // that the next start asks again.
    if (!state_->api.check_login(*stored->token))
        return;
    std::lock_guard lock(state_->mutex);
    state_->token = stored->token;
    state_->user_info = stored->user_info;
}

bool AuthManager::is_logged_in() const
{
    return get_token().has_value();
}

std::optional<QString> AuthManager::get_token() const
{
    std::lock_guard lock(state_->mutex);
    return state_->token;
}

std::optional<QJsonObject> AuthManager::get_user_info() const
{
    std::lock_guard lock(state_->mutex);
    return state_->user_info;
}

bool AuthManager::verify_token() const
{
    const std::optional<QString> token = get_token();
    return token && state_->api.check_login(*token);
}

QString AuthManager::signed_nonce(const QByteArray& secret_key, const QString& nonce, qint64 timestamp)
{
    const QByteArray message = nonce.toUtf8() + '|' + QByteArray::number(timestamp);
    const QByteArray signature
        = QMessageAuthenticationCode::hash(message, secret_key, QCryptographicHash::Sha256).toBase64();
    const QByteArray json = "{\"nonce\":\"" + nonce.toUtf8()
        + "\",\"timestamp\":" + QByteArray::number(timestamp) + ",\"signature\":\"" + signature + "\"}";
    return QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString AuthManager::generate_signed_nonce(const QByteArray& secret_key)
{
    return signed_nonce(
        secret_key, QUuid::createUuid().toString(QUuid::Id128), QDateTime::currentSecsSinceEpoch());
}

void AuthManager::start_login_flow(SuccessCallback on_success, ErrorCallback on_error)
{
    // The manager may go away while this runs on the worker thread.
    const std::shared_ptr<State> state = state_;
    auto flow = std::make_shared<LoginFlow>();
    std::shared_ptr<LoginFlow> previous;
    {
        std::lock_guard lock(state->mutex);
        previous = std::exchange(state->current_flow, flow);
    }
    if (previous)
        previous->request_stop();

    // Once cancelled or replaced, the flow reports nothing: its dialog is gone.
    const auto fail = [&](const QString& message) {
        std::lock_guard report(state->report_mutex);
        if (!state->abandoned && !flow->stop && state->is_current(flow))
            on_error(message);
    };
    const Options& options = state->options;
    const std::optional<QString> login_url = state->api.get_web_login_url();
    if (!login_url) {
        fail(QCoreApplication::translate("Online", "无法获取登录URL，请检查网络连接"));
        return;
    }
    if (options.signing_key.isEmpty()) {
        fail(QCoreApplication::translate("Online", "无法登录：未配置登录签名密钥"));
        return;
    }
    const QString nonce = generate_signed_nonce(options.signing_key);
    // A cancel while the flow was starting ends it here, before the browser opens.
    if (flow->stop)
        return;
    // Always a question mark: the nonce is URL-safe and goes in as it is.
    const QUrl address(*login_url + u"?client_type=desktop&client_nonce="_s + nonce);
    QString error;
    if (!options.open_browser || !options.open_browser(address, &error)) {
        console_line(u"唤起浏览器失败: "_s + error);
        fail(QCoreApplication::translate("Online", "无法打开浏览器: %1").arg(error));
        return;
    }
    std::lock_guard lock(flow->mutex);
    if (flow->stop)
        return;
    flow->poller_running = true;
    std::thread(poll_for_token, state, flow, nonce, std::move(on_success), std::move(on_error)).detach();
}

void AuthManager::cancel_login()
{
    std::shared_ptr<LoginFlow> flow;
    {
        std::lock_guard lock(state_->mutex);
        flow = state_->current_flow;
    }
    if (!flow)
        return;
    flow->stop = true;
    std::unique_lock lock(flow->mutex);
    flow->changed.notify_all();
    flow->changed.wait_for(lock, CANCEL_WAIT, [&] { return !flow->poller_running; });
}

bool AuthManager::logout()
{
    const std::optional<QString> token = get_token();
    if (!token)
        return false;
    const bool confirmed = state_->api.logout(*token);
    // Logged out locally whatever the service answered.
    state_->clear();
    return confirmed;
}

bool AuthManager::refresh_user_info()
{
    const std::optional<QString> token = get_token();
    if (!token)
        return false;
    const std::optional<QJsonObject> user_info = state_->api.get_user_info(*token);
    if (!user_info || user_info->isEmpty())
        return false;
    state_->store(*token, user_info);
    return true;
}

QString AuthManager::token_file() const
{
    return state_->token_file();
}

} // namespace quorlin
