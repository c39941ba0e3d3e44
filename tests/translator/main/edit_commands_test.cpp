// The main window's standard edit commands: their captions in both interface languages, the Edit menu,
// the editors' popup and the main tool bar; the state rules; a paste by key, menu, popup and tool bar
// going through the tab's preparation of the clipboard; deleting the translation with its links; the
// speech buttons of the translate bar; and the commands driven from the keyboard alone.

#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/tracking/track_window.h"
#include "foundation/ui/standard_edit.h"
#include "platform/rich_text_view.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::edit_commands_test {

using testing::ProductRecordGuard;
using testing::TranslatorWindowTest;

// The hand-over marker a paste into a tab removes.
const QString Marker = u"\u0119\u0119\u0142\u0119"_s;

// Gives the tests the current tab's source editor, a prepared clipboard and keys for open menus.
// The edit commands act on the focused editor, so a test calls focusSource before it types or
// pastes. Where a state could change without the window noticing, the test calls UpdateEditActions
// before reading the actions.
class EditCommandsTest : public TranslatorWindowTest {
protected:
    QString sourceText() { return tab().SourceView().text(); }
    void focusSource() {
        window();
        tab().sourceEditor()->setFocus();
        // Lets the focus change arrive before the caller sends keys to
        // QApplication::focusWidget().
        QApplication::processEvents();
    }
    // The clipboard as a web page's copy offers it (HTML ahead of RTF) or as the editors' own copy (HTML
    // only), with the marker in front.
    static void offerMarkedBold(bool htmlBeforeRtf) {
        // The clipboard takes ownership in setMimeData, so the data is not deleted here.
        auto* data = new QMimeData;
        // The marker stands in the HTML and in the plain text, so a paste meets it in either
        // format; the RTF carries none. Setting the HTML before the RTF gives the order of formats
        // that marks a web page's copy.
        data->setHtml(u"<p>"_s + Marker + u"<b>Bold</b> text</p>"_s);
        // The first space after \b0 ends the control word and only the second one is text, which
        // makes this "Bold text".
        if (htmlBeforeRtf) data->setData(u"text/rtf"_s, QByteArray("{\\rtf1 \\b Bold\\b0  text}"));
        data->setText(Marker + u"Bold text"_s);
        QApplication::clipboard()->setMimeData(data);
    }
    bool boldAt(int position) {
        QTextCursor cursor(tab().sourceEditor()->document());
        cursor.setPosition(position);
        // charFormat describes the character before the cursor, so boldAt(2) asks about the "o" of
        // "Bold".
        return cursor.charFormat().fontWeight() > int(QFont::Normal);
    }
    // Sends keys to the popup menu open now.
    static bool keyToPopup(Qt::Key key) {
        QWidget* popup = QApplication::activePopupWidget();
        // Reports a missing popup to the caller, which then fails with the route at hand instead
        // of sending a key to a null widget.
        if (!popup) return false;
        QTest::keyClick(popup, key);
        QApplication::processEvents();
        return true;
    }
    void openEditMenuByKeys() {
        // Alt+E goes to the focused widget, so the focus must be inside the main window. The menu
        // is left open, and the caller follows with keyToPopup to choose an entry and close it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), part<QMenu>(window(), "mniEdycja"));
    }
};

