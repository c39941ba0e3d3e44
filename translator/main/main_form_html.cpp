// Translating an HTML or XML file into another file: the file dialog, the HTML worker with its progress
// in the ask dialog (whose Abort button stops it), the output file and, when asked for, opening it.

#include "engine/workers/html_trans_thread.h"
#include "foundation/base/ask_interface.h"
#include "foundation/io/file_routines.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/ask_dialog.h"
#include "platform/desktop_services.h"
#include "program-ui/interface_texts.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "program-ui/html_file_dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace wf {

void TfrmMain::RequestHTMLStop() {
    HTMLStopRequested = true;
    // The worker copies the rest of the file unchanged.
    m_runs->StopFileRun();
}

void TfrmMain::TlumaczPlikHTML() {
    if (!ConfirmStopTranslation()) return;
    // The file is chosen once the run the user agreed to stop has ended.
    m_runs->WhenIdle(this, [this] { startHtmlFileRun(); });
}

void TfrmMain::startHtmlFileRun() {
    if (Translating) return;
    THtmlFileRequest request;
    if (TransSettings) request.Pair = TransSettings->TranslationPairTrans;
    ModalBusy = true;
    const bool chosen = m_system->ChooseHtmlFile(this, request);
    ModalBusy = false;
    if (!chosen || request.InputFile.isEmpty() || request.OutputFile.isEmpty()) return;

    // An input that cannot be read is reported, and the output stays as it was.
    QStringList lines;
    if (!QFileInfo(request.InputFile).isFile() || !LoadStringsFromFileRaw(lines, request.InputFile)) {
        AskOver(this, InterfaceText(TGuiText::OpenFailed), AskKindOk);
        return;
    }

    actTlumaczPlikHTML->setEnabled(false);
    Translating = true;
    HTMLStopRequested = false;

    auto* worker = new TTransThreadHTML();
    worker->Html = lines.join(u'\n');
    worker->DocumentKind = request.InputFile.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) ? 1 : 0;
    worker->DetectEncoding = 1;
    // Without a chosen encoding the output keeps the document's own.
    worker->ConvertOutput = 1;
    worker->KeepDocumentEncoding = request.EncodingChosen ? 0 : 1;
    worker->OutputEncoding = quint8(request.EncodingChosen ? request.Encoding : 0);

    // The progress goes to the ask dialog's bar: start, position and end by name.
    TfrmAskDialog* dialog = ProgramAskDialog();
    if (dialog) {
        worker->OnProgressStart = [dialog](TCustomTransThread2& sender, int, int, int) {
            dialog->SetProgressRange(nullptr, sender.ProgressStart, sender.ProgressEnd, 0);
            dialog->SetProgressPosition(nullptr, 0, 0, sender.ProgressPosition);
        };
        worker->OnProgress = [dialog](TCustomTransThread2& sender, int, int, int) {
            dialog->SetProgressPosition(nullptr, 0, 0, sender.ProgressPosition);
        };
        dialog->ClearStop();
        dialog->OnButton = [this] { RequestHTMLStop(); };
    }
    if (TransSettings && TransSettings->OpenPairDictionariesHook) TransSettings->OpenPairDictionariesHook(request.Pair);
    worker->SetLanguagePair(request.Pair);
    if (TransSettings) worker->Settings = TransSettings->TakeSnapshot();
    m_htmlRequest = request;

    const QString message =
        FormatGuiText(InterfaceText(TGuiText::TranslatingFile), {QFileInfo(request.InputFile).fileName()});
    if (dialog)
        dialog->Ask(this, message, AskKindAbort, AskAlignLeft, false, true);
    else
        ProgramAsk().AskUser(message, AskKindAbort, AskAlignLeft, false, true);

    // The window stays responsive: the end comes as the controller's signal, and a stand-in's Abort is
    // looked at now and then.
    m_htmlAbortWatch = new QTimer(this);
    m_htmlAbortWatch->setInterval(50);
    connect(m_htmlAbortWatch, &QTimer::timeout, this, [this] {
        if (!HTMLStopRequested && ProgramAsk().StopRequested()) RequestHTMLStop();
    });
    m_htmlAbortWatch->start();
    m_runs->StartFileRun(worker);
}

void TfrmMain::endHtmlRun(const QString& output, int error) {
    delete m_htmlAbortWatch;
    m_htmlAbortWatch = nullptr;
    if (TfrmAskDialog* dialog = ProgramAskDialog()) dialog->OnButton = nullptr;
    const THtmlFileRequest request = m_htmlRequest;

    // What the worker gave is written only when it ran without failing; a failed write is reported.
    const bool written = error == 0 && SaveStringsToFileRaw(SplitTextLines(output), request.OutputFile);
    Translating = false;
    HTMLStopRequested = false;
    actTlumaczPlikHTML->setEnabled(true);
    ProgramAsk().HideQuestion();
    if (!written) {
        const TGuiText text =
            error == 0 ? TGuiText::SaveFailed : (error == 1 ? TGuiText::OutOfMemory : TGuiText::UnknownError);
        AskOver(this, InterfaceText(text), AskKindOk);
    } else {
        AskOver(this, InterfaceText(TGuiText::TranslationFinished), AskKindOk);
        if (request.OpenAfterwards)
            InstalledShellLauncher().OpenUrl(QUrl::fromLocalFile(QFileInfo(request.OutputFile).absoluteFilePath()));
    }
    emit TranslationEnded();
}

} // namespace wf
