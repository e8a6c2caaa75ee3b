#include "updater/package_download.h"

#include "updater/update_log.h"
#include "updater/write_all.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

constexpr int TRANSFER_TIMEOUT_MS = 30000;
constexpr int DEFAULT_DEADLINE_SECONDS = 300;
constexpr int LONGEST_DEADLINE_SECONDS = 24 * 3600;
constexpr qint64 CHUNK_SIZE = 8192;

// However slowly the bytes trickle in, the whole download ends within this
// many seconds: QUORLIN_DOWNLOAD_DEADLINE, else five minutes.
int deadline_seconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("QUORLIN_DOWNLOAD_DEADLINE", &ok);
    return ok && seconds > 0 ? qMin(seconds, LONGEST_DEADLINE_SECONDS) : DEFAULT_DEADLINE_SECONDS;
}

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

// A download that failed is of no use: it goes, unless something else
// has taken its name meanwhile.
void remove_if_ours(const QString& path, int fd)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat ours { };
    struct stat named { };
    if (::fstat(fd, &ours) == 0 && ::lstat(name.constData(), &named) == 0 && ours.st_dev == named.st_dev
        && ours.st_ino == named.st_ino)
        ::unlink(name.constData());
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

// After a redirect Qt may keep the redirect's length before the package's
// ("0, 262433"); the last one counts the body.
qint64 content_length(const QNetworkReply& reply)
{
    return reply.rawHeader("Content-Length").split(',').constLast().trimmed().toLongLong();
}

// Streams the body into `fd`; the error, or an empty text and the digest.
QString receive(const QUrl& address, int fd, const QString& target, const std::function<void(int)>& progress,
    QByteArray& sha256)
{
    QNetworkRequest request(address);
    request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The bytes written must be the bytes Content-Length counts and the hash covers.
    request.setRawHeader("Accept-Encoding", "identity");
    if (address.scheme().toLower() == u"https"_s)
        request.setSslConfiguration(tls_configuration());

    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(request);
    reply->setReadBufferSize(4 * CHUNK_SIZE);

    QCryptographicHash digest(QCryptographicHash::Sha256);
    qint64 downloaded = 0;
    int last_progress = -1;
    QString write_error;
    const auto take_available = [&] {
        const qint64 total = content_length(*reply);
        while (write_error.isEmpty() && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(CHUNK_SIZE);
            if (chunk.isEmpty())
                break;
            if (!write_all(fd, chunk.constData(), chunk.size())) {
                write_error = target + u": "_s + qt_error_string(errno);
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
    const int deadline = deadline_seconds();
    bool deadline_passed = false;
    QTimer::singleShot(deadline * 1000, reply, [&] {
        deadline_passed = true;
        reply->abort();
    });
    if (!reply->isFinished())
        loop.exec();
    take_available();

    const QNetworkReply::NetworkError error = reply->error();
    QString error_text = reply->errorString();
    if (deadline_passed)
        error_text = u"the download did not finish within %1 seconds"_s.arg(deadline);
    else if (error == QNetworkReply::OperationCanceledError)
        error_text = u"no data received for %1 seconds"_s.arg(TRANSFER_TIMEOUT_MS / 1000);
    delete reply;
    if (!write_error.isEmpty())
        return write_error;
    if (error != QNetworkReply::NoError && !is_http_status_error(error))
        return error_text;
    sha256 = digest.result().toHex();
    return {};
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
    const QString error = receive(address, outcome.file.get(), target, progress, outcome.sha256);
    if (!error.isEmpty()) {
        remove_if_ours(target, outcome.file.get());
        return failure(error);
    }
    outcome.ok = true;
    return outcome;
}

} // namespace updater
