#include "updater/internet_module.h"

#include "foundation/io/file_routines.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace wf {

namespace {

// What a counter that makes a name unique adds to it, at most.
constexpr qsizetype UniqueCounterBytes = 12;

void processEvents() {
    QCoreApplication::processEvents();
}

bool isExtensionCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The length of a text in UTF-8, as the file system counts a name.
qsizetype utf8Length(QStringView text) {
    return text.toUtf8().size();
}

} // namespace

const QString TdmInternet::DefaultUserAgent =
    QStringLiteral("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; .NET CLR 1.1.4322)");

TdmInternet::TdmInternet(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("no data for %1 s").arg(m_timeoutSeconds));
        Abort();
    });
    SetTimeout(DefaultTimeoutSeconds);
}

TdmInternet::~TdmInternet() {
    if (m_reply) m_reply->abort();
}

void TdmInternet::SetTimeout(int seconds) {
    m_timeoutSeconds = std::max(0, seconds);
    m_timer.setInterval(m_timeoutSeconds * 1000);
}

bool TdmInternet::Abort() {
    if (m_reply && m_reply->isRunning()) {
        m_aborted = true;
        cut();
    }
    return true;
}

void TdmInternet::cut() {
    // Abort may come from within the reply's own signals (a progress handler): the request's loop ends
    // and the connection is cut after it, outside them.
    if (m_loop) m_loop->quit();
}

QUrl TdmInternet::SecureUrlOf(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) return QUrl();
    const QString absolute =
        trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed;
    const QUrl url(absolute, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return QUrl();
    return url;
}

void TdmInternet::fail(const QString& reason) {
    if (m_lastError.isEmpty()) m_lastError = reason;
}

// The transfer events come while the request's loop runs, which keeps the windows live: they process no
// events of their own (that would run the reply's next signals inside its current one).
void TdmInternet::status(const QString& text) {
    emit statusChanged(text);
}

void TdmInternet::progress(qint64 received, qint64 expected) {
    emit bytesReceived(received, expected);
}

void TdmInternet::afterRequest() {
    emit requestEnded();
    processEvents();
    m_timer.stop();
    m_busy = false;
}

bool TdmInternet::transfer(const QUrl& url, const QString& userAgent, qint64 limit,
                           const std::function<bool(const QByteArray&)>& sink) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent.isEmpty() ? DefaultUserAgent : userAgent);

    if (m_timeoutSeconds > 0) m_timer.start();
    QNetworkReply* reply = m_manager.get(request);
    m_reply = reply;
    status(QStringLiteral("Connected"));
    progress(0, 0);

    qint64 received = 0;
    bool sinkFailed = false;
    bool tooLarge = false;
    const auto statusCode = [reply] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
    const auto success = [&] {
        const int code = statusCode();
        return code >= 200 && code < 300;
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limit) {
            tooLarge = true;
            cut();
        }
    });
    // Progress is counted here: the reply's own progress signal is throttled and may stay silent
    // until the transfer ends.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        const QByteArray chunk = reply->readAll();
        if (m_timer.isActive()) m_timer.start(); // the timeout measures inactivity
        if (!success() || tooLarge || sinkFailed) return; // the body of an error page is not the file
        received += chunk.size();
        if (received > limit) {
            tooLarge = true;
            cut();
            return;
        }
        if (!sink(chunk)) {
            sinkFailed = true;
            cut();
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        progress(received, length.isValid() ? std::max<qint64>(length.toLongLong(), 0) : 0);
    });

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    m_loop = &loop;
    if (reply->isRunning() && !m_aborted && !tooLarge && !sinkFailed) loop.exec();
    m_loop = nullptr;
    // Cut short (abort, too much data, a full disk) or the application quitting: the request ends here.
    if (reply->isRunning()) {
        if (!tooLarge && !sinkFailed) m_aborted = true;
        reply->abort();
    }
    m_timer.stop();

    bool ok = true;
    if (m_aborted) {
        fail(QStringLiteral("aborted"));
        ok = false;
    } else if (tooLarge) {
        fail(QStringLiteral("larger than %1 bytes").arg(limit));
        ok = false;
    } else if (sinkFailed) {
        fail(QStringLiteral("the data could not be stored"));
        ok = false;
    } else if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        ok = false;
    } else if (!success()) {
        fail(QStringLiteral("HTTP status %1").arg(statusCode()));
        ok = false;
    } else if (reply->url().scheme() != QLatin1String("https")) {
        fail(QStringLiteral("not a secure address"));
        ok = false;
    } else {
        // A connection cut short reads as a normal end over HTTP/1.0: compare with the announced length.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() != received) {
            fail(QStringLiteral("%1 of %2 bytes received").arg(received).arg(length.toLongLong()));
            ok = false;
        }
    }
    if (ok) progress(received, received);
    status(QStringLiteral("Disconnected"));
    m_reply = nullptr;
    delete reply;
    return ok;
}

bool TdmInternet::GetText(const QString& address, const QString& userAgent, QString& text) {
    text.clear();
    if (m_busy) return false; // one request at a time
    m_busy = true;
    m_lastError.clear();
    emit requestStarting();
    m_aborted = false;

    const QUrl url = SecureUrlOf(address);
    bool ok = false;
    if (url.isEmpty()) {
        fail(QStringLiteral("not an https address: %1").arg(address));
    } else {
        QByteArray body;
        ok = transfer(url, userAgent, MaxTextBytes, [&body](const QByteArray& chunk) {
            body.append(chunk);
            return true;
        });
        if (ok) text = QString::fromLatin1(body);
    }
    if (!ok && m_aborted) text = QStringLiteral("XXX");
    afterRequest();
    return ok;
}

