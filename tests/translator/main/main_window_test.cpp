// The main window: its bounds, the progress in the status bar and the caption, the translate command
// (F12) starting and stopping a run, the stop question of other commands, failures, the first idle and
// closing.

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/stores/dictionary_entries.h"
#include "dictionary/sets/dictionary_opening.h"
#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/text/text_scanning.h"
#include "translator/main/program_forms.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "tests/qt_event_loop.h"
#include "tests/translator/support/window_fixture.h"
#include "tests/translator/support/main_system_fake.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_window.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

TEST(MainWindowBounds, TenthOfTheScreenOrHalfOfThatOnSmallScreens) {
    EXPECT_EQ(DefaultMainWindowBounds(1024, 768), QRect(102, 77, 819, 614));
    EXPECT_EQ(DefaultMainWindowBounds(640, 480), QRect(32, 24, 576, 432));
    // 0.1 x 1025 = 102.5 rounds to the even 102; 0.8 x 1025 = 820.
    EXPECT_EQ(DefaultMainWindowBounds(1025, 770).topLeft(), QPoint(102, 77));
}

// An exact half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, also below zero.
// 2.4999 and 2.5001 show that values next to the half round as usual.
TEST(MainWindowBounds, RoundingHalfToEven) {
    const std::pair<double, qint64> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4999, 2},
                                               {2.5001, 3}, {-0.5, 0}, {-1.5, -2}, {819.2, 819}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(MainWindowProgress, FillAndPercent) {
    // Half of the range fills half of the width: 10 + (110 - 10) x 50 / 100 = 60.
    EXPECT_EQ(ProgressFillRight(10, 110, 50, 0, 100), 60);
    EXPECT_EQ(ProgressFillRight(10, 110, 0, 0, 100), 10);
    EXPECT_EQ(ProgressFillRight(10, 110, 100, 0, 100), 110);
    // No range: the whole panel.
    EXPECT_EQ(ProgressFillRight(10, 110, 5, 100, 100), 110);
    // A minimum above the maximum counts as no range too.
    EXPECT_EQ(ProgressFillRight(10, 110, 5, 200, 100), 110);
    EXPECT_EQ(ProgressPercent(25, 0, 100), 25);
    // Counted from the minimum: (150 - 100) / (300 - 100) is a quarter.
    EXPECT_EQ(ProgressPercent(150, 100, 300), 25);
    EXPECT_EQ(ProgressPercent(1, 0, 8), 12); // 12.5 to the even 12
    // An empty range gives 0 percent, although the fill above covers the whole panel for it.
    EXPECT_EQ(ProgressPercent(5, 7, 7), 0);
}

// Gives the tests of a live window five word pairs and texts of any length. Most runs are held at
// the script: a test releases some sentences, pumps events until the next one has arrived, and
// then checks the state between the two without relying on timing.
class MainWindowTest : public TranslatorWindowTest {
protected:
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        script->Renderings = {{u"The"_s, u"Das"_s}, {u"house"_s, u"Haus"_s}, {u"is"_s, u"ist"_s},
                              {u"small"_s, u"klein"_s}, {u"tree"_s, u"Baum"_s}};
    }
    // A text of many short sentences.
    static QString longText(int sentences) {
        // longText(2) gives "The house 0 is small. The house 1 is small.", so the argument is also
        // the number of sentences expected to arrive and to be tracked.
        QStringList parts;
        for (int n = 0; n < sentences; ++n)
            parts << u"The house %1 is small."_s.arg(n);
        return parts.join(u' ');
    }
};

// The size passed in takes the place of the real screen, so the result is the same on every
// machine. Outside a run the bar is full: position 100 in a range of 0 to 100.
TEST_F(MainWindowTest, WindowOnAGivenScreenTakesTheDefaultBounds) {
    TfrmMain main(nullptr, QSize(640, 480));
    EXPECT_EQ(main.geometry(), QRect(32, 24, 576, 432));
    EXPECT_EQ(main.runProgress().Min, 0);
    EXPECT_EQ(main.runProgress().Max, 100);
    EXPECT_EQ(main.runProgress().Position, 100);
}

