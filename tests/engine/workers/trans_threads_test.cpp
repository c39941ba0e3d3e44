// The worker bases: the step sequence with its error capture, the stop requests of the plain worker and
// the word-alignment markup.

#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/workers/plain_trans_thread.h"
#include "foundation/product/language_pairs.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

// Records its steps; AfterListStep2 throws what the test asks for.
class StepWorker : public TCustomTransThread2 {
public:
    // Picks the path through the worker's error capture: None lets the run finish, Memory ends
    // with ErrorCode 1 and Other with ErrorCode 2.
    enum class Failure { None, Memory, Other };
    Failure Fail = Failure::None;
    QStringList Steps;
    // Both flags start at the opposite of what the test expects, so a closing or freeing step that
    // is not called fails the check instead of passing by default.
    bool ListAliveAtClosing = false;
    bool ListAliveAfterFree = true;

protected:
    void BeforeListStep() override { Steps << u"before"_s; }
    void AfterListStep1() override { Steps << u"after1"_s; }
    void AfterListStep2() override {
        Steps << u"after2"_s;
        if (Fail == Failure::Memory) throw std::bad_alloc();
        if (Fail == Failure::Other) throw std::runtime_error("broken");
    }
    void MainStep() override { Steps << u"main"_s; }
    void AfterMainStep() override { Steps << u"afterMain"_s; }
    void ClosingStep() override {
        Steps << u"closing"_s;
        ListAliveAtClosing = Expressions != nullptr;
    }
    void ListFreedStep() override {
        Steps << u"freed"_s;
        ListAliveAfterFree = Expressions != nullptr;
    }
    // Done is read at the moment the error is reported. The cases expect the plain "error", so a
    // worker that set Done before this step would give a differing list.
    void ErrorStep() override { Steps << (Done ? u"error-after-done"_s : u"error"_s); }
};

// The throw comes in the middle of the sequence, in AfterListStep2. A failed run has to skip the
// main step and the one after it, still close and free the expression list, and report the error
// last.
TEST(TransThread, StepSequenceAndErrorCapture) {
    struct Case {
        const char* name;
        StepWorker::Failure fail;
        int errorCode;
        QStringList steps;
    };
    const Case cases[] = {
        {"no failure", StepWorker::Failure::None, 0,
         {u"before"_s, u"after1"_s, u"after2"_s, u"main"_s, u"afterMain"_s, u"closing"_s, u"freed"_s}},
        {"other failure", StepWorker::Failure::Other, 2,
         {u"before"_s, u"after1"_s, u"after2"_s, u"closing"_s, u"freed"_s, u"error"_s}},
        {"out of memory", StepWorker::Failure::Memory, 1,
         {u"before"_s, u"after1"_s, u"after2"_s, u"closing"_s, u"freed"_s, u"error"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepWorker worker;
        worker.SetLanguagePair(PairEnglishGerman);
        worker.SynchronizeEvents = false;
        worker.Fail = c.fail;
        worker.Start();
        // Steps and the two flags are plain members without a lock, so they may be read once
        // WaitFor has returned and not before.
        worker.WaitFor();
        EXPECT_EQ(worker.Steps, c.steps);
        EXPECT_EQ(worker.ErrorCode.load(), c.errorCode);
        EXPECT_TRUE(worker.ListAliveAtClosing);
        EXPECT_FALSE(worker.ListAliveAfterFree);
        // These hold for the failing cases too: an exception must not leave the worker unfinished
        // or its list pointer dangling.
        EXPECT_TRUE(worker.Finishing.load());
        EXPECT_TRUE(worker.Done.load());
        EXPECT_EQ(worker.Expressions, nullptr);
    }
}

TEST(TransThread, SetLanguagePairDecodesBothLanguages) {
    StepWorker worker;
    worker.SetLanguagePair(PairGermanEnglish);
    EXPECT_EQ(worker.Pair, PairGermanEnglish);
    EXPECT_EQ(worker.SourceLanguage, LanguageGerman);
    EXPECT_EQ(worker.TargetLanguage, LanguageEnglish);
}

// Translates SourceText in its main step (or runs the test's own main step); counts the reported words
// and may ask itself to stop after a given number of them.
class PlainWorker : public TCustomTransThreadPlain {
public:
    // While this is empty the main step is TranslateText. A test sets it before run, which starts
    // the worker and waits for its end; that wait also lets the function hold references to the
    // test's locals.
    std::function<void(PlainWorker&)> Main;
    QStringList Reported;
    // A size never equals -1, so by default no stop is requested.
    int StopAfterWords = -1;
    using TCustomTransThread2::Execute;

protected:
    void BeforeListStep() override {}
    void AfterListStep1() override {}
    void AfterListStep2() override {}
    void MainStep() override {
        if (Main)
            Main(*this);
        else
            TranslateText();
    }
    void AfterMainStep() override {}
    void ClosingStep() override {}
    void ListFreedStep() override {}
    void ErrorStep() override {}
    void WordStep() override {
        Reported << CurrentWord->SourceToken;
        // The word is added before the count is compared, so a limit of 2 stops with the second
        // word already reported.
        if (int(Reported.size()) == StopAfterWords) Terminate();
    }
};

class PlainWorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gizmo and 42 have no entry here, which lets the tests see unknown words come through
        // unchanged.
        pair.main({u"house_0 Haus"_s, u"small_0 klein"_s, u"the_0 der"_s, u"is_0 ist"_s, u"word_0 Wort"_s});
        pair.subset();
    }
    // A failed ASSERT in here returns from run alone; the calling test goes on to its own checks.
    void run(PlainWorker& worker, const QString& text) {
        worker.SetLanguagePair(PairEnglishGerman);
        worker.SynchronizeEvents = false;
        worker.Settings = testing::makeSnapshot();
        worker.SourceText = text;
        worker.Start();
        worker.WaitFor();
        ASSERT_EQ(worker.ErrorCode.load(), 0);
        ASSERT_TRUE(worker.Done.load());
    }
    testing::PairFactoryGuard factory{LanguageEnglish, LanguageGerman};
    testing::InMemoryPair pair{LanguageEnglish, LanguageGerman};
};

