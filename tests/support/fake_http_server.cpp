#include "fake_http_server.h"

#include <QHostAddress>
#include <QMap>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quorlin::test {

namespace {

QString decode_form_part(QByteArray part)
{
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

QList<QPair<QString, QString>> decode_form(const QByteArray& body)
{
    QList<QPair<QString, QString>> fields;
    if (body.isEmpty())
        return fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            fields.append({decode_form_part(pair), QString()});
        else
            fields.append({decode_form_part(pair.left(eq)), decode_form_part(pair.mid(eq + 1))});
    }
    return fields;
}

QByteArray reason_phrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

QByteArray HttpRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool HttpRequest::has_header(const QByteArray& name) const
{
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString HttpRequest::form_value(const QString& name) const
{
    for (const auto& [key, value] : form) {
        if (key == name)
            return value;
    }
    return {};
}

HttpResponse HttpResponse::json(const QByteArray& body, int status)
{
    return text(body, "application/json", status);
}

HttpResponse HttpResponse::text(const QByteArray& body, const QByteArray& content_type, int status)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    response.headers.append({"Content-Type", content_type});
    return response;
}

HttpResponse HttpResponse::redirect(const QString& location, int status)
{
    HttpResponse response;
    response.status = status;
    response.headers.append({"Location", location.toUtf8()});
    return response;
}

struct FakeHttpServer::Shared {
    mutable QMutex mutex;
    QMap<QPair<QByteArray, QString>, HttpHandler> routes;
    QList<HttpRequest> requests;
    bool tls = false;
    QSslCertificate certificate;
    QSslKey key;
    QList<QSslCertificate> chain;
    quint16 port = 0;
};

namespace {

// One client connection: reads requests one after another and answers each.
class Connection : public QObject {
public:
    Connection(QSslSocket* socket, std::shared_ptr<FakeHttpServer::Shared> shared)
        : QObject(socket)
        , socket_(socket)
        , shared_(std::move(shared))
    {
        connect(socket_, &QIODevice::readyRead, this, &Connection::read_more);
        connect(socket_, &QAbstractSocket::disconnected, socket_, &QObject::deleteLater);
        connect(socket_, &QAbstractSocket::errorOccurred, socket_, [this](QAbstractSocket::SocketError) {
            // A refused handshake or a client that went away.
            if (socket_->state() != QAbstractSocket::ConnectedState)
                socket_->deleteLater();
        });
    }

private:
    void read_more()
    {
        buffer_ += socket_->readAll();
        process();
    }

    void process()
    {
        while (!busy_) {
            const qsizetype header_end = buffer_.indexOf("\r\n\r\n");
            if (header_end < 0)
                return;
            HttpRequest request;
            qsizetype content_length = 0;
            const QList<QByteArray> lines = buffer_.left(header_end).split('\n');
            const QList<QByteArray> request_line = lines.value(0).trimmed().split(' ');
            request.method = request_line.value(0);
            const QByteArray target = request_line.value(1);
            const qsizetype question = target.indexOf('?');
            const QByteArray path = question < 0 ? target : target.left(question);
            request.path = QString::fromUtf8(QByteArray::fromPercentEncoding(path));
            if (question >= 0)
                request.query = QUrlQuery(QString::fromLatin1(target.mid(question + 1)));
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon <= 0)
                    continue;
                const QByteArray name = line.left(colon).trimmed();
                const QByteArray value = line.mid(colon + 1).trimmed();
                request.headers.append({name, value});
                if (name.compare("content-length", Qt::CaseInsensitive) == 0)
                    content_length = value.toLongLong();
            }
            const qsizetype body_start = header_end + 4;
            if (buffer_.size() - body_start < content_length)
                return;
            request.body = buffer_.mid(body_start, content_length);
            buffer_.remove(0, body_start + content_length);
            if (request.header("content-type").startsWith("application/x-www-form-urlencoded"))
                request.form = decode_form(request.body);
            answer(request);
        }
    }

    void answer(const HttpRequest& request)
    {
        HttpHandler handler;
        {
            QMutexLocker lock(&shared_->mutex);
            shared_->requests.append(request);
            handler = shared_->routes.value({request.method, request.path});
        }
        HttpResponse response;
        if (handler)
            response = handler(request);
        else
            response.status = 404;
        busy_ = true;
        if (response.delay_ms > 0)
            QTimer::singleShot(response.delay_ms, this, [this, response] { send(response); });
        else
            send(response);
    }

