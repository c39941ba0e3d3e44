#pragma once

// TCommControl, the request dispatcher of the plug-in server: the one object that turns a host's call into
// a translation. It initialises the settings and dictionaries of the plug-in program once, on first use;
// opens and closes a request (the pair, the dictionaries, the progress panel with its Abort button, the
// busy mark); runs the text translations of the browser extension on a worker thread; and shows the
// options and pair dialogs. Every automation object of the server calls the one instance, so at most one
// request is open in the whole server at any time, and at most one translation worker runs: a
// translation asked for while another runs waits for its turn.
//
// Everything here runs on the main thread and never blocks it: a translation answers through its
// callback once its worker has ended (at once when there is nothing to translate), and the main thread
// serves other connections meanwhile. An abort (RequestStop) asks the running worker to end; the
// translations asked for until the request ends come back only as far as their workers got.
//
// Requests, dialogs and translations carry an owner, the automation object of the connection that asked
// for them, so that a connection that goes away can end what it left open (AbandonOwner, ReleaseOwner):
// its dialog is cancelled, its request closed, its translations stopped. A translation runs with the pair
// its owner asked for, never with another connection's, and only the owner's own translations end when
// the user aborts its request. While one pair or options dialog is showing, every request that would show
// another is refused, so one dialog at a time waits for the user.

#include "plugin-server/client/ext_protocol.h"
#include "plugin-server/translator_ie.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

namespace wf {

class TCommDialogs;
class TCustomTransThread2;
class TTransThreadHTML;
class TTransThreadStringList;

// Host kinds of a request.
inline constexpr quint8 HostKindNone = 0;
inline constexpr quint8 HostKindBrowser = 1; // a web browser with the HTML document interface
inline constexpr quint8 HostKindWordProcessor = 2;
inline constexpr quint8 HostKindSpreadsheet = 3;
inline constexpr quint8 HostKindPresentation = 4;
inline constexpr quint8 HostKindMail = 5;
inline constexpr quint8 HostKindBrowserExtension = 6; // only the request bracket and the text members

// The page of the options dialog that holds the plug-in options.
inline constexpr int OptionsPagePlugins = 4;

struct TCommResult {
    TExtStatus Status = TExtStatus::Ok;
    QString Text;
    // Why, for the statuses invalid and error.
    QString Message;
    // The translated snapshot of a document request (page or mail message).
    QJsonObject Document;
};

using TCommDone = std::function<void(const TCommResult& result)>;
// The automation object that asked; null for nobody in particular.
using TCommOwner = const void*;

// Every line followed by CR LF, the last one too (the lines of a text are cut with SplitTextLines,
// foundation/io/file_routines.h).
QString JoinLinesCrLf(const QStringList& lines);

// Makes the translation workers of the server (plain workers; tests make their own).
class TCommWorkerFactory {
public:
    virtual ~TCommWorkerFactory() = default;
    virtual std::unique_ptr<TTransThreadStringList> MakeLinesWorker();
    virtual std::unique_ptr<TTransThreadHTML> MakeHTMLWorker();
};

class TCommControl : public QObject, private HtmlWorkerRunner {
    Q_OBJECT
public:
    explicit TCommControl(TCommDialogs& dialogs, QObject* parent = nullptr);
    // Stops and awaits a running worker; saves the options when they were loaded.
    ~TCommControl() override;

    bool Initialized() const { return m_initialized; }
    // The pair of the current or last request; 1 until a request chose one.
    int Pair() const { return m_pair; }
    // A request is open.
    bool Busy() const { return m_busy; }
    // The pair dialog of a request being opened is showing.
    bool Opening() const { return m_opening; }
    // The user aborted the current request.
    bool Stopped() const { return m_stop; }
    // A pair or options dialog is showing (its owner waits for the answer).
    bool DialogOpen() const { return m_dialogOpen; }
    quint8 HostKind() const { return m_hostKind; }
    // The owner of the open request (null when none is open).
    TCommOwner RequestOwner() const { return m_busy ? m_owner : nullptr; }

    // Once per process: the settings of the plug-in program (mode 3), the interface language of the
    // plug-ins, the options and the dictionaries of the current pair.
    void Initialize();
    // Opens the dictionaries of the current pair.
    void LoadDictionaries();

    // Opens a request: the pair dialog when pair is 0 (preset with the last plug-in pair), the
    // dictionaries, the progress panel, the busy mark. Ok when the request is open; cancelled when the
    // user cancelled the pair dialog, invalid for a pair that the settings' list does not hold and
    // uninitialised when the initialisation failed: nothing is then opened, shown or marked busy.
    TExtStatus BeginRequest(quint8 hostKind, int pair, TCommOwner owner = nullptr);
    // Closes the request: stop cleared, the progress panel hidden, the busy mark cleared.
    void EndRequest();

    // One document request of a host. Refused at once while another request is open or being opened.
    // No live document crosses the automation channel: a page (kind 1) and a mail message (kind 5) come
    // as snapshots in document["Document"] (plugin-server/page_snapshot.h) and go back translated in the
    // result's Document; the host kinds 2 to 4 answer invalid, as does a kind outside 1 to 6, and a
    // snapshot that fails its checks; kind 6 does nothing. With ownRequest the request is opened and
    // closed around it.
    void Run(quint8 hostKind, const QJsonObject& document, bool ownRequest, int pair, bool selection,
             TCommOwner owner, const TCommDone& done);

