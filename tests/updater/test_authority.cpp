/*
 * Runs the openssl program in one temporary folder to produce keys and certificates, then loads
 * the results into a TestAuthority. testAuthority() triggers makeAuthority() on its first call;
 * that writes an extension file, runs the openssl commands in order, reads the PEM files back and
 * extends the default TLS configuration. The folder is shared state: Sign() later hands the
 * publisher's private key file in it back to openssl. Callers check Ready first, and find the
 * reason in Error when it is false.
 */
#include "test_authority.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace wf::testing {

namespace {

// The folder is created on first use and removed at program exit. Since makeAuthority() creates it
// before the object in testAuthority() is complete, it is destroyed after that object, so the key
// file path stays valid as long as the authority does.
QTemporaryDir& workFolder() {
    static QTemporaryDir folder;
    return folder;
}

// Relative file names in the arguments resolve against the work folder, so the commands can name
// files without a path. The error is written only on failure.
bool runOpenssl(const QStringList& arguments, QString& error) {
    QProcess process;
    process.setWorkingDirectory(workFolder().path());
    process.start(QStringLiteral("openssl"), arguments);
    // waitForFinished is false both when the program could not be started and when 60 seconds have
    // passed. The exit status is tested before the exit code because the code means nothing after
    // a crash.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("openssl %1 failed: %2")
                    .arg(arguments.join(u' '), QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

// A file that cannot be opened and an empty file both give an empty array; callers notice either
// through a null certificate or key, or an empty result.
QByteArray readFile(const QString& name) {
    QFile file(QDir(workFolder().path()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TestAuthority makeAuthority() {
    TestAuthority a;
    // Shared by the certificate commands: a new P-256 key written without a passphrase, so that no
    // later command stops to prompt for one.
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // Read by the x509 command below through -extfile, so it must exist before the chain runs. The
    // tests connect to an IP address, which is matched against the subjectAltName.
    writeFile(QDir(workFolder().path()).filePath(QStringLiteral("server.ext")),
              "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature\n"
              "extendedKeyUsage=serverAuth\n");
    // The order matters: ca.key and ca.pem must exist before server.csr is signed, and a private
    // key before its public half is extracted. The && stops at the first failure, so a.Error keeps
    // the message of the command that failed.
    const bool made =
        runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                       QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                   QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("3"),
                                   QStringLiteral("-subj"), QStringLiteral("/CN=Wrenfield Test Authority"),
                                   QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                   QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                   a.Error) &&
        runOpenssl(QStringList{QStringLiteral("req")} + ec +
                       QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                   QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
                   a.Error) &&
        runOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                    QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                    QStringLiteral("-days"), QStringLiteral("3"), QStringLiteral("-extfile"), QStringLiteral("server.ext")},
                   a.Error) &&
        runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                       QStringList{QStringLiteral("-keyout"), QStringLiteral("untrusted.key"), QStringLiteral("-out"),
                                   QStringLiteral("untrusted.pem"), QStringLiteral("-days"), QStringLiteral("3"),
                                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                                   QStringLiteral("subjectAltName=IP:127.0.0.1")},
                   a.Error) &&
        runOpenssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                    QStringLiteral("-out"), QStringLiteral("publisher.key")},
                   a.Error) &&
        runOpenssl({QStringLiteral("pkey"), QStringLiteral("-in"), QStringLiteral("publisher.key"),
                    QStringLiteral("-pubout"), QStringLiteral("-out"), QStringLiteral("publisher.pub")},
                   a.Error) &&
        runOpenssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                    QStringLiteral("-out"), QStringLiteral("other.key")},
                   a.Error) &&
        runOpenssl({QStringLiteral("pkey"), QStringLiteral("-in"), QStringLiteral("other.key"),
                    QStringLiteral("-pubout"), QStringLiteral("-out"), QStringLiteral("other.pub")},
                   a.Error);
    if (!made) return a;

    const QSslCertificate authority(readFile(QStringLiteral("ca.pem")), QSsl::Pem);
    a.ServerCertificate = QSslCertificate(readFile(QStringLiteral("server.pem")), QSsl::Pem);
    a.ServerKey = QSslKey(readFile(QStringLiteral("server.key")), QSsl::Ec, QSsl::Pem);
    a.UntrustedCertificate = QSslCertificate(readFile(QStringLiteral("untrusted.pem")), QSsl::Pem);
    a.UntrustedKey = QSslKey(readFile(QStringLiteral("untrusted.key")), QSsl::Ec, QSsl::Pem);
    a.PublisherPublicKeyPem = readFile(QStringLiteral("publisher.pub"));
    a.OtherPublicKeyPem = readFile(QStringLiteral("other.pub"));
    a.PublisherPrivateKeyFile = QDir(workFolder().path()).filePath(QStringLiteral("publisher.key"));
    // QSslCertificate and QSslKey report unreadable PEM data by being null, not by an error, hence
    // this check before the default configuration is touched.
    if (authority.isNull() || a.ServerCertificate.isNull() || a.ServerKey.isNull() ||
        a.UntrustedCertificate.isNull() || a.UntrustedKey.isNull() || a.PublisherPublicKeyPem.isEmpty()) {
        a.Error = QStringLiteral("the certificates made by openssl could not be read");
        return a;
    }
    // Configurations taken from the default after this point trust the authority, so
    // testAuthority() has to be called before the connections that rely on it. The authority is
    // added to the certificates already there.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(authority);
    QSslConfiguration::setDefaultConfiguration(configuration);
    a.Ready = true;
    return a;
}

} // namespace

// Replaces an existing file and returns false when it cannot be opened or fully written. The
// folder must already exist.
bool writeFile(const QString& path, const QByteArray& contents, bool executable) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (file.write(contents) != contents.size()) return false;
    file.close();
    if (executable)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

// Each call gets its own file pair, for example message1 and message1.sig for the first, so
// earlier signatures are not overwritten. -rawin passes the message itself, as Ed25519 signs the
// message and not a digest made beforehand.
QByteArray TestAuthority::Sign(const QByteArray& data) const {
    static int counter = 0;
    const QString name = QStringLiteral("message%1").arg(++counter);
    const QString path = QDir(workFolder().path()).filePath(name);
    if (!writeFile(path, data)) return QByteArray();
    QString error;
    if (!runOpenssl({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-inkey"),
                     PublisherPrivateKeyFile, QStringLiteral("-rawin"), QStringLiteral("-in"), name,
                     QStringLiteral("-out"), name + QStringLiteral(".sig")},
                    error))
        return QByteArray();
    return readFile(name + QStringLiteral(".sig"));
}

// A failed attempt is kept as well: later calls return the same object with the same Error and do
// not run openssl again.
const TestAuthority& testAuthority() {
    static const TestAuthority authority = makeAuthority();
    return authority;
}

} // namespace wf::testing
