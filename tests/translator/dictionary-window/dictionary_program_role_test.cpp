// The dictionary window as the dictionary program's main form: the notification area, exit, the program's
// own commands and their texts, and click to define.

#include "dictionary_window_fixture.h"
#include "fake_notification_icon.h"

#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/program_modes.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/ui/text_edit_view.h"
#include "translator/dictionary-window/dict_notes.h"
#include "translator/dictionary-window/dict_search_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Runs the dictionary window as a main form against a fake notification icon, so hiding,
// minimizing and ending can be checked without a desktop's own icon. beforeWindow puts the fake
// and the StartedHidden setting in place, SetUp then connects the two counters, and the tests
// drive the window through its actions, keys and mouse. Derived fixtures change single answers,
// such as whether a notification area exists, whether the start is hidden or which languages the
// product has. Two tests stand apart: one uses the plain window fixture for contrast, the other
// checks a table without any window.
class DictionaryProgramRoleTest : public DictionaryWindowTest {
protected:
    int programMode() const override { return ProgramModeDictionary; }
    // Both answers are virtual and are asked for in beforeWindow, not in a constructor, so the
    // override of a derived fixture is the one that counts.
    virtual bool trayAvailable() const { return true; }
    virtual bool startHidden() const { return false; }
    void beforeWindow() override {
        fakes = std::make_unique<InstalledFakeIcon>(trayAvailable());
        TransSettings->StartedHidden = startHidden();
    }
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the lines below would go on with a window that may not have been set up.
        if (HasFailure()) return;
        window->SetAsk(&env->Ask);
        // The request to end is only counted, so the test process runs on and several ends in one
        // test can be told apart.
        QObject::connect(window.get(), &TfrmExtDict::endProgramRequested, [this] { ++ends; });
        TransSettings->AddSaveListener([this] { ++saves; });
    }
    void TearDown() override {
        // The base is taken down first and the installed fake dropped last, the reverse of their
        // use: the window's icon comes from that fake.
        DictionaryWindowTest::TearDown();
        fakes.reset();
    }
    // The cast is unchecked. It holds because beforeWindow has installed the fake, and it needs a
    // window that already has its icon.
    FakeNotificationIcon& icon() { return *static_cast<FakeNotificationIcon*>(window->NotificationIcon()); }

    std::unique_ptr<InstalledFakeIcon> fakes;
    int ends = 0;
    int saves = 0;
};

TEST_F(DictionaryProgramRoleTest, MinimizeAndCloseGoToTheNotificationAreaOnlyWithMinimizeToTray) {
    show();
    EXPECT_EQ(icon().Menu, pmnTray());
    window->ShowWord(u"house"_s, EnglishGerman);
    settle();
    const QString shown = article();
    // The text is compared again after each return from the notification area. If it were empty
    // here, an article lost on the way would still compare equal.
    ASSERT_FALSE(shown.isEmpty());

    TransSettings->MinimizeToTray = true;
    window->showMinimized();
    // The change of window state reaches the window as an event, so the queue has to run before
    // its effect can be seen.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(icon().Shown);
    EXPECT_EQ(icon().Tip, window->windowTitle());
    // A double click brings it back with its search text and article.
    icon().DoubleClick();
    settle();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(icon().Shown);
    EXPECT_EQ(searchText(), u"house"_s);
    EXPECT_EQ(article(), shown);

    // Closing goes there too; the popup's first item opens it again.
    window->close();
    EXPECT_FALSE(window->isVisible());
    // A closed window is invisible in either case. Only this state together with the unchanged
    // count of ends tells hiding from ending.
    EXPECT_TRUE(window->IsHiddenInNotificationArea());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(pmnTray()->defaultAction(), pmiTrayOtworz());
    pmiTrayOtworz()->trigger();
    settle();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(article(), shown);
    // The hot keys' showing brings it back from there as well.
    window->MinimizeWindow();
    // No events are run between the call and this check, so MinimizeWindow must have shown the
    // icon by the time it returns.
    EXPECT_TRUE(icon().Shown);
    window->ShowWindow();
    settle();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(icon().Shown);

    // Without the option minimizing is minimizing, and closing ends the program after saving.
    TransSettings->MinimizeToTray = false;
    window->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMinimized());
    EXPECT_FALSE(icon().Shown);
    // Bring the window back first, so that the close below starts from an open window and not from
    // a minimized one.
    window->showNormal();
    window->close();
    EXPECT_EQ(ends, 1);
    // Both counts run since SetUp. A value of 1 therefore also means that the earlier trips to the
    // notification area neither ended the program nor saved.
    EXPECT_EQ(saves, 1);
    // The popup's exit, and the exit command, end it as well.
    pmiTrayZamknij()->trigger();
    actKoniec()->trigger();
    // One end from closing the window, one from the popup and one from the command: 1 + 1 + 1 = 3.
    // The last two are triggered while the window is already closed.
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(actKoniec()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
}

