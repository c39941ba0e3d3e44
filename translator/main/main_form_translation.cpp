// The translate command of the main window and the life of a translation run: starting the worker on the
// current tab, the translating state, stopping, the end of a run, and the run's clock.

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "translator/main/background_opening.h"
#include "translator/main/interface_texts.h"
#include "translator/main/main_form.h"
#include "translator/tools/text_to_speech.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "translator/tools/trans_images.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace wf {

void TfrmMain::actTlumaczExecute() {
    if (Translating) {
        StopRequested = true;
        if (Worker)
            Worker->Terminate();
        else if (HtmlWorker)
            RequestHTMLStop(); // a file run stops its HTML worker
        return;
    }
    if (!CurrentFrame) return;
    const bool append = TransSettings && TransSettings->SavePreviousTranslation;
    StartTranslation(CurrentFrame->redTop, CurrentFrame->redBottom, -1, -1, 0, false, append);
}

QList<quint8> PairsOfBundle(int pair) {
    switch (pair) {
    case 49: return {15, 5};
    case 50: return {16, 18, 20, 14};
    case 51: return {13, 28, 30, 34};
    default: return {quint8(pair)};
    }
}

void TfrmMain::StartTranslation(QTextEdit* source, QTextEdit* target, qint32 startPos, qint32 endPos,
                                quint8 scope, bool retranslate, bool append) {
    TfraTranslationWindow* frame = CurrentFrame;
    // A chain of runs is started once: every further run of it comes from TlumaczTerminate.
    if (!frame || !source || !target || Translating) return;
    // Dictionaries still opening behind the window: the command runs on its tab once they are open (the
    // status bar says they are opening); asked for again meanwhile, it runs once.
    const bool ready = WhenPairDictionariesOpen(
        frame->Pair, frame, QStringLiteral("translate"),
        [this, frame = QPointer(frame), source = QPointer(source), target = QPointer(target), startPos,
         endPos, scope, retranslate, append] {
            if (!frame || !source || !target) return;
            if (CurrentFrame != frame) pgcTrans->setCurrentWidget(frame);
            if (CurrentFrame == frame)
                StartTranslation(source, target, startPos, endPos, scope, retranslate, append);
        });
    if (!ready) return;
    // The sentence view and the find and replace windows close before a run.
    frame->SetSentenceView(false);
    closeEditingDialogs();

    // The text may be in the tab's target language: the user may turn the direction round.
    if (TransSettings && TransSettings->CheckTextDirection && frame->Pair < 49 &&
        frame->SourceLanguage != frame->TargetLanguage &&
        frame->DetectEditorLanguage(TfraTranslationWindow::SourceEditor) == frame->TargetLanguage) {
        const int answer = AskOver(this, InterfaceText(texts::DirectionQuestion), AskKindYesNoCancel, true);
        if (answer != AskResultYes && answer != AskResultNo) return;
        if (ProgramAsk().IsDontShowAgainChecked()) TransSettings->CheckTextDirection = false;
        if (answer == AskResultYes) {
            frame->SetLanguagePair(EncodeLanguagePair(frame->TargetLanguage, frame->SourceLanguage));
            TransSettings->TranslationPairTrans = frame->Pair;
            UpdatePairControls();
        }
    }

    // The dictionaries of every pair the run uses, loaded quietly when they are not yet.
    const QList<quint8> pairs = PairsOfBundle(frame->Pair);
    if (TransSettings && TransSettings->OpenPairDictionariesHook) {
        if (pairs.size() > 1) TransSettings->OpenPairDictionariesHook(frame->Pair);
        for (const quint8 pair : pairs)
            TransSettings->OpenPairDictionariesHook(pair);
    }

    // The runs of the chain: each pair of a bundle after an empty line, and two passes (the second with
    // the other main dictionary, straight after the first) for a pair with a second main dictionary.
    m_steps.clear();
    for (int i = 0; i < pairs.size(); ++i) {
        TRunStep step;
        step.Pair = pairs[i];
        step.Append = i == 0 ? append : true;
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
    m_chain.Source = source;
    m_chain.Target = target;
    m_chain.StartPos = startPos;
    m_chain.EndPos = endPos;
    m_chain.Scope = scope;
    m_chain.Retranslate = retranslate;
    m_chain.RestorePair = pairs.size() > 1 ? frame->Pair : -1;
    TranslatingFrame = frame;
    TranslatingSheet = frame;
    StopRequested = false;
    const TRunStep first = m_steps.takeFirst();
    if (!startStep(first)) endChain();
}

bool TfrmMain::startStep(const TRunStep& step) {
    TfraTranslationWindow* frame = TranslatingFrame.data();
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
    if (frame->Pair != step.Pair) frame->SetLanguagePair(step.Pair);

    // Without its main dictionary a pair translates nothing: the missing file is named instead of a run
    // that copies the source (a load that failed was reported by the loader).
    TDictionariesSet* set = DictionariesSets().SetForPair(step.Pair);
    if (set && !set->HasMainEntries()) {
        if (set->IsLoaded()) {
            const QString file = TDictionariesSet::BuildFileName(KindMain, frame->SourceLanguage,
                                                                 frame->TargetLanguage, QString(), LanguageEnglish);
            AskOver(this, FormatGuiText(InterfaceText(texts::FileMissing), {file}), AskKindOk);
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
    startSingleRun(m_chain.Source, m_chain.Target, m_chain.StartPos, m_chain.EndPos, m_chain.Scope,
                   m_chain.Retranslate, step.Append, askLineBreaks);
    return true;
}

void TfrmMain::endChain() {
    m_steps.clear();
    // The target's own undo history starts with the translation written.
    if (m_chain.Target) m_chain.Target->document()->setUndoRedoEnabled(true);
    if (m_chain.PassSet) {
        if (m_chain.Swapped) m_chain.PassSet->SwapMainStores();
        m_chain.PassSet->SecondPassActive = false;
    }
    m_chain.PassSet = nullptr;
    m_chain.Swapped = false;
    if (m_chain.RestorePair >= 0 && TranslatingFrame) TranslatingFrame->SetLanguagePair(m_chain.RestorePair);
    m_chain.RestorePair = -1;
}

int TfrmMain::askWaitingForUser(const QString& text, int kind) {
    SetWaitingForUser(true);
    const int answer = AskOver(this, text, kind);
    SetWaitingForUser(false);
    return answer;
}

void TfrmMain::startSingleRun(QTextEdit* source, QTextEdit* target, qint32 startPos, qint32 endPos,
                              quint8 scope, bool retranslate, bool append, bool askLineBreaks) {
    TfraTranslationWindow* frame = TranslatingFrame.data();
    if (!retranslate && !append) {
        frame->SourceTrack().Clear();
        frame->TargetTrack().Clear();
    }
    if (!Translating) SetTranslating(true);

    // A text broken into short lines reads better joined; the joining moves the bounds with the text.
    if (!retranslate && askLineBreaks && RemoveLineBreaksInRange && frame->LikelyHardLineBreaks() &&
        askWaitingForUser(InterfaceText(texts::LineBreaksQuestion), AskKindYesNo) == AskResultYes) {
        qint32 start = startPos < 0 ? 0 : startPos;
        qint32 end = endPos < 0 ? frame->SourceView().length() : endPos;
        RemoveLineBreaksInRange(*frame, start, end);
        startPos = start;
        endPos = end;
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
    worker->SourceEdit = source;
    worker->TargetEdit = target;
    worker->OwnerForm = this;
    worker->Host = this;
    worker->SetLanguagePair(frame->Pair);
    worker->SourceTrack = &frame->SourceTrack();
    worker->TargetTrack = &frame->TargetTrack();
    source->raise();
    const qint32 length = frame->TDaneOkien[TfraTranslationWindow::SourceEditor].View->length();
    worker->Position = startPos < 0 ? 0 : startPos;
    worker->End = endPos < 0 ? length : endPos;
    worker->StepMode = scope;
    worker->ReplaceInPlace = retranslate;
    worker->ReplaceStart = replaceStart;
    worker->ReplaceEnd = replaceEnd;
    worker->ReplacedSegment = frame->TDaneOkien[TfraTranslationWindow::TargetEditor].CurrentSegment;
    worker->CaptureWholeParagraph = true;
    worker->SourceNotUpper = source != frame->redTop;
    worker->AutoSaveAllowed = worker->CodeDisplayLevel == 0;
    worker->SafetyFileNumber = frame->TabNumber;
    if (TransSettings) {
        worker->SafetyFolder = TransSettings->DataFolder;
        // The subject of the text chooses the profile the run translates in.
        if (TransSettings->AutodetectTopic) {
            const int topic = frame->DetectTopic(TfraTranslationWindow::SourceEditor);
            ByteSet codes;
            if (topic > 0) codes.set(std::size_t(topic));
            TransSettings->Topics.SetChosenCodes(codes);
        }
        worker->Settings = TransSettings->TakeSnapshot();
    }
    applyTestFields(*worker);
    if (SafetyClock) worker->Clock = SafetyClock;
    Worker = worker;
    connect(worker, &QThread::finished, this, &TfrmMain::TlumaczTerminate, Qt::QueuedConnection);
    if (OnWorkerCreated) OnWorkerCreated(*worker);
    worker->Start();
}

void TfrmMain::TlumaczTerminate() {
    TTranslatorThread* worker = Worker.data();
    if (!worker) return;
    // The end signal comes from the worker's last moments; its thread is gone right after.
    worker->WaitFor();
    Worker = nullptr;
    const int result = worker->Result;
    const bool reachedEnd = worker->ReachedEnd;
    const bool stopped = worker->IsTerminated();
    worker->deleteLater();
    // The next run of a chain starts while the window is still busy, so the chain is one busy period
    // for everyone who waits for the end. A stop or an error ends the chain.
    if (result == 0 && !stopped && !m_steps.isEmpty()) {
        const TRunStep step = m_steps.takeFirst();
        if (startStep(step)) return;
    }
    endChain();
    if (TranslatingSheet) pgcTrans->setCurrentWidget(TranslatingSheet);
    SetTranslating(false);
    SetProgressPosition(ProgressMax);
    // An error was shown by the worker; a run that reached its end, or whose stop the user confirmed
    // through another command, ends quietly.
    if (result == 0 && !reachedEnd && TransSettings && TransSettings->EndOfTranslationMessage) {
        AskOver(this, InterfaceText(texts::InterruptedByUser), AskKindOk, true);
        if (ProgramAsk().IsDontShowAgainChecked()) TransSettings->EndOfTranslationMessage = false;
    }
    emit TranslationEnded();
}

void TfrmMain::SetTranslating(bool on) {
    Translating = on;
    if (on && Gadanie) Gadanie->Stop(); // a run ends any reading
    if (TranslatingFrame) TranslatingFrame->SetTranslating(on);
    HTMLStopRequested = false;
    if (on) {
        actTlumacz->setIcon(TdmTrans::Image(TdmTrans::StandardImages(), TdmTrans::BusyIconIndex));
        btnTlumacz->setIcon(actTlumacz->icon());
        btnTlumacz->setText(WithoutAccessKey(InterfaceText(texts::StopTranslation)));
        btnTlumacz->setToolTip(WithoutAccessKey(InterfaceText(texts::StopTranslation)));
        ProgressPosition = ProgressMin;
        ElapsedSeconds = 0;
        RemainingSeconds = 0;
        tmrTlumaczenie->start();
        stbMain->SetPanelText(1, QStringLiteral("00:00"));
        ProgressMoved = false;
        WaitingForUser = false;
    } else {
        UpdatePairControls();
        tmrTlumaczenie->stop();
        stbMain->SetPanelText(2, QString());
    }
    // The commands that start a run or edit the text wait while one runs; the translate command stays:
    // it stops the run.
    for (QAction* action : {actTlumaczOdKursora, actTlumaczDoKursora, actTlumaczZaznaczenie, actTlumaczPoZdaniu,
                            actTlumaczPoAkapicie, actTlumaczBiezaceZdanie, actZaznaczZdanie})
        action->setEnabled(!on);
    mniTlumaczSchowek->setEnabled(!on);
    if (actCzcionka) actCzcionka->setEnabled(!on);
    if (!on) TabSelectionChanged();
    stbMain->update();
    UpdateCaption();
    UpdateSpeechActions();
    UpdateEditActions();
}

bool TfrmMain::ConfirmStopTranslation() {
    if (!Translating) return true;
    TTranslatorThread* worker = Worker.data();
    if (!worker) {
        // A file run: the same question, and the HTML worker stops (it copies the rest unchanged).
        if (!HtmlWorker) return false;
        const bool yes = AskOver(this, InterfaceText(texts::StopQuestion), AskKindYesNo) == AskResultYes;
        if (yes) RequestHTMLStop();
        return yes;
    }
    worker->Suspend();
    const bool yes = AskOver(this, InterfaceText(texts::StopQuestion), AskKindYesNo) == AskResultYes;
    if (Worker.data() != worker) return true; // it ended while the question was shown
    worker->Resume();
    if (yes) {
        worker->ReachedEnd = true;
        worker->Terminate();
    }
    return yes;
}

void TfrmMain::WaitUntilNotTranslating() {
    if (!Translating) return;
    QEventLoop loop;
    connect(this, &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
    while (Translating)
        loop.exec();
}

} // namespace wf