bool TdmInternet::DownloadFile(const QString& address, const QString& folder, QString& fileName, bool keepName,
                               bool skipWhenPresent) {
    if (m_busy) return false;
    m_busy = true;
    m_lastError.clear();
    emit requestStarting();
    m_aborted = false;

    if (fileName.isEmpty()) fileName = DownloadFileNameOfAddress(address);
    if (skipWhenPresent && QFileInfo::exists(folder + fileName)) {
        afterRequest();
        return false;
    }
    if (!keepName && QFileInfo::exists(folder + fileName)) {
        QString extension = QFileInfo(fileName).suffix();
        // Room for the counter ("[12345]") within the file system's limit; an extension too long to leave
        // any is part of the name.
        if (utf8Length(extension) + 1 + UniqueCounterBytes >= MaxFileNameBytes) extension.clear();
        QString name = extension.isEmpty() ? fileName : fileName.left(fileName.size() - extension.size() - 1);
        const qsizetype room = MaxFileNameBytes - UniqueCounterBytes - (extension.isEmpty() ? 0 : utf8Length(extension) + 1);
        name = ShortenFileNameToBytes(name, room);
        fileName = MakeUniqueFileName(folder, name, extension, true, false);
    }
    const QString path = folder + fileName;

    bool ok = false;
    const QUrl url = SecureUrlOf(address);
    if (url.isEmpty()) {
        fail(QStringLiteral("not an https address: %1").arg(address));
    } else {
        // A new file, never one reached through a link left at the path.
        QFile::remove(path);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            fail(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
        } else {
            ok = transfer(url, QString(), MaxFileBytes, [&file](const QByteArray& chunk) {
                return file.write(chunk) == chunk.size();
            });
            if (!file.flush()) ok = false;
            file.close();
            if (file.error() != QFileDevice::NoError) ok = false;
        }
        const QFileInfo written(path);
        ok = ok && !m_aborted && written.isFile() && written.size() > 0;
        if (!ok) {
            if (m_lastError.isEmpty()) fail(QStringLiteral("empty file"));
            QFile::remove(path);
        }
    }
    afterRequest();
    return ok;
}

QString DownloadFileNameOfAddress(QStringView address) {
    // The last segment of the address's path, still percent-encoded (an encoded "/" does not end a
    // segment; a "\" does, as it did in the addresses of old lists, which the parser keeps as "%5C").
    QString path;
    const QUrl url = TdmInternet::SecureUrlOf(address.toString());
    if (!url.isEmpty()) {
        path = url.path(QUrl::FullyEncoded);
    } else {
        // Not an address a download would fetch: its text up to the query or fragment.
        const QString text = address.toString().trimmed();
        const QUrl parsed(text, QUrl::TolerantMode);
        if (parsed.isValid()) {
            path = parsed.path(QUrl::FullyEncoded);
        } else {
            const qsizetype query = text.indexOf(u'?');
            const qsizetype fragment = text.indexOf(u'#');
            path = text.left(query < 0 ? fragment : fragment < 0 ? query : std::min(query, fragment));
        }
    }
    path.replace(QLatin1String("%5C"), QLatin1String("/"), Qt::CaseInsensitive);
    path.replace(u'\\', u'/');
    qsizetype end = path.size();
    while (end > 0 && path[end - 1] == u'/') --end;
    const qsizetype slash = path.lastIndexOf(u'/', end - 1);
    const QString segment = end > 0 ? path.mid(slash + 1, end - slash - 1) : QString();
    const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());

    QString name;
    name.reserve(decoded.size());
    for (const QChar c : decoded) {
        // No control character (NUL included) reaches the file system.
        if (c.category() == QChar::Other_Control) continue;
        switch (c.unicode()) {
        case u'<':
        case u'>':
        case u':':
        case u'"':
        case u'/':
        case u'\\':
        case u'|':
        case u'*':
        case u'?': name += u'_'; break;
        default: name += c; break;
        }
    }
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return QStringLiteral("noname");
    return ShortenFileNameToBytes(name, MaxFileNameBytes);
}

QString ShortenFileNameToBytes(const QString& name, qsizetype maxBytes) {
    if (utf8Length(name) <= maxBytes) return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype extensionLength = dot >= 0 ? name.size() - dot - 1 : 0;
    bool hasExtension = extensionLength == 3 || extensionLength == 4;
    for (qsizetype i = dot + 1; hasExtension && i < name.size(); ++i)
        hasExtension = isExtensionCharacter(name[i]);
    const QString extension = hasExtension ? name.mid(dot) : QString();
    const QString stem = hasExtension ? name.left(dot) : name;
    // Whole characters from the front while they fit (the extension is ASCII: a byte a character).
    qsizetype budget = maxBytes - extension.size();
    qsizetype kept = 0;
    while (kept < stem.size()) {
        const bool pair = stem[kept].isHighSurrogate() && kept + 1 < stem.size() && stem[kept + 1].isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const qsizetype bytes = utf8Length(QStringView(stem).mid(kept, units));
        if (bytes > budget) break;
        budget -= bytes;
        kept += units;
    }
    return stem.left(kept) + extension;
}

} // namespace wf
