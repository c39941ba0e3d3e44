// The command table of the main window: captions in both interface languages, the shortcuts settled so
// no two enabled actions share one, the options pages the commands open, the work-mode button, and the
// actions a product or a missing program hides.

#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/translator/support/window_fixture.h"
#include "tests/program-ui/speech_fixture.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_window.h"
#include "program-ui/text_to_speech.h"
#include "tests/translator/main/main_tools_fake.h"

#include <QAction>
#include <functional>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTextCursor>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Checks that the main window's actions keep in step with the interface language, the product
// record, the options and the tool windows at hand. The tests change one of these on a live
// window, run updateTableActions where a hook or the record changed, and then read the text,
// visibility, enabled state and shortcuts of the actions. Tool windows are std::function hooks
// reached through FakeTools, so triggering an action or pressing its key leaves a recorded call
// instead of opening anything. The helper below collects only the visible menu titles, in the
// order of the menu bar.
QStringList menuTitles(const TfrmMain& main) {
    QStringList titles;
    for (QAction* action : main.menuBar()->actions())
        if (action->isVisible()) titles.append(action->text());
    return titles;
}

TEST_F(TranslatorWindowTest, GermanRelabelsEveryCaptionOfTheTable) {
    TfrmMain& main = window();
    // English comes first and German second, so the German captions are reached by a switch in a
    // window that already exists, and the checks after the loop can rely on German being set.
    for (int language : {LanguageEnglish, LanguageGerman}) {
        TransSettings->SetGuiLanguage(language);
        for (QAction* action : main.TableActions()) {
            // Each action carries the number of its caption in this property, so the loop can
            // compare it with the text table without a list of its own.
            const auto id = static_cast<TGuiText>(action->property("captionId").toInt());
            const QString name = action->objectName();
            // The grammar captions name a language in brackets, so they are compared as whole
            // strings after the loop.
            if (name.startsWith(u"actOpcjeGramatyka")) continue;
            if (name == u"actFormatPasek" || name == u"actPasekWymowy" || name.startsWith(u"actOpcjePas"))
                continue; // follow their option, below
            ASSERT_NE(id, TGuiText::None) << name.toStdString();
            EXPECT_EQ(action->text(), GetGuiText(language, id)) << name.toStdString();
            EXPECT_FALSE(action->text().isEmpty()) << name.toStdString();
        }
    }
    // German now.
    EXPECT_EQ(main.Command(TMainCommand::actOpcjeGramatykaEn)->text(), u"&Grammatik (Englisch)"_s);
    EXPECT_EQ(main.Command(TMainCommand::actOpcjeGramatykaDe)->text(), u"&Grammatik (Deutsch)"_s);
    // One of the captions the loop leaves out because they depend on an option: this one offers to
    // hide the toolbar.
    EXPECT_EQ(main.Command(TMainCommand::actOpcjePasekNarz)->text(), u"S&ymbolleiste ausblenden"_s);
    const QStringList titles = menuTitles(main);
    for (const QString& title : {u"&Format"_s, u"&Wörterbücher"_s, u"&Optionen"_s, u"&Hilfe"_s})
        EXPECT_TRUE(titles.contains(title)) << title.toStdString();
    // A tooltip shows no mnemonic, so the ampersand of the menu title "&Optionen" must be gone
    // here.
    EXPECT_EQ(part<QToolButton>(main, "btnOpcje")->toolTip(), u"Optionen"_s);

    // Going back to English shows that relabelling works more than once and reaches tooltips and
    // menu titles as well.
    TransSettings->SetGuiLanguage(LanguageEnglish);
    EXPECT_EQ(main.Command(TMainCommand::actOpcjeGramatykaEn)->text(), u"&Grammar (English)"_s);
    EXPECT_EQ(main.Command(TMainCommand::actSlownikiUzytkownika)->toolTip(), u"User dictionaries..."_s);
    EXPECT_EQ(menuTitles(main).first(), u"&File"_s);
}

