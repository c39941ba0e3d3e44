// The translate command of the main window and what the window does around its runs: the questions
// before a run, the window's answers to the controller (the line joining, the worker's window fields), the
// translating state, stopping, the end of a chain, and the run's clock.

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
#include "program-ui/interface_texts.h"
#include "translator/main/main_form.h"
#include "program-ui/text_to_speech.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_run_controller.h"
#include "translator/main/translation_window.h"
#include "program-ui/trans_images.h"

#include <QAction>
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
        if (m_runs->Worker())
            m_runs->Stop();
        else if (m_runs->FileWorker())
            RequestHTMLStop(); // a file run stops its HTML worker
        return;
    }
    if (!CurrentFrame) return;
    const bool append = TransSettings && TransSettings->SavePreviousTranslation;
    StartTranslation(CurrentFrame->sourceEditor(), CurrentFrame->targetEditor(), -1, -1, 0, false, append);
}

void TfrmMain::StartTranslation(QTextEdit* source, QTextEdit* target, qint32 startPos, qint32 endPos,
                                quint8 scope, bool retranslate, bool append) {
    TfraTranslationWindow* frame = CurrentFrame;
    // A chain of runs is started once: every further run of it comes from the controller.
    if (!frame || !source || !target || Translating) return;
    // Dictionaries still opening behind the window: the command runs on its tab once they are open (the
    // status bar says they are opening); asked for again meanwhile, it runs once.
    const bool ready = WhenPairDictionariesOpen(
        frame->pair(), frame, QStringLiteral("translate"),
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
    if (TransSettings && TransSettings->CheckTextDirection && frame->pair() < 49 &&
        frame->sourceLanguage() != frame->targetLanguage() &&
        frame->DetectEditorLanguage(TfraTranslationWindow::SourceEditor) == frame->targetLanguage()) {
        const int answer =
            AskOver(this, InterfaceText(TGuiText::DirectionQuestion), AskKindYesNoCancel, true);
        if (answer != AskResultYes && answer != AskResultNo) return;
        if (ProgramAsk().IsDontShowAgainChecked()) TransSettings->CheckTextDirection = false;
        if (answer == AskResultYes) {
            frame->SetLanguagePair(EncodeLanguagePair(frame->targetLanguage(), frame->sourceLanguage()));
            TransSettings->TranslationPairTrans = frame->pair();
            UpdatePairControls();
        }
    }
    StopRequested = false;
    TRunRequest request;
    request.Frame = frame;
    request.Source = source;
    request.Target = target;
    request.StartPos = startPos;
    request.EndPos = endPos;
    request.Scope = scope;
    request.Retranslate = retranslate;
    request.Append = append;
    m_runs->Start(request);
}

void TfrmMain::connectRuns() {
    m_runs = new TTranslationRunController(this);
    m_runs->SetWindow(this);
    connect(m_runs, &TTranslationRunController::chainStarted, this, [this] { SetTranslating(true); });
    connect(m_runs, &TTranslationRunController::workerCreated, this, [this](TTranslatorThread* worker) {
        TTranslatorRunSetup setup = worker->setup();
        // The run moves the focus between the editors of this window.
        setup.OwnerForm = this;
        applyTestFields(setup);
        setup.Clock = [system = m_system] { return system->CurrentTime(); };
        worker->Configure(setup);
        emit workerCreated(worker);
    });
    connect(m_runs, &TTranslationRunController::chainEnded, this, &TfrmMain::chainEnded);
    connect(m_runs, &TTranslationRunController::progressMin, this, &TfrmMain::SetProgressMin);
    connect(m_runs, &TTranslationRunController::progressMax, this, &TfrmMain::SetProgressMax);
    connect(m_runs, &TTranslationRunController::progressPosition, this, &TfrmMain::SetProgressPosition);
    connect(m_runs, &TTranslationRunController::progressMoved, this, &TfrmMain::SetProgressMoved);
    connect(m_runs, &TTranslationRunController::waitingForUser, this, &TfrmMain::SetWaitingForUser);
    connect(m_runs, &TTranslationRunController::error, this, &TfrmMain::ShowMessage);
    connect(m_runs, &TTranslationRunController::htmlWorkerCreated, this, &TfrmMain::htmlWorkerCreated);
    connect(m_runs, &TTranslationRunController::fileRunEnded, this, &TfrmMain::endHtmlRun);
}

int TfrmMain::askWaitingForUser(const QString& text, int kind) {
    SetWaitingForUser(true);
    const int answer = AskOver(this, text, kind);
    SetWaitingForUser(false);
    return answer;
}

bool TfrmMain::OfferJoiningLines(TfraTranslationWindow& frame, qint32& start, qint32& end) {
    if (!offers(TMainWindowTools::Tool::RemoveLineBreaksInRange) || !frame.LikelyHardLineBreaks() ||
        askWaitingForUser(InterfaceText(TGuiText::LineBreaksQuestion), AskKindYesNo) != AskResultYes)
        return false;
    m_tools->RemoveLineBreaksInRange(frame, start, end);
    return true;
}

void TfrmMain::chainEnded(const TRunOutcome& outcome) {
    if (TfraTranslationWindow* frame = m_runs->TranslatingFrame()) pgcTrans->setCurrentWidget(frame);
    SetTranslating(false);
    SetProgressPosition(ProgressMax);
    // An error was shown by the worker; a run that reached its end, or whose stop the user confirmed
    // through another command, ends quietly.
    if (outcome.Result == 0 && !outcome.ReachedEnd && TransSettings &&
        TransSettings->EndOfTranslationMessage) {
        AskOver(this, InterfaceText(TGuiText::InterruptedByUser), AskKindOk, true);
        if (ProgramAsk().IsDontShowAgainChecked()) TransSettings->EndOfTranslationMessage = false;
    }
    emit TranslationEnded();
}

void TfrmMain::SetTranslating(bool on) {
    Translating = on;
    if (on && Gadanie) Gadanie->Stop(); // a run ends any reading
    if (TfraTranslationWindow* frame = m_runs->TranslatingFrame()) frame->SetTranslating(on);
    HTMLStopRequested = false;
    if (on) {
        actTlumacz->setIcon(TdmTrans::Image(TdmTrans::StandardImages(), TdmTrans::BusyIconIndex));
        btnTlumacz->setIcon(actTlumacz->icon());
        btnTlumacz->setText(WithoutAccessKey(InterfaceText(TGuiText::StopTranslation)));
        btnTlumacz->setToolTip(WithoutAccessKey(InterfaceText(TGuiText::StopTranslation)));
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
    const auto ask = [this] {
        return AskOver(this, InterfaceText(TGuiText::StopQuestion), AskKindYesNo) == AskResultYes;
    };
    if (!m_runs->Worker()) {
        // A file run: the same question, and the HTML worker stops (it copies the rest unchanged).
        if (!m_runs->FileWorker()) return false;
        const bool yes = ask();
        if (yes) RequestHTMLStop();
        return yes;
    }
    return m_runs->ConfirmStop(ask);
}

} // namespace wf
