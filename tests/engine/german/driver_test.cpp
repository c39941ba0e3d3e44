/*
 * Tests how the analysis of a German sentence is driven from outside, together with the text dump
 * of its result and the German test helpers. Words and sentences that write to a shared log before
 * doing their normal work stand in for the plain ones, and a recorder takes the place of the step
 * runner, so steps are logged without being carried out. The driver tests build a sentence through
 * DriverRun, call RunAnalysis and compare the log with the expected order: steps, transfer, prune,
 * build, nested sentences. Stopping works through the worker that DriverRun attaches to the
 * sentence list before any sentence is analysed.
 */
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"

#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_sentence.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::SentenceBuilder;

// In a test sentence: a noun that heads its group.
constexpr std::optional<TCategory> HeadNoun;

// What the driver did, in order: "step 3", "transfer", "prune 1", "build 0", ...
using Log = std::vector<std::string>;

// Logs a pass before handing over to the base class, so the real pruning and building still take
// place and translation counts can be checked beside the log. The log is held by reference and
// must be alive whenever either pass runs.
class RecordingWord : public TExprWordDe {
public:
    RecordingWord(TBaseExprWords* list, Log& log) : TExprWordDe(list), m_log(log) {}
    void PruneMeanings() override {
        m_log.push_back("prune " + Text.toStdString());
        TExprWordDe::PruneMeanings();
    }
    void BuildTranslations() override {
        m_log.push_back("build " + Text.toStdString());
        TExprWordDe::BuildTranslations();
    }

private:
    Log& m_log;
};

// Marks in the log where the transfer passes of a sentence begin. A nested sentence made from this
// class writes to the same log, so its entries follow those of the outer one in true call order.
class RecordingSentence : public TExpressionDe {
public:
    RecordingSentence(TExpressions* owner, Log& log) : TExpressionDe(owner), m_log(log) {}
    void RunTransferPasses() override {
        m_log.push_back("transfer");
        TExpressionDe::RunTransferPasses();
    }

private:
    Log& m_log;
};

// A sentence list of the pair whose worker the test may stop, with recording sentences.
struct DriverRun {
    // Attaches the worker at once, because a recorder can only end a run if the list being
    // analysed sees the worker that it terminates.
    explicit DriverRun(TWorkMode mode = WorkModeContextAutomatic)
        : german(nullptr, testing::snapshotForMode(mode)) {
        german.list().Thread = &worker;
    }
    // The body runs before the members are destroyed, so the list no longer points to the worker
    // when it is torn down.
    ~DriverRun() { german.list().Thread = nullptr; }

    // A recording sentence of the given words (text, category, with feature 198); each word renders as
    // its own text.
    RecordingSentence& sentence(const std::vector<std::pair<QString, std::optional<TCategory>>>& words, bool nested = false) {
        // The builder receives a ready-made recording sentence instead of making one. That is also
        // why the static_cast on the next line is valid.
        SentenceBuilder b(german.list(), std::make_unique<RecordingSentence>(&german.list(), log));
        auto* s = static_cast<RecordingSentence*>(b.sentence());
        for (const auto& [text, category] : words)
            addWord(*s->GetWords(), text, category);
        // The nested sentence hangs on word 0, so the word list must not be empty when nested is
        // true. It holds the single adverb "innen" and shares the log.
        if (nested) {
            TBaseExprWord* holder = s->GetWords()->WordAt(0);
            holder->EnsureSubExpressions();
            SentenceBuilder inner(*NestedSentences(holder),
                                  std::make_unique<RecordingSentence>(NestedSentences(holder), log));
            addWord(*inner.sentence()->GetWords(), u"innen"_s, CatAdverb);
        }
        return *s;
    }

    void addWord(TBaseExprWords& words, const QString& text, std::optional<TCategory> category) {
        auto w = std::make_unique<RecordingWord>(&words, log);
        w->Text = w->SourceToken = w->BaseForm = text;
        // An empty category, written HeadNoun in the tests, becomes a noun here and gets the group
        // head feature below. Passing CatNoun itself would give a noun without that feature.
        w->Category = category.value_or(CatNoun);
        w->WordClass = ClassDeNounLikeMann;
        // With a fixed rendering the word gets its one translation without a dictionary entry,
        // which is what the tests count on when they expect a translation count of 1.
        w->FixedRendering = text;
        if (!category) w->AddFeature(FeatGroupHead);
        words.AppendWord(std::move(w), QString(), u" "_s);
    }

    // A recording runner that stops the worker in step stopAt.
    std::function<void(TExpressionDe&, const TGermanStep&)> recorder(int stopAt = 0) {
        return [this, stopAt](TExpressionDe&, const TGermanStep& step) {
            log.push_back("step " + std::to_string(step.Number));
            // The entry is written before the worker is stopped, so the stopping step is the last
            // thing in the log.
            if (step.Number == stopAt) worker.Terminate();
        };
    }

