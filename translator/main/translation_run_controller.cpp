#include "translator/main/translation_run_controller.h"

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "engine/workers/html_trans_thread.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "program-ui/interface_texts.h"
#include "translator/main/translation_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace wf {

QList<quint8> PairsOfBundle(int pair) {
    switch (pair) {
    case 49: return {15, 5};
    case 50: return {16, 18, 20, 14};
    case 51: return {13, 28, 30, 34};
    default: return {quint8(pair)};
    }
}

TTranslationRunController::TTranslationRunController(QObject* parent) : QObject(parent) {}

TTranslationRunController::~TTranslationRunController() {
    Abandon();
}

void TTranslationRunController::Abandon() {
    if (m_fileWorker) {
        // Its progress calls wait for this thread: serve them until it has ended.
        QObject::disconnect(m_fileWorker, nullptr, this, nullptr);
        m_fileWorker->Terminate();
        while (!m_fileWorker->wait(QDeadlineTimer(10)))
            QCoreApplication::sendPostedEvents();
        delete m_fileWorker;
        m_fileWorker = nullptr;
    }
    if (TTranslatorThread* worker = m_worker.data()) {
        // The worker may be waiting for a call on this thread: serve its calls until it has ended.
        QObject::disconnect(worker, nullptr, this, nullptr);
        worker->Terminate();
        while (!worker->wait(QDeadlineTimer(10)))
            QCoreApplication::sendPostedEvents();
        delete worker;
    }
    m_worker = nullptr;
    m_steps.clear();
    m_chainRunning = false;
    // What waited for the end is not done any more: its owner is going.
    m_whenIdle.clear();
}

// ---- a chain of runs ----

TfraTranslationWindow* TTranslationRunController::TranslatingFrame() const {
    return m_frame.data();
}

bool TTranslationRunController::Start(const TRunRequest& request) {
    TfraTranslationWindow* frame = request.Frame;
    // A chain of runs is started once: every further run of it comes from the end of the one before.
    if (!frame || !request.Source || !request.Target || Busy()) return false;

    // The dictionaries of every pair the run uses, loaded quietly when they are not yet.
    const QList<quint8> pairs = PairsOfBundle(frame->pair());
    if (TransSettings && TransSettings->OpenPairDictionariesHook) {
        if (pairs.size() > 1) TransSettings->OpenPairDictionariesHook(frame->pair());
        for (const quint8 pair : pairs)
            TransSettings->OpenPairDictionariesHook(pair);
    }

    // The runs of the chain: each pair of a bundle after an empty line, and two passes (the second with
    // the other main dictionary, straight after the first) for a pair with a second main dictionary.
    m_steps.clear();
    for (int i = 0; i < pairs.size(); ++i) {
        TRunStep step;
        step.Pair = pairs[i];
        step.Append = i == 0 ? request.Append : true;
        step.EmptyLineBefore = i > 0;
        TDictionariesSet* set = DictionariesSets().SetForPair(pairs[i]);
        if (set && !set->SecondPassActive && set->HasExtraEntries()) {
            step.FirstPass = true;
            m_steps.append(step);
            step.Append = true;
            step.EmptyLineBefore = false;
            step.FirstPass = false;
            step.SecondPass = true;
        }
        m_steps.append(step);
    }
    m_chain = TRunChain();
    m_chain.Source = request.Source;
    m_chain.Target = request.Target;
    m_chain.StartPos = request.StartPos;
    m_chain.EndPos = request.EndPos;
    m_chain.Scope = request.Scope;
    m_chain.Retranslate = request.Retranslate;
    m_chain.RestorePair = pairs.size() > 1 ? frame->pair() : -1;
    m_frame = frame;
    const TRunStep first = m_steps.takeFirst();
    if (startStep(first)) return true;
    endChain();
    return false;
}