TEST_F(DictionaryProgramRoleTest, EscapeDoesNothing) {
    show();
    edtSzukajZew()->setFocus();
    // Esc is sent to the focused search box and then to the window itself, since a child with the
    // focus could take the key before the window sees it.
    QTest::keyClick(edtSzukajZew(), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(actZamknijWew()->shortcut().isEmpty());
    EXPECT_FALSE(actZamknijWew()->isVisible());
}

TEST_F(DictionaryProgramRoleTest, TheProgramsCommandsTheirShortcutsAndTexts) {
    // One table serves both languages: the actions are held by pointer, so the German pass below
    // shows that the same objects got new texts. An empty shortcut in a row means that the action
    // must have none.
    struct Case {
        QAction* action;
        QKeySequence shortcut;
        QString english;
        QString german;
    };
    const QList<Case> cases = {
        {actSzukaj(), QKeySequence(Qt::Key_F5), u"&Search entries by pattern"_s,
         u"Einträge nach &Muster suchen"_s},
        {actDodajNotatke(), QKeySequence(Qt::Key_F7), u"&Add a &note"_s, u"&Notiz hinzufügen"_s},
        {actNotatki(), QKeySequence(Qt::Key_F8), u"&List of notes"_s, u"Notiz&liste"_s},
        {actKoniec(), QKeySequence(Qt::ALT | Qt::Key_F4), u"&Exit"_s, u"&Beenden"_s},
        {actKonfiguracja(), QKeySequence(Qt::Key_F2), u"&Configuration"_s, u"&Konfiguration"_s},
        {actPomocSpis(), {}, u"&Help"_s, u"&Hilfe"_s},
        {actPomocOdmieniacz(), {}, u"Verbs"_s, u"Verben"_s},
        {actOSlowniku(), {}, u"&About"_s, u"&Info"_s},
        {pmiTrayOtworz(), {}, u"Open"_s, u"Öffnen"_s},
        {pmiTrayZamknij(), {}, u"E&xit"_s, u"&Beenden"_s},
    };
    env->SetInterfaceLanguage(LanguageEnglish);
    for (const Case& item : cases) {
        SCOPED_TRACE(item.action->objectName().toStdString());
        EXPECT_TRUE(item.action->isVisible());
        EXPECT_EQ(item.action->shortcut(), item.shortcut);
        EXPECT_EQ(item.action->text(), item.english);
    }
    // The configuration dialog is usable. No updater: no update check.
    EXPECT_TRUE(actKonfiguracja()->isEnabled());
    EXPECT_FALSE(actSprawdzAktualizacje()->isVisible());
    EXPECT_TRUE(mniPomoc()->menuAction()->isVisible());

    // The interface-language menu names each language in itself and checks the current one.
    const QList<QAction*> languages = mniJezykInterfejsu()->actions();
    // The entries are reached by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(languages.size(), 2);
    EXPECT_EQ(languages[0]->text(), u"English"_s);
    EXPECT_EQ(languages[1]->text(), u"Deutsch"_s);
    EXPECT_TRUE(languages[0]->isChecked());
    EXPECT_EQ(mniJezykInterfejsu()->title(), u"Interface language"_s);
    // The setting, the check mark and the texts are read right after the trigger without running
    // events, so the change of language has to be complete when trigger returns.
    languages[1]->trigger();
    EXPECT_EQ(TransSettings->GUILang, LanguageGerman);
    EXPECT_TRUE(languages[1]->isChecked());
    EXPECT_EQ(mniJezykInterfejsu()->title(), u"Sprache der Oberfläche"_s);
    for (const Case& item : cases) {
        SCOPED_TRACE(item.action->objectName().toStdString());
        EXPECT_EQ(item.action->text(), item.german);
    }
}

// This runs on the base fixture, which does not set the dictionary program's mode. The actions
// exist there too, and being disabled matters as well as being hidden, because a disabled action
// does not answer its shortcut.
TEST_F(DictionaryWindowTest, TheDictionaryProgramsCommandsAreHiddenInTheTranslator) {
    for (QAction* item : {actSzukaj(), actDodajNotatke(), actNotatki(), actKoniec(), actKonfiguracja(),
                          actPomocSpis(), actPomocOdmieniacz(), actSprawdzAktualizacje(), actOSlowniku()}) {
        SCOPED_TRACE(item->objectName().toStdString());
        EXPECT_FALSE(item->isVisible());
        EXPECT_FALSE(item->isEnabled());
    }
    // A menu's own visibility tells whether it is popped up. Whether its title is offered depends
    // on its menu action, so that is what gets asked.
    EXPECT_FALSE(mniPomoc()->menuAction()->isVisible());
    EXPECT_FALSE(mniJezykInterfejsu()->menuAction()->isVisible());
    // Copying the entry has no menu item here, only its shortcut.
    EXPECT_FALSE(actKopiujHaslo()->isVisible());
    // Esc closes the tool window.
    EXPECT_EQ(actZamknijWew()->shortcut(), QKeySequence(Qt::Key_Escape));
}

// Several products share one caption: 1 and 11 both give FrenchVerbs. The last five rows, 0 and -1
// among them, give the general Verbs, so a number without a language of its own must still yield a
// caption.
TEST(VerbsHelp, TheCaptionByProductId) {
    const QList<std::pair<int, TGuiText>> cases = {{1, TGuiText::FrenchVerbs},
                                                   {11, TGuiText::FrenchVerbs},
                                                   {4, TGuiText::GermanWordForms},
                                                   {5, TGuiText::GermanWordForms},
                                                   {12, TGuiText::GermanWordForms},
                                                   {16, TGuiText::GermanWordForms},
                                                   {22, TGuiText::GermanWordForms},
                                                   {28, TGuiText::GermanWordForms},
                                                   {8, TGuiText::ItalianVerbs},
                                                   {9, TGuiText::SpanishVerbs},
                                                   {19, TGuiText::Verbs},
                                                   {2, TGuiText::Verbs},
                                                   {0, TGuiText::Verbs},
                                                   {33, TGuiText::Verbs},
                                                   {-1, TGuiText::Verbs}};
    for (const auto& [product, text] : cases)
        EXPECT_EQ(VerbsHelpTextId(product), text) << "product " << product;
}

TEST_F(DictionaryProgramRoleTest, HelpVerbsAboutNotesAndPatternSearchOpenTheirWindows) {
    show();
    // The arguments are collected in lists, so one comparison checks both how often a signal came
    // and what it carried.
    QList<int> contexts;
    QList<int> inflections;
    int abouts = 0;
    QObject::connect(window.get(), &TfrmExtDict::helpRequested,
                     [&](int context) { contexts.append(context); });
    QObject::connect(window.get(), &TfrmExtDict::inflectionRequested,
                     [&](int pair) { inflections.append(pair); });
    QObject::connect(window.get(), &TfrmExtDict::aboutRequested, [&] { ++abouts; });
    TfrmDictNotes notes;
    // The notes window asks for the dictionaries of a pair by a signal, which the test environment
    // answers here.
    QObject::connect(&notes, &TfrmDictNotes::openDictionarySetRequested,
                     [this](int source, int target) { env->OpenDictionarySet(source, target); });
    notes.SetAsk(&env->Ask);
    window->SetNotesWindow(&notes);
    TfrmDictSearchDialog search;
    window->SetSearchDialog(&search);

    window->ShowWord(u"light"_s, EnglishGerman);
    settle();
    actPomocSpis()->trigger();
    actPomocOdmieniacz()->trigger();
    actOSlowniku()->trigger();
    EXPECT_EQ(contexts, QList<int>{DictionaryProgramHelpContext});
    EXPECT_EQ(inflections, QList<int>{EnglishGerman});
    EXPECT_EQ(abouts, 1);

    // A note for the headword shown, in the notes window of the pair; the list opens it too.
    actDodajNotatke()->trigger();
    EXPECT_TRUE(notes.isVisible());
    EXPECT_EQ(notes.Pair(), EnglishGerman);
    EXPECT_TRUE(notes.HasNote(u"light"_s));
    // Hidden again so that the next visible state can only come from the list command.
    notes.hide();
    actNotatki()->trigger();
    EXPECT_TRUE(notes.isVisible());
    notes.hide();

    // The pattern search: the dialog of the pair, whose search fills the window's list.
    actSzukaj()->trigger();
    EXPECT_TRUE(search.isVisible());
    EXPECT_EQ(search.Pair(), EnglishGerman);
    // The signal is emitted directly, past the dialog's own controls. The test connects nothing to
    // it, so the matches show that SetSearchDialog made the connection.
    emit search.searchRequested(u"hous*"_s, false, false);
    settle();
    EXPECT_TRUE(btnPokazWszystkie()->isVisible()) << "the list shows the matches";
    search.hide();
    // Both windows are locals of this test and go at its end, before the main window does, so it
    // must let go of their pointers first.
    window->SetNotesWindow(nullptr);
    window->SetSearchDialog(nullptr);
}

TEST_F(DictionaryProgramRoleTest, NoCopyOfTheArticleWithoutFeatureZero) {
    show();
    window->ShowWord(u"house"_s, EnglishGerman);
    settle();
    // A known text in the clipboard tells a copy that did not happen from one that copied nothing.
    QGuiApplication::clipboard()->setText(u"kept"_s);
    actKopiujHaslo()->trigger();
    redSlownik()->setFocus();
    actEditCopy()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"kept"_s);
}