// Every command has its own action, named as the command (the table's member names).
TEST_F(TranslatorWindowTest, EveryCommandHasItsOwnNamedAction) {
    TfrmMain& main = window();
    QSet<QString> names;
    // The cast from a counter relies on the commands being numbered from 0 without gaps.
    for (int i = 0; i < MainCommandCount; ++i) {
        QAction* action = main.Command(TMainCommand(i));
        ASSERT_NE(action, nullptr) << i;
        EXPECT_TRUE(action->objectName().startsWith(u"act")) << i;
        names.insert(action->objectName());
    }
    // The names went into a set, so two actions with the same name would make it smaller than the
    // number of commands.
    EXPECT_EQ(names.size(), MainCommandCount);
    // Unique names alone would not reveal a table shifted by one; these two tie a command to its
    // exact name.
    EXPECT_EQ(main.Command(TMainCommand::actSzukaj)->objectName(), u"actSzukaj"_s);
    EXPECT_EQ(main.Command(TMainCommand::actNarzedziaUsunZnaki)->objectName(), u"actNarzedziaUsunZnaki"_s);
}

// Walks the visible actions and notes the owner of each key, then presses real keys to show that
// the surviving shortcuts reach the right options page.
TEST_F(TranslatorWindowTest, NoTwoVisibleActionsShareAShortcutAndCtrlF6OpensEnglishGrammar) {
    TfrmMain& main = window();
    QList<int> pages;
    FakeTools(main).OpenOptionsPage = [&](int page) { pages.append(page); };
    main.updateTableActions();

    QHash<QKeySequence, QString> owners;
    for (QAction* action : main.TableActions()) {
        // A hidden action has to give up its keys, so that they are free for a visible one.
        if (!action->isVisible()) {
            EXPECT_TRUE(action->shortcuts().isEmpty()) << action->objectName().toStdString();
            continue;
        }
        for (const QKeySequence& key : action->shortcuts()) {
            // F5 is the one key two visible actions may share: reading and pausing both have it,
            // and they are never enabled together while the speech test below runs through its
            // states.
            if (owners.contains(key) && key != QKeySequence(Qt::Key_F5))
                ADD_FAILURE() << key.toString().toStdString() << " shared by " << owners[key].toStdString()
                              << " and " << action->objectName().toStdString();
            owners.insert(key, action->objectName());
        }
    }
    EXPECT_EQ(main.Command(TMainCommand::actOpcjeGramatykaEn)->shortcut(), QKeySequence(u"Ctrl+F6"_s));
    // Only one grammar command can hold Ctrl+F6; with English holding it the German one is left
    // without a key.
    EXPECT_TRUE(main.Command(TMainCommand::actOpcjeGramatykaDe)->shortcut().isEmpty());

    QTest::keyClick(&main, Qt::Key_F6, Qt::ControlModifier);
    QTest::keyClick(&main, Qt::Key_F7, Qt::ControlModifier);
    part<QToolButton>(main, "btnOpcje")->click();
    // The order follows the three inputs: Ctrl+F6 opens page 6, English grammar; Ctrl+F7 opens
    // page 13, the keyboard page; the options button opens page 0.
    EXPECT_EQ(pages, (QList<int>{6, 13, 0}));
}

TEST_F(TranslatorWindowTest, TableHelpersMapPagesAndWorkModes) {
    // The mapping is not one to one: actOpcjeGadanie and actGadanieOpcje both lead to page 15, and
    // the last two commands give 0, the page the options button opens too.
    const QList<std::pair<TMainCommand, int>> pages = {
        {TMainCommand::actOpcjeTrybPracy, 1},    {TMainCommand::actOpcjeRodzajTekstu, 2},
        {TMainCommand::actOpcjeInne, 3},         {TMainCommand::actOpcjePreferencje, 5},
        {TMainCommand::actOpcjeGramatykaEn, 6},  {TMainCommand::actOpcjeGramatykaDe, 7},
        {TMainCommand::actOpcjeGramatykaRu, 11}, {TMainCommand::actOpcjeGramatykaPl, 12},
        {TMainCommand::actOpcjeKlawiatura, 13},  {TMainCommand::actOpcjeHotKey, 14},
        {TMainCommand::actOpcjeGadanie, 15},     {TMainCommand::actGadanieOpcje, 15},
        {TMainCommand::actCzcionka, 0},          {TMainCommand::actOpcjeZapiszPref, 0},
    };
    for (const auto& [command, page] : pages)
        EXPECT_EQ(OptionsPageOfCommand(command), page) << int(command);
    // A click swaps 0 with 3 and 13 with 14. From the other modes it goes back to the start of the
    // group: 4 and 7 lead to 0, and 15 leads to 13.
    const QList<std::pair<int, int>> modes = {{0, 3}, {3, 0}, {4, 0}, {13, 14}, {14, 13}, {15, 13}, {7, 0}};
    for (const auto& [from, to] : modes)
        EXPECT_EQ(NextWorkModeOnClick(from), to) << from;
}

