/*
 * Checks a file against a SHA-256 digest and an Ed25519 signature, using Qt for the digest and
 * OpenSSL for the signature. A publisher key is read from PEM text and held by TPublisherKey; a
 * signature is decoded from base64 to raw bytes before it is passed to Verify or VerifyFile.
 * Failures are not told apart: an unreadable file, an invalid key and a wrong signature give an
 * empty result or false.
 */
#include "updater/update_verification.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace wf {

namespace {

constexpr qsizetype Ed25519SignatureSize = 64;

EVP_PKEY* pkeyOf(const std::shared_ptr<void>& key) {
    return static_cast<EVP_PKEY*>(key.get());
}

} // namespace

QString FileSha256Hex(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the device to its end piece by piece, so a large file is not held in memory. An empty
    // file still has a digest of 64 digits; an empty string therefore means failure.
    if (!hash.addData(&file)) return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool FileMatchesSha256(const QString& path, QStringView expectedHex) {
    const QString actual = FileSha256Hex(path);
    // Without the first test an unreadable file would match an empty expected digest.
    return !actual.isEmpty() && actual.compare(expectedHex, Qt::CaseInsensitive) == 0;
}

QByteArray DecodeUpdateSignature(QStringView base64) {
    const QByteArray text = base64.trimmed().toLatin1();
    // Strict decoding stops at a character outside the base64 alphabet, also at a blank or line
    // break within the text; those around it were trimmed above.
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != Ed25519SignatureSize) return QByteArray();
    return decoded.decoded;
}

TPublisherKey TPublisherKey::FromPem(const QByteArray& pem) {
    TPublisherKey result;
    if (pem.isEmpty()) return result;
    // The BIO reads pem's own memory without copying it, so it is freed before this method
    // returns.
    BIO* bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
    if (!bio) return result;
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!key) return result;
    // PEM_read_bio_PUBKEY accepts other key types too, such as RSA. Such a key has no owner yet
    // and must be freed here.
    if (EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(key);
        return result;
    }
    // Copies of a TPublisherKey share this one key, and the last of them frees it. The void
    // pointer keeps OpenSSL's types out of the header, so the deleter has to cast back.
    result.m_key = std::shared_ptr<void>(key, [](void* k) { EVP_PKEY_free(static_cast<EVP_PKEY*>(k)); });
    return result;
}

TPublisherKey TPublisherKey::Shipped() {
    QFile file(QStringLiteral(":/updater/publisher_key.pem"));
    if (!file.open(QIODevice::ReadOnly)) return TPublisherKey();
    return FromPem(file.readAll());
}

bool TPublisherKey::Verify(const QByteArray& message, const QByteArray& signature) const {
    if (!IsValid() || signature.size() != Ed25519SignatureSize) return false;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (!context) return false;
    bool verified = false;
    // No digest is named because Ed25519 does its own hashing; OpenSSL requires null here. Both
    // calls can return negative values on errors, so only 1 counts as success.
    if (EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, pkeyOf(m_key)) == 1) {
        verified = EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.constData()),
                                    static_cast<size_t>(signature.size()),
                                    reinterpret_cast<const unsigned char*>(message.constData()),
                                    static_cast<size_t>(message.size())) == 1;
    }
    EVP_MD_CTX_free(context);
    return verified;
}

bool TPublisherKey::VerifyFile(const QString& path, const QByteArray& signature) const {
    if (!IsValid()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Ed25519 signs the whole message at once: map the file rather than copy it where the system allows.
    const qint64 size = file.size();
    // An empty file has nothing to map, so its signature is checked against an empty message.
    if (size == 0) return Verify(QByteArray(), signature);
    if (uchar* mapped = file.map(0, size)) {
        // fromRawData does not copy the bytes: the check must be over before the file is unmapped.
        const bool verified = Verify(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size), signature);
        file.unmap(mapped);
        return verified;
    }
    return Verify(file.readAll(), signature);
}

} // namespace wf
