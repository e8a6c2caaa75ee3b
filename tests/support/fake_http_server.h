#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QThread;

namespace quorlin::test {

// One request as the server received it.
struct HttpRequest {
    QByteArray method; // "GET", "POST", ...
    QString path; // decoded, without the query
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers; // names as sent
    QByteArray body;
    // The body decoded as application/x-www-form-urlencoded, in order
    // (empty when the body is not a form).
    QList<QPair<QString, QString>> form;

    // The first header of that name (case-insensitive), or an empty array.
    QByteArray header(const QByteArray& name) const;
    bool has_header(const QByteArray& name) const;
    // The first form field of that name, or an empty text.
    QString form_value(const QString& name) const;
};

// What a handler answers.
struct HttpResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers; // Content-Length is added unless omitted
    QByteArray body;

    int delay_ms = 0; // wait this long before sending anything
    // The body ends when the connection closes. With a Content-Length of
    // one's own in `headers`, larger than the body, this sends a cut-off body.
    bool omit_content_length = false;
    bool chunked = false; // Transfer-Encoding: chunked, chunk_size bytes per chunk
    int chunk_size = 64 * 1024;
    int chunk_interval_ms = 0; // pause between two chunks (streams a large body slowly)

    static HttpResponse json(const QByteArray& body, int status = 200);
    static HttpResponse text(const QByteArray& body, const QByteArray& content_type, int status = 200);
    // A 3xx answer with a Location header (absolute or relative address).
    static HttpResponse redirect(const QString& location, int status = 302);
};

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

// A small HTTP/1.1 server on 127.0.0.1 for tests, plain or over TLS.
//
//   FakeHttpServer server;
//   server.route("POST", "/user/check_login", [](const HttpRequest& r) {
//       return HttpResponse::json(R"({"code":1})");
//   });
//   QVERIFY(server.start_in_thread());  // serves from a thread of its own
//   QUrl base = server.url();           // http://127.0.0.1:<port>
//
// TLS: call use_tls() with a certificate and key (see test_ca.h) before
// start(); url() then gives https addresses.
//
// Threads: start() serves from the calling thread, so the test must run an
// event loop (QTRY_*, QSignalSpy::wait) while a client waits. A test that
// blocks without an event loop (send_http, or waiting for a child process)
// uses start_in_thread() instead: the server then answers from
// a thread of its own until stop() or destruction. Handlers run on the
// serving thread; routes may be added or replaced at any time, and
// requests() may be read from any thread.
//
// An unknown route answers 404 with an empty body.
class FakeHttpServer {
public:
    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // Serve over TLS with this certificate (and the chain after it, if any).
    void use_tls(
        const QSslCertificate& certificate, const QSslKey& key, const QList<QSslCertificate>& chain = {});

    // Adds or replaces the handler of method + path (path without query).
    void route(const QByteArray& method, const QString& path, HttpHandler handler);
    // The same fixed answer for every request to method + path.
    void route(const QByteArray& method, const QString& path, const HttpResponse& response);

    // Listens on 127.0.0.1 with a free port. False when that fails.
    bool start();
    bool start_in_thread();
    void stop();

    quint16 port() const;
    // "http(s)://127.0.0.1:<port>" followed by path_and_query ("/a?b=c").
    QUrl url(const QString& path_and_query = {}) const;

    // Every request received so far, in order of arrival.
    QList<HttpRequest> requests() const;
    // The requests to one path.
    QList<HttpRequest> requests_to(const QString& path) const;
    void clear_requests();

    // Implementation details.
    class Listener;
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    Listener* listener_ = nullptr;
    QThread* thread_ = nullptr;
};

} // namespace quorlin::test
