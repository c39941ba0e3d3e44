/*
 * Turns a stream of length-prefixed JSON requests into calls on a server and frames the answers.
 * Run hands what it reads to a decoder and empties it of whole messages before reading again.
 * Handle checks each request, passes it to the supplied caller and frames the reply, in pieces
 * when it is too long. Requests are served one at a time, so replies leave in the order the
 * requests came. A decoding failure is final, because the start of the next message can no longer
 * be trusted.
 */
#include "plugin-server/native-host/native_messaging.h"

#include <QFileDevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cstring>

namespace wf {

namespace {

constexpr qsizetype LengthBytes = 4;
// Room for the piece's own fields around its data.
constexpr qint64 PieceOverhead = 128;

// An undefined id, a null or undefined value and an empty message are left out of the object
// altogether; the status is always present.
QJsonObject answerOf(const QJsonValue& id, TExtStatus status, const QJsonValue& value, const QString& message) {
    QJsonObject reply;
    if (!id.isUndefined()) reply.insert(QStringLiteral("id"), id);
    reply.insert(QStringLiteral("status"), ExtStatusName(status));
    if (!value.isUndefined() && !value.isNull()) reply.insert(QStringLiteral("value"), value);
    if (!message.isEmpty()) reply.insert(QStringLiteral("message"), message);
    return reply;
}

// The bytes a character costs inside a JSON text in UTF-8 (escapes counted at their longest).
qint64 encodedCost(char16_t c) {
    // The text being sliced is already JSON and becomes a string inside another JSON object, so
    // its quotes and backslashes are escaped again: the eight characters of {"id":7} cost 10
    // bytes.
    if (c == u'"' || c == u'\\') return 2;
    if (c < 0x20) return 6;
    if (c < 0x80) return 1;
    if (c < 0x800) return 2;
    return 3;
}

} // namespace

void TNativeMessageDecoder::Append(QByteArrayView bytes) {
    // NeedMore in m_failed stands for "no failure yet"; after a failure further bytes are dropped,
    // so the buffer stays empty.
    if (m_failed == TNativeReadStatus::NeedMore) m_buffer.append(bytes);
}

TNativeReadStatus TNativeMessageDecoder::Next(QJsonObject& message) {
    if (m_failed != TNativeReadStatus::NeedMore) return m_failed;
    if (m_buffer.size() < LengthBytes) return TNativeReadStatus::NeedMore;
    quint32 length = 0;
    std::memcpy(&length, m_buffer.constData(), sizeof length);
    // The length is judged before the body is awaited, so an oversize message is refused on its
    // prefix alone. Widening to 64 bits keeps large lengths positive.
    if (static_cast<qint64>(length) > m_maxLength) {
        m_buffer.clear();
        return m_failed = TNativeReadStatus::Oversize;
    }
    // For the 7 bytes of {"a":1}, 11 must be held. With 10 nothing is consumed, and the next call
    // reads the same prefix again.
    if (m_buffer.size() - LengthBytes < static_cast<qsizetype>(length)) return TNativeReadStatus::NeedMore;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(m_buffer.constData() + LengthBytes, static_cast<qsizetype>(length)), &error);
    // What remains starts at the next message's prefix. A length of zero also gets this far and
    // fails below, since an empty text is no JSON object.
    m_buffer.remove(0, LengthBytes + static_cast<qsizetype>(length));
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        m_buffer.clear();
        return m_failed = TNativeReadStatus::NotJsonObject;
    }
    message = document.object();
    return TNativeReadStatus::Message;
}

QByteArray EncodeNativeMessage(const QJsonObject& message) {
    const QByteArray json = QJsonDocument(message).toJson(QJsonDocument::Compact);
    const quint32 length = static_cast<quint32>(json.size());
    QByteArray framed(LengthBytes, Qt::Uninitialized);
    std::memcpy(framed.data(), &length, sizeof length);
    return framed + json;
}