TEST_F(PlainWorkerTest, TranslatesWordByWordKeepingTheTextBetween) {
    PlainWorker worker;
    run(worker, u"The house is small. Gizmo 42!"_s);
    EXPECT_TRUE(worker.ResultText.contains(u"Haus"_s)) << worker.ResultText.toStdString();
    EXPECT_TRUE(worker.ResultText.contains(u"klein."_s)) << worker.ResultText.toStdString();
    EXPECT_TRUE(worker.ResultText.endsWith(u"Gizmo 42!"_s)) << worker.ResultText.toStdString();
    // The reported tokens keep the spelling of the text, as in "The" with its capital. The number
    // counts as a word, the full stop and the exclamation mark do not.
    EXPECT_EQ(worker.Reported, (QStringList{u"The"_s, u"house"_s, u"is"_s, u"small"_s, u"Gizmo"_s, u"42"_s}));
}

TEST_F(PlainWorkerTest, EmptyTextGivesEmptyResult) {
    PlainWorker worker;
    run(worker, QString());
    // Qt compares a null and an empty string as equal, so either result passes.
    EXPECT_EQ(worker.ResultText, QString());
    EXPECT_TRUE(worker.Reported.isEmpty());
}

TEST_F(PlainWorkerTest, EachTextOfARunGivesOnlyItsOwnResult) {
    // The result keeps its room from text to text: a text after a longer one, or after a result the
    // caller kept, holds nothing of the one before.
    const QStringList texts{u"The house is small. The house is small."_s, u"Gizmo 42!"_s, QString(),
                            u"The house."_s};
    QStringList results;
    QString kept;
    PlainWorker worker;
    worker.Main = [&](PlainWorker& w) {
        for (const QString& text : texts) {
            w.SourceText = text;
            w.TranslateText();
            // A copy of its own, so that the result's room is reused; the first result is kept shared.
            results << QString(w.ResultText.constData(), w.ResultText.size());
            // Sharing this result with kept means the worker's next write must not go into the
            // common buffer; the last check shows that kept was not written over. The first text
            // gives a non-empty result, so the condition holds for that one text.
            if (kept.isEmpty()) kept = w.ResultText;
        }
    };
    run(worker, QString());
    // Ends the test here if a text is lost, because the lines below index results up to 3.
    ASSERT_EQ(results.size(), texts.size());
    EXPECT_EQ(results[0].count(u"Haus"_s), 2) << results[0].toStdString();
    EXPECT_EQ(results[1], u"Gizmo 42!"_s);
    EXPECT_TRUE(results[2].isEmpty()) << results[2].toStdString();
    EXPECT_EQ(results[3].count(u"Haus"_s), 1) << results[3].toStdString();
    EXPECT_FALSE(results[3].contains(u"klein"_s)) << results[3].toStdString();
    EXPECT_EQ(kept, results[0]);
}

