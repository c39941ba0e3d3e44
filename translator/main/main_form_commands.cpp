// The translate commands of the main window: from and to the cursor, the selection, with approval, the
// current sentence, a sentence translated again, the clipboard; the actions that follow the tab's
// selection; and the double clicks that match sentences and words.

#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "platform/rich_text_view.h"
#include "program-ui/interface_texts.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace wf {

// Makes the window's translate actions and menus, keeps their state in step with the current tab,
// and turns a chosen command into a source range for StartTranslation. createTranslateActions has
// to run first, because the captions, the tab wiring and the state updates all use the actions and
// menus it makes. ConnectFrame then ties a tab's signals to TabSelectionChanged, which sets what
// is offered from CurrentFrame and Translating. The range, approval and clipboard commands end in
// StartTranslation and differ in the range, the mode number and the two flags they pass. Double
// clicks come in through an application-wide event filter and go to the current tab's matching.
void TfrmMain::createTranslateActions() {
    // Adding the action to the window too lets a shortcut set on it work without its menu being
    // open.
    const auto make = [this](void (TfrmMain::*slot)()) {
        auto* action = new QAction(this);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    actTlumaczOdKursora = make(&TfrmMain::actTlumaczOdKursoraExecute);
    actTlumaczDoKursora = make(&TfrmMain::actTlumaczDoKursoraExecute);
    actTlumaczZaznaczenie = make(&TfrmMain::actTlumaczZaznaczenieExecute);
    actTlumaczPoZdaniu = make(&TfrmMain::actTlumaczPoZdaniuExecute);
    actTlumaczPoAkapicie = make(&TfrmMain::actTlumaczPoAkapicieExecute);
    actTlumaczBiezaceZdanie = make(&TfrmMain::actTlumaczBiezaceZdanieExecute);
    actZaznaczZdanie = make(&TfrmMain::actZaznaczZdanieExecute);
    actPonowniePrzetlumacz = make(&TfrmMain::actPonowniePrzetlumaczExecute);
    actDodajWybraneZdanieDoArchiwum = make(&TfrmMain::actDodajWybraneZdanieDoArchiwumExecute);
    actTlumaczPlikHTML = make(&TfrmMain::TlumaczPlikHTML);
    // The two clipboard commands share one method and differ by its mode number, so they need
    // lambdas instead of make, which takes a slot without arguments. They are reached through
    // their submenu and are not added to the window itself.
    actTlumaczSchowekDolacz = new QAction(this);
    connect(actTlumaczSchowekDolacz, &QAction::triggered, this, [this] { TlumaczSchowek(1); });
    actTlumaczSchowekNowy = new QAction(this);
    connect(actTlumaczSchowekNowy, &QAction::triggered, this, [this] { TlumaczSchowek(2); });
    // Hidden until a sentence pair is chosen by matching.
    actPonowniePrzetlumacz->setVisible(false);
    actDodajWybraneZdanieDoArchiwum->setVisible(false);
    // TabSelectionChanged enables this once the current tab reports a selection it can translate.
    actTlumaczZaznaczenie->setEnabled(false);

    // Both inserts go in front of actPlikZakoncz, so the order becomes the HTML command, a
    // separator, then actPlikZakoncz.
    mniPlik->insertAction(actPlikZakoncz, actTlumaczPlikHTML);
    mniPlik->insertSeparator(actPlikZakoncz);
    // The menu has no title until applyTranslateTexts runs; its place is just before the tools
    // menu.
    mniEdycja = new QMenu(this);
    mnuMain->insertMenu(mniNarzedzia->menuAction(), mniEdycja);
    mniEdycja->addAction(actZaznaczZdanie);
    mniNarzedzia->addAction(actTlumaczOdKursora);
    mniNarzedzia->addAction(actTlumaczDoKursora);
    mniNarzedzia->addAction(actTlumaczBiezaceZdanie);
    mniNarzedzia->addAction(actTlumaczZaznaczenie);
    mniNarzedzia->addAction(actTlumaczPoZdaniu);
    mniNarzedzia->addAction(actTlumaczPoAkapicie);
    mniTlumaczSchowek = mniNarzedzia->addMenu(QString());
    mniTlumaczSchowek->addAction(actTlumaczSchowekDolacz);
    mniTlumaczSchowek->addAction(actTlumaczSchowekNowy);
    // The menus share the same QAction objects, so one setEnabled or setText shows in each of
    // them. Paragraph approval is left out here and stays in the tools menu.
    for (QAction* action : {actTlumaczOdKursora, actTlumaczDoKursora, actTlumaczBiezaceZdanie,
                            actTlumaczZaznaczenie, actTlumaczPoZdaniu})
        pmnTlumacz->addAction(action);

    pmnMain = new QMenu(this);
    pmnMain->addAction(actTlumaczBiezaceZdanie);
    pmnMain->addAction(actTlumaczZaznaczenie);
    pmnMain->addAction(actPonowniePrzetlumacz);
    pmnMain->addAction(actDodajWybraneZdanieDoArchiwum);
    pmnMain->addSeparator();
    pmnMain->addAction(actZaznaczZdanie);

    // Double clicks reach the tab's matching before any editor sees them.
    qApp->installEventFilter(this);
}

// Needs the actions and menus to exist already. It only sets texts, so it can run again to replace
// them. Tool tips drop the access key mark, which has a meaning only in menu captions.
void TfrmMain::applyTranslateTexts() {
    const auto set = [this](QAction* action, TGuiText id) {
        action->setText(text(id));
        action->setToolTip(WithoutAccessKey(text(id)));
    };
    mniEdycja->setTitle(text(TGuiText::EditMenu));
    set(actTlumaczOdKursora, TGuiText::TranslateFromCursor);
    set(actTlumaczDoKursora, TGuiText::TranslateToCursor);
    set(actTlumaczZaznaczenie, TGuiText::TranslateSelection);
    set(actTlumaczPoZdaniu, TGuiText::SentenceApproval);
    set(actTlumaczPoAkapicie, TGuiText::ParagraphApproval);
    set(actTlumaczBiezaceZdanie, TGuiText::TranslateCurrentSentence);
    set(actZaznaczZdanie, TGuiText::SelectSentence);
    set(actPonowniePrzetlumacz, TGuiText::RetranslateSentence);
    set(actDodajWybraneZdanieDoArchiwum, TGuiText::AddSelectedToArchive);
    set(actTlumaczPlikHTML, TGuiText::TranslateHtmlFile);
    set(actTlumaczSchowekDolacz, TGuiText::ClipboardAppend);
    set(actTlumaczSchowekNowy, TGuiText::ClipboardNewDocument);
    mniTlumaczSchowek->setTitle(text(TGuiText::TranslateClipboard));
}

// Prepares a tab for this window: a number of its own, the popups of its editors and the signals
// the window answers. The tab may already be in pgcTrans, so it is skipped when the taken numbers
// are collected.
void TfrmMain::ConnectFrame(TfraTranslationWindow* frame) {
    // The lowest number no other open tab has: the tab's safety files are its own.
    QList<int> taken;
    for (int i = 0; i < pgcTrans->count(); ++i)
        if (auto* other = qobject_cast<TfraTranslationWindow*>(pgcTrans->widget(i)); other && other != frame)
            taken << other->tabNumber();
    // Gaps are filled first: with 1 and 3 taken the tab gets 2, with 1 and 2 taken it gets 3, and
    // with no other tab it gets 1.
    int number = 1;
    while (taken.contains(number))
        ++number;
    frame->SetTabNumber(number);
    frame->sourceEditor()->setContextMenuPolicy(Qt::CustomContextMenu);
    frame->targetEditor()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The target opens the meanings popup when the press on it chose it.
    for (QTextEdit* editor : {frame->sourceEditor(), frame->targetEditor()})
        connect(
            editor, &QWidget::customContextMenuRequested, this, [this, editor, frame](const QPoint& point) {
                // The popup is chosen at each request, not when the tab is connected, because
                // targetPopup can differ from one press to the next. Without one, the target falls
                // back to pmnMain, which the source always uses.
                QMenu* menu =
                    editor == frame->targetEditor() && frame->targetPopup() ? frame->targetPopup() : pmnMain;
                menu->popup(editor->mapToGlobal(point));
            });
    frame->SetDictionaryWindow(DictionaryWindow);
    frame->SetMainChangeMenu(pmiZmien);
    // The tab's spell check and sentence-pair commands start the windows the program gave this one.
    connect(frame, &TfraTranslationWindow::spellCheckRequested, this, [this](TfraTranslationWindow* tab) {
        // The tool is looked up when the signal arrives, and m_tools is used only after offers has
        // agreed.
        if (offers(TMainWindowTools::Tool::CheckSpelling)) m_tools->CheckSpelling(*tab);
    });
    connect(frame, &TfraTranslationWindow::sentencePairRequested, this,
            [this](int pair, const QString& sentence, const QString& translation) {
                if (offers(TMainWindowTools::Tool::SentencePair))
                    m_tools->AddSentencePair(pair, sentence, translation);
            });
    // The actions describe the current tab only, so a change in a background tab must not alter
    // them.
    const auto followSelection = [this](TfraTranslationWindow* changed) {
        if (changed == CurrentFrame) TabSelectionChanged();
    };
    connect(frame, &TfraTranslationWindow::editorSelectionChanged, this, followSelection);
    connect(frame, &TfraTranslationWindow::activeEditorChanged, this, followSelection);
}

// Recomputes the state from scratch, so it can be called at any time. With no current tab each
// condition is false, which disables all four actions and hides the last two.
void TfrmMain::TabSelectionChanged() {
    UpdateFormatBar();
    TfraTranslationWindow* frame = CurrentFrame;
    const bool busy = Translating;
    actTlumaczZaznaczenie->setEnabled(!busy && frame && frame->canTranslateSelection());
    actTlumaczBiezaceZdanie->setEnabled(!busy && frame && !frame->isTranslating() &&
                                        frame->canTranslateSentence());
    // Translating the chosen sentence again and archiving the chosen pair go together.
    const bool retranslate = !busy && frame && !frame->isTranslating() && frame->canRetranslate();
    actPonowniePrzetlumacz->setVisible(retranslate);
    actPonowniePrzetlumacz->setEnabled(retranslate);
    actDodajWybraneZdanieDoArchiwum->setVisible(retranslate);
    actDodajWybraneZdanieDoArchiwum->setEnabled(retranslate);
}

// Installed on the application, so it sees the events of every object, not just this window's. The
// three helper filters go first, and the first to return true consumes the event. What nobody
// takes goes on to QMainWindow.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (filterTabSwitch(watched, event)) return true;
    if (filterProgramMessages(watched, event)) return true;
    if (filterEditKeys(watched, event)) return true;
    // The type test must stay in front of the cast, since only a mouse event may be read as
    // QMouseEvent.
    if (event->type() == QEvent::MouseButtonDblClick && CurrentFrame &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Only double clicks in this window's current tab are matched.
        auto* widget = qobject_cast<QWidget*>(watched);
        // The watched object may be no widget at all, in which case the cast gives null.
        // isAncestorOf is false for the tab itself, so only widgets inside it count.
        if (widget && CurrentFrame->isAncestorOf(widget)) {
            // Sentence matching wins when both modes are on. If the tab leaves handled false, the
            // double click continues to the editor as usual.
            bool handled = false;
            if (CurrentFrame->matchSentences())
                CurrentFrame->SentenceDoubleClick(handled);
            else if (CurrentFrame->matchWords())
                CurrentFrame->WordDoubleClick(handled);
            if (handled) return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- the range commands ----

void TfrmMain::actTlumaczOdKursoraExecute() {
    if (!CurrentFrame || Translating) return;
    const bool append = TransSettings && TransSettings->SavePreviousTranslation;
    // The start of the selection serves as the cursor, and -1 leaves the end open: a cursor at 120
    // gives the range 120 to -1.
    StartTranslation(CurrentFrame->sourceEditor(), CurrentFrame->targetEditor(),
                     CurrentFrame->SourceView().selectionStart(), -1, 0, false, append);
}

// The mirror case, with the start left open. With 40 to 60 selected the range ends at 40, so the
// selected text itself is not included.
void TfrmMain::actTlumaczDoKursoraExecute() {
    if (!CurrentFrame || Translating) return;
    const bool append = TransSettings && TransSettings->SavePreviousTranslation;
    StartTranslation(CurrentFrame->sourceEditor(), CurrentFrame->targetEditor(), -1,
                     CurrentFrame->SourceView().selectionStart(), 0, false, append);
}

// The end is the start plus the length: a selection at 10 of length 5 gives 10 to 15. Without
// settings append is false.
void TfrmMain::actTlumaczZaznaczenieExecute() {
    if (!CurrentFrame || Translating) return;
    const bool append = TransSettings && TransSettings->SavePreviousTranslation;
    const RichTextView& source = CurrentFrame->SourceView();
    StartTranslation(CurrentFrame->sourceEditor(), CurrentFrame->targetEditor(), source.selectionStart(),
                     source.selectionStart() + source.selectionLength(), 0, false, append);
}

// Both ends stay open, and mode 1 asks for approval by sentence; the plain range commands pass 0.
void TfrmMain::actTlumaczPoZdaniuExecute() {
    if (!CurrentFrame || Translating) return;
    const bool append = TransSettings && TransSettings->SavePreviousTranslation;
    StartTranslation(CurrentFrame->sourceEditor(), CurrentFrame->targetEditor(), -1, -1, 1, false, append);
}

// Same as approval by sentence, but with mode 2 for paragraphs.
void TfrmMain::actTlumaczPoAkapicieExecute() {
    if (!CurrentFrame || Translating) return;
    const bool append = TransSettings && TransSettings->SavePreviousTranslation;
    StartTranslation(CurrentFrame->sourceEditor(), CurrentFrame->targetEditor(), -1, -1, 2, false, append);
}

void TfrmMain::actZaznaczZdanieExecute() {
    if (CurrentFrame) CurrentFrame->SelectSentence();
}

// The order matters: the second call reads its range from the source selection, which the first
// has just set. The user's own selection is replaced.
void TfrmMain::actTlumaczBiezaceZdanieExecute() {
    if (!CurrentFrame || Translating) return;
    actZaznaczZdanieExecute();
    actTlumaczZaznaczenieExecute();
}

// A negative CurrentSegment means no sentence is chosen, and nothing happens. The range still
// comes from the source selection, and this is the one command here that passes true for the flag
// before append.
void TfrmMain::actPonowniePrzetlumaczExecute() {
    TfraTranslationWindow* frame = CurrentFrame;
    if (!frame || Translating || frame->editorData(TfraTranslationWindow::SourceEditor).CurrentSegment < 0)
        return;
    const bool append = TransSettings && TransSettings->SavePreviousTranslation;
    const RichTextView& source = frame->SourceView();
    StartTranslation(frame->sourceEditor(), frame->targetEditor(), source.selectionStart(),
                     source.selectionStart() + source.selectionLength(), 0, true, append);
}

// Tests canRetranslate again, the same condition that makes the action visible.
void TfrmMain::actDodajWybraneZdanieDoArchiwumExecute() {
    if (!CurrentFrame || Translating || !CurrentFrame->canRetranslate()) return;
    CurrentFrame->AddSelectedSentenceToArchive();
}

// Mode 1 pastes into the current tab, mode 2 into a new one. The clipboard is tested before the
// user is asked to stop a run, so an empty one never costs a running translation.
void TfrmMain::TlumaczSchowek(int mode) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || (data->text().isEmpty() && !data->hasHtml())) {
        AskOver(this, InterfaceText(TGuiText::ClipboardEmpty), AskKindOk);
        return;
    }
    if (!ConfirmStopTranslation()) return;
    // The rest waits for the end of the run the user agreed to stop.
    m_runs->WhenIdle(this, [this, mode] {
        // Mode 1 also opens a tab when there is none. CurrentFrame is read here, not before the
        // wait, because the current tab may have changed meanwhile.
        if (mode == 2 || !CurrentFrame) NewTab();
        TfraTranslationWindow* frame = CurrentFrame;
        if (!frame) return;
        // The clipboard goes at the end of the source; only what was pasted is translated, and its
        // translation is added to the target.
        int start = 0;
        int length = 0;
        frame->PasteClipboardIntoSource(start, length, true);
        // A paste reported at 200 with length 30 is translated as 200 to 230. The last argument is
        // true whatever SavePreviousTranslation says, so the earlier translation is kept.
        StartTranslation(frame->sourceEditor(), frame->targetEditor(), start, start + length, 0, false, true);
    });
}

} // namespace wf
