// The main window's file commands on the current tab (each behind the guard against a running
// translation), the recent files, printing, mailing the translation and handing text to the word
// processor.

#include "foundation/base/ask_interface.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "platform/rich_text_view.h"
#include "program-ui/interface_texts.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "translator/main/word_processor.h"
#include "program-ui/trans_dialogs.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTextEdit>

namespace wf {

namespace {


} // namespace

// Creates the file actions, places them in the menus and connects them to commands on the current
// tab. Most of these go through RunGuardedTabCommand, which asks about a running translation and
// defers the work until the run has ended. Printer setup and mail skip that question, and the word
// processor export makes the same wait itself. The export keeps its connection in WordApplication
// for the next use. The recent files are four fixed actions that UpdateRecentFileActions refills
// from the settings, while applyFileTexts names the others.
void TfrmMain::createFileActions() {
    const auto make = [this](void (TfrmMain::*slot)()) {
        auto* action = new QAction(this);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    actOtworzTlumaczenie = make(&TfrmMain::actOtworzTlumaczenieExecute);
    actDolaczPlik = make(&TfrmMain::actDolaczPlikExecute);
    actZapisz = make(&TfrmMain::actZapiszExecute);
    actZapisz->setShortcut(QKeySequence::Save);
    actZapisz->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    actZapiszJako = make(&TfrmMain::actZapiszJakoExecute);
    actZapiszJako->setShortcut(QKeySequence::SaveAs);
    actImport = make(&TfrmMain::actImportExecute);
    actEksport = make(&TfrmMain::actEksportExecute);
    actWyslijTlumaczenie = make(&TfrmMain::actWyslijTlumaczenieExecute);
    actDrukuj = make(&TfrmMain::actDrukujExecute);
    actDrukuj->setShortcut(QKeySequence::Print);
    actUstawieniaDrukarki = make(&TfrmMain::actUstawieniaDrukarkiExecute);
    actWordEksport = make(&TfrmMain::actWordEksportExecute);
    for (int i = 0; i < 4; ++i) {
        // These are made by hand because make takes only slots without parameters, and each slot
        // has to remember its number, counted from 1.
        actPlikLastOpen[i] = new QAction(this);
        connect(actPlikLastOpen[i], &QAction::triggered, this, [this, i] { OpenRecentFile(i + 1); });
    }

    // File: the opening commands after Open, saving, import, export and mail before the HTML file
    // command, then printing and the recent files before Exit.
    const QList<QAction*> items = mniPlik->actions();
    // With Open at index 1 of 3 items, the new ones go before the item at index 2. If Open is last
    // or missing, they go before Exit instead.
    const qsizetype open = items.indexOf(actOtworz);
    QAction* afterOpen = open >= 0 && open + 1 < items.size() ? items[open + 1] : actPlikZakoncz;
    // Each insertion lands directly in front of the same item, so the calls appear in the menu in
    // the order they are written here.
    mniPlik->insertActions(afterOpen, {actOtworzTlumaczenie, actDolaczPlik});
    mniPlik->insertSeparator(afterOpen);
    mniPlik->insertActions(afterOpen, {actZapisz, actZapiszJako});
    mniPlik->insertSeparator(afterOpen);
    mniPlik->insertActions(afterOpen, {actImport, actEksport, actWyslijTlumaczenie});
    mniPlik->insertActions(actPlikZakoncz, {actDrukuj, actUstawieniaDrukarki});
    mniPlik->insertSeparator(actPlikZakoncz);
    for (QAction* action : actPlikLastOpen)
        mniPlik->insertAction(actPlikZakoncz, action);
    mniPlik->insertSeparator(actPlikZakoncz);
    mniNarzedzia->addSeparator();
    mniNarzedzia->addAction(actWordEksport);
    pmnMain->addSeparator();
    // The same action object sits in both menus, so its text and state are shared.
    pmnMain->addAction(actWordEksport);

    if (TransSettings) {
        // The settings may call back after the window is gone; the guarded pointer is null by then
        // and the call does nothing.
        QPointer<TfrmMain> self(this);
        TransSettings->OnRecentFilesChange = [self](TTransSettings*) {
            if (self) self->UpdateRecentFileActions();
        };
    }
    // The callback reports only later changes, so the slots are filled once here.
    UpdateRecentFileActions();
}

void TfrmMain::applyFileTexts() {
    const auto set = [this](QAction* action, TGuiText id) {
        action->setText(text(id));
        // A tooltip does not interpret the access key mark, so it is given the text without it.
        action->setToolTip(WithoutAccessKey(text(id)));
    };
    set(actOtworzTlumaczenie, TGuiText::OpenTranslation);
    set(actDolaczPlik, TGuiText::Append);
    set(actZapisz, TGuiText::Save);
    set(actZapiszJako, TGuiText::SaveAs);
    set(actImport, TGuiText::ImportFile);
    set(actEksport, TGuiText::ExportFile);
    set(actWyslijTlumaczenie, TGuiText::Mail);
    set(actDrukuj, TGuiText::Print);
    set(actUstawieniaDrukarki, TGuiText::PrinterSetup);
    set(actWordEksport, TGuiText::WordExport);
}

// ---- the guarded tab commands ----

bool TfrmMain::RunGuardedTabCommand(std::function<void(TfraTranslationWindow&)> command) {
    // On a refusal nothing is queued, and the caller learns it from the false result.
    if (!ConfirmStopTranslation()) return false;
    // The command waits for the end of the run the user agreed to stop.
    m_runs->WhenIdle(this, [this, command = std::move(command)] {
        // The tab is looked up after the wait, since the one that was current at the time of the
        // command may have been changed or closed.
        if (!CurrentFrame) return;
        ModalBusy = true;
        command(*CurrentFrame);
        ModalBusy = false;
    });
    // True means only that the command was accepted. It may still be waiting, may find no tab, or
    // may fail in the frame.
    return true;
}

void TfrmMain::actOtworzTlumaczenieExecute() {
    RunGuardedTabCommand([](TfraTranslationWindow& frame) { frame.OpenTranslation(); });
}

void TfrmMain::actDolaczPlikExecute() {
    RunGuardedTabCommand([](TfraTranslationWindow& frame) { frame.AppendFile(); });
}

void TfrmMain::actZapiszExecute() {
    RunGuardedTabCommand([](TfraTranslationWindow& frame) { frame.Save(); });
}

void TfrmMain::actZapiszJakoExecute() {
    RunGuardedTabCommand([](TfraTranslationWindow& frame) { frame.SaveAs(); });
}

void TfrmMain::actImportExecute() {
    RunGuardedTabCommand([](TfraTranslationWindow& frame) { frame.ImportFile(); });
}

void TfrmMain::actEksportExecute() {
    RunGuardedTabCommand([](TfraTranslationWindow& frame) { frame.ExportFile(); });
}

// ---- recent files ----

void TfrmMain::OpenRecentFile(int n) {
    RunGuardedTabCommand([n](TfraTranslationWindow& frame) {
        // The range is tested when the command runs, because the list can change during the wait.
        // With two entries, slot 3 is ignored and slot 2 opens index 1.
        if (!TransSettings || n < 1 || n > TransSettings->RecentFiles.size()) return;
        frame.OpenFileNamed(TransSettings->RecentFiles[n - 1]);
    });
}

void TfrmMain::UpdateRecentFileActions() {
    // Names under the working folder are shown relative to it; the root folder would only cut the
    // leading slash off every path.
    QString prefix = QDir::currentPath();
    // The closing slash keeps the match to whole folder names: under /home/a, the file
    // /home/a/docs/x.txt is shown as docs/x.txt, while /home/ab/x.txt keeps its full path.
    if (!prefix.endsWith(u'/')) prefix += u'/';
    if (prefix == QStringLiteral("/")) prefix.clear();
    for (int i = 0; i < 4; ++i) {
        // A slot past the end of the list yields an empty name, which hides and disables its
        // action below.
        QString name = TransSettings ? TransSettings->RecentFiles.value(i) : QString();
        if (!prefix.isEmpty() && name.startsWith(prefix, Qt::CaseInsensitive)) name = name.mid(prefix.size());
        // "&" of a file name is shown, not taken as the access key.
        QString shown = name;
        shown.replace(u'&', QStringLiteral("&&"));
        // The name is filled in last, so a "%1" inside it is not taken for a place marker. The
        // file a&b.txt in the second slot becomes "&2 a&&b.txt", with 2 as the access key.
        actPlikLastOpen[i]->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        actPlikLastOpen[i]->setVisible(!name.isEmpty());
        actPlikLastOpen[i]->setEnabled(!name.isEmpty());
    }
}

// ---- printing and mail ----

void TfrmMain::actDrukujExecute() {
    RunGuardedTabCommand([this](TfraTranslationWindow& frame) {
        if (!m_system->PrintersInstalled()) {
            AskOver(this, text(TGuiText::NoPrinters), AskKindOk);
            return;
        }
        TdmTransDialogs& dialogs = TransDialogs();
        // Nothing is printed unless the dialog is confirmed; the frame then uses the printer held
        // by the dialogs object.
        if (dialogs.ExecutePrint(this)) frame.Print(dialogs.Printer());
    });
}

void TfrmMain::actUstawieniaDrukarkiExecute() {
    // The flag is set here because this command does not pass through RunGuardedTabCommand; it
    // needs no tab either.
    ModalBusy = true;
    if (!m_system->PrintersInstalled())
        AskOver(this, text(TGuiText::NoPrinters), AskKindOk);
    else
        TransDialogs().ExecutePrinterSetup(this);
    ModalBusy = false;
}

void TfrmMain::actWyslijTlumaczenieExecute() {
    if (!CurrentFrame) return;
    // The message takes the target text as it stands in the editor at this moment, not the
    // contents of a saved file.
    if (!OpenMailMessage(CurrentFrame->TargetView().text(), QString(), QString()))
        AskOver(this, text(TGuiText::MailFailed), AskKindOk);
}

// ---- the word processor ----

bool TfrmMain::ConnectWordProcessor() {
    WordApplication = m_system->CreateWordProcessor();
    // Only the office implementation has to be started first. For any other one the cast gives
    // null and the step is skipped; a failed start empties the pointer, which the next test
    // catches.
    if (auto* office = dynamic_cast<TOfficeWordProcessor*>(WordApplication.get()); office && !office->Start())
        WordApplication.reset();
    if (!WordApplication || !WordApplication->AppShow()) {
        // Every failure leaves the member empty, so the next export tries to connect from the
        // beginning.
        WordApplication.reset();
        AskOver(this, text(TGuiText::CommunicationError), AskKindOk);
        return false;
    }
    return true;
}

void TfrmMain::actWordEksportExecute() {
    if (!ConfirmStopTranslation()) return;
    // The rest waits for the end of the run the user agreed to stop.
    m_runs->WhenIdle(this, [this] {
        TfraTranslationWindow* frame = CurrentFrame;
        if (!frame) return;
        // A kept word processor that no longer answers (closed meanwhile) is made anew, once.
        if (!WordApplication || !WordApplication->AppShow()) {
            // The failure has already been reported inside the call, so this only leaves.
            if (!ConnectWordProcessor()) return;
        }
        // Unless the target editor is the active one, the source text is exported.
        const RichTextView& view = frame->activeEditorIndex() == TfraTranslationWindow::TargetEditor
                                       ? frame->TargetView()
                                       : frame->SourceView();
        const QString selected = view.selectedText();
        // Text goes only into a newly made document: if that fails, Insert is not called. Either
        // failure leads to the same single message. A selection is sent alone, and without one the
        // whole text goes.
        if (!WordApplication->FileNew() ||
            !WordApplication->Insert(selected.isEmpty() ? view.text() : selected))
            AskOver(this, text(TGuiText::CommunicationError), AskKindOk);
    });
}

} // namespace wf
