// The runs of the translator without its main window: a chain of runs over a tab driven through the
// controller, its signals, a stop, a missing main dictionary, the line-joining offer and the wait.

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "foundation/text/text_scanning.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "program-ui/common_forms.h"
#include "tests/qt_event_loop.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_run_controller.h"
#include "translator/main/translation_window.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// A further scripted pair beside the fixture's English to German one, with a main dictionary of one entry.
struct OtherPair {
    OtherPair(int source, int target, std::shared_ptr<TranslationScript> script)
        : guard(source, target, std::make_shared<ScriptedPairFactory>(std::move(script))) {
        DictionariesSets().SetForLanguages(source, target)->MainStore->Add(u"house_1 maison *1"_s);
    }
    PairFactoryGuard guard;
};

// The window's part as a test plays it: counts the offers and joins nothing unless told to.
class OfferingWindow : public TRunWindowInterface {
public:
    bool OfferJoiningLines(TfraTranslationWindow&, qint32& start, qint32& end) override {
        ++Offers;
        Offered = {start, end};
        if (!Join) return false;
        start = JoinedRange.first;
        end = JoinedRange.second;
        return true;
    }
    int Offers = 0;
    std::pair<qint32, qint32> Offered{-1, -1};
    bool Join = false;
    std::pair<qint32, qint32> JoinedRange{0, 0};
};

class TranslationRunControllerTest : public TranslatorWindowTest {
protected:
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        script->Renderings = {{u"The"_s, u"Das"_s},
                              {u"house"_s, u"Haus"_s},
                              {u"is"_s, u"ist"_s},
                              {u"small"_s, u"klein"_s},
                              {u"tree"_s, u"Baum"_s}};
        frame = std::make_unique<TfraTranslationWindow>();
        frame->SetLanguagePair(14);
        runs.SetWindow(&offering);
        QObject::connect(&runs, &TTranslationRunController::chainStarted, [this] { ++started; });
        QObject::connect(&runs, &TTranslationRunController::workerCreated,
                         [this](TTranslatorThread* worker) { pairs << worker->Pair; });
        QObject::connect(&runs, &TTranslationRunController::chainEnded, [this](const TRunOutcome& outcome) {
            outcomes << outcome;
            // The chain is over for everyone who looks when it says so.
            busyAtEnd = runs.Busy();
        });
        QObject::connect(&runs, &TTranslationRunController::error,
                         [this](const QString& message) { errors << message; });
    }
    void TearDown() override {
        script->Open();
        runs.Abandon();
        frame.reset();
        TranslatorWindowTest::TearDown();
    }

    TRunRequest request(bool append = false) {
        TRunRequest made;
        made.Frame = frame.get();
        made.Source = frame->sourceEditor();
        made.Target = frame->targetEditor();
        made.Append = append;
        return made;
    }
    bool waitForChainEnd(int count = 1) {
        return pumpUntil([&] { return outcomes.size() >= count; }, 30000);
    }
    QString target() { return frame->TargetView().text(); }

    std::unique_ptr<TfraTranslationWindow> frame;
    TTranslationRunController runs;
    OfferingWindow offering;
    int started = 0;
    QList<int> pairs;
    QList<TRunOutcome> outcomes;
    QStringList errors;
    bool busyAtEnd = true;
};