    // Counts the entries that begin with the prefix; rfind with position 0 looks at the start
    // only. "step" counts every step, but "step 1" would also count "step 10", so pass a bare kind
    // or a complete entry.
    int count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& entry : log)
            n += entry.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    // Declared before the sentences, so it is destroyed after them.
    testing::IdleWorker worker;
    GermanSentences german;
    // Destroyed before the sentences that refer to it. This holds because the recording classes
    // touch the log only in their passes and not in a destructor.
    Log log;
};

TEST(GermanDriver, StepTable) {
    const std::span<const TGermanStep> steps = GermanSteps();
    // An assertion that ends the test, since the fixed indexes below reach up to 79.
    ASSERT_EQ(steps.size(), 80u);
    // A set drops repeats: 80 entries in which two names occur twice leave 78.
    std::set<std::string> names;
    for (size_t k = 0; k < steps.size(); ++k) {
        // Numbers start at 1 and indexes at 0, so steps[5] is step 6 and steps[76] is step 77.
        EXPECT_EQ(steps[k].Number, int(k) + 1);
        EXPECT_NE(steps[k].Run, nullptr);
        names.insert(steps[k].Name.toString().toStdString());
        EXPECT_TRUE(steps[k].File.startsWith(u"german/") && steps[k].File.endsWith(u".cpp")) << k;
    }
    // Steps 6 and 77 run one pass, as do 28 and 33.
    EXPECT_EQ(names.size(), 78u);
    EXPECT_EQ(steps[5].Run, steps[76].Run);
    EXPECT_EQ(steps[5].Name, u"MarkImmerUmSo");
    EXPECT_EQ(steps[27].Run, steps[32].Run);
    EXPECT_EQ(steps[27].Name, u"JoinCoordinatedParticiples");
    // Two different passes must also compare as different, otherwise the equalities above would
    // prove nothing.
    EXPECT_NE(steps[0].Run, steps[1].Run);
    EXPECT_EQ(steps[0].Name, u"ResolveCapitalization");
    EXPECT_EQ(steps[79].Name, u"SetTargetArticles");
}

TEST(GermanDriver, RunsEveryStepInOrderThenTransferThenHeadsFirst) {
    DriverRun run;
    RecordingSentence& s = run.sentence(
        {{u"schnell"_s, CatAdjective}, {u"Haus"_s, HeadNoun}, {u"gern"_s, CatAdverb}, {u"drei"_s, CatNumeral}});
    // False means that the run was not stopped.
    EXPECT_FALSE(s.RunAnalysis(0, GermanSteps(), run.recorder()));
    Log expected;
    for (int k = 1; k <= 80; ++k)
        expected.push_back("step " + std::to_string(k));
    expected.push_back("transfer");
    // Pruning goes through all the words in sentence order before the first build.
    for (const char* w : {"schnell", "Haus", "gern", "drei"})
        expected.push_back(std::string("prune ") + w);
    // The head, the adverb and the numeral build first, then the others.
    for (const char* w : {"Haus", "gern", "drei", "schnell"})
        expected.push_back(std::string("build ") + w);
    EXPECT_EQ(run.log, expected);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.GetWords()->WordAt(i)->GetTranslationCount(), 1) << i;
}

TEST(GermanDriver, UntranslatedWordsAreNeitherPrunedNorBuilt) {
    DriverRun run;
    RecordingSentence& s = run.sentence({{u"Haus"_s, HeadNoun}, {u"-"_s, CatNone}});
    // The dash is logged under its own text, so the two zero counts below concern this word alone.
    // The count for "Haus" shows that the passes did run.
    s.GetWords()->WordAt(1)->Translate = 0;
    s.RunAnalysis(0, GermanSteps(), run.recorder());
    EXPECT_EQ(run.count("prune -"), 0);
    EXPECT_EQ(run.count("build -"), 0);
    EXPECT_EQ(run.count("build Haus"), 1);
}

TEST(GermanDriver, EmptySentenceAnalysesNothing) {
    DriverRun run;
    RecordingSentence& s = run.sentence({});
    EXPECT_FALSE(s.RunAnalysis(0, GermanSteps(), run.recorder()));
    // Not even the transfer is logged for a sentence without words.
    EXPECT_TRUE(run.log.empty());
}