TEST_F(TranslatorWindowTest, WorkModeButtonCyclesAndThePopupFollows) {
    TfrmMain& main = window();
    // The click from mode 0 leads to 3 only if the product allows that mode, so this is a
    // precondition of the test.
    ASSERT_TRUE(TransSettings->IsWorkModeAllowed(3));
    TransSettings->SetWorkMode(0);
    part<QToolButton>(main, "btnTrybPracy")->click();
    EXPECT_EQ(TransSettings->WorkMode, 3);
    part<QToolButton>(main, "btnTrybPracy")->click();
    EXPECT_EQ(TransSettings->WorkMode, 0);
    int checked = 0;
    for (QAction* item : part<QMenu>(main, "pmnTrybPracy")->actions())
        if (item->isChecked()) {
            ++checked;
            // An item's data is an index into WorkModes and not the mode number itself, hence the
            // lookup.
            EXPECT_EQ(TransSettings->WorkModes[size_t(item->data().toInt())].Mode, 0);
        }
    // Counting the ticks catches an item left checked from mode 3, which a search for the right
    // item alone would miss.
    EXPECT_EQ(checked, 1);
}

TEST_F(TranslatorWindowTest, ProductAndMissingProgramsHideTheirActions) {
    TOBWAppConst record = ThisBuildAppConst();
    record.Features.reset(FeatureSpeechOutput);
    // Comes before window() because nothing calls updateTableActions before the first checks.
    ProductRecordGuard guard(record);
    TfrmMain& main = window();
    for (TMainCommand command :
         {TMainCommand::actGadaj, TMainCommand::actGadajPause, TMainCommand::actGadajAll,
          TMainCommand::actGadajStop, TMainCommand::actOpcjeGadanie}) {
        QAction* action = main.Command(command);
        EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString();
        EXPECT_TRUE(action->shortcuts().isEmpty()) << action->objectName().toStdString();
    }
    QAction* updater = main.Command(TMainCommand::actSprawdzAktualizacje);
    EXPECT_FALSE(updater->isVisible()); // no updater next to the test program
    updater->trigger();                  // and nothing happens
    // A window that is not there leaves its action disabled; setting it enables it.
    QAction* archive = main.Command(TMainCommand::actArchiwumZdan);
    // An empty hook is how the window is told that a tool is not there. The action's state is
    // checked only after updateTableActions has run.
    FakeTools(main).OpenSentenceArchive = nullptr;
    main.updateTableActions();
    EXPECT_FALSE(archive->isEnabled());
    // Starts at -1 so that a call with pair 0 can be told from no call at all.
    int opened = -1;
    FakeTools(main).OpenSentenceArchive = [&](int pair) { opened = pair; };
    main.updateTableActions();
    ASSERT_TRUE(archive->isEnabled());
    // F9 goes through the real shortcut, which works only because the action has just been
    // enabled.
    QTest::keyClick(&main, Qt::Key_F9);
    EXPECT_EQ(opened, int(main.currentPair()));
}

