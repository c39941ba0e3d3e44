// The main window's format bar, font commands, view switches, the dictionary command and the help hook:
// what each changes in the current tab, the check marks that follow it, and where the commands sit.

#include "foundation/language/language_table.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/dictionary-window/dictionary_window_interface.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_window.h"
#include "tests/translator/main/main_tools_fake.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// The dictionary window as the main window sees it: records what it is asked.
class FakeDictionaryWindow : public DictionaryWindowInterface {
public:
    // The pair is kept as well as recorded, because the main window asks for it through
    // CurrentPair() before it decides whether to change it.
    void SelectLanguagePair(int pair) override {
        Calls << u"pair %1"_s.arg(pair);
        Pair = pair;
    }
    bool ShowWord(const QString& word, int pair) override {
        // The word and the pair go into one string, such as "word look after" followed by the
        // pair's number, so a test can compare a whole series of calls with a list of strings.
        Calls << u"word %1 %2"_s.arg(word).arg(pair);
        Pair = pair;
        return true;
    }
    // The calls from here on that have empty bodies leave no trace in Calls, so a test cannot
    // notice them.
    void ChangePairKeepingText(int) override {}
    void GoToEntry(const QString&) override {}
    void ShowText(const QString&) override {}
    void MinimizeWindow() override {}
    void RefreshArticle() override {}
    bool ShowExactWord(const QString&) override { return false; }
    int CurrentPair() const override { return Pair; }
    bool ArticleShown() const override { return false; }
    void ShowWindow() override { ++Shown; }
    // Nothing in this fake hides the window again, so it counts as visible from the first
    // ShowWindow on.
    bool IsWindowVisible() const override { return Shown > 0; }

    QStringList Calls;
    int Pair = 0;
    int Shown = 0;
};