// Compares captions right after SetGuiLanguage with no refresh in between, so the actions have to
// follow the language setting by themselves.
TEST_F(EditCommandsTest, EveryEditActionHasItsCaptionInBothLanguages) {
    TfrmMain& main = window();
    const QList<std::pair<TMainCommand, TGuiText>> rows = {
        {TMainCommand::actCofnij, TGuiText::Undo},
        {TMainCommand::actWytnij, TGuiText::Cut},
        {TMainCommand::actKopiuj, TGuiText::CopyCommand},
        {TMainCommand::actWklej, TGuiText::Paste},
        {TMainCommand::actWyczysc, TGuiText::DeleteCommand},
        {TMainCommand::actZaznaczWszystko, TGuiText::SelectAll},
        {TMainCommand::actSzukaj, TGuiText::Find},
        {TMainCommand::actZamien, TGuiText::Replace},
        {TMainCommand::actEditUsunPrzeklad, TGuiText::DeleteTranslationCommand},
    };
    // English comes last on purpose: the tool tips checked after the loop are the English ones.
    for (int language : {LanguageGerman, LanguageEnglish}) {
        TransSettings->SetGuiLanguage(language);
        for (const auto& [command, id] : rows) {
            QAction* action = main.Command(command);
            ASSERT_NE(action, nullptr) << int(id);
            EXPECT_EQ(action->text(), GetGuiText(language, id)) << action->objectName().toStdString();
            EXPECT_FALSE(action->text().isEmpty()) << action->objectName().toStdString();
        }
    }
    // A tool tip has no accelerator mark, unlike the caption: "Ü&bersetzung löschen" below keeps
    // its ampersand, while "Paste" and "Rückgängig" are plain.
    EXPECT_EQ(part<QAction>(main, "actWklej")->toolTip(), u"Paste"_s);
    EXPECT_EQ(part<QAction>(main, "actSzukaj")->toolTip(), u"Find..."_s);
    TransSettings->SetGuiLanguage(LanguageGerman);
    EXPECT_EQ(part<QAction>(main, "actEditUsunPrzeklad")->text(), u"Ü&bersetzung löschen"_s);
    EXPECT_EQ(part<QAction>(main, "actCofnij")->toolTip(), u"Rückgängig"_s);
    TransSettings->SetGuiLanguage(LanguageEnglish);

    // The table's shortcuts.
    const QList<std::pair<QAction*, QList<QKeySequence>>> keys = {
        {part<QAction>(main, "actCofnij"), {QKeySequence(u"Ctrl+Z"_s)}},
        {part<QAction>(main, "actWytnij"), {QKeySequence(u"Ctrl+X"_s)}},
        {part<QAction>(main, "actKopiuj"), {QKeySequence(u"Ctrl+C"_s), QKeySequence(u"Ctrl+Ins"_s)}},
        {part<QAction>(main, "actWklej"), {QKeySequence(u"Ctrl+V"_s), QKeySequence(u"Shift+Ins"_s)}},
        {part<QAction>(main, "actWyczysc"), {}},
        {part<QAction>(main, "actZaznaczWszystko"), {QKeySequence(u"Ctrl+A"_s)}},
        {part<QAction>(main, "actSzukaj"), {QKeySequence(u"Ctrl+F"_s)}},
        {part<QAction>(main, "actZamien"), {QKeySequence(u"Ctrl+H"_s)}},
        {part<QAction>(main, "actEditUsunPrzeklad"), {}},
    };
    // Whole lists are compared, so an extra shortcut or another order fails too, and an empty list
    // demands that the command has no shortcut.
    for (const auto& [action, wanted] : keys)
        EXPECT_EQ(action->shortcuts(), wanted) << action->objectName().toStdString();
    // No other command of the window takes one of them.
    for (QAction* action : main.findChildren<QAction*>()) {
        // Hidden actions are left out, and so is actGadajPause whether it is visible or not; a
        // shortcut they share with an edit command is not reported.
        if (!action->isVisible() || action->objectName() == u"actGadajPause") continue;
        for (const auto& [owner, wanted] : keys)
            for (const QKeySequence& key : action->shortcuts())
                if (action != owner && wanted.contains(key))
                    ADD_FAILURE() << key.toString().toStdString() << " also on "
                                  << action->objectName().toStdString();
    }
}

