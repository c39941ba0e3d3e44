/*
 * Turns a JSON request into a call of one member and the result into a TExtAnswer. Invoke checks
 * the member name and catches exceptions, the private invoke checks the value's kind and picks the
 * method, and the method passes the work to the dispatcher with this object as owner. The object
 * keeps only Direction, the two input texts and the pair of its last opened request between calls.
 * Translations answer through a callback that may run later; the other members answer before
 * Invoke returns.
 */
#include "plugin-server/marlowen_ext.h"

#include "foundation/product/app_functions.h"
#include "plugin-server/ext_captions.h"

#include <cmath>
#include <exception>
#include <limits>

namespace wf {

namespace {

TExtAnswer answer(TExtStatus status, const QJsonValue& value = QJsonValue(),
                  const QString& message = QString()) {
    return TExtAnswer{status, value, message};
}

TExtAnswer invalid(const QString& message) {
    return answer(TExtStatus::Invalid, QJsonValue(), message);
}

TExtAnswer textAnswer(const TCommResult& result) {
    return answer(result.Status, result.Text, result.Message);
}

// A JSON number that is a whole 32-bit value.
bool readInteger(const QJsonValue& value, qint32& number) {
    if (!value.isDouble()) return false;
    const double read = value.toDouble();
    // The range is checked before the cast, since converting a double outside it to an integer is
    // undefined. 13.0 passes as 13; 2.5 and 2147483648 are rejected, and number then keeps its old
    // value.
    if (!std::isfinite(read) || std::floor(read) != read || read < std::numeric_limits<qint32>::min() ||
        read > std::numeric_limits<qint32>::max()) {
        return false;
    }
    number = static_cast<qint32>(read);
    return true;
}

// A switch: true, false or a whole number (not 0 is true).
bool readSwitch(const QJsonValue& value, bool& on) {
    if (value.isBool()) {
        on = value.toBool();
        return true;
    }
    qint32 number = 0;
    if (!readInteger(value, number)) return false;
    on = number != 0;
    return true;
}

} // namespace

quint8 AppIdToKind(qint32 appId) {
    // Compared as a 32-bit number before narrowing: 257 would become 1 in a quint8, but here it
    // falls outside the range and gives HostKindNone.
    return appId >= HostKindBrowser && appId <= HostKindBrowserExtension ? static_cast<quint8>(appId)
                                                                         : HostKindNone;
}

QJsonObject TExtAnswer::ToJson() const {
    QJsonObject object{{QLatin1String(ExtFieldStatus), ExtStatusName(Status)}};
    // Only null and undefined are left out. A value of 0 or an empty text is still written, so
    // FFStop's 0 reaches the client.
    if (!Value.isUndefined() && !Value.isNull()) object.insert(QLatin1String(ExtFieldValue), Value);
    if (!Message.isEmpty()) object.insert(QLatin1String(ExtFieldMessage), Message);
    return object;
}

TMarlowenExtMarlowenExt::TMarlowenExtMarlowenExt(TCommControl& comm) : m_comm(comm) {}

TMarlowenExtMarlowenExt::~TMarlowenExtMarlowenExt() {
    // The dispatcher was given this address as owner, so it must hear of the end before the memory
    // is freed.
    m_comm.ReleaseOwner(this);
}

void TMarlowenExtMarlowenExt::Invoke(const QJsonObject& request, const TExtAnswerDone& done) {
    const QJsonValue member = request.value(QLatin1String(ExtFieldMember));
    if (!member.isString()) {
        done(invalid(QStringLiteral("a request names its member")));
        return;
    }
    const QJsonValue value = request.value(QLatin1String(ExtFieldValue));
    // Null counts as no value: Direction with null is a read, with 0 a write.
    const bool hasValue = !value.isUndefined() && !value.isNull();
    // Catches only what is thrown before invoke returns; a translation's later answer runs outside
    // this block.
    try {
        invoke(member.toString(), value, hasValue, done);
    } catch (const std::exception& failure) {
        done(answer(TExtStatus::Error, QJsonValue(), QString::fromLocal8Bit(failure.what())));
    } catch (...) {
        done(answer(TExtStatus::Error, QJsonValue(), QStringLiteral("the member failed")));
    }
}

void TMarlowenExtMarlowenExt::invoke(const QString& member, const QJsonValue& value, bool hasValue,
                                     const TExtAnswerDone& done) {
    if (member == QLatin1String(ExtMember::Direction)) {
        if (!hasValue) {
            done(GetDirection());
            return;
        }
        qint32 pair = 0;
        done(readInteger(value, pair) ? PutDirection(pair)
                                      : invalid(QStringLiteral("Direction is a number")));
    } else if (member == QLatin1String(ExtMember::Translate)) {
        const QJsonObject arguments = value.toObject();
        qint32 appId = 0;
        bool selection = false;
        const QJsonValue selectionValue = arguments.value(QLatin1String(ExtFieldSelection));
        // A missing Selection means false, but a null or a text there makes the whole request
        // invalid. AppId has no default and must be present.
        if (!value.isObject() || !readInteger(arguments.value(QLatin1String(ExtFieldAppId)), appId) ||
            (!selectionValue.isUndefined() && !readSwitch(selectionValue, selection))) {
            done(invalid(QStringLiteral("Translate takes {\"AppId\": number, \"Selection\": number}")));
            return;
        }
        Translate(appId, selection, arguments, done);
    } else if (member == QLatin1String(ExtMember::ShowOptions)) {
        qint32 appId = 0;
        if (hasValue && !readInteger(value, appId)) {
            done(invalid(QStringLiteral("ShowOptions takes an AppId")));
            return;
        }
        done(ShowOptions(appId));
    } else if (member == QLatin1String(ExtMember::TestProc)) {
        done(TestProc());
    } else if (member == QLatin1String(ExtMember::FFTextIn) ||
               member == QLatin1String(ExtMember::FFHTMLTextIn)) {
        // A missing value is invalid too, so a stored text is emptied only by sending an empty
        // string.
        if (!value.isString()) {
            done(invalid(QStringLiteral("%1 takes a text").arg(member)));
            return;
        }
        done(member == QLatin1String(ExtMember::FFTextIn) ? PutFFTextIn(value.toString())
                                                          : PutFFHTMLTextIn(value.toString()));
    } else if (member == QLatin1String(ExtMember::FFTextOut)) {
        GetFFTextOut(done);
    } else if (member == QLatin1String(ExtMember::FFHTMLTextOut)) {
        GetFFHTMLTextOut(done);
    } else if (member == QLatin1String(ExtMember::FFInit)) {
        done(FFInit());
    } else if (member == QLatin1String(ExtMember::FFFinish)) {
        done(FFFinish());
    } else if (member == QLatin1String(ExtMember::FFStop)) {
        done(GetFFStop());
    } else if (member == QLatin1String(ExtMember::ChooseDirection)) {
        done(ChooseDirection());
    } else if (member == QLatin1String(ExtMember::Captions)) {
        done(answer(TExtStatus::Ok, ExtCaptions(AppFunctions().ReadExtLang())));
    } else {
        // The name comes from the client, so at most 64 characters of it are echoed.
        done(invalid(QStringLiteral("no member %1").arg(member.left(64))));
    }
}

TExtAnswer TMarlowenExtMarlowenExt::GetDirection() const {
    return answer(TExtStatus::Ok, Direction);
}

TExtAnswer TMarlowenExtMarlowenExt::PutDirection(qint32 pair) {
    // 0 passes without asking the dispatcher, because it is the absence of a fixed pair and not an
    // entry of the list.
    if (pair != 0 && !m_comm.IsPairOffered(pair)) {
        return invalid(QStringLiteral("Direction takes 0 or a pair of the settings' list, not %1").arg(pair));
    }
    Direction = pair;
    return answer(TExtStatus::Ok, Direction);
}

void TMarlowenExtMarlowenExt::Translate(qint32 appId, bool selection, const QJsonObject& document,
                                        const TExtAnswerDone& done) {
    // The callback holds a copy of done and no pointer to this object, since it may run after this
    // method has returned.
    m_comm.Run(
        AppIdToKind(appId), document, true, Direction, selection, this,
        [done](const TCommResult& result) {
            // An empty document becomes null, which ToJson leaves out, so such an answer carries
            // just the status and any message.
            done(answer(result.Status, result.Document.isEmpty() ? QJsonValue() : QJsonValue(result.Document),
                        result.Message));
        });
}

TExtAnswer TMarlowenExtMarlowenExt::ShowOptions(qint32 appId) {
    (void)appId;
    // The dispatcher gets only the owner, so the application id makes no difference to what is
    // shown.
    return answer(m_comm.ShowOptions(this));
}

TExtAnswer TMarlowenExtMarlowenExt::TestProc() {
    return answer(TExtStatus::Ok, m_comm.TestProc());
}

TExtAnswer TMarlowenExtMarlowenExt::PutFFTextIn(const QString& text) {
    TextIn = text;
    return answer(TExtStatus::Ok);
}

int TMarlowenExtMarlowenExt::PiecePair() const {
    // With Direction 14 the result is 14 even if the request was opened with 13. With Direction 0
    // after such an FFInit it is 13, and stays so after FFFinish, which does not reset
    // m_requestPair.
    return Direction != 0 ? Direction : m_requestPair;
}

void TMarlowenExtMarlowenExt::GetFFTextOut(const TExtAnswerDone& done) {
    // TextIn is read and not cleared, and the pair is worked out at each call, so a Direction put
    // between two pieces applies from the next one.
    m_comm.TranslateText(TextIn, PiecePair(), false, false, this,
                         [done](const TCommResult& result) { done(textAnswer(result)); });
}

TExtAnswer TMarlowenExtMarlowenExt::FFInit() {
    // A request this object already holds does not refuse here and goes on to BeginRequest; one
    // being opened or a dialog on show refuses whoever asks.
    if ((m_comm.Busy() && m_comm.RequestOwner() != this) || m_comm.Opening() || m_comm.DialogOpen())
        return answer(TExtStatus::Refused);
    const TExtStatus status = m_comm.BeginRequest(HostKindBrowserExtension, Direction, this);
    // Read back from the dispatcher because Direction may be 0 and then does not tell the pair.
    // After any other status the pair of the earlier request stays.
    if (status == TExtStatus::Ok) m_requestPair = m_comm.Pair();
    return answer(status);
}

TExtAnswer TMarlowenExtMarlowenExt::FFFinish() {
    // With no request open this still calls EndRequest and answers Ok, so a repeated FFFinish is
    // no error.
    if (m_comm.Busy() && m_comm.RequestOwner() != this) return answer(TExtStatus::Refused);
    m_comm.EndRequest();
    return answer(TExtStatus::Ok);
}

TExtAnswer TMarlowenExtMarlowenExt::GetFFStop() const {
    // Both conditions are needed: a stop of another connection's request must read as 0 here, or
    // this client would break off its own work.
    return answer(TExtStatus::Ok, m_comm.Stopped() && m_comm.RequestOwner() == this ? 1 : 0);
}

TExtAnswer TMarlowenExtMarlowenExt::PutFFHTMLTextIn(const QString& html) {
    HTMLTextIn = html;
    return answer(TExtStatus::Ok);
}

void TMarlowenExtMarlowenExt::GetFFHTMLTextOut(const TExtAnswerDone& done) {
    // Takes the same path as GetFFTextOut but from a text of its own, so putting a plain text does
    // not replace the HTML one.
    m_comm.TranslateHTMLText(HTMLTextIn, PiecePair(), true, false, this,
                             [done](const TCommResult& result) { done(textAnswer(result)); });
}

TExtAnswer TMarlowenExtMarlowenExt::ChooseDirection() {
    int pair = 0;
    const TExtStatus status = m_comm.ChooseDirection(pair, this);
    // Refused while another dialog shows: Direction stays as it was.
    if (status != TExtStatus::Refused) Direction = pair;
    // The answer carries Direction after a refusal too, so the client learns the pair still in
    // force.
    return answer(status, Direction);
}

} // namespace wf
