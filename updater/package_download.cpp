#include "package_download.h"

#include "update_log.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

constexpr int TRANSFER_TIMEOUT_MS = 30000;
constexpr qint64 CHUNK_SIZE = 8192;

// The system's authorities plus those of the PEM file named by
// QUORLIN_EXTRA_CA, the setting the main program honours too.
QSslConfiguration tls_configuration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QString extra = qEnvironmentVariable("QUORLIN_EXTRA_CA");
    if (!extra.isEmpty()) {
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(extra, QSsl::Pem);
        if (certificates.isEmpty())
            log(u"No certificate authority could be read from "_s + extra);
        configuration.addCaCertificates(certificates);
    }
    return configuration;
}

// Errors that only describe the HTTP status; the body still arrived and
// the hash check decides about it.
bool is_http_status_error(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

int download_progress(qint64 downloaded, qint64 total)
{
    return 10 + static_cast<int>(qMin(downloaded, total) * 40 / total);
}

} // namespace

DownloadOutcome download_package(
    const QString& url, const QString& target, const std::function<void(int)>& progress)
{
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != u"http"_s && scheme != u"https"_s))
        return {false, u"Unsupported download address: "_s + url, {}};

    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {false, target + u": "_s + file.errorString(), {}};

    QNetworkRequest request(address);
    request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The bytes written must be the bytes Content-Length counts and the hash covers.
    request.setRawHeader("Accept-Encoding", "identity");
    if (scheme == u"https"_s)
        request.setSslConfiguration(tls_configuration());

    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(request);
    reply->setReadBufferSize(4 * CHUNK_SIZE);

    QCryptographicHash digest(QCryptographicHash::Sha256);
    qint64 downloaded = 0;
    int last_progress = -1;
    QString write_error;
    const auto take_available = [&] {
        const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        while (write_error.isEmpty() && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(CHUNK_SIZE);
            if (chunk.isEmpty())
                break;
            if (file.write(chunk) != chunk.size()) {
                write_error = target + u": "_s + file.errorString();
                reply->abort();
                return;
            }
            digest.addData(chunk);
            downloaded += chunk.size();
            if (total > 0 && download_progress(downloaded, total) != last_progress) {
                last_progress = download_progress(downloaded, total);
                progress(last_progress);
            }
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take_available);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    take_available();

    const QNetworkReply::NetworkError error = reply->error();
    const QString error_text = error == QNetworkReply::OperationCanceledError
        ? u"no data received for %1 seconds"_s.arg(TRANSFER_TIMEOUT_MS / 1000)
        : reply->errorString();
    delete reply;
    if (!write_error.isEmpty())
        return {false, write_error, {}};
    if (error != QNetworkReply::NoError && !is_http_status_error(error))
        return {false, error_text, {}};
    if (!file.flush())
        return {false, target + u": "_s + file.errorString(), {}};
    return {true, {}, digest.result().toHex()};
}

} // namespace updater