// Started at log-on with "/m": straight into the notification area.
class HiddenStartTest : public DictionaryProgramRoleTest {
protected:
    bool startHidden() const override { return true; }
};

TEST_F(HiddenStartTest, NoWindowOnlyTheIconUntilADoubleClick) {
    // The pair is set before the start and checked after the double click, so a window that starts
    // hidden must still take its pair from the settings.
    TransSettings->TranslationPairDict = GermanEnglish;
    window->ShowAtStart();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->IsHiddenInNotificationArea());
    ASSERT_NE(fakes->Last, nullptr);
    EXPECT_TRUE(fakes->Last->Shown);
    fakes->Last->DoubleClick();
    settle();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->CurrentPair(), GermanEnglish);
    EXPECT_FALSE(fakes->Last->Shown);
    // Its first showing: the list is counted and filled.
    EXPECT_GT(window->WordListModel()->VisibleRows(), 0);
    EXPECT_FALSE(rows().isEmpty());
}

// A desktop without a notification area: hiding there would lose the window.
class NoNotificationAreaTest : public HiddenStartTest {
protected:
    // The hidden start is inherited, so this fixture asks for hiding on a desktop that cannot
    // offer it.
    bool trayAvailable() const override { return false; }
};

TEST_F(NoNotificationAreaTest, TheWindowIsMinimizedInstead) {
    window->ShowAtStart();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMinimized());
    EXPECT_FALSE(fakes->Last->Shown);
    window->showNormal();
    TransSettings->MinimizeToTray = true;
    window->close();
    // Qt counts a minimized window as visible, so both states together say that it can still be
    // reached. Closing has neither hidden it nor ended the program, although the option is on.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMinimized());
    EXPECT_EQ(ends, 0);
}