    void send(const HttpResponse& response)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
            + reason_phrase(response.status) + "\r\n";
        for (const auto& [name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        if (response.chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else if (response.omit_content_length)
            head += "Connection: close\r\n";
        else
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "\r\n";
        socket_->write(head);
        if (!response.chunked) {
            socket_->write(response.body);
            finish(response);
            return;
        }
        send_chunks(response, 0);
    }

    void send_chunks(const HttpResponse& response, qsizetype offset)
    {
        const int size = qMax(1, response.chunk_size);
        while (offset < response.body.size()) {
            const QByteArray chunk = response.body.mid(offset, size);
            socket_->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
            offset += chunk.size();
            if (response.chunk_interval_ms > 0 && offset < response.body.size()) {
                QTimer::singleShot(response.chunk_interval_ms, this,
                    [this, response, offset] { send_chunks(response, offset); });
                return;
            }
        }
        socket_->write("0\r\n\r\n");
        finish(response);
    }

    void finish(const HttpResponse& response)
    {
        if (response.omit_content_length && !response.chunked) {
            socket_->disconnectFromHost();
            return;
        }
        busy_ = false;
        process();
    }

    QSslSocket* socket_;
    std::shared_ptr<FakeHttpServer::Shared> shared_;
    QByteArray buffer_;
    bool busy_ = false;
};

} // namespace

class FakeHttpServer::Listener : public QTcpServer {
public:
    explicit Listener(std::shared_ptr<Shared> shared)
        : shared_(std::move(shared))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        new Connection(socket, shared_);
        QMutexLocker lock(&shared_->mutex);
        if (!shared_->tls)
            return;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(shared_->certificate);
        QList<QSslCertificate> chain(1, shared_->certificate);
        configuration.setLocalCertificateChain(chain + shared_->chain);
        configuration.setPrivateKey(shared_->key);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->setSslConfiguration(configuration);
        socket->startServerEncryption();
    }

private:
    std::shared_ptr<Shared> shared_;
};

FakeHttpServer::FakeHttpServer()
    : shared_(std::make_shared<Shared>())
{
}

FakeHttpServer::~FakeHttpServer()
{
    stop();
}

void FakeHttpServer::use_tls(
    const QSslCertificate& certificate, const QSslKey& key, const QList<QSslCertificate>& chain)
{
    QMutexLocker lock(&shared_->mutex);
    shared_->tls = true;
    shared_->certificate = certificate;
    shared_->key = key;
    shared_->chain = chain;
}

void FakeHttpServer::route(const QByteArray& method, const QString& path, HttpHandler handler)
{
    QMutexLocker lock(&shared_->mutex);
    shared_->routes.insert({method, path}, std::move(handler));
}

void FakeHttpServer::route(const QByteArray& method, const QString& path, const HttpResponse& response)
{
    route(method, path, [response](const HttpRequest&) { return response; });
}

bool FakeHttpServer::start()
{
    if (listener_)
        return true;
    listener_ = new Listener(shared_);
    if (!listener_->listen(QHostAddress::LocalHost, 0)) {
        stop();
        return false;
    }
    QMutexLocker lock(&shared_->mutex);
    shared_->port = listener_->serverPort();
    return true;
}

bool FakeHttpServer::start_in_thread()
{
    if (listener_)
        return true;
    thread_ = new QThread;
    thread_->setObjectName(u"FakeHttpServer"_s);
    listener_ = new Listener(shared_);
    listener_->moveToThread(thread_);
    thread_->start();
    bool listening = false;
    Listener* listener = listener_;
    QMetaObject::invokeMethod(
        listener, [listener, &listening] { listening = listener->listen(QHostAddress::LocalHost, 0); },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        stop();
        return false;
    }
    QMutexLocker lock(&shared_->mutex);
    shared_->port = listener_->serverPort();
    return true;
}

void FakeHttpServer::stop()
{
    if (thread_) {
        Listener* listener = listener_;
        if (listener)
            QMetaObject::invokeMethod(
                listener, [listener] { delete listener; }, Qt::BlockingQueuedConnection);
        thread_->quit();
        thread_->wait();
        delete thread_;
        thread_ = nullptr;
    } else {
        delete listener_;
    }
    listener_ = nullptr;
}

quint16 FakeHttpServer::port() const
{
    QMutexLocker lock(&shared_->mutex);
    return shared_->port;
}

QUrl FakeHttpServer::url(const QString& path_and_query) const
{
    QMutexLocker lock(&shared_->mutex);
    const QString scheme = shared_->tls ? u"https"_s : u"http"_s;
    return QUrl(scheme + u"://127.0.0.1:"_s + QString::number(shared_->port) + path_and_query);
}

QList<HttpRequest> FakeHttpServer::requests() const
{
    QMutexLocker lock(&shared_->mutex);
    return shared_->requests;
}

QList<HttpRequest> FakeHttpServer::requests_to(const QString& path) const
{
    QList<HttpRequest> matching;
    for (const HttpRequest& request : requests()) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

void FakeHttpServer::clear_requests()
{
    QMutexLocker lock(&shared_->mutex);
    shared_->requests.clear();
}

} // namespace quorlin::test
