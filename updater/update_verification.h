#pragma once

// Checks of a downloaded update before it may run: its SHA-256 digest against the one the update list
// gives, and, when the list gives a signature, its Ed25519 signature against the publisher's key.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>

namespace wf {

// The SHA-256 digest of a file's contents as 64 lower-case hexadecimal digits; empty when the file cannot
// be read.
QString FileSha256Hex(const QString& path);
// Whether the file's digest equals the given hexadecimal digest (either letter case).
bool FileMatchesSha256(const QString& path, QStringView expectedHex);

// A signature as the update list writes it: base64 of the 64 bytes of an Ed25519 signature. Empty when
// the text is not strict base64 or does not decode to 64 bytes.
QByteArray DecodeUpdateSignature(QStringView base64);

// An Ed25519 public key. A default-made key, or one read from a text without a valid key, is not valid
// and verifies nothing.
class TPublisherKey {
public:
    TPublisherKey() = default;
    // The key of the first PEM block ("BEGIN PUBLIC KEY") of the text; text before it is skipped.
    static TPublisherKey FromPem(const QByteArray& pem);
    // The key shipped with the program (data/updater/publisher_key.pem).
    static TPublisherKey Shipped();

    bool IsValid() const { return m_key != nullptr; }
    bool Verify(const QByteArray& message, const QByteArray& signature) const;
    // Verifies the whole contents of a file; false when it cannot be read.
    bool VerifyFile(const QString& path, const QByteArray& signature) const;

private:
    std::shared_ptr<void> m_key; // EVP_PKEY, freed with EVP_PKEY_free
};

} // namespace wf