// Pins the exact order of the commands in all three places, so adding, moving or removing one
// means changing the matching list here.
TEST_F(EditCommandsTest, EditMenuPopupAndToolBarHoldTheTablesCommands) {
    TfrmMain& main = window();
    const QList<QAction*> edit = part<QMenu>(main, "mniEdycja")->actions();
    QList<QAction*> commands;
    for (QAction* action : edit)
        if (!action->isSeparator() && action->isVisible()) commands << action;
    // A submenu appears in its parent's action list as its menuAction, hence the mixture of
    // actions and menus.
    const QList<QAction*> expected = {part<QAction>(main, "actCofnij"),
                                      part<QAction>(main, "actWytnij"),
                                      part<QAction>(main, "actKopiuj"),
                                      part<QAction>(main, "actWklej"),
                                      part<QAction>(main, "actWyczysc"),
                                      part<QAction>(main, "actZaznaczWszystko"),
                                      part<QMenu>(main, "mniZmienLitery")->menuAction(),
                                      part<QAction>(main, "actZaznaczZdanie"),
                                      part<QAction>(main, "actRozszerzZaznaczenie"),
                                      part<QAction>(main, "actSzukaj"),
                                      part<QAction>(main, "actZamien"),
                                      part<QAction>(main, "actEditUsunPrzeklad")};
    EXPECT_EQ(commands, expected);

    // The popup: its commands in the table's order, separators between the groups.
    const QList<QAction*> popup = part<QMenu>(main, "pmnMain")->actions();
    const QList<QAction*> order = {part<QMenu>(main, "pmiZmien")->menuAction(),
                                   part<QAction>(main, "actPonowniePrzetlumacz"),
                                   part<QAction>(main, "actDodajWybraneZdanieDoArchiwum"),
                                   part<QAction>(main, "actTlumacz"),
                                   part<QAction>(main, "actTlumaczBiezaceZdanie"),
                                   part<QAction>(main, "actTlumaczZaznaczenie"),
                                   main.Command(TMainCommand::actSlownik),
                                   main.Command(TMainCommand::actCzcionka),
                                   part<QAction>(main, "actWytnij"),
                                   part<QAction>(main, "actKopiuj"),
                                   part<QAction>(main, "actWklej"),
                                   part<QAction>(main, "actCofnij"),
                                   part<QMenu>(main, "pmiKonwertujTekst")->menuAction(),
                                   part<QAction>(main, "actZaznaczZdanie"),
                                   part<QAction>(main, "actRozszerzZaznaczenie"),
                                   part<QAction>(main, "actSzukaj"),
                                   part<QAction>(main, "actZamien"),
                                   part<QAction>(main, "actWordEksport"),
                                   part<QMenu>(main, "pmiWiki")->menuAction(),
                                   main.Command(TMainCommand::actPomoc)};
    QList<QAction*> popupCommands;
    for (QAction* action : popup)
        if (!action->isSeparator()) popupCommands << action;
    EXPECT_EQ(popupCommands, order);
    const qsizetype cut = popup.indexOf(part<QAction>(main, "actWytnij"));
    // indexOf gives -1 for a missing action, so this catches both a missing cut and a cut with
    // nothing before it, and keeps cut - 1 a valid index.
    ASSERT_GT(cut, 0);
    EXPECT_TRUE(popup.at(cut - 1)->isSeparator());
    // The group holds cut, copy, paste and undo at cut to cut + 3, so the closing separator is at
    // cut + 4.
    EXPECT_TRUE(popup.value(cut + 4)->isSeparator());

    // The main tool bar: the file buttons, then cut, copy, paste, undo, then find and replace.
    const QList<QAction*> bar = part<QToolBar>(main, "tbrMain")->actions();
    const qsizetype at = bar.indexOf(part<QAction>(main, "actWytnij"));
    ASSERT_GT(at, 0);
    EXPECT_TRUE(bar.at(at - 1)->isSeparator());
    // Eight entries from cut onwards: four commands, a separator, two commands, a separator. The
    // separators have no name to look up, so the places at + 4 and at + 7 are filled from the bar
    // itself and tested for being separators afterwards.
    EXPECT_EQ(bar.mid(at, 8),
              (QList<QAction*>{part<QAction>(main, "actWytnij"), part<QAction>(main, "actKopiuj"),
                               part<QAction>(main, "actWklej"), part<QAction>(main, "actCofnij"),
                               bar.value(at + 4), part<QAction>(main, "actSzukaj"),
                               part<QAction>(main, "actZamien"), bar.value(at + 7)}));
    EXPECT_TRUE(bar.value(at + 4)->isSeparator());
    EXPECT_TRUE(bar.value(at + 7)->isSeparator());
    for (QAction* action : {part<QAction>(main, "actWytnij"), part<QAction>(main, "actKopiuj"),
                            part<QAction>(main, "actWklej"), part<QAction>(main, "actCofnij"),
                            part<QAction>(main, "actSzukaj"), part<QAction>(main, "actZamien")})
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
}