// Click to define over an article of known looks.
class ClickToDefineTest : public DictionaryProgramRoleTest {
protected:
    // Appends a piece in a style; returns a point over its middle.
    int append(const QString& text, int style, int language, int halfPoints = 0) {
        // The length before appending is the position where the new text begins. In an empty view
        // "light" and its blank take positions 0 to 5, so this call returns 1, and the next piece
        // starts at 6 and returns 7.
        const int start = window->ArticleView()->length();
        AppendStyledEntryText(window->ArticleView(), text, style, language, false, false, false);
        // Sizes come in half points: 40 becomes 20 points. Merging changes the size alone and
        // keeps the colour and weight that the style gave, so size is the one difference from the
        // regular piece.
        if (halfPoints > 0) {
            QTextCursor cursor(redSlownik()->document());
            cursor.setPosition(start);
            cursor.setPosition(start + int(text.size()), QTextCursor::KeepAnchor);
            QTextCharFormat larger;
            larger.setFontPointSize(halfPoints / 2.0);
            cursor.mergeCharFormat(larger);
        }
        // The blank keeps neighbouring pieces apart. Without it "Baum" and "Haus" would run
        // together into one word.
        AppendStyledEntryText(window->ArticleView(), u" "_s, 1, language, false, false, false);
        return start + 1;
    }
    QPoint pointAt(int position) {
        QTextCursor cursor(redSlownik()->document());
        cursor.setPosition(position);
        // cursorRect gives viewport coordinates, which the mouse calls need too. The caret stands
        // between two letters, and 2 pixels to the right moves the point onto the second.
        return redSlownik()->cursorRect(cursor).center() + QPoint(2, 0);
    }
};