bool TTranslationRunController::startStep(const TRunStep& step) {
    TfraTranslationWindow* frame = m_frame.data();
    if (!frame || !m_chain.Source || !m_chain.Target) return false;
    // A pass of another pair ends the double pass before it.
    if (!step.SecondPass && m_chain.PassSet) {
        if (m_chain.Swapped) m_chain.PassSet->SwapMainStores();
        m_chain.PassSet->SecondPassActive = false;
        m_chain.PassSet = nullptr;
        m_chain.Swapped = false;
    }
    if (step.EmptyLineBefore) {
        // One empty line between the translations of a bundle.
        QTextCursor cursor(m_chain.Target->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        if (!cursor.block().previous().text().isEmpty()) cursor.insertBlock();
    }
    if (frame->pair() != step.Pair) frame->SetLanguagePair(step.Pair);

    // Without its main dictionary a pair translates nothing: the missing file is named instead of a run
    // that copies the source (a load that failed was reported by the loader).
    TDictionariesSet* set = DictionariesSets().SetForPair(step.Pair);
    if (set && !set->HasMainEntries()) {
        if (set->IsLoaded()) {
            const QString file = TDictionariesSet::BuildFileName(
                KindMain, frame->sourceLanguage(), frame->targetLanguage(), QString(), LanguageEnglish);
            emit error(FormatGuiText(InterfaceText(TGuiText::FileMissing), {file}));
        }
        return false;
    }
    if (step.FirstPass && set) {
        set->SecondPassActive = true;
        m_chain.PassSet = set;
    } else if (step.SecondPass && set && m_chain.PassSet == set && !m_chain.Swapped) {
        set->SwapMainStores();
        m_chain.Swapped = true;
    }
    const bool askLineBreaks = m_chain.FirstStep;
    m_chain.FirstStep = false;
    startSingleRun(step.Append, askLineBreaks);
    return true;
}

void TTranslationRunController::startSingleRun(bool append, bool askLineBreaks) {
    TfraTranslationWindow* frame = m_frame.data();
    QTextEdit* source = m_chain.Source.data();
    QTextEdit* target = m_chain.Target.data();
    const bool retranslate = m_chain.Retranslate;
    qint32 startPos = m_chain.StartPos;
    qint32 endPos = m_chain.EndPos;
    if (!retranslate && !append) {
        frame->SourceTrack().Clear();
        frame->TargetTrack().Clear();
    }
    if (!m_chainRunning) {
        m_chainRunning = true;
        emit chainStarted();
    }

    // A text broken into short lines reads better joined; the joining moves the bounds with the text.
    if (!retranslate && askLineBreaks && m_window) {
        qint32 start = startPos < 0 ? 0 : startPos;
        qint32 end = endPos < 0 ? frame->SourceView().length() : endPos;
        if (m_window->OfferJoiningLines(*frame, start, end)) {
            startPos = start;
            endPos = end;
        }
    }
    qint32 replaceStart = 0;
    qint32 replaceEnd = 0;
    if (retranslate) {
        replaceStart = frame->TargetView().selectionStart();
        replaceEnd = replaceStart + frame->TargetView().selectionLength();
    } else if (append) {
        QTextCursor cursor = target->textCursor();
        cursor.movePosition(QTextCursor::End);
        target->setTextCursor(cursor);
    } else {
        frame->TargetView().setText(QString());
        frame->TargetView().setPlainTextMode(false);
    }

    // The run's writes are no steps of the target's undo history (a long text's would hold every inserted
    // piece again): the history stops here and starts afresh when the chain of runs ends, so the user's
    // undo never takes back pieces of a translation, nor their own steps at places the run has moved.
    target->document()->setUndoRedoEnabled(false);

    auto* worker = new TTranslatorThread();
    TTranslatorRunSetup setup;
    setup.SourceEdit = source;
    setup.TargetEdit = target;
    setup.Host = this;
    worker->SetLanguagePair(frame->pair());
    setup.SourceTrack = &frame->SourceTrack();
    setup.TargetTrack = &frame->TargetTrack();
    source->raise();
    const qint32 length = frame->SourceView().length();
    setup.Position = startPos < 0 ? 0 : startPos;
    setup.End = endPos < 0 ? length : endPos;
    setup.StepMode = m_chain.Scope;
    setup.ReplaceInPlace = retranslate;
    setup.ReplaceStart = replaceStart;
    setup.ReplaceEnd = replaceEnd;
    setup.ReplacedSegment = frame->editorData(TfraTranslationWindow::TargetEditor).CurrentSegment;
    setup.CaptureWholeParagraph = true;
    setup.SourceNotUpper = source != frame->sourceEditor();
    setup.AutoSaveAllowed = setup.CodeDisplayLevel == 0;
    setup.SafetyFileNumber = frame->tabNumber();
    if (TransSettings) {
        setup.SafetyFolder = TransSettings->DataFolder;
        // The subject of the text chooses the profile the run translates in.
        if (TransSettings->AutodetectTopic) {
            const int topic = frame->DetectTopic(TfraTranslationWindow::SourceEditor);
            ByteSet codes;
            if (topic > 0) codes.set(std::size_t(topic));
            TransSettings->Topics.SetChosenCodes(codes);
        }
        worker->Settings = TransSettings->TakeSnapshot();
    }
    worker->Configure(setup);
    m_worker = worker;
    // The worker's end comes from its last moments, as an event: the next run starts from here.
    connect(worker, &QThread::finished, this, &TTranslationRunController::workerEnded, Qt::QueuedConnection);
    emit workerCreated(worker);
    worker->Start();
}

void TTranslationRunController::workerEnded() {
    TTranslatorThread* worker = m_worker.data();
    if (!worker) return;
    // The end signal comes from the worker's last moments; its thread is gone right after.
    worker->WaitFor();
    m_worker = nullptr;
    TRunOutcome outcome;
    outcome.Result = worker->result();
    outcome.ReachedEnd = worker->reachedEnd();
    outcome.Stopped = worker->IsTerminated();
    worker->deleteLater();
    // The next run of a chain starts while the chain still runs, so the chain is one busy period for
    // everyone who waits for the end. A stop or an error ends the chain.
    if (outcome.Result == 0 && !outcome.Stopped && !m_steps.isEmpty()) {
        const TRunStep step = m_steps.takeFirst();
        if (startStep(step)) return;
    }
    endChain();
    m_chainRunning = false;
    emit chainEnded(outcome);
    runWhenIdle();
}

void TTranslationRunController::endChain() {
    m_steps.clear();
    // The target's own undo history starts with the translation written.
    if (m_chain.Target) m_chain.Target->document()->setUndoRedoEnabled(true);
    if (m_chain.PassSet) {
        if (m_chain.Swapped) m_chain.PassSet->SwapMainStores();
        m_chain.PassSet->SecondPassActive = false;
    }
    m_chain.PassSet = nullptr;
    m_chain.Swapped = false;
    if (m_chain.RestorePair >= 0 && m_frame) m_frame->SetLanguagePair(m_chain.RestorePair);
    m_chain.RestorePair = -1;
}

void TTranslationRunController::Stop() {
    if (TTranslatorThread* worker = m_worker.data()) worker->Terminate();
}

bool TTranslationRunController::ConfirmStop(const std::function<bool()>& ask) {
    TTranslatorThread* worker = m_worker.data();
    if (!worker) return false;
    worker->Suspend();
    const bool yes = ask();
    if (m_worker.data() != worker) return true; // it ended while the question was shown
    worker->Resume();
    if (yes) {
        worker->MarkReachedEnd();
        worker->Terminate();
    }
    return yes;
}

// ---- a file translation ----

void TTranslationRunController::StartFileRun(TTransThreadHTML* worker) {
    if (!worker) return;
    m_fileWorker = worker;
    emit htmlWorkerCreated(worker);
    connect(worker, &QThread::finished, this, &TTranslationRunController::fileWorkerEnded,
            Qt::QueuedConnection);
    worker->Start();
}

void TTranslationRunController::StopFileRun() {
    if (m_fileWorker) m_fileWorker->Terminate();
}

void TTranslationRunController::fileWorkerEnded() {
    std::unique_ptr<TTransThreadHTML> worker(m_fileWorker);
    if (!worker) return;
    worker->WaitFor();
    m_fileWorker = nullptr;
    const QString output = worker->ResultHtml;
    const int error = worker->ErrorCode;
    worker.reset();
    emit fileRunEnded(output, error);
    runWhenIdle();
}

// ---- waiting ----

void TTranslationRunController::WhenIdle(QObject* context, std::function<void()> command) {
    if (!command) return;
    if (!Busy() && m_whenIdle.isEmpty()) {
        command();
        return;
    }
    m_whenIdle.append({context, std::move(command)});
}

void TTranslationRunController::runWhenIdle() {
    // A command may start a run again: the rest wait for its end.
    while (!Busy() && !m_whenIdle.isEmpty()) {
        const TIdleCommand next = m_whenIdle.takeFirst();
        if (next.Context) next.Command();
    }
}

void TTranslationRunController::WaitUntilIdle() {
    if (!Busy()) return;
    QEventLoop loop;
    connect(this, &TTranslationRunController::chainEnded, &loop, &QEventLoop::quit);
    connect(this, &TTranslationRunController::fileRunEnded, &loop, &QEventLoop::quit);
    while (Busy())
        loop.exec();
}

} // namespace wf