// The first setPosition moves the anchor along with the cursor, the second leaves the anchor
// behind and so spans the selection from start up to, but not including, end. textCursor() returns
// a copy, which has to be set back on the editor to take effect.
void select(QTextEdit* editor, int start, int end) {
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

QTextCharFormat formatAt(QTextEdit* editor, int position) {
    // A cursor of its own on the document leaves the editor's selection alone, so a format can be
    // read between two commands on the same selection.
    QTextCursor cursor(editor->document());
    cursor.setPosition(position + 1); // the format of the character before the cursor
    return cursor.charFormat();
}

TEST_F(TranslatorWindowTest, FormatBarFormatsTheSelectionOfTheActiveEditor) {
    TfrmMain& main = window();
    // The line break makes two paragraphs, so that the list command further down has a neighbour
    // it must not touch.
    setSource(u"Hello world\nSecond line"_s);
    QTextEdit* editor = tab().sourceEditor();
    tab().ActivateEditor(TfraTranslationWindow::SourceEditor);
    select(editor, 0, 5);

    part<QToolButton>(main, "btnFormatBold")->setChecked(true);
    // Setting the button alone formats nothing in this test: FormatChange takes the wanted state
    // from the button and applies it. Its number picks the property: 1 is the size, 2 bold, 3
    // italic, 4 underline, 6 centring, 8 bullets, 9 and 10 less and more indent.
    main.FormatChange(2);
    EXPECT_EQ(formatAt(editor, 0).fontWeight(), QFont::Bold);
    // Position 6 is the "w" of "world", just outside the selected "Hello".
    EXPECT_NE(formatAt(editor, 6).fontWeight(), QFont::Bold);
    part<QToolButton>(main, "btnFormatItalic")->setChecked(true);
    main.FormatChange(3);
    EXPECT_TRUE(formatAt(editor, 4).fontItalic());

    // A size that is no number changes nothing; a number sets it.
    const double before = formatAt(editor, 0).fontPointSize();
    // The four rejected entries differ: a word, an empty box, a negative number, and 1e9, which
    // does parse as a number but is far too large for a font size.
    for (const QString& text : {u"abc"_s, u""_s, u"-4"_s, u"1e9"_s}) {
        part<QComboBox>(main, "cmbCzcionkaRozmiar")->setEditText(text);
        main.FormatChange(1);
        EXPECT_EQ(formatAt(editor, 0).fontPointSize(), before) << text.toStdString();
    }
    part<QComboBox>(main, "cmbCzcionkaRozmiar")->setEditText(u"14"_s);
    main.FormatChange(1);
    EXPECT_EQ(formatAt(editor, 0).fontPointSize(), 14.0);

    main.FormatChange(6);
    // The alignment is a set of flags, so the horizontal one is tested by itself.
    EXPECT_TRUE(editor->textCursor().blockFormat().alignment() & Qt::AlignHCenter);
    part<QToolButton>(main, "btnFormatBullets")->setChecked(true);
    main.FormatChange(8);
    // currentList() is null for a paragraph outside a list, which is also how the removal is
    // checked below.
    ASSERT_NE(editor->textCursor().currentList(), nullptr);
    EXPECT_EQ(editor->document()->findBlockByNumber(1).textList(), nullptr); // only the selected paragraph
    part<QToolButton>(main, "btnFormatBullets")->setChecked(false);
    main.FormatChange(8);
    EXPECT_EQ(editor->textCursor().currentList(), nullptr);
    main.FormatChange(10);
    const double indented = editor->textCursor().blockFormat().leftMargin();
    EXPECT_GT(indented, 0);
    // The indent was raised by one step, so the first call brings the margin back to 0 and the
    // second has to leave it there.
    main.FormatChange(9);
    main.FormatChange(9); // never below the margin
    EXPECT_EQ(editor->textCursor().blockFormat().leftMargin(), 0);

    // Nothing while the tab translates.
    tab().SetTranslating(true);
    part<QToolButton>(main, "btnFormatUnderline")->setChecked(true);
    main.FormatChange(4);
    EXPECT_FALSE(formatAt(editor, 0).fontUnderline());
    tab().SetTranslating(false);
}

// With the sentence view on the bar formats the left pane as a whole, and the right one takes it over.
TEST_F(TranslatorWindowTest, FormatBarFormatsBothSentencePanes) {
    TfrmMain& main = window();
    setSource(u"One sentence. Another one."_s);
    tab().SetSentenceView(true);
    ASSERT_TRUE(tab().sentenceViewShown());
    // The panes are used as pointers below, so the test stops here if the view has not created
    // them.
    ASSERT_NE(tab().leftSentencePane(), nullptr);
    part<QToolButton>(main, "btnFormatItalic")->setChecked(true);
    main.FormatChange(3);
    part<QComboBox>(main, "cmbCzcionkaRozmiar")->setEditText(u"17"_s);
    main.FormatChange(1);
    // Each command was given once, yet both panes must show it. The default font of the document
    // is checked because the format applies to the pane as a whole, not to a selection.
    for (QTextEdit* pane : {tab().leftSentencePane(), tab().rightSentencePane()}) {
        EXPECT_TRUE(pane->document()->defaultFont().italic());
        EXPECT_EQ(pane->document()->defaultFont().pointSizeF(), 17.0);
    }
    // The editors behind the view keep their text as it was.
    EXPECT_FALSE(formatAt(tab().sourceEditor(), 0).fontItalic());
    tab().SetSentenceView(false);
}

TEST_F(TranslatorWindowTest, FormatBarFollowsTheSelection) {
    TfrmMain& main = window();
    setSource(u"plain bold"_s);
    QTextEdit* editor = tab().sourceEditor();
    tab().ActivateEditor(TfraTranslationWindow::SourceEditor);
    select(editor, 6, 10);
    part<QToolButton>(main, "btnFormatBold")->setChecked(true);
    main.FormatChange(2);
    // This tests the opposite direction from the tests above: the text now sets the buttons. The
    // selection lies inside the bold word, and the next one, at 1 to 2, lies in the plain word.
    select(editor, 7, 8);
    main.TabSelectionChanged();
    EXPECT_TRUE(part<QToolButton>(main, "btnFormatBold")->isChecked());
    EXPECT_TRUE(part<QToolButton>(main, "btnFormatParLeft")->isChecked());
    select(editor, 1, 2);
    main.TabSelectionChanged();
    EXPECT_FALSE(part<QToolButton>(main, "btnFormatBold")->isChecked());
    EXPECT_FALSE(part<QFontComboBox>(main, "cmbCzcionka")->currentText().isEmpty());
}

TEST_F(TranslatorWindowTest, FormatBarShowsAndHidesWithItsCommand) {
    TfrmMain& main = window();
    QAction* command = main.Command(TMainCommand::actFormatPasek);
    TransSettings->ToolbarFormat = true;
    // The setting was changed directly and not through the command, so the bar and the command's
    // text have to be refreshed by hand.
    main.updateTableActions();
    // isVisibleTo asks whether the button would show if the main window did. isVisible would also
    // depend on the window itself being on the screen.
    EXPECT_TRUE(part<QToolButton>(main, "btnFormatBold")->isVisibleTo(&main));
    // The text names what the next trigger will do, so it reads "hide" while the bar is shown and
    // "show" while it is hidden.
    EXPECT_EQ(command->text(), GetGuiText(LanguageEnglish, TGuiText::HideFormatToolbar));
    command->trigger();
    QCoreApplication::processEvents(); // the bar lays its controls out again
    EXPECT_FALSE(TransSettings->ToolbarFormat);
    EXPECT_FALSE(part<QToolButton>(main, "btnFormatBold")->isVisibleTo(&main));
    EXPECT_FALSE(part<QFontComboBox>(main, "cmbCzcionka")->isVisibleTo(&main));
    EXPECT_EQ(command->text(), GetGuiText(LanguageEnglish, TGuiText::ShowFormatToolbar));
    TransSettings->SetGuiLanguage(LanguageGerman);
    // The new language must keep the state as well: the bar is hidden at this point, so the German
    // text is the one for showing it.
    EXPECT_EQ(command->text(), GetGuiText(LanguageGerman, TGuiText::ShowFormatToolbar));
    EXPECT_EQ(part<QToolButton>(main, "btnFormatBullets")->toolTip(),
              GetGuiText(LanguageGerman, TGuiText::Bullets));
    command->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(part<QToolButton>(main, "btnFormatBold")->isVisibleTo(&main));
}

TEST_F(TranslatorWindowTest, FontCommandsTakeTheChosenFontUnlessCancelled) {
    TfrmMain& main = window();
    setSource(u"Some text"_s);
    tab().ActivateEditor(TfraTranslationWindow::SourceEditor);
    select(tab().sourceEditor(), 0, 4);
    bool confirm = false;
    // The fake changes the font even when it reports a cancel, so the first round shows that the
    // returned font is ignored then. confirm is captured by reference, and setting it later turns
    // the same fake into one that accepts.
    FakeTools(main).ChooseFont = [&](QFont& font) {
        font.setPointSize(23);
        font.setItalic(true);
        return confirm;
    };
    QAction* selection = main.Command(TMainCommand::actCzcionka);
    QAction* defaults = main.Command(TMainCommand::actCzcionkaEdycji);
    const TFontSpec edition = TransSettings->FontEdition;
    selection->trigger();
    defaults->trigger();
    EXPECT_NE(formatAt(tab().sourceEditor(), 0).fontPointSize(), 23.0);
    EXPECT_EQ(TransSettings->FontEdition, edition);
    confirm = true;
    selection->trigger();
    EXPECT_EQ(formatAt(tab().sourceEditor(), 0).fontPointSize(), 23.0);
    EXPECT_TRUE(formatAt(tab().sourceEditor(), 0).fontItalic());
    // Position 5 is the first letter of "text", behind the selected "Some".
    EXPECT_NE(formatAt(tab().sourceEditor(), 5).fontPointSize(), 23.0);
    defaults->trigger();
    EXPECT_EQ(TransSettings->FontEdition.Size, 23);
    // Exact equality shows that italic is the only style taken over.
    EXPECT_EQ(TransSettings->FontEdition.Style, quint8(fsItalic));
    // The busy state has to be released after each dialog, whether it was cancelled or accepted.
    EXPECT_FALSE(main.isModalBusy());
}

TEST_F(TranslatorWindowTest, ViewSwitchesChangeTheTabAndItsCheckMarks) {
    TfrmMain& main = window();
    QAction* words = main.Command(TMainCommand::actSledzSlowa);
    QAction* sentences = main.Command(TMainCommand::actSledzZdania);
    // The tab is changed behind the main window's back here, so the check marks are brought into
    // line by an explicit call. The commands below have to do that themselves.
    tab().SetMatchSentences(true);
    main.UpdateViewActions();
    EXPECT_TRUE(sentences->isChecked());
    EXPECT_FALSE(words->isChecked());

    // Word matching on turns sentence matching off, in the tab and in the marks; new tabs take it.
    words->trigger();
    EXPECT_TRUE(tab().matchWords());
    EXPECT_FALSE(tab().matchSentences());
    EXPECT_TRUE(words->isChecked());
    EXPECT_FALSE(sentences->isChecked());
    EXPECT_TRUE(TransSettings->WindowDefaults.DefMatchWords);
    sentences->trigger();
    EXPECT_TRUE(tab().matchSentences());
    EXPECT_FALSE(tab().matchWords());
    EXPECT_FALSE(words->isChecked());

    // The dictionary panel: one of three, checked as the tab has it.
    const TMainCommand panels[] = {TMainCommand::actNarzedziaSlownikWOknieBrak,
                                   TMainCommand::actNarzedziaSlownikWOknieZLewej,
                                   TMainCommand::actNarzedziaSlownikWOknieZPrawej};
    // The array index is also the value held by the tab: 0 for no panel, 1 for left, 2 for right.
    // Going down from 2 ends the loop without a panel, which is the state the automatic-correction
    // step needs to start from.
    for (int place : {2, 1, 0}) {
        main.Command(panels[place])->trigger();
        EXPECT_EQ(tab().dictionaryInWindow(), place);
        EXPECT_EQ(TransSettings->WindowDefaults.DefDictionaryInWindow, place);
        // All three marks are checked each time, so a mark left on the previous choice fails too.
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(main.Command(panels[other])->isChecked(), other == place);
    }
    // Automatic correction opens the panel on the left when the tab has none.
    QAction* correction = main.Command(TMainCommand::actAutokorektaWOknie);
    correction->trigger();
    EXPECT_TRUE(tab().autocorrection());
    EXPECT_EQ(tab().dictionaryInWindow(), 1);
    EXPECT_TRUE(correction->isChecked());
    EXPECT_TRUE(main.Command(panels[1])->isChecked());
    // Switching the correction off is checked only for the correction itself, not for the panel
    // that it opened.
    correction->trigger();
    EXPECT_FALSE(tab().autocorrection());
    EXPECT_FALSE(correction->isChecked());

    // The layout switch becomes the default of new tabs.
    const bool horizontal = tab().horizontalView();
    part<QAction>(main, "actUklad")->trigger();
    EXPECT_NE(tab().horizontalView(), horizontal);
    EXPECT_EQ(TransSettings->WindowDefaults.DefHorizontalView, tab().horizontalView());
    // The command names the layout it would switch to, not the current one: in the horizontal view
    // it offers the vertical one.
    EXPECT_EQ(part<QAction>(main, "actUklad")->text(),
              GetGuiText(LanguageEnglish,
                         tab().horizontalView() ? TGuiText::VerticalView : TGuiText::HorizontalView));
    EXPECT_FALSE(part<QAction>(main, "actUklad")->icon().isNull());

    QAction* hints = main.Command(TMainCommand::actNarzedziaPodpowiedziWDymkach);
    // The value is read first and compared with its opposite, so the test holds for either
    // default.
    const bool shown = TransSettings->ShowDictionaryHints;
    hints->trigger();
    EXPECT_EQ(TransSettings->ShowDictionaryHints, !shown);
    EXPECT_EQ(hints->isChecked(), !shown);
}

TEST_F(TranslatorWindowTest, DictionaryCommandLooksUpTheSelectedPhrase) {
    TfrmMain& main = window();
    QAction* dictionary = main.Command(TMainCommand::actSlownik);
    // Without a dictionary window there is nothing to look words up in, so the command must be
    // disabled.
    main.SetDictionaryWindow(nullptr);
    main.updateTableActions();
    EXPECT_FALSE(dictionary->isEnabled());
    FakeDictionaryWindow fake;
    main.SetDictionaryWindow(&fake);
    main.updateTableActions();
    ASSERT_TRUE(dictionary->isEnabled());
    const int english = EncodeLanguagePair(LanguageEnglish, LanguageGerman);
    const int german = EncodeLanguagePair(LanguageGerman, LanguageEnglish);
    // The expected pairs below assume that the source editor holds English.
    ASSERT_EQ(tab().sourceLanguage(), LanguageEnglish);

    // The blanks at both ends are part of the selection and must be cut off before the lookup.
    setSource(u"  look after the house  "_s);
    tab().ActivateEditor(TfraTranslationWindow::SourceEditor);
    tab().sourceEditor()->selectAll();
    // Without the phrase lookup the text up to its first blank; with it the phrase it finds.
    FakeTools(main).PhraseLengthAtStart = nullptr;
    // The first lookup goes through the key and the others through the command itself, so the
    // shortcut is covered as well.
    QTest::keyClick(&main, Qt::Key_F11);
    // The fake finds a phrase only if the text starts with "look after", which holds only once the
    // leading blanks are gone. 10 is the length of that phrase, and the main window cuts the text
    // there.
    FakeTools(main).PhraseLengthAtStart = [](const QString& text, int) {
        return text.startsWith(u"look after"_s) ? 10 : 0;
    };
    dictionary->trigger();
    // A length of 0 means that no phrase was found, and the lookup falls back to the first word,
    // as it does without the phrase function.
    FakeTools(main).PhraseLengthAtStart = [](const QString&, int) { return 0; };
    dictionary->trigger();
    EXPECT_EQ(fake.Calls, (QStringList{u"word look %1"_s.arg(english), u"word look after %1"_s.arg(english),
                                       u"word look %1"_s.arg(english)}));
    EXPECT_EQ(fake.Shown, 3);

    // Nothing selected: the window keeps a pair that matches the active editor, else takes it.
    fake.Calls.clear();
    // Moving the cursor without keeping the anchor drops the selection made by selectAll.
    tab().sourceEditor()->moveCursor(QTextCursor::End);
    tab().ActivateEditor(TfraTranslationWindow::TargetEditor);
    // The target editor holds German, so a window already set to German to English fits and must
    // not be asked to change. Once the source editor is active, the same pair no longer fits, and
    // English to German is selected.
    fake.Pair = german;
    dictionary->trigger();
    EXPECT_TRUE(fake.Calls.isEmpty());
    tab().ActivateEditor(TfraTranslationWindow::SourceEditor);
    dictionary->trigger();
    EXPECT_EQ(fake.Calls, QStringList{u"pair %1"_s.arg(english)});
    // The fake is a local of this test, so the main window has to let go of it before it is
    // destroyed.
    main.SetDictionaryWindow(nullptr);
}

// The Tools and Options menus in the order of their commands.
TEST_F(TranslatorWindowTest, ToolsAndOptionsMenusHoldTheViewCommandsInOrder) {
    TfrmMain& main = window();
    // Entries are reduced to strings for comparing: a separator becomes "-", a submenu its title,
    // and a command its object name or, if it has none, its text.
    const auto names = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                list << u"-"_s;
            else if (action->menu())
                list << action->menu()->title();
            else if (!action->objectName().isEmpty())
                list << action->objectName();
            else
                list << action->text();
        }
        return list;
    };
    const QStringList tools = names(part<QMenu>(main, "mniNarzedzia"));
    const auto before = [&](const QStringList& list, const QString& a, const QString& b) {
        // indexOf gives -1 for an entry that is not there. Both indexes are tested, so a missing
        // entry fails just like a wrong order; otherwise -1 would count as standing before
        // everything.
        const int i = list.indexOf(a);
        const int j = list.indexOf(b);
        return i >= 0 && j >= 0 && i < j;
    };
    // Submenus appear in the list by title, and titles change with the interface language, so the
    // title is taken from the menu and not written out.
    const QString panel = part<QMenu>(main, "mniNarzedziaSlownikWOknie")->title();
    EXPECT_TRUE(before(tools, panel, u"actAutokorektaWOknie"_s)) << tools.join(u',').toStdString();
    EXPECT_TRUE(before(tools, u"actSledzSlowa"_s, u"actZdania"_s));
    EXPECT_TRUE(before(tools, u"actPisowniaOpcje"_s, u"actWordEksport"_s));
    EXPECT_TRUE(before(tools, u"actWordEksport"_s, u"actNarzedziaUsunZnaki"_s));
    EXPECT_EQ(part<QMenu>(main, "mniNarzedziaSlownikWOknie")->actions().size(), 3);
    // The direction menu belongs to the Options menu, where its place is checked below.
    EXPECT_FALSE(tools.contains(part<QMenu>(main, "mniKierunekTlumaczenia")->title()));

    const QStringList options = names(part<QMenu>(main, "mniOpcje"));
    EXPECT_TRUE(before(options, u"actCzcionkaInterfejsu"_s, part<QMenu>(main, "mniJezykInterfejsu")->title()))
        << options.join(u',').toStdString();
    EXPECT_TRUE(before(options, part<QMenu>(main, "mniJezykInterfejsu")->title(),
                       part<QMenu>(main, "mniKierunekTlumaczenia")->title()));
    EXPECT_TRUE(before(options, u"actUklad"_s, u"actOpcjePaskiStanu"_s));
    // The sentence view command was found in the Tools menu above and must not be offered a second
    // time in the Edit menu.
    EXPECT_FALSE(part<QMenu>(main, "mniEdycja")->actions().contains(part<QAction>(main, "actZdania")));
}

