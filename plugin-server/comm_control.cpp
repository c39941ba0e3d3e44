/*
 * Takes requests from several owners and runs their translations one after another on worker
 * threads. A job passes from enqueue through m_waiting to start, which puts it in m_running;
 * finish then calls its callback and starts the next one. Around the jobs lies the request, opened
 * by BeginRequest and closed by EndRequest, with m_busy, m_owner and m_stop as its state. The main
 * thread alone is meant to touch this state, and a worker's end reaches it through a queued
 * connection. Callbacks and nested event loops can re-enter these methods, so the order in which
 * flags and pointers are set matters.
 */
#include "plugin-server/comm_control.h"

#include "engine/workers/html_trans_thread.h"
#include "engine/workers/lines_trans_thread.h"
#include "foundation/io/file_routines.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "plugin-server/comm_dialogs.h"
#include "plugin-server/page_snapshot.h"
#include "plugin-server/translator_ie.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QScopeGuard>

#include <utility>

namespace wf {

namespace {

// The pair dialog's pair may carry a mark in its top bit.
constexpr int PairNumberMask = 0x7F;

// Works before the settings exist too: the text then comes in the product's default language.
QString guiText(TGuiText id) {
    return GetGuiText(TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage, id);
}

TCommResult resultOf(TExtStatus status, const QString& text, const QString& message = QString()) {
    return TCommResult{status, text, message, {}};
}

} // namespace

// An empty list gives an empty text, not a lone line break. The extra break after a single line is
// what TranslateMailItem has to take off a subject.
QString JoinLinesCrLf(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

// The worker of the translation that runs, with the lines it works on.
struct TCommControl::Running {
    Job Task;
    // The line worker holds a pointer to this list, so the list must outlive it. Members are
    // destroyed in reverse order, which makes the worker go first.
    QStringList Lines;
    std::unique_ptr<TCustomTransThread2> Worker;
    // The same object as Worker under its own type, and null for a job of lines; finish tells the
    // two kinds of result apart by it.
    TTransThreadHTML* Html = nullptr;
};

TCommControl::TCommControl(TCommDialogs& dialogs, QObject* parent) : QObject(parent), m_dialogs(dialogs) {}

TCommControl::~TCommControl() {
    // Emptied before the wait below, so that none of these jobs can start while events are
    // processed.
    m_waiting.clear();
    if (m_running) {
        // The worker may be waiting for the main thread (its item operations run here): the loop serves it
        // until it has ended.
        TCustomTransThread2* worker = m_running->Worker.get();
        worker->Terminate();
        while (!worker->wait(QDeadlineTimer(10)))
            QCoreApplication::processEvents();
        m_running.reset();
    }
    if (m_settingsLoaded && TransSettings) TransSettings->SaveAll();
}

// The list of the settings decides as soon as it holds an entry; while it is missing or empty the
// product's own pairs count. The number must come without the mark in its top bit.
bool TCommControl::IsPairOffered(int pair) const {
    if (pair <= NoLanguagePair || pair > LastLanguagePair) return false;
    if (TransSettings && TransSettings->Pairs.Count() > 0) return TransSettings->Pairs.IndexOfPair(pair) >= 0;
    return IsLanguagePairEnabled(pair, true);
}

void TCommControl::Initialize() {
    if (m_initialized) return;
    m_hostKind = HostKindNone;
    CreateTransSettings();
    // The plug-in program's own mode, whatever its command line holds.
    TransSettings->SetDefaults(ProgramModePlugin, QStringList());
    // Set before the wait panel is shown, because guiText picks its language from GUILang.
    TransSettings->SetGuiLanguage(AppFunctions().ReadExtLang());
    m_dialogs.ShowWait(guiText(TGuiText::PleaseWait));
    TransSettings->LoadAll(true);
    // Set again so that the plug-ins' language holds whatever LoadAll left there.
    TransSettings->SetGuiLanguage(AppFunctions().ReadExtLang());
    if (AppFunctions().TranslatedMarker.isEmpty()) AppFunctions().InitTranslatedMarker();
    // The page translator is a child of this object, which deletes it. As its runner, this object
    // gives it RunHtml and StopWorker, so the parts of a page share the queue with the other jobs.
    if (!m_translatorIE) {
        m_translatorIE = new TTranslatorIE(this);
        m_translatorIE->SetRunner(this);
        connect(m_translatorIE, &TTranslatorIE::progressStarted, this,
                [this](int start, int position, int total) {
                    // The signal carries start, position, total, while the panel takes start,
                    // total, position.
                    m_dialogs.SetProgressRange(start, total, position);
                });
        connect(m_translatorIE, &TTranslatorIE::progressChanged, this,
                [this](int, int position, int) { m_dialogs.SetProgressPosition(position); });
    }
    m_dialogs.HideWait();
    m_settingsLoaded = true;
    // Set last, so that a call made while the settings are still loading does not find them marked
    // as ready.
    m_initialized = true;
}

// Turns the queue's callback into a plain return value by processing events until the job has
// answered. The callback writes to locals of this call, which is sound because the loop does not
// return before it has run. A job that never answered would keep the loop turning, so refused and
// dropped jobs need their callback too. When the pair is refused, enqueue answers at once and the
// text comes back unchanged.
QString TCommControl::RunHtml(const QString& html, int pair, const TWorkerProgress& progress) {
    bool ended = false;
    QString output = html;
    enqueue(Job{.Kind = JobKind::Html,
                .Text = html,
                .Progress = false,
                .Pair = pair,
                .Owner = m_owner,
                .Done =
                    [&ended, &output](const TCommResult& result) {
                        output = result.Text;
                        ended = true;
                    },
                .OnProgress = progress});
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return output;
}

void TCommControl::StopWorker() {
    if (m_running) m_running->Worker->Terminate();
}

std::unique_ptr<TTransThreadStringList> TCommWorkerFactory::MakeLinesWorker() {
    return std::make_unique<TTransThreadStringList>();
}

std::unique_ptr<TTransThreadHTML> TCommWorkerFactory::MakeHTMLWorker() {
    return std::make_unique<TTransThreadHTML>();
}

void TCommControl::LoadDictionaries() {
    // The hook is optional; without it no dictionaries are opened here, but the wait panel is
    // hidden all the same.
    if (TransSettings && TransSettings->OpenPairDictionariesHook)
        TransSettings->OpenPairDictionariesHook(m_pair);
    m_dialogs.HideWait();
}

// The fields describe a single dialog, so callers test m_dialogOpen before they come here. While
// show runs, AbandonOwner may set m_dialogAbandoned, which turns even a confirmed answer into
// false. The guard clears the other two fields however show is left.
bool TCommControl::showDialog(TCommOwner owner, const std::function<bool()>& show) {
    m_dialogOpen = true;
    m_dialogOwner = owner;
    m_dialogAbandoned = false;
    const auto closed = qScopeGuard([this] {
        m_dialogOpen = false;
        m_dialogOwner = nullptr;
    });
    const bool answer = show();
    // An answer for a client that went away meanwhile counts for nothing.
    return answer && !m_dialogAbandoned;
}

bool TCommControl::mustRefuse() const {
    return m_busy || m_opening || m_dialogOpen;
}

// Run and translate rule out an open request through mustRefuse before they call this. Whatever
// can fail comes before m_pair is set, so a request that does not open leaves the pair of the last
// one in place.
TExtStatus TCommControl::BeginRequest(quint8 hostKind, int pair, TCommOwner owner) {
    Initialize();
    if (!m_initialized) return TExtStatus::Uninitialised;
    // One dialog at a time: the one showing belongs to a request that is being opened or to a member.
    if (m_dialogOpen || m_opening) return TExtStatus::Refused;
    if (pair == NoLanguagePair) {
        int chosen = TransSettings->LastTranslationPairExt;
        bool confirmed = false;
        {
            // Marks the opening only as long as the dialog shows; the inner block ends the mark
            // before the answer is looked at.
            m_opening = true;
            const auto opened = qScopeGuard([this] { m_opening = false; });
            confirmed = showDialog(owner, [&] { return m_dialogs.ChoosePair(chosen); });
        }
        // A cancelled dialog opens nothing: no dictionaries, no progress panel, no busy mark.
        if (!confirmed) return TExtStatus::Cancelled;
        if (!IsPairOffered(chosen & PairNumberMask)) return TExtStatus::Invalid;
        // The whole value is kept for the next preset, but only the low seven bits are the pair:
        // 131 (0x83) is stored as 131 and used as pair 3.
        TransSettings->LastTranslationPairExt = static_cast<quint8>(chosen);
        pair = chosen & PairNumberMask;
    }
    if (!IsPairOffered(pair)) return TExtStatus::Invalid;
    m_pair = pair;
    // Opens the dictionaries of m_pair, so the pair has to be set first.
    LoadDictionaries();
    const QString title =
        GetApplicationTitle(ProgramModeTranslator, TransSettings->GUILang, m_pair, false, false);
    TransSettings->ApplicationTitle = title;
    m_dialogs.SetApplicationTitle(title);
    // Set before the panel appears, because RequestStop ignores the Abort button while m_busy is
    // false.
    m_busy = true;
    m_stop = false;
    m_hostKind = hostKind;
    m_owner = owner;
    m_dialogs.ShowProgress(guiText(TGuiText::Translating), guiText(TGuiText::Abort),
                           [this] { RequestStop(); });
    return TExtStatus::Ok;
}

// The pair and the host kind stay as they were. A running worker is not touched, so this alone
// stops no translation.
void TCommControl::EndRequest() {
    m_stop = false;
    m_dialogs.HideProgress();
    m_busy = false;
    m_owner = nullptr;
}

// Each way through answers by done. Page and mail requests hand on the wrapped callback and
// return, while the other kinds reach the common end, which closes the request itself.
void TCommControl::Run(quint8 hostKind, const QJsonObject& document, bool ownRequest, int pair,
                       bool selection, TCommOwner owner, const TCommDone& done) {
    (void)selection;
    if (ownRequest && mustRefuse()) {
        done(resultOf(TExtStatus::Refused, QString()));
        return;
    }
    if (ownRequest) {
        const TExtStatus opened = BeginRequest(hostKind, pair, owner);
        if (opened != TExtStatus::Ok) {
            done(resultOf(opened, QString()));
            return;
        }
    }
    if (!m_initialized) {
        done(resultOf(TExtStatus::Uninitialised, QString()));
        return;
    }
    TCommDone finish = done;
    if (ownRequest) {
        // The request is closed before the answer goes out, so the receiver may open a new one
        // from within its callback.
        finish = [this, done](const TCommResult& result) {
            EndRequest();
            done(result);
        };
    }
    // A missing or wrong field gives an empty object here; the snapshot's own checks decide what
    // becomes of it.
    const QJsonObject snapshot = document.value(QLatin1String(SnapshotField::Document)).toObject();
    TCommResult result;
    switch (hostKind) {
    // Keeps the default result: Ok, with no text and no document.
    case HostKindBrowserExtension: break;
    case HostKindBrowser: TranslateIE(snapshot, finish); return;
    case HostKindMail: TranslateMailItem(snapshot, finish); return;
    case HostKindWordProcessor:
    case HostKindSpreadsheet:
    case HostKindPresentation:
        result = resultOf(
            TExtStatus::Invalid, QString(),
            QStringLiteral("no document of the host kind %1 can be reached from here").arg(hostKind));
        break;
    default:
        result = resultOf(TExtStatus::Invalid, QString(), QStringLiteral("no host kind %1").arg(hostKind));
        break;
    }
    if (ownRequest) EndRequest();
    done(result);
}

// Answers before it returns, since the parts of the page are awaited in RunHtml. The snapshot is
// translated in place, so after an abort the page still goes back in Document, with the status
// cancelled.
void TCommControl::TranslateIE(const QJsonObject& snapshot, const TCommDone& done) {
    QString error;
    std::unique_ptr<TPageSnapshot> page = TPageSnapshot::FromJson(snapshot, error);
    if (!page || !m_translatorIE) {
        done(resultOf(TExtStatus::Invalid, QString(), page ? QStringLiteral("no page translator") : error));
        return;
    }
    TTranslatorIE& translator = *m_translatorIE;
    if (m_stop) {
        done(resultOf(TExtStatus::Cancelled, QString()));
        return;
    }
    // Events are processed during the translation and may delete this object. Then no member may
    // be touched any more, and no answer is given.
    QPointer<TCommControl> alive(this);
    translator.TranslateDocument(*page, m_pair);
    if (!alive) return;
    TCommResult result;
    if (m_stop) result.Status = TExtStatus::Cancelled;
    result.Document = page->ToJson();
    done(result);
}

void TCommControl::TranslateMailItem(const QJsonObject& snapshot, const TCommDone& done) {
    // Shared by both callbacks, since this method returns before either translation has ended.
    auto mail = std::make_shared<TMailSnapshot>();
    QString error;
    if (!TMailSnapshot::FromJson(snapshot, *mail, error)) {
        done(resultOf(TExtStatus::Invalid, QString(), error));
        return;
    }
    // Joining ends each line with CR LF, so "Hello" comes back as "Hello" plus two characters,
    // which are cut off again. A subject that already ended in a break keeps one.
    const bool subjectBroken = mail->Subject.endsWith(u'\n') || mail->Subject.endsWith(u'\r');
    TranslateLines(mail->Subject, true, m_owner, [this, mail, subjectBroken, done](const TCommResult& subject) {
        mail->Subject = subject.Text;
        if (!subjectBroken && mail->Subject.endsWith(QLatin1String("\r\n"))) mail->Subject.chop(2);
        // The abort may come after the subject's worker ended normally, so m_stop is tested
        // besides the status. The message then goes back with its body untranslated.
        if (subject.Status != TExtStatus::Ok || m_stop) {
            TCommResult result = subject;
            if (m_stop && result.Status == TExtStatus::Ok) result.Status = TExtStatus::Cancelled;
            // The translation already stands in Document; Text is left for the plain text calls.
            result.Text.clear();
            result.Document = mail->ToJson();
            done(result);
            return;
        }
        TranslateLines(mail->Body, true, m_owner, [mail, done](const TCommResult& body) {
            mail->Body = body.Text;
            TCommResult result = body;
            result.Text.clear();
            result.Document = mail->ToJson();
            done(result);
        });
    });
}

void TCommControl::TranslateText(const QString& text, int pair, bool progress, bool ownRequest,
                                 TCommOwner owner, const TCommDone& done) {
    translate(JobKind::Lines, text, pair, progress, ownRequest, owner, done);
}

void TCommControl::TranslateHTMLText(const QString& text, int pair, bool progress, bool ownRequest,
                                     TCommOwner owner, const TCommDone& done) {
    translate(JobKind::Html, text, pair, progress, ownRequest, owner, done);
}

// Refusals hand the text back unchanged. The checks run from the cheapest on: only a call that is
// not refused may initialise the settings or show the pair dialog.
void TCommControl::translate(JobKind kind, const QString& text, int pair, bool progress, bool ownRequest,
                             TCommOwner owner, const TCommDone& done) {
    if (ownRequest && mustRefuse()) {
        done(resultOf(TExtStatus::Refused, text));
        return;
    }
    if (ownRequest) {
        // This host kind keeps RequestStop away from the page translator, which has no part in a
        // text request.
        const TExtStatus opened = BeginRequest(HostKindBrowserExtension, pair, owner);
        if (opened != TExtStatus::Ok) {
            done(resultOf(opened, text));
            return;
        }
    }
    if (!m_initialized) {
        done(resultOf(TExtStatus::Uninitialised, text));
        return;
    }
    if (!ownRequest && pair == NoLanguagePair) {
        // Never another connection's pair: a connection that chose none has nothing to translate with.
        done(resultOf(TExtStatus::Invalid, text,
                      QStringLiteral("no direction: set Direction or open a request with FFInit first")));
        return;
    }
    // The pair of a piece outside the request may be one whose dictionaries nothing opened yet.
    if (!ownRequest && pair != m_pair && IsPairOffered(pair) && TransSettings &&
        TransSettings->OpenPairDictionariesHook)
        TransSettings->OpenPairDictionariesHook(pair);
    TCommDone finish = done;
    if (ownRequest) {
        finish = [this, done](const TCommResult& result) {
            EndRequest();
            done(result);
        };
    }
    // With a request of its own the job takes m_pair, because the argument may still be 0 when the
    // user chose the pair in the dialog.
    enqueue(Job{.Kind = kind,
                .Text = text,
                .Progress = progress,
                .Pair = ownRequest ? m_pair : pair,
                .Owner = owner,
                .Done = finish,
                .OnProgress = {}});
}

// Opens no request and tests no busy mark: it is a step within a request, as TranslateMailItem
// uses it. The pair is copied into the job now, so a later change of m_pair does not reach a
// waiting job.
void TCommControl::TranslateLines(const QString& text, bool progress, TCommOwner owner,
                                  const TCommDone& done) {
    enqueue(Job{.Kind = JobKind::Lines,
                .Text = text,
                .Progress = progress,
                .Pair = m_pair,
                .Owner = owner,
                .Done = done,
                .OnProgress = {}});
}

void TCommControl::TranslateHTML(const QString& text, bool progress, TCommOwner owner,
                                 const TCommDone& done) {
    enqueue(Job{.Kind = JobKind::Html,
                .Text = text,
                .Progress = progress,
                .Pair = m_pair,
                .Owner = owner,
                .Done = done,
                .OnProgress = {}});
}

// A refused pair is answered before this method returns, so callers must have everything their
// callback uses ready beforehand. Other jobs are started in the order in which they came.
void TCommControl::enqueue(Job job) {
    // The pair is the one current when the translation was asked for.
    if (!IsPairOffered(job.Pair)) {
        job.Done(resultOf(TExtStatus::Invalid, job.Text,
                          QStringLiteral("the pair %1 is not one of the settings' pairs").arg(job.Pair)));
        return;
    }
    m_waiting.push_back(std::move(job));
    startNext();
}

// Does nothing while a worker runs; finish calls it again once that one has ended.
void TCommControl::startNext() {
    if (m_running || m_waiting.empty()) return;
    Job job = std::move(m_waiting.front());
    m_waiting.pop_front();
    start(std::move(job));
}

void TCommControl::start(Job job) {
    auto running = std::make_unique<Running>();
    running->Task = std::move(job);
    // Stays valid after running is moved into m_running below: only the pointer moves, not the
    // object it points to.
    const Job& task = running->Task;
    if (task.Kind == JobKind::Lines) {
        running->Lines = SplitTextLines(task.Text);
        std::unique_ptr<TTransThreadStringList> worker =
            m_workerFactory ? m_workerFactory->MakeLinesWorker() : std::make_unique<TTransThreadStringList>();
        // The worker changes these lines in place, and finish joins the same list into the result,
        // so an aborted text comes back partly translated.
        worker->Strings = &running->Lines;
        running->Worker = std::move(worker);
    } else {
        std::unique_ptr<TTransThreadHTML> worker =
            m_workerFactory ? m_workerFactory->MakeHTMLWorker() : std::make_unique<TTransThreadHTML>();
        worker->Html = task.Text;
        worker->DocumentKind = 0;
        // The text came as Unicode through the channel: decoding it again from the encoding the page
        // declares would garble every letter outside ASCII.
        worker->DetectEncoding = 0;
        worker->ConvertOutput = 0;
        worker->KeepDocumentEncoding = 1;
        worker->MarkTranslated = 1;
        worker->ReportWords = false;
        running->Html = worker.get();
        running->Worker = std::move(worker);
    }
    TCustomTransThread2& worker = *running->Worker;
    worker.SetLanguagePair(task.Pair);
    // Taken when the job starts, not when it was queued, so a waiting job sees options changed in
    // the meantime.
    worker.Settings = TransSettings ? TransSettings->TakeSnapshot() : nullptr;
    if (task.OnProgress) {
        worker.OnProgress = [this, self = &worker](TCustomTransThread2&, int start, int position, int end) {
            // A report from a worker that is no longer the running one is dropped.
            if (m_running && m_running->Worker.get() == self && m_running->Task.OnProgress)
                m_running->Task.OnProgress(start, position, end);
        };
    } else if (task.Progress && (!m_busy || task.Owner == m_owner)) {
        // The progress panel is the open request's: another connection's piece does not move it.
        worker.OnProgressStart = [this](TCustomTransThread2&, int start, int position, int end) {
            m_dialogs.SetProgressRange(start, end, position);
        };
        worker.OnProgress = [this](TCustomTransThread2&, int, int position, int) {
            m_dialogs.SetProgressPosition(position);
        };
    }
    TCustomTransThread2* self = &worker;
    // Connected before the start, so that even a very short run is noticed. The signal comes from
    // the worker's thread, and the queued call brings it to the main thread. By then another
    // worker may be running, which is why the pointer is compared.
    connect(
        self, &QThread::finished, this,
        [this, self] {
            if (m_running && m_running->Worker.get() == self) finish();
        },
        Qt::QueuedConnection);
    // A job of an aborted request that gets its turn only now is still started and asked to end at
    // once. It thus leaves through finish like any other and its callback is called.
    const bool stopped = m_stop && m_busy && task.Owner == m_owner;
    // Must be in place before the worker starts, since the progress and end handlers compare
    // against it.
    m_running = std::move(running);
    worker.Start();
    // Only the translations of the aborted request end at once; another connection's go on.
    if (stopped) worker.Terminate();
}

void TCommControl::finish() {
    // Taken out first, so that m_running is free and the callback below can have a new job started
    // at once.
    std::unique_ptr<Running> running = std::move(m_running);
    TCustomTransThread2& worker = *running->Worker;
    // The finished signal is sent shortly before the thread has really ended, and a QThread must
    // not be destroyed while it still runs.
    worker.wait();
    TCommResult result;
    if (running->Html) {
        result.Text = running->Html->ResultHtml;
        // A failure in the middle of the page leaves no result: the page comes back as it was.
        if (result.Text.isEmpty() && worker.ErrorCode != 0) result.Text = running->Task.Text;
    } else {
        result.Text = JoinLinesCrLf(running->Lines);
    }
    // An error outranks an abort: a worker that failed after being asked to end reports the error.
    if (worker.ErrorCode != 0) {
        result.Status = TExtStatus::Error;
        result.Message = worker.ErrorCode == 1 ? QStringLiteral("out of memory while translating")
                                               : QStringLiteral("the translation failed");
    } else if (worker.IsTerminated()) {
        result.Status = TExtStatus::Cancelled;
    }
    // The callback is moved out so that the worker can be destroyed before the call.
    const TCommDone done = std::move(running->Task.Done);
    running.reset();
    // The callback may delete this object, in which case the queue is gone with it. If it queued a
    // job instead, a worker already runs and startNext does nothing.
    QPointer<TCommControl> alive(this);
    done(result);
    if (alive) startNext();
}

// Waiting jobs of the request stay queued: m_stop remains set until EndRequest, and start ends
// them when their turn comes. Without an open request nothing is marked, so no abort carries over
// to the next one.
void TCommControl::RequestStop() {
    if (!m_busy) return;
    m_stop = true;
    if (m_running && m_running->Task.Owner == m_owner) m_running->Worker->Terminate();
    if (m_hostKind == HostKindBrowser && m_translatorIE && m_translatorIE->Busy()) m_translatorIE->Stop();
}

TExtStatus TCommControl::ShowOptions(TCommOwner owner) {
    if (mustRefuse()) return TExtStatus::Refused;
    Initialize();
    if (!m_initialized) return TExtStatus::Uninitialised;
    // The dialog works on a copy, so a cancelled dialog leaves the language as it was.
    int language = TransSettings->GUILang;
    if (!showDialog(owner, [&] { return m_dialogs.ShowOptionsPage(OptionsPagePlugins, language); }))
        return TExtStatus::Cancelled;
    if (language != TransSettings->GUILang) TransSettings->SetGuiLanguage(language);
    return TExtStatus::Ok;
}

TExtStatus TCommControl::ChooseDirection(int& pair, TCommOwner owner) {
    // Cleared first, so that each answer other than Ok leaves 0 in pair.
    pair = NoLanguagePair;
    // Unlike mustRefuse, this looks at the owner: a connection may choose a direction while its
    // own request is open.
    if (m_dialogOpen || m_opening || (m_busy && owner && m_owner != owner)) return TExtStatus::Refused;
    Initialize();
    if (!m_initialized) return TExtStatus::Uninitialised;
    int chosen = TransSettings->LastTranslationPairExt;
    if (!showDialog(owner, [&] { return m_dialogs.ChoosePair(chosen); })) return TExtStatus::Cancelled;
    if (!IsPairOffered(chosen & PairNumberMask)) return TExtStatus::Invalid;
    TransSettings->LastTranslationPairExt = static_cast<quint8>(chosen);
    pair = chosen & PairNumberMask;
    return TExtStatus::Ok;
}

void TCommControl::ShowMessage(const QString& text) {
    m_dialogs.ShowMessage(text);
}

// Before a request has set a pair the text reads "Init: True; Dir: 1".
QString TCommControl::TestProc() {
    Initialize();
    const QString text = QStringLiteral("Init: %1; Dir: %2")
                             .arg(m_initialized ? QStringLiteral("True") : QStringLiteral("False"))
                             .arg(m_pair);
    ShowMessage(text);
    return text;
}

void TCommControl::AbandonOwner(TCommOwner owner) {
    // Null stands for nobody in particular, so it must not match the jobs queued without an owner.
    if (!owner) return;
    if (m_dialogOpen && m_dialogOwner == owner) {
        // Nobody is left to answer: the dialog goes as if cancelled, and the others may ask again.
        m_dialogAbandoned = true;
        m_dialogs.CancelDialog();
    }
    // Stops the request but does not close it; that is left to the request's own callback or to
    // ReleaseOwner.
    if (m_busy && m_owner == owner) RequestStop();
    if (m_busy && m_owner == owner && m_hostKind == HostKindBrowser && m_translatorIE) m_translatorIE->Stop();
    // Needed besides RequestStop, because the owner may have a translation running outside the
    // open request.
    if (m_running && m_running->Task.Owner == owner) m_running->Worker->Terminate();
    // The jobs are gathered first and answered after the loop: a callback may queue new jobs, and
    // changing m_waiting would invalidate the iterator.
    std::vector<Job> dropped;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->Owner == owner) {
            dropped.push_back(std::move(*it));
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    for (Job& job : dropped)
        job.Done(resultOf(TExtStatus::Cancelled, job.Text));
}

// Belongs after AbandonOwner: closing first would clear m_busy, and RequestStop would then do
// nothing. Owners are compared by address alone, so a request left open could be taken for that of
// a later object at the same address.
void TCommControl::ReleaseOwner(TCommOwner owner) {
    if (owner && m_busy && m_owner == owner) EndRequest();
}

} // namespace wf
