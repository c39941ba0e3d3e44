#pragma once

// TMarlowenExtMarlowenExt, the automation object: one per client connection, made when the connection
// opens (Direction 0) and released when it closes. Its twelve members hold almost no logic of their own:
// each forwards to the one request dispatcher (TCommControl). Invoke runs a member named in a request of
// the automation channel and answers with the member's status and value (plugin-server/client/
// ext_protocol.h).
//
// The browser-extension call order: Direction put (optional; 0 makes FFInit ask for the pair), FFInit,
// then for every piece of text FFTextIn and FFTextOut (or FFHTMLTextIn and FFHTMLTextOut), with FFStop
// read between pieces to learn whether the user aborted, and finally FFFinish. Pieces outside such a
// bracket are translated too, without the progress panel and without the busy mark, with the object's own
// pair (PiecePair): never with the pair of another connection's request.

#include "plugin-server/comm_control.h"

#include <QJsonObject>
#include <QJsonValue>

#include <functional>

namespace wf {

// The host kind of an application id: 1 to 6 by identity, 0 for every other value.
quint8 AppIdToKind(qint32 appId);

// A member's answer.
struct TExtAnswer {
    TExtStatus Status = TExtStatus::Ok;
    QJsonValue Value;
    QString Message;

    // The answer line's object: status, value (when there is one) and message (when there is one).
    QJsonObject ToJson() const;
};

using TExtAnswerDone = std::function<void(const TExtAnswer& answer)>;

class TMarlowenExtMarlowenExt {
public:
    explicit TMarlowenExtMarlowenExt(TCommControl& comm);
    // Closes the request this object left open.
    ~TMarlowenExtMarlowenExt();
    TMarlowenExtMarlowenExt(const TMarlowenExtMarlowenExt&) = delete;
    TMarlowenExtMarlowenExt& operator=(const TMarlowenExtMarlowenExt&) = delete;

    // The pair of the last request this object opened with FFInit (0 before any).
    int RequestPair() const { return m_requestPair; }
    // The pair of the text members: Direction, else RequestPair; 0 when the object has none.
    int PiecePair() const;

    // Runs the member the request names with the request's value and answers through done, at once or
    // when its translation has ended. An unknown member or a value of the wrong kind answers invalid;
    // a failure answers error with its reason. The answer never refers to this object, so done may run
    // after the object is gone only if the caller keeps it from doing so (the service does).
    void Invoke(const QJsonObject& request, const TExtAnswerDone& done);

    // The members.
    TExtAnswer GetDirection() const;
    // 0 or a pair of the settings' list; anything else is invalid and leaves Direction as it was.
    TExtAnswer PutDirection(qint32 pair);
    // A document request of the host kind of AppId (the document itself cannot come through the channel).
    void Translate(qint32 appId, bool selection, const QJsonObject& document, const TExtAnswerDone& done);
    TExtAnswer ShowOptions(qint32 appId);
    TExtAnswer TestProc();
    TExtAnswer PutFFTextIn(const QString& text);
    // The stored text translated (it stays stored: reading twice translates twice).
    void GetFFTextOut(const TExtAnswerDone& done);
    // Opens the browser-extension request with Direction; refused while another connection's request is
    // open or being opened.
    TExtAnswer FFInit();
    // Closes the request; refused when another connection opened it.
    TExtAnswer FFFinish();
    // 1 when the user aborted the request this object opened, else 0.
    TExtAnswer GetFFStop() const;
    TExtAnswer PutFFHTMLTextIn(const QString& html);
    void GetFFHTMLTextOut(const TExtAnswerDone& done);
    // The pair dialog; its pair (0 when cancelled) becomes Direction.
    TExtAnswer ChooseDirection();

private:
    // The pair of Translate and the browser members; 0 asks the user.
    qint32 Direction = 0;
    // The texts the text members were given last.
    QString TextIn;
    QString HTMLTextIn;

    void invoke(const QString& member, const QJsonValue& value, bool hasValue, const TExtAnswerDone& done);

    TCommControl& m_comm;
    int m_requestPair = 0;
};

} // namespace wf