// Every enabled command of the window, table or not, has its own keys (read and pause share F5 and are
// never enabled together): with and without the speech feature, the windows there or not, idle and while
// a translation runs.
TEST_F(TranslatorWindowTest, NoTwoEnabledCommandsOfTheWindowShareAKey) {
    TfrmMain& main = window();
    const auto check = [&main](const char* state) {
        SCOPED_TRACE(state);
        // Each key is stored with the command that claimed it last, so a clash can name both
        // commands.
        QHash<QKeySequence, QString> owners;
        QSet<QAction*> seen;
        for (QAction* action : main.findChildren<QAction*>()) {
            // Hidden and disabled commands are passed over because they cannot answer a key. That
            // makes the result depend on the window's state, and so the check is repeated for
            // several states.
            if (seen.contains(action) || !action->isEnabled() || !action->isVisible()) continue;
            seen.insert(action);
            const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
            // An action can have several shortcuts, and each of them has to be free.
            for (const QKeySequence& key : action->shortcuts()) {
                if (owners.contains(key) && key != QKeySequence(Qt::Key_F5))
                    ADD_FAILURE() << key.toString().toStdString() << ": " << owners[key].toStdString()
                                  << " and " << name.toStdString();
                owners.insert(key, name);
            }
        }
    };
    check("no windows");
    FakeTools(main).OpenOptionsPage = [](int) {};
    FakeDictionaryWindow dictionary;
    // With a dictionary window set, its command becomes enabled and its keys enter the comparison.
    main.SetDictionaryWindow(&dictionary);
    main.updateTableActions();
    check("windows");
    {
        TOBWAppConst record = ThisBuildAppConst();
        // Flipping the bit gives the opposite of whatever this build has. Together with the check
        // just before, both settings of the feature are covered.
        record.Features.flip(FeatureSpeechOutput);
        ProductRecordGuard guard(record);
        main.updateTableActions();
        check("speech feature switched");
    }
    // The changed record applied only within the block, so the actions are refreshed once more
    // before the next state is checked.
    main.updateTableActions();
    main.SetTranslating(true);
    check("translating");
    main.SetTranslating(false);
    main.SetDictionaryWindow(nullptr);
}

