#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace quorlin {

// Lets the owner of requests end them from another thread, so that no
// transfer outlives the objects it uses. Once aborted, the running requests
// sent with it end at once and later ones are not sent; they answer
// "请求已取消".
class HttpAbort {
public:
    // Waits a moment (never long) for the running requests to end.
    void abort();
    bool aborted() const { return aborted_; }

private:
    std::atomic<bool> aborted_ {false};
};

// Aborts every running request and refuses later ones, as above. Runs by
// itself when the application is about to quit.
void abort_all_http_requests();

struct HttpOptions {
    HttpOptions(std::chrono::milliseconds timeout_ = std::chrono::seconds(10), QString extra_ca_file_ = {},
        std::shared_ptr<HttpAbort> abort_ = {})
        : timeout(timeout_)
        , extra_ca_file(std::move(extra_ca_file_))
        , abort(std::move(abort_))
    {
    }

    // Longest wait for the connection and for each piece of the answer; the
    // whole request ends after three of them.
    std::chrono::milliseconds timeout;
    // PEM file of certificate authorities trusted besides the system's.
    QString extra_ca_file;
    // Shared by the requests its owner may abort; none: only the quit ends them early.
    std::shared_ptr<HttpAbort> abort;
};

// The options from the deployment settings, with the given time-out.
HttpOptions http_options_from_settings(std::chrono::milliseconds timeout = std::chrono::seconds(10));

struct HttpCall {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    // No value: no body at all. A POST without a body is sent with length 0.
    std::optional<QByteArray> body;
};

struct HttpReply {
    bool answered = false; // false: no answer (transport error, time-out, refused certificate, over 8 MiB)
    int status = 0;
    QByteArray body;
    QString error; // what went wrong when not answered
};

// Sends one request and waits for its answer, following redirects (never
// from https to http) and verifying server certificates. Blocks the calling
// thread without running its event loop (the transfer runs on a thread of
// its own), so nothing else happens on the window's thread meanwhile; the
// time-out bounds the wait, and an abort (above) ends it early.
HttpReply send_http(const HttpCall& call, const HttpOptions& options);

using FormFields = QList<QPair<QString, QString>>;

// application/x-www-form-urlencoded: UTF-8, everything but A-Z a-z 0-9 _ . - ~
// percent-escaped, a space as a plus sign, pairs joined by ampersands in order.
QByteArray form_encode(const FormFields& fields);

} // namespace quorlin
