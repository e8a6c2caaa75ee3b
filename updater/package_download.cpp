#include "updater/package_download.h"

#include "updater/update_log.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// TEMP may be shared with other users: a link or another user's file under
// the package's name is removed, and the new file is ours alone.
Descriptor create_afresh(const QString& path, QString& error)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0 && errno != ENOENT) {
        error = path + u": "_s + qt_error_string(errno);
        return Descriptor();
    }
    Descriptor fd(
        ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!fd.is_open())
        error = path + u": "_s + qt_error_string(errno);
    return fd;
}

DownloadOutcome failure(const QString& error)
{
    DownloadOutcome outcome;
    outcome.error = error;
    return outcome;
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
        return failure(u"Unsupported download address: "_s + url);

    DownloadOutcome outcome;
    outcome.file = create_afresh(target, outcome.error);
    if (!outcome.file.is_open())
        return outcome;
    QFile file;
    if (!file.open(outcome.file.get(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return failure(target + u": "_s + file.errorString());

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
        return failure(write_error);
    if (error != QNetworkReply::NoError && !is_http_status_error(error))
        return failure(error_text);
    if (!file.flush())
        return failure(target + u": "_s + file.errorString());
    outcome.ok = true;
    outcome.sha256 = digest.result().toHex();
    return outcome;
}

} // namespace updater