// The interface language relabels what is not a table action too: the pair combo and the direction menu,
// the work modes, the format bar's hints and the dictionary-panel menu.
TEST_F(TranslatorWindowTest, GermanRelabelsThePairsWorkModesAndFormatBar) {
    TfrmMain& main = window();
    TransSettings->SetGuiLanguage(LanguageGerman);
    // With an empty combo the loop would check nothing and still pass.
    ASSERT_GT(part<QComboBox>(main, "cmbLanguagePair")->count(), 0);
    for (int i = 0; i < part<QComboBox>(main, "cmbLanguagePair")->count(); ++i) {
        // Each entry carries its pair's number as data, which the interface language does not
        // touch, so the expected name can be worked out from it.
        const int pair = part<QComboBox>(main, "cmbLanguagePair")->itemData(i).toInt();
        EXPECT_EQ(part<QComboBox>(main, "cmbLanguagePair")->itemText(i), GetPairDisplayName(pair));
        EXPECT_FALSE(part<QComboBox>(main, "cmbLanguagePair")->itemIcon(i).isNull()) << pair;
    }
    // The literal adds what the loop cannot show: the loop compares two results of the current
    // language and would also pass if both had stayed English.
    EXPECT_EQ(part<QComboBox>(main, "cmbLanguagePair")->itemText(0), u"Englisch -> Deutsch"_s);
    for (QAction* item : part<QMenu>(main, "mniKierunekTlumaczenia")->actions())
        EXPECT_EQ(item->text(), GetPairDisplayName(item->data().toInt()));
    const QList<QAction*> modes = part<QMenu>(main, "pmnTrybPracy")->actions();
    // The sizes must agree before the loop uses one index for both lists.
    ASSERT_EQ(modes.size(), int(TransSettings->WorkModes.size()));
    for (int i = 0; i < modes.size(); ++i)
        EXPECT_EQ(modes[i]->text(), TransSettings->WorkModes[size_t(i)].Name);
    EXPECT_EQ(part<QToolButton>(main, "btnFormatBold")->toolTip(), u"Fett"_s);
    EXPECT_EQ(part<QComboBox>(main, "cmbCzcionkaRozmiar")->toolTip(), u"Schriftgröße"_s);
    EXPECT_EQ(part<QMenu>(main, "mniNarzedziaSlownikWOknie")->title(),
              GetGuiText(LanguageGerman, TGuiText::DictionaryInWindow));
    EXPECT_EQ(part<QAction>(main, "actUklad")->text(),
              GetGuiText(LanguageGerman,
                         tab().horizontalView() ? TGuiText::VerticalView : TGuiText::HorizontalView));
    // Switching back checks that the labels follow each change of language and not just the first.
    TransSettings->SetGuiLanguage(LanguageEnglish);
    EXPECT_EQ(part<QComboBox>(main, "cmbLanguagePair")->itemText(0), u"English -> German"_s);
    EXPECT_EQ(part<QToolButton>(main, "btnFormatBold")->toolTip(), u"Bold"_s);
}