TEST_F(TranslationRunControllerTest, ABundleChainRunsWithoutAnyWindow) {
    // English into French, Italian, Spanish and German, each with renderings of its own.
    const int languages[] = {LanguageFrench, LanguageItalian, LanguageSpanish};
    const QString houses[] = {u"maison"_s, u"casa"_s, u"casa"_s};
    std::vector<std::unique_ptr<OtherPair>> others;
    for (int i = 0; i < 3; ++i) {
        auto other = std::make_shared<TranslationScript>();
        other->Renderings = {{u"house"_s, houses[i]}};
        others.push_back(std::make_unique<OtherPair>(LanguageEnglish, languages[i], other));
    }
    frame->SetLanguagePair(50);
    frame->SourceView().setText(u"house"_s);
    ASSERT_TRUE(runs.Start(request()));
    EXPECT_TRUE(runs.Busy());
    EXPECT_TRUE(runs.ChainRunning());
    // One chain at a time.
    EXPECT_FALSE(runs.Start(request()));
    ASSERT_TRUE(waitForChainEnd());

    EXPECT_EQ(target(), u"maison\r\rcasa\r\rcasa\r\rHaus"_s);
    EXPECT_EQ(pairs, (QList<int>{16, 18, 20, 14}));
    EXPECT_EQ(started, 1);
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].Result, 0);
    EXPECT_TRUE(outcomes[0].ReachedEnd);
    EXPECT_FALSE(outcomes[0].Stopped);
    EXPECT_FALSE(busyAtEnd);
    EXPECT_EQ(runs.Worker(), nullptr);
    // The tab has its bundle pair again, and the lines were offered for joining once, for the chain.
    EXPECT_EQ(frame->pair(), 50);
    EXPECT_EQ(offering.Offers, 1);
    EXPECT_TRUE(errors.isEmpty());
    // No main window took part.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfrmMain*>(widget), nullptr);
}

TEST_F(TranslationRunControllerTest, AStopEndsTheChainAfterItsRunAndAConfirmedStopIsQuiet) {
    auto other = std::make_shared<TranslationScript>();
    OtherPair french(LanguageEnglish, LanguageFrench, other);
    other->Hold();
    frame->SetLanguagePair(50);
    frame->SourceView().setText(u"The house. The tree."_s);
    ASSERT_TRUE(runs.Start(request()));
    ASSERT_TRUE(pumpUntil([&] { return other->Arrived() == 1; }));
    runs.Stop();
    ASSERT_TRUE(waitForChainEnd());
    EXPECT_EQ(pairs, QList<int>{16});
    EXPECT_TRUE(outcomes[0].Stopped);
    EXPECT_FALSE(outcomes[0].ReachedEnd);
    EXPECT_EQ(frame->pair(), 50);

    // A stop the user confirmed through another command ends the run as if it had reached its end.
    other->Hold();
    ASSERT_TRUE(runs.Start(request()));
    ASSERT_TRUE(pumpUntil([&] { return other->Arrived() == 2; }));
    int asked = 0;
    EXPECT_TRUE(runs.ConfirmStop([&] {
        ++asked;
        EXPECT_TRUE(runs.Worker()->IsSuspended());
        return true;
    }));
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(waitForChainEnd(2));
    EXPECT_TRUE(outcomes[1].Stopped);
    EXPECT_TRUE(outcomes[1].ReachedEnd);
}

TEST_F(TranslationRunControllerTest, ADeclinedStopLetsTheRunGoOnAndTheWaitEndsWithTheChain) {
    frame->SourceView().setText(u"The house. The tree."_s);
    script->Hold();
    ASSERT_TRUE(runs.Start(request()));
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() == 1; }));
    EXPECT_FALSE(runs.ConfirmStop([] { return false; }));
    EXPECT_FALSE(runs.Worker()->IsSuspended());
    script->Open();
    runs.WaitUntilIdle();
    EXPECT_FALSE(runs.Busy());
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_FALSE(outcomes[0].Stopped);
    EXPECT_EQ(target(), u"Das Haus. Das Baum."_s);
    // Without a run there is nothing to stop, and the wait returns at once.
    EXPECT_FALSE(runs.ConfirmStop([] { return true; }));
    runs.WaitUntilIdle();
}

TEST_F(TranslationRunControllerTest, CommandsWaitForTheEndInOrderAndNoneOutlivesItsContext) {
    QStringList done;
    runs.WhenIdle(&runs, [&] { done << u"at once"_s; });
    EXPECT_EQ(done, QStringList{u"at once"_s});
    frame->SourceView().setText(u"The house."_s);
    script->Hold();
    ASSERT_TRUE(runs.Start(request()));
    auto gone = std::make_unique<QObject>();
    // The first starts a chain again: the rest wait for its end too.
    runs.WhenIdle(&runs, [&] {
        done << u"first"_s;
        EXPECT_FALSE(runs.Busy());
        EXPECT_EQ(outcomes.size(), 1);
        EXPECT_TRUE(runs.Start(request()));
    });
    runs.WhenIdle(gone.get(), [&] { done << u"gone"_s; });
    runs.WhenIdle(&runs, [&] {
        done << u"second"_s;
        EXPECT_EQ(outcomes.size(), 2);
    });
    gone.reset();
    EXPECT_EQ(done.size(), 1);
    script->Open();
    ASSERT_TRUE(waitForChainEnd(2));
    EXPECT_EQ(done, (QStringList{u"at once"_s, u"first"_s, u"second"_s}));
    EXPECT_EQ(started, 2);
}

