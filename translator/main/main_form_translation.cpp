// The translate command of the main window and the life of a translation run: starting the worker on the
// current tab, the translating state, stopping, the end of a run, and the run's clock.

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "translator/main/interface_texts.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"

#include <QAction>
#include <QEventLoop>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace wf {

void TfrmMain::actTlumaczExecute() {
    if (Translating) {
        StopRequested = true;
        if (Worker)
            Worker->Terminate();
        else
            HTMLStopRequested = true; // a file run has no worker of this window
        return;
    }
    if (!CurrentFrame) return;
    const bool append = TransSettings && TransSettings->SavePreviousTranslation;
    StartTranslation(CurrentFrame->redTop, CurrentFrame->redBottom, -1, -1, 0, false, append);
}

void TfrmMain::StartTranslation(QTextEdit* source, QTextEdit* target, qint32 startPos, qint32 endPos,
                                quint8 scope, bool retranslate, bool append) {
    TfraTranslationWindow* frame = CurrentFrame;
    if (!frame || !source || !target || Translating) return;

    // The dictionaries of the tab's pair, loaded quietly when they are not yet. Without its main
    // dictionary a pair translates nothing: the missing file is named instead of a run that copies the
    // source (a load that failed was reported by the loader).
    if (TransSettings && TransSettings->OpenPairDictionariesHook) TransSettings->OpenPairDictionariesHook(frame->Pair);
    TDictionariesSet* set = DictionariesSets().SetForPair(frame->Pair);
    if (set && !set->HasMainEntries()) {
        if (set->IsLoaded()) {
            const QString file = TDictionariesSet::BuildFileName(KindMain, frame->SourceLanguage,
                                                                 frame->TargetLanguage, QString(), LanguageEnglish);
            AskOver(this, FormatGuiText(InterfaceText(texts::FileMissing), {file}), AskKindOk);
        }
        return;
    }

    if (!retranslate && !append) {
        frame->SourceTrack().Clear();
        frame->TargetTrack().Clear();
    }
    TranslatingFrame = frame;
    TranslatingSheet = frame;
    StopRequested = false;
    SetTranslating(true);
    if (!retranslate) {
        if (append) {
            QTextCursor cursor = target->textCursor();
            cursor.movePosition(QTextCursor::End);
            target->setTextCursor(cursor);
        } else {
            frame->TargetView().setText(QString());
            frame->TargetView().setPlainTextMode(false);
        }
    }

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
    worker->CaptureWholeParagraph = true;
    worker->SourceNotUpper = source != frame->redTop;
    if (TransSettings) worker->Settings = TransSettings->TakeSnapshot();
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
    if (TranslatingSheet) pgcTrans->setCurrentWidget(TranslatingSheet);
    SetTranslating(false);
    SetProgressPosition(ProgressMax);
    const int result = worker->Result;
    const bool reachedEnd = worker->ReachedEnd;
    worker->deleteLater();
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
    if (TranslatingFrame) TranslatingFrame->SetTranslating(on);
    HTMLStopRequested = false;
    if (on) {
        actTlumacz->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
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
    stbMain->update();
    UpdateCaption();
}

bool TfrmMain::ConfirmStopTranslation() {
    if (!Translating) return true;
    TTranslatorThread* worker = Worker.data();
    if (!worker) return false; // a file run stops through its own dialog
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
