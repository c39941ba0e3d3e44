#pragma once

// Keys and certificates the updater tests make with the openssl program, once per test program: a
// certificate authority that the process's default TLS configuration trusts, a server certificate for
// 127.0.0.1 that it signed, a self-signed one it did not, and an Ed25519 key pair of a test publisher.

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace wf::testing {

struct TestAuthority {
    QSslCertificate ServerCertificate; // signed by the trusted test authority
    QSslKey ServerKey;
    QSslCertificate UntrustedCertificate; // self-signed, trusted by nobody
    QSslKey UntrustedKey;
    QByteArray PublisherPublicKeyPem;  // Ed25519
    QByteArray OtherPublicKeyPem;      // another Ed25519 key, not the publisher's
    QString PublisherPrivateKeyFile;
    bool Ready = false;
    QString Error;

    // The Ed25519 signature of the publisher over the data (64 bytes); empty on failure.
    QByteArray Sign(const QByteArray& data) const;
};

// Made on first use; the trusted authority is added to QSslConfiguration's default configuration.
const TestAuthority& testAuthority();

// A file of the given contents made executable.
bool writeFile(const QString& path, const QByteArray& contents, bool executable = false);

} // namespace wf::testing
