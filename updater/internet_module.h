#pragma once

// The updater's one connection to the network: fetches a text (the update list) and downloads a file into
// a folder, one request at a time. A request blocks its caller in a local event loop, so the windows stay
// live and Abort, called from a window while the request runs, cuts the connection.
//
// Only HTTPS is spoken: an address without a scheme gets "https://", any other scheme is refused, and
// redirects are followed only to HTTPS addresses, at most MaxRedirects of them. Certificates are checked
// against the authorities of the default TLS configuration (the system's; tests add theirs there) and a
// TLS error always fails the request. A request succeeds only with a 2xx status and, when the server sends
// a length, that many bytes.

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QEventLoop;
class QNetworkReply;

namespace wf {

class TdmInternet : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxRedirects = 5;
    // No byte for this long cuts the request (0: no limit).
    static constexpr int DefaultTimeoutSeconds = 60;
    // A text longer than this is not a list of updates: it is refused.
    static constexpr qint64 MaxTextBytes = 4 * 1024 * 1024;
    static constexpr qint64 MaxFileBytes = qint64(2) * 1024 * 1024 * 1024;
    // Sent with every request unless a call names another.
    static const QString DefaultUserAgent;

    explicit TdmInternet(QObject* parent = nullptr);
    ~TdmInternet() override;

    // Fetches the text at the address, each byte of the body one character of that code. On any failure
    // the text is empty, or "XXX" when the request was aborted; the result says whether it succeeded. An
    // empty user agent keeps the default.
    bool GetText(const QString& address, const QString& userAgent, QString& text);

    // Downloads the address into folder + file name (folder ends with "/"). An empty file name is derived
    // from the address (DownloadFileNameOfAddress) and handed back. With skipWhenPresent an existing file
    // gives false at once; otherwise, unless keepName is set, an existing name is replaced by a free one
    // (name[1].ext, ...; a name with no room left for the counter within MaxFileNameBytes is shortened
    // first), and with keepName the file is replaced. True when a non-empty file was received
    // whole; on failure or abort nothing is left at the path.
    bool DownloadFile(const QString& address, const QString& folder, QString& fileName, bool keepName,
                      bool skipWhenPresent);

    // While a request runs: marks it aborted and cuts the connection. Always true.
    bool Abort();
    // Seconds without a received byte after which a request is aborted; 0 for none.
    void SetTimeout(int seconds);
    int Timeout() const { return m_timeoutSeconds; }

    bool Busy() const { return m_busy; }
    // Why the last request failed (for the log; the windows name the update, not the cause).
    const QString& LastError() const { return m_lastError; }

    // The address as it is requested: "https://" put before one without a scheme; an empty URL when the
    // address uses another scheme or is not a valid address.
    static QUrl SecureUrlOf(const QString& address);

signals:
    // The events of a request, emitted while it runs (the module is the sender).
    void statusChanged(const QString& text);
    // Bytes received of the body so far, and the bytes expected (0 when unknown).
    void bytesReceived(qint64 received, qint64 expected);
    void requestStarting();
    void requestEnded();

private:
    // Runs one GET; each chunk of the body goes to sink (false from sink fails the request). True when it
    // ended with a 2xx status, the length the server announced and no error.
    bool transfer(const QUrl& url, const QString& userAgent, qint64 limit,
                  const std::function<bool(const QByteArray&)>& sink);
    void fail(const QString& reason);
    void progress(qint64 received, qint64 expected);
    void status(const QString& text);
    void afterRequest();
    void cut();

    QNetworkAccessManager m_manager;
    QTimer m_timer;
    QPointer<QNetworkReply> m_reply;
    QEventLoop* m_loop = nullptr;
    int m_timeoutSeconds = DefaultTimeoutSeconds;
    bool m_aborted = false;
    bool m_busy = false;
    QString m_lastError;
};

// The most bytes of a file name (in UTF-8, as the file system counts them).
inline constexpr qsizetype MaxFileNameBytes = 255;

// The file name a download gets from its address: the last segment of the address's path (trailing "/"
// and "\" dropped; the query and the fragment are not part of it), percent-decoded as the address parser
// decodes it; control characters (NUL among them) dropped, each of < > : " / \ | * ? replaced by "_"; an
// empty name, "." and ".." give "noname"; a name over 255 bytes is shortened (ShortenFileNameToBytes).
QString DownloadFileNameOfAddress(QStringView address);

// The name cut to at most maxBytes bytes of UTF-8 at a character boundary, by deleting just before a
// three- or four-character extension (letters or digits), or at the end without one.
QString ShortenFileNameToBytes(const QString& name, qsizetype maxBytes);

} // namespace wf