// Goes through the states in sequence, each step building on the text, selection and clipboard the
// one before it left; moving a step changes what the later ones prove.
TEST_F(EditCommandsTest, CommandsFollowTheFocusedEditAndTheRun) {
    TfrmMain& main = window();
    setSource(u""_s);
    QApplication::clipboard()->clear();
    focusSource();
    // Emptied by hand so that the state of undo does not depend on what setSource left on the
    // stack.
    tab().sourceEditor()->document()->clearUndoRedoStacks();
    main.UpdateEditActions();
    EXPECT_FALSE(part<QAction>(main, "actCofnij")->isEnabled());
    EXPECT_FALSE(part<QAction>(main, "actWytnij")->isEnabled());
    EXPECT_FALSE(part<QAction>(main, "actKopiuj")->isEnabled());
    EXPECT_FALSE(part<QAction>(main, "actWklej")->isEnabled());
    EXPECT_FALSE(part<QAction>(main, "actWyczysc")->isEnabled());
    EXPECT_FALSE(part<QAction>(main, "actZaznaczWszystko")->isEnabled());
    // Deleting the translation does not depend on the focused editor's text or selection, so it
    // stays available here.
    EXPECT_TRUE(part<QAction>(main, "actEditUsunPrzeklad")->isEnabled());

    // From here to the read-only step UpdateEditActions is not called: typing, selecting and a
    // clipboard change must each reach the actions by themselves. Typing leaves no selection, so
    // copy stays disabled.
    QTest::keyClicks(tab().sourceEditor(), u"Some words"_s);
    EXPECT_TRUE(part<QAction>(main, "actCofnij")->isEnabled());
    EXPECT_TRUE(part<QAction>(main, "actZaznaczWszystko")->isEnabled());
    EXPECT_FALSE(part<QAction>(main, "actKopiuj")->isEnabled());
    tab().SourceView().setSelection(0, 4);
    EXPECT_TRUE(part<QAction>(main, "actWytnij")->isEnabled());
    EXPECT_TRUE(part<QAction>(main, "actKopiuj")->isEnabled());
    EXPECT_TRUE(part<QAction>(main, "actWyczysc")->isEnabled());
    QApplication::clipboard()->setText(u"x"_s);
    EXPECT_TRUE(part<QAction>(main, "actWklej")->isEnabled());

    // A read-only control lets copy through only.
    tab().sourceEditor()->setReadOnly(true);
    // The selected "Some", the clipboard's "x" and the typed text are all still there, so cut,
    // paste, delete and undo can only be disabled because the editor is read-only.
    main.UpdateEditActions();
    EXPECT_TRUE(part<QAction>(main, "actKopiuj")->isEnabled());
    EXPECT_FALSE(part<QAction>(main, "actWytnij")->isEnabled());
    EXPECT_FALSE(part<QAction>(main, "actWklej")->isEnabled());
    EXPECT_FALSE(part<QAction>(main, "actWyczysc")->isEnabled());
    EXPECT_FALSE(part<QAction>(main, "actCofnij")->isEnabled());
    // Lifted before the run is tried, so that the run is the only reason left for a disabled
    // command.
    tab().sourceEditor()->setReadOnly(false);

    // A run disables select all, find, replace, deleting the translation and the case commands.
    main.SetTranslating(true);
    for (QAction* action : {part<QAction>(main, "actZaznaczWszystko"), part<QAction>(main, "actSzukaj"),
                            part<QAction>(main, "actZamien"), part<QAction>(main, "actEditUsunPrzeklad"),
                            part<QAction>(main, "actWielkieLitery"), part<QAction>(main, "actAutoLitery")})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    main.SetTranslating(false);
    // The same six commands must come back when the run ends, with no further call to refresh
    // them.
    for (QAction* action : {part<QAction>(main, "actZaznaczWszystko"), part<QAction>(main, "actSzukaj"),
                            part<QAction>(main, "actZamien"), part<QAction>(main, "actEditUsunPrzeklad"),
                            part<QAction>(main, "actWielkieLitery"), part<QAction>(main, "actAutoLitery")})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();

    // Delete removes the selection.
    tab().SourceView().setSelection(0, 5);
    // trigger does nothing on a disabled action, so this also shows that delete is available
    // again. Five characters, "Some " with its space, go and "words" is left.
    part<QAction>(main, "actWyczysc")->trigger();
    EXPECT_EQ(sourceText(), u"words"_s);
}