TEST_F(MainWindowTest, ProgressSettersKeepThePositionInTheRange) {
    TfrmMain& main = window();
    main.SetProgressMax(500);
    // 600 is cut to the maximum of 500, so both ends meet and push the position up to 500.
    main.SetProgressMin(600); // not above the maximum
    EXPECT_EQ(main.runProgress().Min, 500);
    EXPECT_EQ(main.runProgress().Position, 500);
    main.SetProgressMin(100);
    // 50 lies below the new minimum and is raised to 100.
    main.SetProgressPosition(50);
    EXPECT_EQ(main.runProgress().Position, 100);
    main.SetProgressPosition(900);
    EXPECT_EQ(main.runProgress().Position, 500);
    // The position before the last setting, which was 100 before 900 was cut to 500.
    EXPECT_EQ(main.runProgress().Previous, 100);
    // 50 is raised to the minimum of 100, and the position drops from 500 to 100 with it.
    main.SetProgressMax(50); // not below the minimum, and the position follows
    EXPECT_EQ(main.runProgress().Max, 100);
    EXPECT_EQ(main.runProgress().Position, 100);
}

TEST_F(MainWindowTest, TheClockEstimatesTheRemainingTime) {
    TfrmMain& main = window();
    const auto remaining = [&main] { return main.runProgress().RemainingSeconds; };
    // The maximum goes first, because the minimum is held at or below it.
    main.SetProgressMax(1000);
    main.SetProgressMin(0);
    main.SetProgressPosition(250);
    // Each call counts as one second, so the test needs no real waiting. These nine and the one
    // after the move make ten.
    for (int second = 0; second < 9; ++second)
        main.UpdateTranslationTimes();
    main.SetProgressMoved();
    main.UpdateTranslationTimes(); // 10 s for a quarter: 40 s in all
    // 250 of 1000 in 10 s gives 40 s for the whole run, less the 10 s already used.
    EXPECT_EQ(remaining(), 30);
    EXPECT_EQ(part<TStatusPanels>(main, "stbMain")->PanelText(1), u"00:10"_s);
    EXPECT_EQ(part<TStatusPanels>(main, "stbMain")->PanelText(2), u"00:30"_s);
    main.UpdateTranslationTimes(); // not moved: one second less
    EXPECT_EQ(remaining(), 29);
    // Not past the minimum: elapsed x (maximum - minimum) - elapsed. A run's start sets the clock back.
    main.SetTranslating(true);
    main.SetProgressPosition(0);
    main.UpdateTranslationTimes();
    main.SetProgressMoved();
    main.UpdateTranslationTimes();
    // Two calls since the clock was set back: 2 x 1000 - 2 = 1998 seconds, shown as 33:18.
    EXPECT_EQ(remaining(), 2 * 1000 - 2);
    EXPECT_EQ(part<TStatusPanels>(main, "stbMain")->PanelText(2), u"33:18"_s);
    // Only the flag was set and no run was started, so no end of a run would clear it.
    main.SetTranslating(false);
}

TEST_F(MainWindowTest, F12FillsTheTargetSentenceBySentence) {
    setSource(u"The house is small. The tree is small. The house."_s);
    // Held before the key press, so the run is sure to be still going when the checks below look
    // at it.
    script->Hold();
    press(Qt::Key_F12);
    ASSERT_TRUE(window().isTranslating());
    EXPECT_TRUE(tab().sourceEditor()->isReadOnly());
    // The translate button is the stop button while the run lasts.
    EXPECT_EQ(part<QToolButton>(window(), "btnTlumacz")->toolTip(), u"Stop translation"_s);
    script->Release(1);
    // The second sentence waiting at the script means that the first is finished, so its
    // translation has to be the whole target.
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() == 2; }));
    EXPECT_EQ(targetText(), u"Das Haus ist klein."_s);
    script->Release(1);
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() == 3; }));
    EXPECT_EQ(targetText(), u"Das Haus ist klein. Das Baum ist klein."_s);
    // Lifts the hold for the rest of the run.
    script->Open();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(targetText(), u"Das Haus ist klein. Das Baum ist klein. Das Haus."_s);
    // One track entry for each sentence, on both sides.
    EXPECT_EQ(tab().SourceTrack().Count(), 3);
    EXPECT_EQ(tab().TargetTrack().Count(), 3);
    EXPECT_FALSE(tab().sourceEditor()->isReadOnly());
    EXPECT_EQ(part<QToolButton>(window(), "btnTlumacz")->toolTip(), u"Translate"_s);
    EXPECT_TRUE(questions().isEmpty());
    // The bar is full again and the caption has no percentage.
    EXPECT_EQ(window().runProgress().Position, window().runProgress().Max);
    EXPECT_FALSE(window().windowTitle().startsWith(u'['));
}

