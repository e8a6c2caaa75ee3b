#include "core/online/http_client.h"

#include "core/base/core_messages.h"
#include "core/base/settings.h"
#include "core/fs/file_status.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace quorlin {

namespace {

constexpr int TOTAL_TIMEOUTS = 3;
// Service answers and pictures are small; more is refused before it fills the memory.
constexpr qint64 MAX_BODY_SIZE = 8 << 20;

constexpr std::chrono::seconds ABORT_WAIT(1);

// A request between send and answer. Its reply lives on the transfer's
// thread and is only touched from elsewhere through queued calls.
struct RunningRequest {
    const HttpAbort* owner = nullptr;
    QNetworkReply* reply = nullptr; // set while the transfer waits for it
    bool aborted = false;
};

struct RunningRequests {
    std::mutex mutex;
    std::condition_variable ended;
    std::list<RunningRequest*> running;
    bool quitting = false;
    const QCoreApplication* hooked_application = nullptr;
};

// Never destroyed: a thread may still end a request while the program exits.
RunningRequests& running_requests()
{
    static auto* requests = new RunningRequests;
    return *requests;
}

// Under the lock.
void abort_request(RunningRequest& request)
{
    request.aborted = true;
    if (request.reply)
        QMetaObject::invokeMethod(request.reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

// Under the lock. Ends the requests `selected` picks and waits a moment for them.
template <typename Selected> void abort_and_wait(std::unique_lock<std::mutex>& lock, Selected selected)
{
    RunningRequests& requests = running_requests();
    for (RunningRequest* request : requests.running) {
        if (selected(*request))
            abort_request(*request);
    }
    requests.ended.wait_for(lock, ABORT_WAIT, [&] {
        return std::none_of(requests.running.begin(), requests.running.end(),
            [&](const RunningRequest* request) { return selected(*request); });
    });
}

// Under the lock. The application's end aborts what still runs, before
// Qt's objects go away under a transfer.
void abort_when_quitting(RunningRequests& requests)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application == requests.hooked_application)
        return;
    requests.hooked_application = application;
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, &abort_all_http_requests);
}

// The system's authorities, read once: setting a list of our own turns off
// Qt's on-demand loading of them.
const QList<QSslCertificate>& system_authorities()
{
    static const QList<QSslCertificate> authorities = QSslConfiguration::systemCaCertificates();
    return authorities;
}

QSslConfiguration tls_configuration(const HttpOptions& options)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!options.extra_ca_file.isEmpty()) {
        QList<QSslCertificate> authorities = system_authorities();
        if (const Result<QByteArray> pem = read_regular_file(options.extra_ca_file))
            authorities += QSslCertificate::fromData(*pem, QSsl::Pem);
        configuration.setCaCertificates(authorities);
    }
    return configuration;
}

// An error of the transfer itself (connection, TLS, redirect, truncated
// body), as opposed to an HTTP status that reports an error.
bool transfer_failed(QNetworkReply::NetworkError error)
{
    const int code = error;
    const bool status_error = (code >= 201 && code <= 299) || (code >= 401 && code <= 499)
        || error == QNetworkReply::ProtocolInvalidOperationError;
    return error != QNetworkReply::NoError && !status_error;
}

HttpReply transfer(const HttpCall& call, const HttpOptions& options, RunningRequest& running)
{
    HttpReply result;
    // Addresses come from services: never let one read a local file.
    const QString scheme = call.url.scheme();
    if (!call.url.isValid()
        || (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https"))) {
        result.error = core_text(CoreText::InvalidAddress).arg(call.url.toString());
        return result;
    }

    // A value from outside (a stored token) must not start a header of its own.
    for (const auto& [name, value] : call.headers) {
        if (value.contains('\r') || value.contains('\n') || value.contains('\0')) {
            result.error = core_text(CoreText::InvalidHeader).arg(QString::fromLatin1(name));
            return result;
        }
    }

    QNetworkRequest request(call.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(options.timeout.count()));
    if (scheme == QLatin1StringView("https"))
        request.setSslConfiguration(tls_configuration(options));
    for (const auto& [name, value] : call.headers)
        request.setRawHeader(name, value);

    QNetworkAccessManager manager;
    QNetworkReply* reply = nullptr;
    if (call.body) {
        reply = manager.sendCustomRequest(request, call.method, *call.body);
    } else {
        if (call.method == "POST")
            request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
        reply = manager.sendCustomRequest(request, call.method);
    }

    // The time-out holds for each wait; a server that trickles its answer
    // still gets no more than three of them in all. (The loop comes first:
    // it gives this thread the event dispatcher that timers need.)
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    {
        std::lock_guard lock(running_requests().mutex);
        running.reply = reply;
        if (running.aborted)
            abort_request(running);
    }
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline.start(TOTAL_TIMEOUTS * options.timeout);
    bool too_large = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
        if (received > MAX_BODY_SIZE || total > MAX_BODY_SIZE) {
            too_large = true;
            reply->abort();
        }
    });
    if (!reply->isFinished())
        loop.exec();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    bool aborted = false;
    {
        std::lock_guard lock(running_requests().mutex);
        running.reply = nullptr;
        aborted = running.aborted;
    }
    if (aborted) {
        result.error = core_text(CoreText::RequestCancelled);
    } else if (too_large) {
        result.error = core_text(CoreText::ReplyTooLarge);
    } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        result.error = core_text(CoreText::RequestTimedOut);
    } else if (status.isValid() && !transfer_failed(error)) {
        result.answered = true;
        result.status = status.toInt();
        result.body = reply->readAll();
    } else {
        result.error = reply->errorString();
    }
    delete reply;
    return result;
}

} // namespace

HttpOptions http_options_from_settings(std::chrono::milliseconds timeout)
{
    HttpOptions options;
    options.timeout = timeout;
    options.extra_ca_file = setting_value(Setting::ExtraCa);
    return options;
}

void HttpAbort::abort()
{
    std::unique_lock lock(running_requests().mutex);
    aborted_ = true;
    abort_and_wait(lock, [this](const RunningRequest& request) { return request.owner == this; });
}

void abort_all_http_requests()
{
    std::unique_lock lock(running_requests().mutex);
    running_requests().quitting = true;
    abort_and_wait(lock, [](const RunningRequest&) { return true; });
}

HttpReply send_http(const HttpCall& call, const HttpOptions& options)
{
    RunningRequests& requests = running_requests();
    RunningRequest running {options.abort.get()};
    {
        std::lock_guard lock(requests.mutex);
        abort_when_quitting(requests);
        if (requests.quitting || (options.abort && options.abort->aborted()))
            return HttpReply {false, 0, {}, core_text(CoreText::RequestCancelled)};
        requests.running.push_back(&running);
    }
    // The caller's thread waits without an event loop: on the window's
    // thread no timer, queued call or input runs in the middle of a request.
    // The transfer's own time-out bounds the wait. The request counts as
    // running until its thread has ended, with all it used.
    HttpReply result;
    std::thread worker([&] { result = transfer(call, options, running); });
    worker.join();
    {
        std::lock_guard lock(requests.mutex);
        requests.running.remove(&running);
    }
    requests.ended.notify_all();
    return result;
}

QByteArray form_encode(const FormFields& fields)
{
    const auto encode
        = [](const QString& text) { return text.toUtf8().toPercentEncoding(" ").replace(' ', '+'); };
    QByteArray body;
    for (const auto& [key, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += encode(key) + '=' + encode(value);
    }
    return body;
}

} // namespace quorlin