// Each way a user pastes goes through the tab: the marker goes, and a web page's copy (HTML ahead of
// RTF) comes as plain text while the editors' own formatted copy keeps its formatting.
TEST_F(EditCommandsTest, EveryPasteRouteGoesThroughTheTab) {
    TfrmMain& main = window();
    struct Route {
        const char* name;
        std::function<void()> paste;
    };
    // Each route assumes that the source editor has the focus and the clipboard is filled; the
    // loop below sees to both before calling it.
    const QList<Route> routes = {
        {"Ctrl+V", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Ins",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier); }},
        {"Edit menu",
         [this] {
             openEditMenuByKeys();
             // P is the accelerator of Paste in the Edit menu and in the editors' popup alike.
             EXPECT_TRUE(keyToPopup(Qt::Key_P));
         }},
        {"popup",
         [this] {
             // Stands in for the right click. The key is sent only after the emit returns, so the
             // handler must open the menu without waiting for it to close; a blocking exec would
             // hang the test here.
             emit tab().sourceEditor()->customContextMenuRequested(QPoint(5, 5));
             QApplication::processEvents();
             EXPECT_TRUE(keyToPopup(Qt::Key_P));
         }},
        {"tool bar",
         [&main] {
             auto* button = qobject_cast<QToolButton*>(
                 part<QToolBar>(main, "tbrMain")->widgetForAction(part<QAction>(main, "actWklej")));
             // Inside a lambda the ASSERT leaves only the lambda; the loop goes on and the text
             // comparison then fails for this route as well.
             ASSERT_NE(button, nullptr);
             button->click();
         }},
    };
    for (const Route& route : routes) {
        // Five routes with two kinds of clipboard make ten rounds, each starting from an empty
        // source so that no earlier paste can satisfy it.
        for (bool webPage : {true, false}) {
            setSource(u""_s);
            focusSource();
            offerMarkedBold(webPage);
            route.paste();
            QApplication::processEvents();
            EXPECT_EQ(sourceText(), u"Bold text"_s) << route.name << (webPage ? " web page" : " own copy");
            // Bold must survive exactly when the clipboard is the editors' own copy, hence the
            // negation.
            EXPECT_EQ(boldAt(2), !webPage) << route.name << (webPage ? " web page" : " own copy");
            // A menu left open would take the keys of the next round.
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << route.name;
        }
    }
}

// Copy has to depend on which control has the focus. The panel half is proved by the clipboard
// staying as it was, the source half by its changing.
TEST_F(EditCommandsTest, CopyInTheDictionaryPanelCopiesThePanelsWay) {
    TfrmMain& main = window();
    tab().SetDictionaryPanel(1);
    tab().dictionaryPanelArticle()->setPlainText(u"house - Haus"_s);
    tab().dictionaryPanelArticle()->setFocus();
    QApplication::processEvents();
    QTextCursor cursor(tab().dictionaryPanelArticle()->document());
    cursor.setPosition(0);
    // Moving with KeepAnchor from 0 to 5 selects "house", which is what enables copy below.
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    tab().dictionaryPanelArticle()->setTextCursor(cursor);
    main.UpdateEditActions();
    ASSERT_TRUE(part<QAction>(main, "actKopiuj")->isEnabled());
    // A known text to recognise later: had the command used the article's own copy, the clipboard
    // would hold "house".
    QApplication::clipboard()->setText(u"before"_s);
    // Without a dictionary window the panel copies nothing: the menu's copy went the panel's way.
    tab().SetDictionaryWindow(nullptr);
    part<QAction>(main, "actKopiuj")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"before"_s);
    // In the source the selection is copied.
    setSource(u"One two"_s);
    focusSource();
    // setSelection takes a start and a length: 4 and 3 pick "two" out of "One two".
    tab().SourceView().setSelection(4, 3);
    part<QAction>(main, "actKopiuj")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"two"_s);
}

