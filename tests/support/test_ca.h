#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

namespace quorlin::test {

// A certificate authority made at test time with the openssl command, and
// certificates for 127.0.0.1 and localhost:
// - server: signed by the authority, so a client that trusts ca_file() accepts it;
// - untrusted: self-signed for the same names, which no client trusts.
// Everything lives in a temporary folder that goes away with the object.
class TestCa {
public:
    TestCa();

    bool isValid() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // PEM file of the authority's certificate (for QUORLIN_EXTRA_CA).
    QString ca_file() const;
    QSslCertificate ca_certificate() const { return ca_; }

    QSslCertificate server_certificate() const { return server_; }
    QSslKey server_key() const { return server_key_; }

    QSslCertificate untrusted_certificate() const { return untrusted_; }
    QSslKey untrusted_key() const { return untrusted_key_; }

private:
    bool openssl(const QStringList& arguments);
    bool write_file(const QString& name, const QByteArray& content);
    QSslCertificate certificate(const QString& name);
    QSslKey key(const QString& name);

    QTemporaryDir dir_;
    QString error_;
    QSslCertificate ca_;
    QSslCertificate server_;
    QSslKey server_key_;
    QSslCertificate untrusted_;
    QSslKey untrusted_key_;
};

} // namespace quorlin::test