QList<QJsonObject> SplitNativeReply(const QJsonObject& reply, qint64 limit) {
    const QByteArray json = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    if (json.size() <= limit) return {reply};
    const QString text = QString::fromUtf8(json);
    // At the default limit of 1048576 a slice may cost 1048448 bytes. The floor of 16 keeps the
    // budget positive for a tiny limit.
    const qint64 budget = qMax<qint64>(16, limit - PieceOverhead);
    QStringList slices;
    qsizetype begin = 0;
    qint64 cost = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is one character of four bytes.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        const qint64 charCost = pair ? 4 : encodedCost(text.at(i).unicode());
        // The cut falls before the character that would exceed the budget, and that character
        // opens the next slice. Requiring i > begin means no slice is empty.
        if (cost + charCost > budget && i > begin) {
            slices.append(text.mid(begin, i - begin));
            begin = i;
            cost = 0;
        }
        cost += charCost;
        i += width;
    }
    slices.append(text.mid(begin));
    QList<QJsonObject> pieces;
    const QJsonValue id = reply.value(QStringLiteral("id"));
    for (qsizetype i = 0; i < slices.size(); ++i) {
        QJsonObject piece;
        if (!id.isUndefined()) piece.insert(QStringLiteral("id"), id);
        piece.insert(QStringLiteral("piece"), static_cast<int>(i));
        piece.insert(QStringLiteral("pieces"), static_cast<int>(slices.size()));
        piece.insert(QStringLiteral("data"), slices.at(i));
        pieces.append(piece);
    }
    return pieces;
}

bool IsRelayedMember(const QString& member) {
    static const char* const members[] = {
        ExtMember::Direction,  ExtMember::Translate,   ExtMember::ShowOptions,  ExtMember::TestProc,
        ExtMember::FFTextIn,   ExtMember::FFTextOut,   ExtMember::FFInit,       ExtMember::FFFinish,
        ExtMember::FFStop,     ExtMember::FFHTMLTextIn, ExtMember::FFHTMLTextOut, ExtMember::ChooseDirection,
        ExtMember::Captions,
    };
    // The comparison is exact and case-sensitive. A new member has to be listed above before
    // Handle will pass it on.
    for (const char* name : members)
        if (member == QLatin1String(name)) return true;
    return false;
}

TNativeHost::TNativeHost(Caller caller, qint64 replyLimit) : m_caller(std::move(caller)), m_replyLimit(replyLimit) {}

QByteArray TNativeHost::Handle(const QJsonObject& request) {
    const QJsonValue id = request.value(QStringLiteral("id"));
    QJsonObject reply;
    const QJsonValue member = request.value(QStringLiteral("member"));
    // An id of the wrong type is not echoed, so this reply carries none. A request without an id
    // is still served.
    if (!id.isUndefined() && !id.isDouble()) {
        reply = answerOf(QJsonValue(), TExtStatus::Invalid, QJsonValue(), QStringLiteral("the id is a number"));
    } else if (!member.isString() || !IsRelayedMember(member.toString())) {
        reply = answerOf(id, TExtStatus::Invalid, QJsonValue(), QStringLiteral("a request names a member of the server"));
    } else if (!m_caller) {
        reply = answerOf(id, TExtStatus::Error, QJsonValue(), QStringLiteral("no server"));
    } else {
        const TExtCallResult result = m_caller(member.toString(), request.value(QStringLiteral("value")));
        reply = answerOf(id, result.Status, result.Value, result.Message);
    }
    QByteArray out;
    for (const QJsonObject& piece : SplitNativeReply(reply, m_replyLimit)) out += EncodeNativeMessage(piece);
    return out;
}

int TNativeHost::Run(QIODevice& input, QIODevice& output, qint64 maxLength) {
    TNativeMessageDecoder decoder(maxLength);
    char buffer[64 * 1024];
    for (;;) {
        QJsonObject message;
        TNativeReadStatus status;
        // One read can bring several messages, so all whole ones are answered first; reading
        // earlier could block while a complete request sits in the decoder.
        while ((status = decoder.Next(message)) == TNativeReadStatus::Message) {
            output.write(Handle(message));
            // The next read may wait until the extension sends more, so a reply left in a buffer
            // could keep both sides waiting.
            if (auto* file = qobject_cast<QFileDevice*>(&output)) file->flush();
        }
        if (status == TNativeReadStatus::Oversize) {
            m_error = QStringLiteral("a message is longer than %1 bytes").arg(maxLength);
            return 1;
        }
        if (status == TNativeReadStatus::NotJsonObject) {
            m_error = QStringLiteral("a message is not a JSON object");
            return 1;
        }
        const qint64 read = input.read(buffer, sizeof buffer);
        if (read <= 0) {
            // A read of 0 ends a plain file at once, while a sequential device is first waited on
            // without a time limit. The end of the input and a read error both return 0, and a
            // partly received message is dropped.
            if (read == 0 && input.bytesAvailable() == 0 && !input.isSequential()) return 0;
            if (read < 0) return 0;
            if (!input.waitForReadyRead(-1) && input.bytesAvailable() == 0) return 0;
            continue;
        }
        decoder.Append(QByteArrayView(buffer, static_cast<qsizetype>(read)));
    }
}

} // namespace wf