TEST(GermanDriver, NonContextModesSkipTheStepsOnly) {
    for (TWorkMode mode :
         {WorkModeNonContextAutomatic, WorkModeNonContextManual, WorkModeNonContextManualSimplified}) {
        SCOPED_TRACE(WorkModeCode(mode));
        DriverRun run(mode);
        RecordingSentence& s = run.sentence({{u"Haus"_s, HeadNoun}});
        EXPECT_FALSE(s.RunAnalysis(0, GermanSteps(), run.recorder()));
        // The recorder is passed in but not called in these modes, while transfer and building go
        // on as usual.
        EXPECT_EQ(run.count("step"), 0);
        EXPECT_EQ(run.count("transfer"), 1);
        EXPECT_EQ(run.count("build Haus"), 1);
        EXPECT_EQ(s.GetWords()->WordAt(0)->GetTranslationCount(), 1);
    }
}

TEST(GermanDriver, StopInStepKEndsTheRun) {
    // The first, a middle and the last step. Stopping in step 80 must still prevent the transfer,
    // so the stop has to be noticed after the last step too.
    for (int k : {1, 40, 80}) {
        SCOPED_TRACE(k);
        DriverRun run;
        RecordingSentence& s = run.sentence({{u"Haus"_s, HeadNoun}}, true);
        EXPECT_TRUE(s.RunAnalysis(0, GermanSteps(), run.recorder(k)));
        EXPECT_EQ(run.count("step"), k);
        EXPECT_EQ(run.log.back(), "step " + std::to_string(k));
        // The nested sentence shares the log, so these zeros also show that its analysis did not
        // start.
        EXPECT_EQ(run.count("transfer"), 0);
        EXPECT_EQ(run.count("prune"), 0);
        EXPECT_EQ(run.count("build"), 0);
        EXPECT_EQ(s.GetWords()->WordAt(0)->GetTranslationCount(), 0);
    }
}

TEST(GermanDriver, NestedSentencesAfterTheWords) {
    DriverRun run;
    RecordingSentence& s = run.sentence({{u"Haus"_s, HeadNoun}}, true);
    EXPECT_FALSE(s.RunAnalysis(0, GermanSteps(), run.recorder()));
    // The nested sentence runs the real steps (no recorder), then its transfer and its words.
    ASSERT_GE(run.log.size(), 4u);
    // One transfer for the outer sentence and one for the nested one.
    EXPECT_EQ(run.count("transfer"), 2);
    EXPECT_EQ(run.log.back(), "build innen");
    EXPECT_EQ(run.count("build Haus"), 1);
}