TEST_F(TranslatorWindowTest, SpeechActionsShowWithTheirFeature) {
    TOBWAppConst record = ThisBuildAppConst();
    record.Features.set(FeatureSpeechOutput);
    ProductRecordGuard guard(record);
    TfrmMain& main = window();
    main.updateTableActions();
    EXPECT_TRUE(main.Command(TMainCommand::actGadaj)->isVisible());
    // Reading and pausing both keep F5 even though both are visible; which of them answers is
    // settled by their enabled state, not by taking the key from one.
    EXPECT_EQ(main.Command(TMainCommand::actGadaj)->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(main.Command(TMainCommand::actGadajPause)->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(main.Command(TMainCommand::actGadajStop)->shortcut(), QKeySequence(u"Shift+F5"_s));
}

TEST_F(TranslatorWindowTest, InterfaceFontIsStoredAndAppliedUnlessCancelled) {
    TfrmMain& main = window();
    QAction* action = main.Command(TMainCommand::actCzcionkaInterfejsu);
    ASSERT_TRUE(action->isEnabled());
    // A copy, so that it still holds the old font after the action has run.
    const TFontSpec before = TransSettings->FontInterface;
    // The fake changes the font and then reports a cancel. Size 31 must not reach the settings,
    // which shows that the action works on a copy of the font until it is accepted.
    FakeTools(main).ChooseFont = [](QFont& font) {
        font.setPointSize(31);
        return false;
    };
    action->trigger();
    EXPECT_EQ(TransSettings->FontInterface, before);
    // Accepted this time: size 13 has to reach both the stored setting and the font of the window
    // itself.
    FakeTools(main).ChooseFont = [](QFont& font) {
        font.setPointSize(13);
        return true;
    };
    action->trigger();
    EXPECT_EQ(TransSettings->FontInterface.Size, 13);
    EXPECT_EQ(main.font().pointSize(), 13);
}

TEST_F(TranslatorWindowTest, F5ReadsPausesAndResumesAndAGermanEditorDisablesReading) {
    TOBWAppConst record = ThisBuildAppConst();
    record.Features.set(FeatureSpeechOutput);
    ProductRecordGuard guard(record);
    // Has to exist before CreateSpeech, so that the speech made there gets the fake engine, whose
    // counters the test reads.
    FakeSpeechInstaller speech;
    TfrmMain& main = window();
    main.updateTableActions();
    main.CreateSpeech();
    ASSERT_NE(Gadanie, nullptr);
    setSource(u"The first sentence. The second one."_s);
    tab().ActivateEditor(TfraTranslationWindow::SourceEditor);
    QTextCursor cursor = tab().sourceEditor()->textCursor();
    // "The first sentence." takes positions 0 to 18 and the space is 19, so 20 is the T of the
    // second sentence.
    cursor.setPosition(20); // the caret before the second sentence: read from there to the end
    tab().sourceEditor()->setTextCursor(cursor);
    main.UpdateSpeechActions();
    QAction* read = main.Command(TMainCommand::actGadaj);
    QAction* pause = main.Command(TMainCommand::actGadajPause);
    // While nothing is spoken, reading is enabled and pausing is not, so the first F5 can only
    // mean read.
    ASSERT_TRUE(read->isEnabled());
    EXPECT_FALSE(pause->isEnabled());

    press(Qt::Key_F5);
    ASSERT_NE(speech.engine, nullptr);
    ASSERT_EQ(speech.engine->Spoken.size(), 1);
    EXPECT_EQ(speech.engine->Spoken.first(), u"The second one."_s);
    // The actions change over when the engine reports that speech has begun, so the fake has to
    // send that report before the next F5 can mean pause.
    speech.engine->EmitStart();
    EXPECT_FALSE(read->isEnabled());
    EXPECT_TRUE(pause->isEnabled());
    press(Qt::Key_F5);
    EXPECT_EQ(speech.engine->Pauses, 1);
    // A paused reading enables the read action again, which now stands for resume.
    EXPECT_TRUE(read->isEnabled());
    EXPECT_FALSE(pause->isEnabled());
    press(Qt::Key_F5);
    EXPECT_EQ(speech.engine->Resumes, 1);
    // Still one spoken text: the third F5 continued the paused one and did not send the sentence a
    // second time.
    EXPECT_EQ(speech.engine->Spoken.size(), 1);
    main.Command(TMainCommand::actGadajStop)->trigger();
    // The engine's report of the end follows the stop, so that speech is idle again before the
    // editor is changed.
    speech.engine->EmitEnd();

    // The German target editor cannot be read.
    tab().ActivateEditor(TfraTranslationWindow::TargetEditor);
    // The speech actions depend on the active editor, so they are refreshed after the change
    // before they are read.
    main.UpdateSpeechActions();
    for (TMainCommand command : {TMainCommand::actGadajAll, TMainCommand::actGadaj,
                                 TMainCommand::actGadajPause, TMainCommand::actGadajStop})
        EXPECT_FALSE(main.Command(command)->isEnabled()) << main.Command(command)->objectName().toStdString();
    // Nor anything while a translation runs.
    tab().ActivateEditor(TfraTranslationWindow::SourceEditor);
    main.SetTranslating(true);
    EXPECT_FALSE(read->isEnabled());
    main.SetTranslating(false);
    // Reading comes back as soon as the translation ends, with no call to UpdateSpeechActions from
    // the test.
    EXPECT_TRUE(read->isEnabled());
    // Done while the fake installer is still in scope, because the speech object uses the engine
    // it supplied; the global pointer has to be null afterwards.
    main.FreeSpeech();
    EXPECT_EQ(Gadanie, nullptr);
}


// The dictionary, archive and spelling windows: each action is disabled until its window is there,
// then opens it for the current tab.
TEST_F(TranslatorWindowTest, ToolWindowActionsOpenTheirWindows) {
    TfrmMain& main = window();
    TfraTranslationWindow* frame = main.currentFrame();
    ASSERT_NE(frame, nullptr);
    QStringList opened;
    const auto note = [&](const QString& what) { opened.append(what); };
    // Hook(true) installs a recorder for the tool and Hook(false) empties it; Expected is the one
    // text the recorder must leave behind.
    struct Case {
        TMainCommand Action;
        std::function<void(bool set)> Hook;
        QString Expected;
    };
    const QString pair = QString::number(main.currentPair());
    // clang-format off
    const Case cases[] = {
        {TMainCommand::actSlownikiUzytkownika, [&](bool set) {
             // The lambda is wrapped in std::function explicitly because a conditional expression
             // finds no common type for a bare lambda and nullptr. The wrapped form lets nullptr
             // turn into an empty function.
             FakeTools(main).OpenUserDictionaries = set ? std::function<void(int)>([&](int p) {
                 note(u"list "_s + QString::number(p)); }) : nullptr; }, u"list "_s + pair},
        {TMainCommand::actSlownikiArchiwizacjaZapis, [&](bool set) {
             // Saving and restoring share this one hook and differ only in the flag, so each of
             // the two cases checks that its action passes the right value.
             FakeTools(main).BackupUserDictionaries = set ? std::function<void(int, bool)>([&](int, bool save) {
                 note(save ? u"backup save"_s : u"backup restore"_s); }) : nullptr; }, u"backup save"_s},
        {TMainCommand::actSlownikiArchiwizacjaOdczyt, [&](bool set) {
             FakeTools(main).BackupUserDictionaries = set ? std::function<void(int, bool)>([&](int, bool save) {
                 note(save ? u"backup save"_s : u"backup restore"_s); }) : nullptr; }, u"backup restore"_s},
        {TMainCommand::actArchiwumZdanDodaj, [&](bool set) {
             // The recorder joins source and target with a bar, so swapped arguments would show up
             // as "pair A house.|Ein Haus.".
             FakeTools(main).AddSentencePair = set ? std::function<int(int, const QString&, const QString&)>(
                 [&](int, const QString& s, const QString& t) { note(u"pair "_s + s + u"|"_s + t); return 0; })
                                                    : nullptr; }, u"pair Ein Haus.|A house."_s},
        {TMainCommand::actNarzedziaSprawdzPisownie, [&](bool set) {
             FakeTools(main).CheckSpelling = set ? std::function<void(TfraTranslationWindow&)>(
                 [&](TfraTranslationWindow& f) { note(u"spell "_s + f.sourceEditor()->toPlainText()); }) : nullptr; },
         u"spell Ein Haus."_s},
        {TMainCommand::actPisowniaOpcje, [&](bool set) {
             FakeTools(main).SpellCheckOptions = set ? std::function<void()>([&] { note(u"options"_s); }) : nullptr; },
         u"options"_s},
        {TMainCommand::actNarzedziaUsunZnaki, [&](bool set) {
             FakeTools(main).RemoveLineBreaks = set ? std::function<void(TfraTranslationWindow&)>(
                 [&](TfraTranslationWindow&) { note(u"join"_s); }) : nullptr; }, u"join"_s},
    };
    // clang-format on
    frame->sourceEditor()->setPlainText(u"Ein Haus."_s);
    frame->targetEditor()->setPlainText(u"A house."_s);
    // With everything selected in both editors the selection equals the whole text, so the
    // expected strings hold whichever of the two an action passes on.
    frame->sourceEditor()->selectAll();
    frame->targetEditor()->selectAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Action));
        QAction* action = main.Command(c.Action);
        ASSERT_NE(action, nullptr);
        // Emptied first, so the disabled state is seen whether or not the fake tools came with
        // this hook filled.
        c.Hook(false);
        main.updateTableActions();
        EXPECT_FALSE(action->isEnabled());
        c.Hook(true);
        main.updateTableActions();
        ASSERT_TRUE(action->isEnabled());
        EXPECT_FALSE(action->text().isEmpty());
        // Needed for the command that joins line ends, which asks before it calls its hook. It is
        // queued anew for each case.
        answer({AskResultYes});
        opened.clear();
        action->trigger();
        // Compared with a list of exactly one text, so a hook that is called twice fails as well
        // as one that is not called.
        EXPECT_EQ(opened, QStringList{c.Expected});
    }
    // Joining the line ends asks first; No leaves the text alone.
    answer({AskResultNo});
    opened.clear();
    // The hook is still installed from the last case of the table, so an empty record shows that
    // the answer No stopped the command.
    main.Command(TMainCommand::actNarzedziaUsunZnaki)->trigger();
    EXPECT_TRUE(opened.isEmpty());
    // The spell check sits on F7 in the Tools menu.
    EXPECT_EQ(main.Command(TMainCommand::actNarzedziaSprawdzPisownie)->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_TRUE(part<QMenu>(main, "mniNarzedzia")
                    ->actions()
                    .contains(main.Command(TMainCommand::actNarzedziaSprawdzPisownie)));
}

