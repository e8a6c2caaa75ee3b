#include "test_ca.h"

#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace quorlin::test {

namespace {
const QString SERVER_NAMES = u"subjectAltName=IP:127.0.0.1,DNS:localhost"_s;
}

TestCa::TestCa()
{
    if (!dir_.isValid()) {
        error_ = u"no temporary folder"_s;
        return;
    }
    const QString ec = u"ec"_s;
    const QString curve = u"ec_paramgen_curve:prime256v1"_s;
    const bool made
        = openssl({u"req"_s, u"-x509"_s, u"-newkey"_s, ec, u"-pkeyopt"_s, curve, u"-nodes"_s, u"-days"_s,
              u"2"_s, u"-subj"_s, u"/CN=Test CA"_s, u"-addext"_s, u"basicConstraints=critical,CA:TRUE"_s,
              u"-addext"_s, u"keyUsage=critical,keyCertSign,cRLSign"_s, u"-keyout"_s, u"ca.key"_s, u"-out"_s,
              u"ca.pem"_s})
        && openssl({u"req"_s, u"-new"_s, u"-newkey"_s, ec, u"-pkeyopt"_s, curve, u"-nodes"_s, u"-subj"_s,
            u"/CN=127.0.0.1"_s, u"-keyout"_s, u"server.key"_s, u"-out"_s, u"server.csr"_s})
        && write_file(u"server.ext"_s, SERVER_NAMES.toUtf8() + "\nbasicConstraints=CA:FALSE\n")
        && openssl({u"x509"_s, u"-req"_s, u"-in"_s, u"server.csr"_s, u"-CA"_s, u"ca.pem"_s, u"-CAkey"_s,
            u"ca.key"_s, u"-CAcreateserial"_s, u"-days"_s, u"2"_s, u"-extfile"_s, u"server.ext"_s, u"-out"_s,
            u"server.pem"_s})
        && openssl({u"req"_s, u"-x509"_s, u"-newkey"_s, ec, u"-pkeyopt"_s, curve, u"-nodes"_s, u"-days"_s,
            u"2"_s, u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s, SERVER_NAMES, u"-keyout"_s,
            u"untrusted.key"_s, u"-out"_s, u"untrusted.pem"_s});
    if (!made)
        return;
    ca_ = certificate(u"ca.pem"_s);
    server_ = certificate(u"server.pem"_s);
    server_key_ = key(u"server.key"_s);
    untrusted_ = certificate(u"untrusted.pem"_s);
    untrusted_key_ = key(u"untrusted.key"_s);
    if (ca_.isNull() || server_.isNull() || server_key_.isNull() || untrusted_.isNull()
        || untrusted_key_.isNull())
        error_ = u"the generated certificates do not load"_s;
}

QString TestCa::ca_file() const
{
    return dir_.filePath(u"ca.pem"_s);
}

bool TestCa::openssl(const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(u"openssl"_s, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        error_ = u"openssl "_s + arguments.join(u' ') + u": "_s + process.errorString() + u" "_s
            + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

// The signed certificate's names go into an extension file, since
// "x509 -req" takes no -addext.
bool TestCa::write_file(const QString& name, const QByteArray& content)
{
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        error_ = u"cannot write "_s + file.fileName();
        return false;
    }
    return true;
}

QSslCertificate TestCa::certificate(const QString& name)
{
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QSslCertificate();
    return QSslCertificate(&file, QSsl::Pem);
}

QSslKey TestCa::key(const QString& name)
{
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QSslKey(&file, QSsl::Ec, QSsl::Pem);
}

} // namespace quorlin::test