TEST_F(ClickToDefineTest, BoldTranslationsInThePairRegularOnesInTheReverseAndNothingElse) {
    show();
    window->ShowWord(u"house"_s, EnglishGerman);
    settle();
    window->ClearArticle();
    // Headwords and translations in colours of their own (both black by default).
    TransSettings->DictColorTranslation = RgbColour(0, 0, 160);
    const int bold = append(u"light"_s, 8, LanguageEnglish);
    const int regular = append(u"Baum"_s, 5, LanguageGerman);
    const int italic = append(u"Haus"_s, 7, LanguageGerman);
    const int larger = append(u"Buch"_s, 5, LanguageGerman, 40);
    const int entryColour = append(u"Hand"_s, 1, LanguageGerman);

    QString word;
    EXPECT_EQ(window->ClickToDefinePairAt(pointAt(bold), word), EnglishGerman);
    EXPECT_EQ(word, u"light"_s);
    EXPECT_EQ(window->ClickToDefinePairAt(pointAt(regular), word), GermanEnglish);
    EXPECT_EQ(word, u"Baum"_s);
    // Each of these differs from the regular translation in one way: the style, the size or the
    // colour. The result 0 means no pair, and word must be emptied, since it still holds "Baum"
    // from the call above.
    for (const int other : {italic, larger, entryColour}) {
        EXPECT_EQ(window->ClickToDefinePairAt(pointAt(other), word), 0) << word.toStdString();
        EXPECT_TRUE(word.isEmpty());
    }

    // The mouse: a hand over a clickable word, the default cursor elsewhere; a click looks it up.
    QWidget* viewport = redSlownik()->viewport();
    // The pointer goes to a word that cannot be clicked first, so the hand seen afterwards is the
    // effect of the second move.
    QTest::mouseMove(viewport, pointAt(larger));
    EXPECT_NE(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(viewport, pointAt(regular));
    EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window->ClickToDefineWord(), u"Baum"_s);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointAt(regular));
    settle();
    EXPECT_EQ(window->CurrentPair(), GermanEnglish);
    EXPECT_EQ(articleHeadword(), u"Baum"_s);
    EXPECT_TRUE(article().contains(u"tree"_s));

    // Off by its option.
    TransSettings->DictClickToDefine = false;
    window->ClearArticle();
    // The click has replaced the article, so the piece is built again with the style and language
    // that worked before. The option is then the only difference.
    const int again = append(u"Baum"_s, 5, LanguageGerman);
    EXPECT_EQ(window->ClickToDefinePairAt(pointAt(again), word), 0);
}

} // namespace
} // namespace wf::testing

namespace wf::testing {
namespace {

// A product with Russian: the dictionary program asks once, when its window is first activated, which
// Cyrillic layout the user types with.
class CyrillicLayoutQuestionTest : public DictionaryProgramRoleTest {
protected:
    void changeRecord(TOBWAppConst& record) override { record.ProductLanguages.set(LanguageRussian); }
};

TEST_F(CyrillicLayoutQuestionTest, AskedOnceAtTheFirstActivation) {
    TransSettings->AskCyrillicLayout = true;
    ScriptedAsk yes({AskResultYes});
    window->SetAsk(&yes);
    show();
    window->activateWindow();
    // The question belongs to activation, not to showing, so the test waits until the window is
    // active before it counts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(yes.Questions().size(), 1);
    EXPECT_FALSE(TransSettings->AskCyrillicLayout);
    EXPECT_EQ(TransSettings->KeyboardLayoutChoice[LanguageRussian], 2);
    window->hide();
    show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The list of questions keeps growing, so a size still at 1 after the second activation means
    // that nothing was asked again.
    EXPECT_EQ(yes.Questions().size(), 1);
    // The scripted answers are a local of this test, so the window gets the environment's object
    // back before they go.
    window->SetAsk(&env->Ask);
}

} // namespace
} // namespace wf::testing