// Loading a file must clear the undo history; otherwise undo would bring the former text back into
// the newly opened document.
TEST_F(EditCommandsTest, AnOpenedFileLeavesNothingToUndo) {
    TfrmMain& main = window();
    QTemporaryDir folder;
    const QString name = folder.filePath(u"letter.txt"_s);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The UTF-8 byte order mark must not show up in the editor. The literal is split after \xBF
    // because the "D" of "Dear" is a hex digit and would be read as part of the escape.
    file.write("\xEF\xBB\xBF" "Dear Anna,");
    file.close();
    focusSource();
    QTest::keyClicks(tab().sourceEditor(), u"typed"_s);
    // The typed text is unsaved, so opening the file asks about it. The answer is laid ready first
    // because the question comes up inside OpenFileNamed.
    answer({AskResultNo});
    ASSERT_TRUE(tab().OpenFileNamed(name));
    focusSource();
    main.UpdateEditActions();
    EXPECT_EQ(sourceText(), u"Dear Anna,"_s);
    EXPECT_FALSE(part<QAction>(main, "actCofnij")->isEnabled());
    // The disabled action is not the whole proof, as an editor can handle Ctrl+Z itself; the key
    // must change nothing either.
    QTest::keyClick(tab().sourceEditor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sourceText(), u"Dear Anna,"_s);
}

TEST_F(EditCommandsTest, DeleteTranslationEmptiesTheTargetAndItsLinks) {
    TfrmMain& main = window();
    setSource(u"The house is red."_s);
    tab().targetEditor()->setPlainText(u"Das Haus ist rot."_s);
    // Both sentences are 17 characters long, so a single segment from 0 covers each of them.
    tab().SourceTrack().AddSegment(0, 17, {});
    tab().TargetTrack().AddSegment(0, 17, {});
    // Set directly, so that the question about saving does not hinge on what setPlainText does to
    // the flag.
    TranslationWindowTestAccess::editor(tab(), TfraTranslationWindow::TargetEditor).Modified = true;

    // Cancel keeps everything.
    answer({AskResultCancel});
    // Cancelling must leave the text and the links together, since links without their text, or
    // the reverse, would no longer match. The count of one question shows that the user was asked
    // at all.
    part<QAction>(main, "actEditUsunPrzeklad")->trigger();
    EXPECT_EQ(tab().targetEditor()->toPlainText(), u"Das Haus ist rot."_s);
    EXPECT_EQ(tab().SourceTrack().Count(), 1);
    ASSERT_EQ(questions().size(), 1);

    // Not saving it empties the translation and the links; the source stays.
    answer({AskResultNo});
    part<QAction>(main, "actEditUsunPrzeklad")->trigger();
    EXPECT_TRUE(tab().targetEditor()->toPlainText().isEmpty());
    // Both tracks are emptied although only the target's text goes: a source segment left behind
    // would link to a translation that is no longer there.
    EXPECT_EQ(tab().SourceTrack().Count(), 0);
    EXPECT_EQ(tab().TargetTrack().Count(), 0);
    EXPECT_EQ(sourceText(), u"The house is red."_s);
    EXPECT_FALSE(tab().editorData(TfraTranslationWindow::TargetEditor).Modified);
}