TEST_F(PlainWorkerTest, StopAfterAWordEndsTheSentenceWithoutItsClosingText) {
    PlainWorker worker;
    worker.StopAfterWords = 2;
    // The stop falls on "house", so "is", "small" and the full stop of the first sentence are left
    // out, and the second sentence is not begun either.
    run(worker, u"The house is small. The house."_s);
    EXPECT_EQ(worker.Reported, (QStringList{u"The"_s, u"house"_s}));
    EXPECT_FALSE(worker.ResultText.contains(u'.')) << worker.ResultText.toStdString();
    EXPECT_FALSE(worker.ResultText.contains(u"klein"_s));
}

TEST_F(PlainWorkerTest, StopBetweenSentencesEndsTheLoop) {
    PlainWorker worker;
    // The stop comes with the last word of the first sentence: its closing text is still written, the
    // second sentence is never emitted.
    worker.StopAfterWords = 4;
    run(worker, u"The house is small. The house."_s);
    EXPECT_EQ(worker.Reported, (QStringList{u"The"_s, u"house"_s, u"is"_s, u"small"_s}));
    EXPECT_TRUE(worker.ResultText.endsWith(u"klein."_s)) << worker.ResultText.toStdString();
    // Both sentences hold "house", so a second "Haus" would mean that the loop went on after the
    // stop.
    EXPECT_EQ(worker.ResultText.count(u"Haus"_s), 1);
}

TEST_F(PlainWorkerTest, AlignmentMarkupOfATwoWordSentenceWithANestedOne) {
    PlainWorker worker;
    worker.AlignmentMarkup = true;
    worker.Main = [](PlainWorker& w) {
        w.Expressions->SplitText(u"House (small) word."_s, true, 0, QString(), QString(), false, -1);
        TBaseExpression* sentence = w.Expressions->GetItem(0);
        // The token now differs from its base form, which makes the orig attribute appear, with
        // the ampersand escaped. "small" and "word" keep their tokens and get no orig.
        sentence->GetWords()->WordAt(0)->SourceToken = u"Hous&e"_s;
        // Analysis, transfer and output are called by hand in this order, since a Main function
        // replaces TranslateText.
        sentence->Analyze(0);
        sentence->Transfer();
        w.EmitExpression(*sentence, 0, 0);
    };
    run(worker, QString());
    // The nested sentence is a pw element of its own, placed between the words of the outer one
    // where it stands in the text. Its brackets fill its opening ws and its we, as the full stop
    // fills the we of the outer sentence.
    const QString expected =
        u"<wyp src=\"House (small) word.\" trans=\"Haus (klein) Wort.\">"
        // A word's output text carries the blanks around it.
        "<pw id=\"0-0\"><ws></ws>"
        "<ws txt=\"house\" orig=\"Hous&amp;e\" base=\"house\">Haus </ws>"
        "<pw id=\"1-0\"><ws>(</ws><ws txt=\"small\" base=\"small\">klein</ws><we>)</we></pw>"
        "<ws txt=\"word\" base=\"word\"> Wort</ws>"
        "<we>.</we></pw></wyp>"_s;
    EXPECT_EQ(worker.ResultText.toStdString(), expected.toStdString());
    // One report per word, none for the plain pass of the opening element.
    EXPECT_EQ(worker.Reported, (QStringList{u"Hous&e"_s, u"small"_s, u"word"_s}));
}

} // namespace
} // namespace wf
