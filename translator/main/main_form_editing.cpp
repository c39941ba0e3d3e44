// The editing commands of the main window: find and replace with their modeless dialogs, extending the
// selection sentence by sentence, the case commands and standard formatting. They act on the current tab.

#include "translator/main/find_replace_dialog.h"
#include "program-ui/interface_texts.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_window.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>

namespace wf {

// Creates the editing actions as children of the window and joins them to whichever tab is current
// when they are triggered. Commands wrapped by onFrame do nothing without a tab or while a
// translation runs, and the sentence view command makes the same test itself. The two search
// dialogs are made once here and handed to the frame through Activate together with the Wikipedia
// submenu. Captions stay empty until applyEditingTexts fills them, so it has to run after this
// method. closeEditingDialogs closes the dialogs again.
void TfrmMain::createEditingActions() {
    frmFindTextDialog = new TfrmFindTextDialog(this);
    frmReplaceTextDialog = new TfrmReplaceTextDialog(this);
    // The action is added to the window as well, so its shortcut works even if no menu takes it
    // up.
    const auto make = [this](auto slot) {
        auto* action = new QAction(this);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    const auto onFrame = [this](auto call) {
        return [this, call] {
            if (CurrentFrame && !Translating) call(*CurrentFrame);
        };
    };
    actZnajdz = make(onFrame([](TfraTranslationWindow& frame) { frame.ShowFindDialog(); }));
    actZnajdz->setShortcut(QKeySequence::Find);
    actZamien = make(onFrame([](TfraTranslationWindow& frame) { frame.ShowReplaceDialog(); }));
    actZamien->setShortcut(QKeySequence::Replace);
    actRozszerzZaznaczenie = make(onFrame([](TfraTranslationWindow& frame) { frame.ExtendSelection(); }));
    // The kind and the flag are captured by value because the slot runs long after this method has
    // returned.
    const auto caseAction = [&](int kind, bool automatic) {
        return make(
            onFrame([kind, automatic](TfraTranslationWindow& frame) { frame.ChangeCase(kind, automatic); }));
    };
    actWielkieLitery = caseAction(0, false);
    actZdanieLitery = caseAction(1, false);
    actMaleLitery = caseAction(2, false);
    actKazdyWyrazLitery = caseAction(3, false);
    // The kinds are a contract with ChangeCase, not menu positions: 3 is followed by 5, so they
    // must not be renumbered.
    actOdwrocLitery = caseAction(5, false);
    actAutoLitery = caseAction(0, true);
    actAutoLitery->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    actStandardowyFormat =
        make(onFrame([](TfraTranslationWindow& frame) { frame.ApplyStandardFormatting(); }));
    actZdania = make([this] {
        // Qt has already flipped the check mark when the slot runs. A refused command therefore
        // puts it back to the frame's real state, or to unchecked without a tab.
        if (!CurrentFrame || Translating) {
            actZdania->setChecked(CurrentFrame && CurrentFrame->sentenceViewShown());
            return;
        }
        CurrentFrame->SetSentenceView(!CurrentFrame->sentenceViewShown());
        // The mark is read back from the frame, so it stays right even if the view did not change.
        actZdania->setChecked(CurrentFrame->sentenceViewShown());
    });
    actZdania->setCheckable(true);

    if (mniEdycja) {
        mniEdycja->addAction(actRozszerzZaznaczenie);
        mniEdycja->addSeparator();
        mniEdycja->addAction(actZnajdz);
        mniEdycja->addAction(actZamien);
        mniEdycja->addSeparator();
        mniZmienLitery = mniEdycja->addMenu(QString());
        mniEdycja->addAction(actZdania);
        for (QAction* action : {actWielkieLitery, actZdanieLitery, actMaleLitery, actKazdyWyrazLitery,
                                actOdwrocLitery, actAutoLitery})
            mniZmienLitery->addAction(action);
    }
    if (pmnMain) {
        pmnMain->addSeparator();
        pmiWiki = pmnMain->addMenu(QString());
        pmiWiki->setObjectName(QStringLiteral("pmiWiki"));
        pmiWiki->setIcon(
            QIcon::fromTheme(QStringLiteral("applications-internet"), style()->standardIcon(QStyle::SP_DriveNetIcon)));
    }
    // A tab that is already current could not have received the dialogs and the submenu before
    // they existed. This has to stay after their creation.
    if (CurrentFrame) CurrentFrame->Activate(frmFindTextDialog, frmReplaceTextDialog, pmiWiki);
}

void TfrmMain::applyEditingTexts() {
    // This action stands for the whole set: before createEditingActions has run there is nothing
    // to name. The dialogs used untested below were created ahead of it.
    if (!actZnajdz) return;
    const auto set = [](QAction* action, TGuiText id) { action->setText(InterfaceText(id)); };
    set(actZnajdz, TGuiText::Find);
    set(actZamien, TGuiText::Replace);
    set(actRozszerzZaznaczenie, TGuiText::ExtendSelection);
    set(actWielkieLitery, TGuiText::UpperCase);
    set(actMaleLitery, TGuiText::LowerCase);
    set(actZdanieLitery, TGuiText::SentenceCase);
    set(actKazdyWyrazLitery, TGuiText::CapitalizeAllWords);
    set(actOdwrocLitery, TGuiText::InvertCase);
    set(actAutoLitery, TGuiText::ChangeCaseAutomatically);
    set(actStandardowyFormat, TGuiText::StandardSettings);
    set(actZdania, TGuiText::SentenceBySentence);
    // Every translation tab is renamed, not just the current one; pages of another type are
    // skipped by the cast.
    for (int i = 0; pgcTrans && i < pgcTrans->count(); ++i)
        if (auto* frame = qobject_cast<TfraTranslationWindow*>(pgcTrans->widget(i)))
            frame->ApplySentenceViewTexts();
    if (mniZmienLitery) mniZmienLitery->setTitle(InterfaceText(TGuiText::ChangeCase));
    if (pmiWiki) pmiWiki->setTitle(InterfaceText(TGuiText::OpenInWikipedia));
    // The submenu's items name the languages in the interface language.
    if (CurrentFrame) CurrentFrame->BuildWikiMenus();
    frmFindTextDialog->ApplyGuiTexts();
    frmReplaceTextDialog->ApplyReplaceTexts();
}

void TfrmMain::closeEditingDialogs() {
    if (frmFindTextDialog) frmFindTextDialog->close();
    // A Replace dialog that reports itself busy stays open, while Find is closed regardless.
    if (frmReplaceTextDialog && !frmReplaceTextDialog->Busy()) frmReplaceTextDialog->close();
}

} // namespace wf