// The script conversions sit in the Edit menu and the editors' popup, only for products with Russian (the
// custom transliteration only in test builds with test tools), and convert the tab's selection.
TEST_F(TranslatorWindowTest, ConvertTextActionsFollowRussianAndConvertTheSelection) {
    // The custom transliteration is the odd one out: it alone also depends on the test tools,
    // which the loop further down singles out.
    const QList<TMainCommand> commands = {TMainCommand::actKonwertujTekstOryginalny,
                                          TMainCommand::actKonwertujTekstTranskrypcja,
                                          TMainCommand::actKonwertujTekstTransliteracjaPNISO92000,
                                          TMainCommand::actKonwertujTekstTransliteracjaPN70GOST83,
                                          TMainCommand::actKonwertujTekstTransliteracjaPN83SEV,
                                          TMainCommand::actKonwertujTekstTransliteracjaCustom};
    TOBWAppConst record = ThisBuildAppConst();
    // Russian is taken out explicitly, so the first half of the test does not depend on the
    // languages this build happens to have.
    record.ProductLanguages.reset(size_t(LanguageRussian));
    ProductRecordGuard guard(record);
    TfrmMain& main = window();
    main.updateTableActions();
    ASSERT_NE(part<QMenu>(main, "mniKonwertujTekst"), nullptr);
    ASSERT_NE(part<QMenu>(main, "pmiKonwertujTekst"), nullptr);
    // Qt keeps a submenu in its parent as the submenu's menuAction, so both its place and its
    // visibility are checked through that action.
    EXPECT_TRUE(part<QMenu>(main, "mniEdycja")
                    ->actions()
                    .contains(part<QMenu>(main, "mniKonwertujTekst")->menuAction()));
    EXPECT_TRUE(part<QMenu>(main, "pmnMain")
                    ->actions()
                    .contains(part<QMenu>(main, "pmiKonwertujTekst")->menuAction()));
    for (QMenu* menu : {part<QMenu>(main, "mniKonwertujTekst"), part<QMenu>(main, "pmiKonwertujTekst")}) {
        EXPECT_FALSE(menu->menuAction()->isVisible());
        for (TMainCommand command : commands) {
            QAction* action = main.Command(command);
            ASSERT_NE(action, nullptr) << int(command);
            // Both submenus must hold the very same action objects, so that enabling or
            // relabelling a command takes effect in both at once.
            EXPECT_TRUE(menu->actions().contains(action)) << action->objectName().toStdString();
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        }
    }

    // With Russian: both submenus and every item but the custom one, outside test builds.
    for (const bool testTools : {false, true}) {
        TOBWAppConst russian = ThisBuildAppConst();
        russian.ProductLanguages.set(size_t(LanguageRussian));
        // The test build flag and the test tools feature are switched together: the custom item
        // must appear with both on and stay away with both off.
        russian.TestBuild = testTools;
        russian.TestFeatures.set(size_t(TestFeatureTestTools), testTools);
        SetAppConst(russian, {});
        main.updateTableActions();
        for (QMenu* menu : {part<QMenu>(main, "mniKonwertujTekst"), part<QMenu>(main, "pmiKonwertujTekst")}) {
            EXPECT_TRUE(menu->menuAction()->isVisible());
            EXPECT_TRUE(menu->menuAction()->isEnabled());
        }
        for (TMainCommand command : commands) {
            // In the first pass five of the six commands are expected, all but the custom one; in
            // the second pass all six.
            const bool expected = command != TMainCommand::actKonwertujTekstTransliteracjaCustom || testTools;
            const QString name = main.Command(command)->objectName();
            EXPECT_EQ(main.Command(command)->isVisible(), expected) << name.toStdString() << testTools;
            EXPECT_EQ(main.Command(command)->isEnabled(), expected) << name.toStdString() << testTools;
        }
    }

    // Captions in the interface language, the standard named in each transliteration.
    TransSettings->SetGuiLanguage(LanguageGerman);
    EXPECT_EQ(part<QMenu>(main, "mniKonwertujTekst")->title(), u"Markierten Text umwandeln"_s);
    EXPECT_EQ(main.Command(TMainCommand::actKonwertujTekstTransliteracjaPN83SEV)->text(),
              u"In Transliteration PN-83/SEV"_s);
    TransSettings->SetGuiLanguage(LanguageEnglish);
    // German was checked on the Edit submenu and English is checked on the popup's, so each of the
    // two titles is seen to follow the language.
    EXPECT_EQ(part<QMenu>(main, "pmiKonwertujTekst")->title(), u"Convert selected text"_s);
    EXPECT_EQ(main.Command(TMainCommand::actKonwertujTekstOryginalny)->text(), u"To Cyrillic"_s);

    // Triggering one converts the selection to its format, and back.
    setSource(u"Жук и ёж"_s);
    // setSource is given only the text, so the editor's language is set by hand; the text has to
    // count as Russian for the conversion.
    TranslationWindowTestAccess::editor(tab(), TfraTranslationWindow::SourceEditor).Language =
        LanguageRussian;
    tab().ActivateEditor(TfraTranslationWindow::SourceEditor);
    // Covers just the first word, three letters, so the rest of the line shows that text outside
    // the selection is left alone.
    tab().SourceView().setSelection(0, 3);
    main.Command(TMainCommand::actKonwertujTekstTransliteracjaPN83SEV)->trigger();
    EXPECT_EQ(tab().SourceView().text(), u"Zhuk и ёж"_s);
    // Three Cyrillic letters became four Latin ones, and the selection has to grow with them;
    // otherwise the conversion back would miss the last letter.
    EXPECT_EQ(tab().SourceView().selectedText(), u"Zhuk"_s);
    // Converting back to Cyrillic depends on the input format in the settings, so it is set for
    // this one trigger and put back to 0 right after, before the result is checked.
    TransSettings->TextFormatIn = 4;
    main.Command(TMainCommand::actKonwertujTekstOryginalny)->trigger();
    TransSettings->TextFormatIn = 0;
    // The round trip has to give back exactly the text the conversion started from.
    EXPECT_EQ(tab().SourceView().text(), u"Жук и ёж"_s);
}

} // namespace
} // namespace wf::testing