TEST_F(MainWindowTest, TheCaptionShowsThePercentageDuringALongRun) {
    const QString text = longText(40);
    setSource(text);
    script->Hold();
    press(Qt::Key_F12);
    script->Release(10);
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() == 11; }));
    TfrmMain& main = window();
    const int percent =
        ProgressPercent(main.runProgress().Position, main.runProgress().Min, main.runProgress().Max);
    // Ten of forty sentences are about 25 percent. The limits leave some room, since the position
    // need not fall exactly on a quarter.
    EXPECT_GT(percent, 20);
    EXPECT_LT(percent, 30);
    // The test makes the clock's call itself, so the caption is up to date without waiting for a
    // timer.
    main.UpdateTranslationTimes();
    EXPECT_TRUE(main.windowTitle().startsWith(u"[%1%] "_s.arg(percent))) << main.windowTitle().toStdString();
    EXPECT_TRUE(main.windowTitle().endsWith(main.titleText()));
    script->Open();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(main.windowTitle(), main.titleText());
}

TEST_F(MainWindowTest, F12DuringARunStopsItWithTheInterruptionNoticeOnce) {
    setSource(longText(20));
    script->Hold();
    press(Qt::Key_F12);
    script->Release(2);
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() == 3; }));
    press(Qt::Key_F12);
    // The key press only asks for the stop; the run itself ends during the wait that follows.
    EXPECT_TRUE(window().stopRequested());
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, TransSettings->Texts.Text(TGuiText::InterruptedByUser));
    EXPECT_EQ(questions()[0].kind, AskKindOk);
    EXPECT_TRUE(questions()[0].checkBox);
    // What was written stays; nothing after the stop.
    EXPECT_EQ(tab().TargetTrack().Count(), 2);
}

TEST_F(MainWindowTest, TheInterruptionNoticeCanBeTurnedOff) {
    // The second argument stands for the ticked check box of the notice, which turns
    // EndOfTranslationMessage off.
    answer({AskResultYes}, true);
    setSource(longText(5));
    script->Hold();
    press(Qt::Key_F12);
    // The first press starts the run and the second stops it while the first sentence is held.
    press(Qt::Key_F12);
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(questions().size(), 1);
    EXPECT_FALSE(TransSettings->EndOfTranslationMessage);
    // The next stopped run asks nothing.
    press(Qt::Key_F12);
    // The hold is still in force, so this run is stopped in the same way. The count stays at the
    // one question of the first run.
    press(Qt::Key_F12);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(questions().size(), 1);
}

TEST_F(MainWindowTest, AStopConfirmedThroughAnotherCommandShowsNoNotice) {
    answer({AskResultYes});
    setSource(longText(20));
    script->Hold();
    press(Qt::Key_F12);
    script->Release(2);
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() == 3; }));
    EXPECT_TRUE(window().ConfirmStopTranslation());
    ASSERT_TRUE(waitForEnd());
    // One question in all: the stop question itself, with no interruption notice after it.
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, TransSettings->Texts.Text(TGuiText::StopQuestion));
    EXPECT_EQ(questions()[0].kind, AskKindYesNo);
    EXPECT_EQ(tab().TargetTrack().Count(), 2);
}

TEST_F(MainWindowTest, ADeclinedStopQuestionLetsTheRunGoOn) {
    answer({AskResultNo});
    setSource(longText(4));
    script->Hold();
    press(Qt::Key_F12);
    // The hold keeps the run alive while the question is asked, so a run that had simply ended
    // cannot pass for a declined stop.
    EXPECT_FALSE(window().ConfirmStopTranslation());
    EXPECT_TRUE(window().isTranslating());
    script->Open();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(tab().TargetTrack().Count(), 4);
    // A run that reaches its end adds no notice of its own.
    EXPECT_EQ(questions().size(), 1);
}

TEST_F(MainWindowTest, OutOfMemoryShowsItsMessageOnceWithResultOne) {
    script->OutOfMemoryWord = u"tree"_s;
    // Starts at a value other than the expected 1, so the check also shows that the finished
    // handler ran.
    int result = -1;
    OnWorkerCreated(window(), [&result](TTranslatorThread& worker) {
        QObject::connect(&worker, &QThread::finished, [&result, &worker] { result = worker.result(); });
    });
    setSource(u"The house is small. The tree is small. The house."_s);
    press(Qt::Key_F12);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(result, 1);
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, TransSettings->Texts.Text(TGuiText::OutOfMemory));
    // What was written before the failure stays, and the sentence after it is not translated.
    EXPECT_EQ(targetText(), u"Das Haus ist klein."_s);
    EXPECT_FALSE(window().isTranslating());
}