TEST(GermanDriver, DictionaryFormsAndModesWithoutCandidates) {
    const struct {
        const char* name;
        TWorkMode mode;
        // Passed as the first argument of RunAnalysis; a nonzero value asks for dictionary forms
        // even in the context mode.
        int argument;
        bool built;
        bool dictionaryForms;
    } rows[] = {
        {"mode 0", WorkModeContextAutomatic, 0, true, false},
        {"nonzero argument", WorkModeContextAutomatic, 1, true, true},
        {"mode 18", WorkModeReducedAnalysis, 0, true, true},
        {"mode 16", WorkModeNoSpacing, 0, false, false},
        {"mode 19", WorkModeWordCodes, 0, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DriverRun run(row.mode);
        RecordingSentence& s = run.sentence({{u"Haus"_s, HeadNoun}, {u"gern"_s, CatAdverb}});
        // Starts at 1 so that the reset to 0 in the dictionary rows can be seen.
        s.GetWords()->WordAt(0)->SentenceStart = 1;
        // Gives the word a group, which the checks of VerbForm and Case below read without a null
        // test.
        s.GetWords()->AddGroup(0, GroupTypeNoun);
        EXPECT_FALSE(s.RunAnalysis(row.argument, GermanSteps(), run.recorder()));
        EXPECT_EQ(run.count("step"), 80);
        EXPECT_EQ(run.count("transfer"), 1);
        EXPECT_EQ(run.count("build"), row.built ? 2 : 0);
        TBaseExprWord* word = s.GetWords()->WordAt(0);
        EXPECT_EQ(word->GetTranslationCount(), row.built ? 1 : 0);
        // Compares two truth values, so the rows without dictionary forms also fail if the form
        // code does become 17.
        EXPECT_EQ(word->FormCode == 17, row.dictionaryForms);
        EXPECT_EQ(word->GetGroup()->VerbForm == 17, row.dictionaryForms);
        EXPECT_EQ(word->GetGroup()->Case == CaseNominative, row.dictionaryForms);
        if (row.dictionaryForms) {
            EXPECT_EQ(word->SentenceStart, 0);
            // Dictionary forms build word by word, in order.
            EXPECT_EQ(run.log[81], "prune Haus");
            // Entries 0 to 79 are the steps and 80 is the transfer, so 81 and 82 belong to the
            // first word. Were all words pruned first, 82 would be "prune gern".
            EXPECT_EQ(run.log[82], "build Haus");
        }
    }
}

TEST(GermanDriver, RealStepsRunOnAnyWords) {
    // The steps that have no body yet leave the sentence as it is; the run ends normally.
    DriverRun run;
    RecordingSentence& s = run.sentence({{u"Haus"_s, HeadNoun}, {u"gern"_s, CatAdverb}});
    // Without a step list and runner the real passes work on the sentence, so only the word passes
    // and the transfer are logged.
    EXPECT_FALSE(s.RunAnalysis(0));
    EXPECT_EQ(testing::wordTexts(*s.GetWords()), (QStringList{u"Haus"_s, u"gern"_s}));
    EXPECT_EQ(run.count("build"), 2);
}

TEST(GermanDump, SentenceWithGroupsAndNestedSentence) {
    GermanSentences g;
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"Die"_s, ClassDePossessive, CatDeterminer)
            .word(u"Frau"_s, ClassDeGuessedName, CatNoun)
            .features({FeatGroupHead})
            .word(u"liest"_s, ClassDeThirdSingularOnly, CatVerb)
            .set([](TBaseExprWord& w) {
                w.PersonNumber = 3;
                w.FormCode = 1;
                w.Aspect = 2;
                w.Voice = 1;
                w.Negation1 = 0;
            })
            .word(u"heute"_s, ClassDeAdverb, CatAdverb)
            .features({FeatGermanAdverbialUse})
            .word(u"sie"_s, ClassDePersonalPronoun, CatPronoun)
            .set([](TBaseExprWord& w) { w.BaseForm = u"sie554"_s; })
            .word(u"%1"_s, ClassDeAdverb, CatAdverb)
            .features({FeatClauseStart})
            .group(0, 1, GroupTypeNoun, KindSubject)
            .group(2, 2, GroupTypeVerb, KindEnglishPassive);
    });
    TExprWordsDe* words = s.GetWords();
    TBaseExprGroup* subject = words->GetGroup(0);
    // Each value comes back in the dump under its own label: Gender as gender:2, CaseText as
    // fall:1f5, TargetGender as rdzdoc:3, Number as lba:1 and TargetCase as casus:1.
    subject->Gender = 2;
    subject->CaseText = u"1f5"_s;
    subject->TargetGender = 3;
    subject->Number = 1;
    subject->TargetCase = CaseNominative;
    words->GetGroup(1)->VerbForm = 7;
    TBaseExprWord* last = words->WordAt(5);
    last->EnsureSubExpressions();
    SentenceBuilder inner(*NestedSentences(last));
    // Set by hand, because the outer dump is expected to append the nested text as it stands
    // behind the word that holds it.
    inner.sentence()->AnalysisText = u"  ||  innen [250] "_s;
    s.DumpAnalysis();
    // The pronoun appears as sie554, its base form, and not as its text "sie". The text %1 looks
    // like a placeholder of QString::arg and must still come out unchanged.
    EXPECT_EQ(s.AnalysisText.toStdString(),
              "  ||  { (S)  (gender:2,fall:1f5,rdzdoc:3,lba:1,casus:1) Die [210] Frau [12] } "
              "< (VB)  (vc:7) liest [111] (pn:3,vt:1,va:2,Vox:1,neg:0) > "
              "heute [250] (PRZYSL) "
              "sie554 [231] "
              "  |  %1 [250]    ||  innen [250] ");
}

} // namespace
} // namespace wf

namespace wf {
namespace {

TEST(GermanSentenceSupport, SeedsNamesAndSubjectsAndRunsSteps) {
    GermanSentences g;
    TSentenceSubject subject;
    subject.Text = u"Mann"_s;
    g.names({u"Schmidt"_s}).subject(subject);
    EXPECT_EQ(g.list().Subjects.GetCount(), 1);
    EXPECT_EQ(g.list().Names.Count(), 1);
    // The text gives two sentences and split returns the first; its full stop is not among the
    // words.
    TExpressionDe& s = g.split(u"Herr Schmidt kommt. Er lacht."_s);
    EXPECT_EQ(g.list().GetCount(), 2);
    EXPECT_EQ(testing::wordTexts(*s.GetWords()), (QStringList{u"Herr"_s, u"Schmidt"_s, u"kommt"_s}));
    EXPECT_NE(dynamic_cast<TExprWordDe*>(s.GetWords()->WordAt(0)), nullptr);
    // This is step 1, so it runs twice here, once by name and once in the range, and the sentence
    // must still have three words.
    g.runStep(s, testing::germanStep(u"ResolveCapitalization"));
    g.runSteps(s, 1, 80);
    EXPECT_EQ(s.GetWords()->GetCount(), 3);
}

} // namespace
} // namespace wf
