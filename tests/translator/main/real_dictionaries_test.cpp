// The translator over the real English-German dictionaries (the folder WRENFIELD_DICTIONARY_DIR names;
// skipped without it): F12 in the main window translates through the English analysis.

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "engine/pair_factory.h"
#include "foundation/language/language_table.h"
#include "foundation/base/ask_interface.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_scanning.h"
#include "platform/registry_store.h"
#include "platform/ui/text_edit_view.h"
#include "tests/form_parts.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/translator/support/real_dictionaries_program.h"
#include "tests/translator/main/main_tools_fake.h"
#include "tests/translator/support/main_system_fake.h"
#include "translator/main/main_form.h"
#include "program-ui/pair_factories.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "translator/dictionary-window/dictionary_window.h"
#include <QAction>
#include <QLineEdit>

#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

// Drives the main window over real dictionaries, with faked system calls and scripted answers to
// questions. Each test installs the dictionary opening before it loads the settings and shows the
// window, then gives a command and reads the result from the tab or the dictionary window. The
// objects live in an inner block, so they are gone before the program support that was made first.
// The settings' hooks are emptied at the end of that block, while the opening they may refer to
// still exists.
TEST(TranslatorRealDictionaries, TheHouseIsSmall) {
    const QString folder = testing::RealDictionariesProgram::Folder();
    if (folder.isEmpty()) GTEST_SKIP() << "no real dictionaries (WRENFIELD_DICTIONARY_DIR)";
    testing::RealDictionariesProgram program(folder);
    ScriptedAsk& ask = program.ask;
    {
        TDictionaryOpening opening(*TransSettings, DictionariesSets(), ask);
        opening.Install();
        TfrmMain main(nullptr, QSize(1024, 768));
        FakeSystem(main).CheckUpdates = [] {};
        TransSettings->LoadAll(false);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        TfraTranslationWindow& tab = *main.currentFrame();
        tab.SourceView().setText(u"The house is small."_s);
        main.actTlumaczExecute();
        QEventLoop loop;
        // The signal is connected after the command, so a translation that ended at once would
        // have emitted it already. The check of isTranslating covers that case: the loop runs only
        // while there is an end to wait for. The timer stops the wait after 120 seconds, and the
        // assertion below then fails the test instead of letting it hang.
        QObject::connect(&main, &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        if (main.isTranslating()) loop.exec();
        ASSERT_FALSE(main.isTranslating());
        const QString translation = tab.TargetView().text();
        EXPECT_TRUE(translation.contains(u"Haus"_s)) << translation.toStdString();
        EXPECT_TRUE(translation.contains(u"klein"_s)) << translation.toStdString();
        // One source sentence must leave exactly one item in the target's track.
        EXPECT_EQ(tab.TargetTrack().Count(), 1);
        EXPECT_TRUE(ask.Questions().isEmpty());
        TransSettings->OpenPairDictionariesHook = nullptr;
        TransSettings->SaveUserDataHook = nullptr;
    }
}

// The dictionary command over the real dictionary window: a selected text looks up the longest phrase of
// the dictionaries at its start, a text without one its first word.
TEST(TranslatorRealDictionaries, DictionaryCommandLooksUpTheLongestPhrase) {
    const QString folder = testing::RealDictionariesProgram::Folder();
    if (folder.isEmpty()) GTEST_SKIP() << "no real dictionaries (WRENFIELD_DICTIONARY_DIR)";
    testing::RealDictionariesProgram program(folder);
    {
        TDictionaryOpening opening(*TransSettings, DictionariesSets(), program.ask);
        opening.Install();
        // The program-wide pointer refers to a local object, so it is set back to null before the
        // block ends.
        SetProgramDictionaryOpening(&opening);
        TfrmMain main(nullptr, QSize(1024, 768));
        FakeSystem(main).CheckUpdates = [] {};
        TfrmExtDict dictionary;
        dictionary.SetAsk(&program.ask);
        // The dictionary window only asks for a set of a language pair by signal. This connection
        // stands in for the program and passes the request to the opening.
        QObject::connect(&dictionary, &TfrmExtDict::openDictionarySetRequested,
                         [&opening](int source, int target) {
                             opening.OpenDictionarySet(source, target, true, false, false);
                         });
        // Without the delay a lookup is done when the command returns, so lookUp can read the
        // search field directly after the trigger.
        dictionary.SetDebounce(false);
        main.SetDictionaryWindow(&dictionary);
        // The fake tools get the program's own measuring of phrases here, because the length of
        // the phrase is what this test is about.
        FakeTools(main).PhraseLengthAtStart = ProgramPhraseLengthAtStart;
        TransSettings->LoadAll(false);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        QAction* command = main.Command(TMainCommand::actSlownik);
        // Triggering a disabled action does nothing, so the lookups below would read an unchanged
        // field.
        ASSERT_TRUE(command->isEnabled());
        TfraTranslationWindow& tab = *main.currentFrame();
        // Puts the text into the source, makes that editor the active one and selects everything,
        // then gives the command. The result is what arrives in the dictionary window's search
        // field, so "look after the children" comes back as "look after".
        const auto lookUp = [&](const QString& text) {
            tab.sourceEditor()->setPlainText(text);
            tab.ActivateEditor(TfraTranslationWindow::SourceEditor);
            tab.sourceEditor()->selectAll();
            command->trigger();
            return testing::FormPart<QLineEdit>(&dictionary, "edtSzukajZew")->text();
        };
        EXPECT_EQ(lookUp(u"look after the children"_s), u"look after"_s);
        EXPECT_TRUE(dictionary.ArticleShown());
        EXPECT_EQ(lookUp(u"in spite of the rain"_s), u"in spite of"_s);
        EXPECT_EQ(lookUp(u"house prices rise"_s), u"house prices"_s);
        // No phrase starts with these words, so the lookup falls back to the first word although
        // the whole text is selected.
        EXPECT_EQ(lookUp(u"yellow cat sleeps"_s), u"yellow"_s);
        EXPECT_TRUE(dictionary.IsWindowVisible());
        // The dictionary window was made after the main window and is destroyed before it, so the
        // main window must let go of it first.
        main.SetDictionaryWindow(nullptr);
        SetProgramDictionaryOpening(nullptr);
        TransSettings->OpenPairDictionariesHook = nullptr;
        TransSettings->SaveUserDataHook = nullptr;
    }
}

} // namespace
} // namespace wf