TEST_F(TranslationRunControllerTest, WithoutItsMainDictionaryNothingStartsAndTheErrorNamesTheFile) {
    QTemporaryDir empty;
    SetProgramDataFolder(empty.path());
    // What a folder without dictionary files leaves: no entries.
    DictionariesSets().SetForLanguages(LanguageEnglish, LanguageGerman)->MainStore->Clear();
    TDictionaryOpening opening(*TransSettings, DictionariesSets(), ProgramAsk());
    opening.Install();
    frame->SourceView().setText(u"The house."_s);
    EXPECT_FALSE(runs.Start(request()));
    TransSettings->OpenPairDictionariesHook = nullptr;
    TransSettings->SaveUserDataHook = nullptr;
    SetProgramDataFolder(QString());
    EXPECT_FALSE(runs.Busy());
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(pairs.isEmpty());
    EXPECT_TRUE(outcomes.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(empty.path() + u"/engdeu1.sg"_s)) << errors[0].toStdString();
}

TEST_F(TranslationRunControllerTest, JoinedLinesMoveTheRangeOfTheRun) {
    frame->SourceView().setText(u"The house.\rThe tree."_s);
    QList<std::pair<qint32, qint32>> ranges;
    QObject::connect(&runs, &TTranslationRunController::workerCreated, [&](TTranslatorThread* worker) {
        ranges << std::pair(worker->setup().Position, worker->setup().End);
    });
    // Declined: the whole source.
    ASSERT_TRUE(runs.Start(request()));
    ASSERT_TRUE(waitForChainEnd());
    EXPECT_EQ(offering.Offered, std::pair(0, 20));
    // Joined: the bounds the window gives back.
    offering.Join = true;
    offering.JoinedRange = {4, 9};
    ASSERT_TRUE(runs.Start(request()));
    ASSERT_TRUE(waitForChainEnd(2));
    // A translation again of the target's sentence offers nothing.
    frame->TargetView().setSelection(0, 3);
    TRunRequest again = request();
    again.Retranslate = true;
    ASSERT_TRUE(runs.Start(again));
    ASSERT_TRUE(waitForChainEnd(3));
    EXPECT_EQ(offering.Offers, 2);
    ASSERT_EQ(ranges.size(), 3);
    EXPECT_EQ(ranges[0], std::pair(0, 20));
    EXPECT_EQ(ranges[1], std::pair(4, 9));
}

// The window's side: a command the user stops a run for does its work once the run has ended, after the
// window shows it no longer translates.
class RunCommandsOfTheWindowTest : public TranslatorWindowTest {};

TEST_F(RunCommandsOfTheWindowTest, ANewTabOpensOnceTheRunItStoppedHasEnded) {
    script->Renderings = {{u"The"_s, u"Das"_s}, {u"house"_s, u"Haus"_s}};
    answer({AskResultYes});
    tab().SourceView().setText(u"The house. The house. The house."_s);
    QTabWidget* tabs = part<QTabWidget>(window(), "pgcTrans");
    ASSERT_NE(tabs, nullptr);
    script->Hold();
    window().actTlumaczExecute();
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() == 1; }));
    bool translatingAtNewTab = true;
    QObject::connect(tabs, &QTabWidget::currentChanged,
                     [&] { translatingAtNewTab = window().isTranslating(); });
    window().actNowyExecute();
    script->Open();
    ASSERT_TRUE(waitForEnd());
    ASSERT_TRUE(pumpUntil([&] { return tabs->count() == 2; }));
    EXPECT_FALSE(translatingAtNewTab);
    // One question, the stop; a stop the user confirmed ends without a notice.
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, TransSettings->Texts.Text(TGuiText::StopQuestion));
}

} // namespace
} // namespace wf::testing