    // Plain text, line by line. With ownRequest: translated with the pair after opening a request of its
    // own with it (refused while another is open or a dialog shows). Without: translated with the pair
    // given, the owner's own (its Direction, else the pair of the request it opened); 0, a connection
    // without any pair, answers invalid with the text unchanged. The result holds the text as far as it
    // was translated, each line followed by CR LF. Uninitialised, with the text unchanged, before the
    // initialisation; invalid when the pair is not in the settings' list.
    void TranslateText(const QString& text, int pair, bool progress, bool ownRequest, TCommOwner owner,
                       const TCommDone& done);
    // The same for HTML text.
    void TranslateHTMLText(const QString& text, int pair, bool progress, bool ownRequest, TCommOwner owner,
                           const TCommDone& done);
    // The string-list worker over the lines of the text, with the current pair.
    void TranslateLines(const QString& text, bool progress, TCommOwner owner, const TCommDone& done);
    // The HTML worker over the text, with the current pair. The text comes as Unicode: nothing is decoded
    // from or encoded back into the encoding the page declares.
    void TranslateHTML(const QString& text, bool progress, TCommOwner owner, const TCommDone& done);

    // The page translator over a page snapshot: title, body and frames, with the progress panel.
    void TranslateIE(const QJsonObject& snapshot, const TCommDone& done);
    // A mail message's subject, then (unless stopped by then) its plain body, line by line. The subject
    // stays one line: the line break the line-by-line translation ends every line with is not added to it.
    void TranslateMailItem(const QJsonObject& snapshot, const TCommDone& done);
    // The page translator (made by Initialize).
    TTranslatorIE* TranslatorIE() const { return m_translatorIE; }

    // The Abort button: when a request is open, stop is set and the running worker asked to end.
    void RequestStop();
    // The options dialog at the plug-in page; refused while a request is open or a dialog shows. A new
    // interface language chosen there is applied.
    TExtStatus ShowOptions(TCommOwner owner = nullptr);
    // The pair dialog, preset with the last plug-in pair; the chosen pair (without its top bit) is stored
    // as the last plug-in pair and given in pair; 0 when cancelled. The current pair stays. Refused while
    // a dialog shows or another owner's request is open.
    TExtStatus ChooseDirection(int& pair, TCommOwner owner = nullptr);
    void ShowMessage(const QString& text);
    // Initialises, then shows and returns "Init: True; Dir: <current pair>".
    QString TestProc();

    // 0 or not: whether the settings' list of pairs holds the pair (the product's pairs before the
    // settings are loaded).
    bool IsPairOffered(int pair) const;

    // The owner's connection went away while something it asked for runs: its dialog is cancelled, its open
    // request is stopped, its running translation asked to end and its waiting translations end at once as
    // cancelled.
    void AbandonOwner(TCommOwner owner);
    // The owner is gone: the request it left open is closed.
    void ReleaseOwner(TCommOwner owner);

    // A translation worker is running; translations waiting for their turn.
    bool IsTranslating() const { return m_running != nullptr; }
    int WaitingTranslations() const { return static_cast<int>(m_waiting.size()); }

    // Who makes the workers; null: plain workers.
    void SetWorkerFactory(std::unique_ptr<TCommWorkerFactory> factory) {
        m_workerFactory = std::move(factory);
    }

private:
    enum class JobKind { Lines, Html };
    struct Job {
        JobKind Kind = JobKind::Lines;
        QString Text;
        bool Progress = false;
        int Pair = 0;
        TCommOwner Owner = nullptr;
        TCommDone Done;
        // The worker's progress, in place of the progress panel's.
        std::function<void(int start, int position, int total)> OnProgress;
    };
    struct Running;

    void translate(JobKind kind, const QString& text, int pair, bool progress, bool ownRequest,
                   TCommOwner owner, const TCommDone& done);
    // Shows a dialog for the owner: the call's answer, or cancelled when the owner went away meanwhile.
    bool showDialog(TCommOwner owner, const std::function<bool()>& show);
    // No request may be opened now (one is open or being opened, or a dialog shows).
    bool mustRefuse() const;
    void enqueue(Job job);
    void startNext();
    void start(Job job);
    void finish();
    // Each part of a page goes through the one queue of translations, and is awaited here.
    QString RunHtml(const QString& html, int pair, const TWorkerProgress& progress) override;
    void StopWorker() override;

    TCommDialogs& m_dialogs;
    bool m_initialized = false;
    bool m_settingsLoaded = false;
    int m_pair = 1;
    bool m_busy = false;
    bool m_opening = false;
    bool m_stop = false;
    bool m_dialogOpen = false;
    TCommOwner m_dialogOwner = nullptr;
    bool m_dialogAbandoned = false;
    quint8 m_hostKind = HostKindNone;
    TCommOwner m_owner = nullptr;
    TTranslatorIE* m_translatorIE = nullptr;
    std::unique_ptr<TCommWorkerFactory> m_workerFactory;
    std::deque<Job> m_waiting;
    std::unique_ptr<Running> m_running;
};

} // namespace wf