TEST_F(MainWindowTest, WithoutTheMainDictionaryNothingStartsAndTheMissingFileIsNamed) {
    QTemporaryDir empty;
    SetProgramDataFolder(empty.path());
    // What a folder without dictionary files leaves: no entries.
    DictionariesSets().SetForLanguages(LanguageEnglish, LanguageGerman)->MainStore->Clear();
    TDictionaryOpening opening(*TransSettings, DictionariesSets(), ProgramAsk());
    opening.Install();
    setSource(u"The house is small."_s);
    press(Qt::Key_F12);
    EXPECT_FALSE(window().isTranslating());
    EXPECT_EQ(targetText(), QString());
    ASSERT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions()[0].text.contains(empty.path() + u"/engdeu1.sg"_s)) << questions()[0].text.toStdString();
    // The settings outlive the local opening, so the hooks are cleared before it goes. The data
    // folder is set back for the tests that follow.
    TransSettings->OpenPairDictionariesHook = nullptr;
    TransSettings->SaveUserDataHook = nullptr;
    SetProgramDataFolder(QString());
}

TEST_F(MainWindowTest, TheUpdateCheckRunsOnceOverTwoIdles) {
    // A window of its own, whose first idle has not happened yet.
    TfrmMain main(nullptr, QSize(1024, 768));
    int checks = 0;
    FakeSystem(main).CheckUpdates = [&checks] { ++checks; };
    EXPECT_FALSE(main.firstIdleDone());
    main.AppEventsIdle();
    main.AppEventsIdle();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(main.firstIdleDone());
}

TEST_F(MainWindowTest, ClosingStopsTheRunAndThenSavesTheOptions) {
    // Yes to the stop question, then No to the offers to save changed texts.
    answer({AskResultYes, AskResultNo, AskResultNo});
    setSource(longText(10));
    script->Hold();
    press(Qt::Key_F12);
    script->Release(1);
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() == 2; }));
    const QString key = u"SOFTWARE\\Orbelianworks\\Marlowen\\Trans"_s;
    // A missing value reads as 0, so the -1 expected below can only come from a value really
    // stored.
    const auto left = [&] {
        const auto value = store->value(RegistryRoot::CurrentUser, key, u"Left"_s);
        return value ? value->integer().value_or(0) : 0;
    };
    EXPECT_EQ(left(), -1); // the default the options' first load wrote
    EXPECT_TRUE(window().close());
    EXPECT_FALSE(window().isTranslating());
    // At least one, because the number of save questions after the stop question is left open.
    ASSERT_GE(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, TransSettings->Texts.Text(TGuiText::StopQuestion));
    // No interruption notice after a confirmed stop; then each changed text offered for saving.
    for (int n = 1; n < questions().size(); ++n)
        EXPECT_NE(questions()[n].text, TransSettings->Texts.Text(TGuiText::InterruptedByUser));
    // The options were saved, with the window's place.
    EXPECT_EQ(left(), window().geometry().left());
}

TEST_F(MainWindowTest, ListenersAreRegisteredOutsideTheDictionaryModeOnly) {
    for (const int mode : {ProgramModeTranslator, ProgramModePlugin, ProgramModeFileTranslator,
                           ProgramModeDictionary}) {
        // Set before the window is built, since the mode decides what its constructor registers.
        SetProgramMode(mode);
        // Counted afresh for each mode, so listeners from elsewhere do not disturb the comparison.
        // The window lasts for one pass of the loop.
        const size_t load = TransSettings->LoadListeners.size();
        const size_t language = TransSettings->LanguageListeners.size();
        TfrmMain main(nullptr, QSize(1024, 768));
        const size_t added = mode == ProgramModeDictionary ? 0 : 1;
        EXPECT_EQ(TransSettings->LoadListeners.size(), load + added) << mode;
        EXPECT_EQ(TransSettings->LanguageListeners.size(), language + added) << mode;
    }
    // The mode is shared by the whole program, so it is set back for later tests.
    SetProgramMode(ProgramModeTranslator);
}

} // namespace
} // namespace wf::testing