// The editors' popup offers the dictionary, the font and the help.
TEST_F(TranslatorWindowTest, EditorPopupOffersDictionaryFontAndHelp) {
    TfrmMain& main = window();
    const QList<QAction*> items = part<QMenu>(main, "pmnMain")->actions();
    const int dictionary = int(items.indexOf(main.Command(TMainCommand::actSlownik)));
    const int font = int(items.indexOf(main.Command(TMainCommand::actCzcionka)));
    const int select = int(items.indexOf(part<QAction>(main, "actZaznaczZdanie")));
    // The expected order is: translate the selection, dictionary, font, select the sentence, and
    // help at the very end. A missing dictionary entry has index -1 and fails here, since no index
    // is smaller.
    EXPECT_GT(dictionary, int(items.indexOf(part<QAction>(main, "actTlumaczZaznaczenie"))));
    EXPECT_LT(dictionary, font);
    EXPECT_LT(font, select);
    EXPECT_EQ(items.last(), main.Command(TMainCommand::actPomoc));
    main.SetTranslating(true);
    // The font command would change text that the translation is working on, so it is off during a
    // run and must come back by itself afterwards.
    EXPECT_FALSE(main.Command(TMainCommand::actCzcionka)->isEnabled());
    main.SetTranslating(false);
    EXPECT_TRUE(main.Command(TMainCommand::actCzcionka)->isEnabled());
}

} // namespace
} // namespace wf::testing