// Two conditions decide whether the buttons show, the product's speech feature and the
// ToolbarSpeech option. The test switches the option by command and by loaded settings, then takes
// the feature away.
TEST_F(EditCommandsTest, SpeechButtonsFollowTheOption) {
    TfrmMain& main = window();
    const QList<QToolButton*> buttons = {
        part<QToolButton>(main, "btnGadajAll"), part<QToolButton>(main, "btnGadaj"),
        part<QToolButton>(main, "btnGadajPause"), part<QToolButton>(main, "btnGadajStop")};
    // Matched with the buttons by index, so both lists must keep the same order.
    const QList<TMainCommand> actions = {TMainCommand::actGadajAll, TMainCommand::actGadaj,
                                         TMainCommand::actGadajPause, TMainCommand::actGadajStop};
    for (int i = 0; i < buttons.size(); ++i) {
        ASSERT_NE(buttons[i], nullptr);
        EXPECT_EQ(buttons[i]->parentWidget(), part<QToolBar>(main, "tbrLanguagePair"));
        // As the button's default action, the command supplies its icon and enabled state, which
        // the later checks rely on.
        EXPECT_EQ(buttons[i]->defaultAction(), main.Command(actions[i]));
        EXPECT_FALSE(buttons[i]->icon().isNull());
    }
    // The bar's entries of the buttons and their two separators (a narrow window moves a button into the
    // bar's overflow menu, which leaves its entry visible).
    QList<QAction*> entries;
    for (QAction* entry : part<QToolBar>(main, "tbrLanguagePair")->actions()) {
        // widgetForAction leads from a bar entry to its button, the only link between the two; the
        // separators are found by object name instead. Four buttons and two separators make the
        // six entries.
        for (QToolButton* button : buttons)
            if (part<QToolBar>(main, "tbrLanguagePair")->widgetForAction(entry) == button) entries << entry;
        if (entry->objectName() == u"btnGadajAllSep" || entry->objectName() == u"btnGadajSep") entries << entry;
    }
    ASSERT_EQ(entries.size(), 6);
    const auto shown = [&] {
        int visible = 0;
        for (QAction* entry : entries)
            visible += entry->isVisible();
        return visible;
    };
    ASSERT_TRUE(HasAppFeature(FeatureSpeechOutput));
    TransSettings->ToolbarSpeech = true;
    // Writing the option alone does not touch the bar, so the window is told to read it again. The
    // toggle command below does both in one step.
    main.updateTableActions();
    EXPECT_EQ(shown(), 6);
    QAction* toggle = main.Command(TMainCommand::actPasekWymowy);
    toggle->trigger();
    EXPECT_FALSE(TransSettings->ToolbarSpeech);
    EXPECT_EQ(shown(), 0);
    // The caption names what the next click will do: "show" while the buttons are hidden, "hide"
    // while they are visible.
    EXPECT_EQ(toggle->text(), GetGuiText(LanguageEnglish, TGuiText::ShowSpeechToolbar));
    toggle->trigger();
    EXPECT_EQ(shown(), 6);
    EXPECT_EQ(toggle->text(), GetGuiText(LanguageEnglish, TGuiText::HideSpeechToolbar));
    // Shown again, each button is as its command: nothing speaks, so pause and stop wait.
    for (QToolButton* button : buttons)
        EXPECT_EQ(button->isEnabled(), button->defaultAction()->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(part<QToolButton>(main, "btnGadajPause")->isEnabled());
    EXPECT_FALSE(part<QToolButton>(main, "btnGadajStop")->isEnabled());
    // The options as loaded decide too.
    TransSettings->ToolbarSpeech = false;
    main.ApplySettings();
    EXPECT_EQ(shown(), 0);

    // Without speech the buttons stay hidden whatever the option says.
    TOBWAppConst record = CurrentAppConst();
    // Works on a copy of the current record. The guard is local, so the changed record is in force
    // only until the end of this test.
    record.Features.reset(size_t(FeatureSpeechOutput));
    ProductRecordGuard guard(record);
    // The option is switched on again so that only the missing feature can keep the entries
    // hidden.
    TransSettings->ToolbarSpeech = true;
    main.ApplySettings();
    EXPECT_EQ(shown(), 0);
}

// The new commands from the keyboard alone: typing, select all, copy, cut, undo, paste, and deleting the
// translation through the Edit menu's accelerators.
TEST_F(EditCommandsTest, KeyboardAloneDrivesTheEditCommands) {
    // One continuous session in which each key works on the focus, selection and clipboard left by
    // the one before; no step can be taken out alone.
    TfrmMain& main = window();
    setSource(u""_s);
    tab().targetEditor()->setPlainText(u"Alte Übersetzung"_s);
    tab().TargetTrack().AddSegment(0, 5, {});
    focusSource();
    const auto key = [](Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The focused widget is looked up for each key, so a command that loses the focus makes
        // the following steps fail.
        QTest::keyClick(QApplication::focusWidget(), code, modifiers);
        QApplication::processEvents();
    };
    QTest::keyClicks(QApplication::focusWidget(), u"Good morning"_s);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"Good morning"_s);
    // Cut relies on the selection from Ctrl+A, which copying must leave in place.
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(sourceText(), QString());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sourceText(), u"Good morning"_s);
    // Moves to the end and drops any selection the undo restored, so that the paste appends "
    // again" instead of replacing the text.
    key(Qt::Key_End, Qt::ControlModifier);
    QApplication::clipboard()->setText(Marker + u" again"_s);
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(sourceText(), u"Good morning again"_s);

    // Edit menu, Select all, then Copy from the menu.
    openEditMenuByKeys();
    ASSERT_TRUE(keyToPopup(Qt::Key_S));
    // All 18 characters must be selected: 12 of "Good morning" and 6 of " again".
    EXPECT_EQ(tab().SourceView().selectionLength(), int(u"Good morning again"_s.size()));
    openEditMenuByKeys();
    ASSERT_TRUE(keyToPopup(Qt::Key_O));
    // Until this copy the clipboard held the marker and " again", so a menu entry that did nothing
    // would be noticed.
    EXPECT_EQ(QApplication::clipboard()->text(), u"Good morning again"_s);

    // Edit menu, Delete translation (its accelerator T); the changed translation is not saved.
    answer({AskResultNo});
    openEditMenuByKeys();
    ASSERT_TRUE(keyToPopup(Qt::Key_T));
    EXPECT_TRUE(tab().targetEditor()->toPlainText().isEmpty());
    EXPECT_EQ(tab().TargetTrack().Count(), 0);
    EXPECT_EQ(sourceText(), u"Good morning again"_s);
    // After the menus and the question the main window must be the active one again, or a keyboard
    // user could not carry on typing.
    EXPECT_TRUE(main.isActiveWindow());
}

} // namespace wf::edit_commands_test
