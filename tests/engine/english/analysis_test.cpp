/*
 * Checks the analysis of an English sentence from its table of steps down to single repairs of
 * words. The table tests fix the number, name and member of the steps. The driver tests run the
 * analysis on a sentence that records each step, which shows where a mode, a level or a stop
 * request ends the run and whether translations get built. The repair tests build words by hand or
 * split a text, run up to or through one named step, and read the changed words. Tests that need a
 * dictionary make their own language pair, so entries do not carry over from one test to the next.
 */
#include "engine/english/analysis.h"

#include "dictionary/grammar/word_types.h"
#include "tests/engine/support/english_words.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// Step numbers start at 1 and the array at 0, so step k is found at index k - 1 throughout.
// Inserting or removing a row shifts the numbers after it and breaks the rows named here.
TEST(EnglishAnalysisSteps, TableInOrder) {
    const auto& steps = TExpressionEn::Steps();
    ASSERT_EQ(steps.size(), 119u);
    for (int k = 0; k < EnglishStepCount; ++k)
        EXPECT_EQ(steps[size_t(k)].Number, k + 1);
    const auto name = [&steps](int k) { return steps[size_t(k - 1)].Name.toString(); };
    // These rows have no member to run and no name, but they still count as steps: the driver
    // tests expect the run to pass through 1, 95 and 119 without a gap.
    for (int k : {1, 95, 119}) {
        EXPECT_EQ(steps[size_t(k - 1)].Run, nullptr) << k;
        EXPECT_TRUE(name(k).isEmpty()) << k;
    }
    for (int k = 2; k <= 118; ++k)
        if (k != 95) {
            EXPECT_NE(steps[size_t(k - 1)].Run, nullptr) << k;
            // Each step names the file of its pass, which the step trace writes.
            const QStringView file = steps[size_t(k - 1)].File;
            EXPECT_TRUE(file.startsWith(u"english/") && file.endsWith(u".cpp")) << k;
        }
    const struct {
        int step;
        QString name;
    } rows[] = {
        {2, u"FixEarlyCapitalsAndAbbreviations"_s}, {7, u"ResolveContractions"_s},
        {18, u"MarkPersonsAndNames"_s},             {20, u"BuildNounGroups"_s},
        {50, u"SetObjectGroupKinds"_s},             {57, u"ResolveQuantifiersAndParticles"_s},
        {60, u"ResolveBeforeAfterSince"_s},         {68, u"LinkClausesAndComplements"_s},
        {92, u"ApplyCollocations"_s},               {94, u"AssignGovernedCases"_s},
        {99, u"AssignGroupCases"_s},                {114, u"PlaceAdjectivesAfterNouns"_s},
        {118, u"ApplyTargetRules"_s},
    };
    for (const auto& r : rows)
        EXPECT_EQ(name(r.step), r.name) << r.step;
    // Every pass has one name: no two members share a name, and a member keeps its name in every row.
    for (int a = 0; a < EnglishStepCount; ++a)
        for (int b = a + 1; b < EnglishStepCount; ++b)
            if (steps[size_t(a)].Run && steps[size_t(b)].Run) {
                // Comparing the two answers tests both directions at once. Rows 41 and 75 are
                // equal in member and in name, rows 2 and 7 in neither; one yes and one no is the
                // failure.
                EXPECT_EQ(steps[size_t(a)].Run == steps[size_t(b)].Run, name(a + 1) == name(b + 1))
                    << a + 1 << " " << b + 1;
            }
    // A repeated pass is one member in several rows.
    const std::vector<std::vector<int>> repeated = {{41, 75}, {43, 65}, {50, 66, 97}, {62, 77}};
    // The rows of a list are compared with its first one, so 66 and 97 are both held to 50.
    for (const auto& same : repeated)
        for (int k : same) {
            EXPECT_EQ(steps[size_t(k - 1)].Run, steps[size_t(same[0] - 1)].Run) << k;
            EXPECT_EQ(name(k), name(same[0])) << k;
        }
}

// An English sentence that records the steps it runs, and asks the run to stop in one of them.
class RecordingSentence : public TExpressionEn {
public:
    using TExpressionEn::TExpressionEn;
    // Step numbers in the order they were entered, including the step in which the stop was asked
    // for.
    std::vector<int> Ran;
    // Steps are numbered from 1, so the default 0 matches none and the run is not stopped.
    int StopIn = 0;
    // Not owned. It must point to an IdleWorker that outlives the run, because runPass casts it
    // without a check.
    TBaseThread* Worker = nullptr;

protected:
    // The number is recorded and the stop requested before the base class runs the pass. Step k is
    // therefore the last entry in Ran when the stop falls in k, and the request is already set
    // when control returns to the driver.
    void runPass(const TEnglishStep& step) override {
        Ran.push_back(step.Number);
        if (step.Number == StopIn && Worker) static_cast<testing::IdleWorker*>(Worker)->Terminate();
        TExpressionEn::runPass(step);
    }
};

// Both ends are included: range(1, 4) gives 1 2 3 4. A last below first gives an empty list.
std::vector<int> range(int first, int last) {
    std::vector<int> r;
    for (int k = first; k <= last; ++k)
        r.push_back(k);
    return r;
}

// The first list is taken by value and extended, so the caller's list stays as it was:
// join(range(1, 4), {7}) gives 1 2 3 4 7.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What one run leaves behind, copied out so that it can be checked after the sentence is gone. A
// result other than 0 means the run was stopped, and built tells whether the first word got a
// translation.
struct GateRun {
    std::vector<int> ran;
    int result = 0;
    bool built = false;
};

// Analyses a two-word sentence (or an empty one) at the level, in the mode, stopping in step stopIn.
GateRun analyse(TWorkMode mode, int level, bool empty = false, int stopIn = 0) {
    // The mode goes in through the settings when the pair is made, so it is in force before the
    // sentence exists.
    testing::EnglishPair en(LanguageGerman, [mode](TSettingsSnapshot& s) { s.WorkMode = quint8(WorkModeCode(mode)); });
    testing::IdleWorker worker;
    TExpressions& list = en.list();
    list.Thread = &worker;
    auto owned = std::make_unique<RecordingSentence>(&list);
    // The pointer is taken before the move below, after which owned is empty and the sentence can
    // be reached only through this pointer or the builder.
    RecordingSentence* sentence = owned.get();
    sentence->StopIn = stopIn;
    sentence->Worker = &worker;
    testing::SentenceBuilder b(list, std::move(owned));
    // No dictionary entries are added here, so the fixed rendering is what gives alpha something
    // to build a translation from.
    if (!empty) b.word(u"alpha"_s).set([](TBaseExprWord& w) { w.FixedRendering = u"A"_s; }).word(u"beta"_s);
    GateRun run;
    run.result = sentence->AnalyzeEnglish(level);
    run.ran = sentence->Ran;
    // An empty sentence has no word 0, so the test of empty must come first.
    run.built = !empty && b.words()->WordAt(0)->Translations.GetCount() > 0;
    // The worker is destroyed before the pair, as it was made after it. Clearing the pointer keeps
    // the list from holding a dead worker while the pair is torn down.
    list.Thread = nullptr;
    return run;
}

// The run can end early in two ways here. An empty sentence or level 1 ends it after step 4 with
// nothing built, while modes 13 to 15 go from step 4 straight to 7 and then build translations.
// Modes 16, 18 and 19 show the reverse: all 119 steps run and nothing is built.
TEST(EnglishAnalysisDriver, Gates) {
    const struct {
        const char* name;
        TWorkMode mode;
        int level;
        bool empty;
        std::vector<int> steps;
        bool built;
    } cases[] = {
        {"normal", WorkModeContextAutomatic, 0, false, range(1, 119), true},
        {"empty sentence", WorkModeContextAutomatic, 0, true, range(1, 4), false},
        {"mode 13", WorkModeNonContextAutomatic, 0, false, join(range(1, 4), {7}), true},
        {"mode 14", WorkModeNonContextManual, 0, false, join(range(1, 4), {7}), true},
        {"mode 15", WorkModeNonContextManualSimplified, 0, false, join(range(1, 4), {7}), true},
        {"level 1", WorkModeContextAutomatic, 1, false, range(1, 4), false},
        {"mode 16: no pruning", WorkModeNoSpacing, 0, false, range(1, 119), false},
        {"mode 18: no pruning", WorkModeReducedAnalysis, 0, false, range(1, 119), false},
        {"mode 19: no pruning", WorkModeWordCodes, 0, false, range(1, 119), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GateRun run = analyse(c.mode, c.level, c.empty);
        EXPECT_EQ(run.ran, c.steps);
        // Ending early because of a mode, a level or an empty sentence is a normal end, unlike the
        // stop in the next test.
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.built, c.built);
    }
}

// The stops lie at both ends of the table and around steps 4 and 7, where the modes above part
// ways. A stop in 119 counts as well: all steps have run, yet the result is not 0 and nothing is
// built.
TEST(EnglishAnalysisDriver, StopInStepK) {
    for (int k : {1, 3, 4, 6, 7, 50, 118, 119}) {
        SCOPED_TRACE(k);
        const GateRun run = analyse(WorkModeContextAutomatic, 0, false, k);
        EXPECT_EQ(run.ran, range(1, k));
        EXPECT_NE(run.result, 0);
        // No transfer, no pruning.
        EXPECT_FALSE(run.built);
    }
}

TEST(EnglishAnalysisDriver, HeadsBuiltFirst) {
    testing::EnglishPair en;
    testing::SentenceBuilder b(en.list());
    std::vector<int> order;
    // Makes a setter that gives the word a fixed rendering and a hook. The hook notes the word's
    // index when its translation changes, so the list shows the sequence in which the words were
    // built.
    const auto fixed = [&order](const QString& rendering) {
        return [&order, rendering](TBaseExprWord& w) {
            w.FixedRendering = rendering;
            w.OnTranslationChange = [&order](TBaseExprWord* word, int) { order.push_back(word->GetIndex()); };
        };
    };
    b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer).set(fixed(u"die"_s));
    b.word(u"very"_s, ClassEnNounVerbOrAdjective, CatAdverb).set(fixed(u"sehr"_s));
    b.word(u"old"_s, ClassEnAdjective, CatAdjective).set(fixed(u"alten"_s));
    b.word(u"houses"_s, ClassEnNounPlural, CatNoun).features({FeatGroupHead}).set(fixed(u"H\u00E4user"_s));
    testing::englishSentence(b)->PruneAndBuildTranslations();
    // The adverb (1) and the group head (3) come before the article (0) and the adjective (2), so
    // the noun is built before the words that stand to its left and belong to it. Four entries
    // also mean that each word changed exactly once.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 2}));
}

// Splitting the text must yield linked English sentences: the second one finds the first as its
// predecessor, and the first has none.
TEST(EnglishAnalysisDriver, MadeByTheEnglishFactory) {
    testing::EnglishPair en;
    en.split(u"He is here. She is there."_s);
    ASSERT_NE(en.sentence(1), nullptr);
    EXPECT_EQ(en.sentence(1)->GetPreviousEn(), en.sentence(0));
    EXPECT_EQ(en.sentence(0)->GetPreviousEn(), nullptr);
    EXPECT_NE(testing::englishWord(en.sentence(0)->GetWords(), 0), nullptr);
}

// ---- early token repairs ----

// A reading of the word with the class, category and subentry codes.
std::function<void(TBaseExprWord&)> reading(TWordClass wordClass, TCategory category, const QStringList& codes) {
    // The arguments are captured by copy, because the setter is kept in the case tables and runs
    // long after this call has returned.
    return [=](TBaseExprWord& w) {
        TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
        m.DictionaryKind = DictKindMain;
        m.WordClass = wordClass;
        m.Category = category;
        // The base form comes from the word's text at the time the setter runs, so the text has to
        // be set first.
        m.BaseForm = w.Text;
        for (const QString& code : codes)
            m.Entry.Subentries.Items(m.Entry.Subentries.Add())->Code = code;
    };
}

// One row of a hand-built sentence. An empty values function means the word keeps what the builder
// gave it.
struct BuiltWord {
    QString text;
    TWordClass wordClass;
    TCategory category;
    std::function<void(TBaseExprWord&)> values;
};

// The texts of the words after step k ran over the built sentence ("text:class" with classes).
QString afterStep(QStringView step, const std::vector<BuiltWord>& built, bool classes = false, int target = LanguageGerman,
                  const std::function<void(TExpressionEn&)>& prepare = {}) {
    testing::EnglishPair en(target);
    testing::SentenceBuilder b(en.list());
    for (const BuiltWord& w : built) {
        b.word(w.text, w.wordClass, w.category);
        if (w.values) b.set(w.values);
    }
    // Runs once all words are in place and before the step, so it can change the sentence as a
    // whole.
    if (prepare) prepare(*testing::englishSentence(b));
    testing::runEnglishStep(b, step);
    QStringList out;
    TBaseExprWords* words = b.words();
    // A step may merge, split or drop words, so the list is checked for consistency after it. The
    // check returns a description of what is broken, and an empty text means nothing is.
    EXPECT_TRUE(words->CheckInvariants().isEmpty()) << words->CheckInvariants().toStdString();
    for (int i = 0; i < words->GetCount(); ++i)
        out << (classes ? u"%1:%2"_s.arg(words->WordAt(i)->Text).arg(ClassCode(words->WordAt(i)->WordClass))
                        : words->WordAt(i)->Text);
    return out.join(u' ');
}

// The tokens skrot1 and skrot2 stand where the text had 's and 'd. The choice of verb depends on
// the words on both sides: with code 7, "called" after "he" gives "is" but "gone" after "it" gives
// "has"; with code 6, "taken" gives "is" after "it" and "has" after "she".
TEST(EnglishTokenRepairs, Contractions) {
    const auto pastWith = [](const QString& code) { return reading(ClassEnPastParticiple, CatVerb, {code}); };
    const struct {
        const char* name;
        std::vector<BuiltWord> words;
        QString expected;
        bool classes;
    } cases[] = {
        {"he's been",
         {{u"he"_s, ClassEnPronoun, CatPronoun, {}},
          {u"skrot1"_s, ClassNotSet, CatNone, {}},
          {u"been"_s, ClassEnPastParticiple, CatVerb, {}}},
         u"he has been"_s,
         false},
        {"he's called",
         {{u"he"_s, ClassEnPronoun, CatPronoun, {}},
          {u"skrot1"_s, ClassNotSet, CatNone, {}},
          {u"called"_s, ClassEnPastParticiple, CatVerb, pastWith(u"7"_s)}},
         u"he is called"_s,
         false},
        {"it's gone: a past form with 65",
         {{u"it"_s, ClassEnPronoun, CatPronoun, {}},
          {u"skrot1"_s, ClassNotSet, CatNone, {}},
          {u"gone"_s, ClassEnPastParticiple, CatVerb, pastWith(u"7"_s)}},
         u"it has gone"_s,
         false},
        {"it's taken: 64 only after he and she",
         {{u"it"_s, ClassEnPronoun, CatPronoun, {}},
          {u"skrot1"_s, ClassNotSet, CatNone, {}},
          {u"taken"_s, ClassEnPastParticiple, CatVerb, pastWith(u"6"_s)}},
         u"it is taken"_s,
         false},
        {"she's taken",
         {{u"she"_s, ClassEnPronoun, CatPronoun, {}},
          {u"skrot1"_s, ClassNotSet, CatNone, {}},
          {u"taken"_s, ClassEnPastParticiple, CatVerb, pastWith(u"6"_s)}},
         u"she has taken"_s,
         false},
        {"he's tired: no verb features",
         {{u"he"_s, ClassEnPronoun, CatPronoun, {}},
          {u"skrot1"_s, ClassNotSet, CatNone, {}},
          {u"tired"_s, ClassEnPastParticiple, CatVerb, {}}},
         u"he is tired"_s,
         false},
        {"noun + 's",
         {{u"Mary"_s, ClassEnNounSingular, CatNoun, reading(ClassEnNounSingular, CatNoun, {u"1"_s})},
          {u"skrot1"_s, ClassNotSet, CatNone, {}},
          {u"car"_s, ClassEnNounSingular, CatNoun, {}}},
         u"Mary:65 car:1"_s,
         true},
        {"plural noun + 's",
         {{u"children"_s, ClassEnNounPlural, CatNoun, reading(ClassEnNounPlural, CatNoun, {u"1"_s})},
          {u"skrot1"_s, ClassNotSet, CatNone, {}},
          {u"toys"_s, ClassEnNounPlural, CatNoun, {}}},
         u"children:66 toys:15"_s,
         true},
        {"'s at the sentence start stays",
         {{u"skrot1"_s, ClassNotSet, CatNone, {}}, {u"car"_s, ClassEnNounSingular, CatNoun, {}}},
         u"skrot1 car"_s,
         false},
        {"let's",
         {{u"let"_s, ClassEnVerbBase, CatVerb, {}},
          {u"skrot1"_s, ClassNotSet, CatNone, {}},
          {u"go"_s, ClassEnVerbBase, CatVerb, {}}},
         u"let us go"_s,
         false},
        {"'d rather",
         {{u"I"_s, ClassEnPronoun, CatPronoun, {}},
          {u"skrot2"_s, ClassNotSet, CatNone, {}},
          {u"rather"_s, ClassEnNounVerbOrAdjective, CatAdverb, {}}},
         u"I would rather"_s,
         false},
        {"'d never seen",
         {{u"I"_s, ClassEnPronoun, CatPronoun, {}},
          {u"skrot2"_s, ClassNotSet, CatNone, {}},
          {u"never"_s, ClassEnNounVerbOrAdjective, CatAdverb, {}},
          {u"seen"_s, ClassEnPastParticiple, CatVerb, {}}},
         u"I had never seen"_s,
         false},
        {"'d gone",
         {{u"I"_s, ClassEnPronoun, CatPronoun, {}},
          {u"skrot2"_s, ClassNotSet, CatNone, {}},
          {u"gone"_s, ClassEnPastParticiple, CatVerb, {}}},
         u"I had gone"_s,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two noun cases ask for classes because no new word appears there: the token vanishes
        // and the change shows in the noun's number, 65 for "Mary" and 66 for "children".
        EXPECT_EQ(afterStep(u"ResolveContractions", c.words, c.classes).toStdString(), c.expected.toStdString());
    }
}

// After a possessive, a word that could be a noun or a verb is settled as a noun when 's follows.
// Its text changes to the numbered form of the matching dictionary entry, so "will" becomes
// "will2", the part of "will2_1" before the underscore.
TEST(EnglishTokenRepairs, PossessiveModalNouns) {
    testing::EnglishPair en;
    en.pair.main({u"like4_1 Vorliebe *27"_s, u"will2_1 Wille *191"_s, u"can1_1 Dose *27"_s});
    for (const auto& [word, expected] : {std::pair{u"like"_s, u"like4"_s}, std::pair{u"will"_s, u"will2"_s},
                                         std::pair{u"can"_s, u"can1"_s}}) {
        SCOPED_TRACE(word.toStdString());
        testing::SentenceBuilder b(en.list());
        b.word(u"his"_s, ClassEnPossessiveDeterminer, CatPronoun)
            .word(word, ClassEnNounOrVerb, CatUndecided)
            .set(reading(ClassEnNounOrVerb, CatUndecided, {u"88"_s, u"1"_s}))
            .word(u"skrot1"_s)
            .word(u"x"_s, ClassEnNounSingular, CatNoun);
        testing::runEnglishStep(b, u"ResolveContractions");
        // Four words went in: the token is absorbed into the noun before it. The test ends here on
        // another count, as the indexes below would then point at the wrong words.
        ASSERT_EQ(b.words()->GetCount(), 3);
        EXPECT_EQ(b.words()->WordAt(1)->Text, expected);
        EXPECT_EQ(b.words()->WordAt(1)->WordClass, ClassEnGenitiveNoun);
    }
}

TEST(EnglishTokenRepairs, CapitalsAndAbbreviations) {
    // "Job" opening a sentence is the common noun and keeps the sentence capital.
    {
        testing::EnglishPair en;
        // Both spellings have an entry, so the dictionary alone does not decide between the noun
        // and the name.
        en.pair.main({u"job_1 Arbeit *27"_s, u"Job_1 Hiob *113"_s});
        en.split(u"Job done."_s);
        TExpressionEn* s = en.sentence();
        ASSERT_NE(s, nullptr);
        // Read before the step runs, to show below that the step changes the text to lower case
        // but leaves the mark of the sentence start.
        const quint8 sentenceStart = s->GetWords()->WordAt(0)->SentenceStart;
        s->RunStep(u"ResolveCapitalizedHomographs");
        TBaseExprWord* job = s->GetWords()->WordAt(0);
        EXPECT_EQ(job->Text, u"job"_s);
        EXPECT_EQ(job->SentenceStart, sentenceStart);
        EXPECT_NE(job->CapitalizedMark || job->SentenceStart, 0);
    }
    // "Black" before a weekday is the adjective; both words marked capitalised.
    {
        testing::EnglishPair en;
        en.pair.main({u"black_4 schwarz *70"_s, u"Monday_1 Montag *11"_s})
            .categories({u"Monday=weekday$"_s});
        // The category given to Monday is what makes it a weekday here. "Black" is the fourth
        // word, hence index 3 below.
        TExpressionEn* s = en.analyseStep(u"It was on Black Monday."_s, u"ResolveCapitalizedHomographs");
        TBaseExprWords* words = s->GetWords();
        const int black = 3;
        EXPECT_EQ(words->WordAt(black)->Text, u"black"_s);
        EXPECT_TRUE(words->WordAt(black)->CapitalizedMark);
        EXPECT_TRUE(words->WordAt(black + 1)->CapitalizedMark);
    }
    // "I" after a comma-quote has no sentence capital of its own.
    {
        testing::EnglishPair en;
        testing::SentenceBuilder b(en.list());
        b.word(u"I"_s, ClassEnPronoun, CatPronoun)
            .set([](TBaseExprWord& w) { w.SentenceStart = 1; })
            .word(u"said"_s);
        // The flag belongs to the sentence, not the word, and must be set before the step, which
        // then clears the start mark given to "I" above.
        b.sentence()->AfterCommaQuote = true;
        testing::runEnglishStep(b, u"FixEarlyCapitalsAndAbbreviations");
        EXPECT_FALSE(b.words()->WordAt(0)->SentenceStart);
    }
    // "table 5": a numbered item.
    {
        // The first run shows only that the texts stay as they are. Features are not part of that
        // result, so the same two words are built again below to look at them.
        const QString out = afterStep(
            u"FixEarlyCapitalsAndAbbreviations",
            {{u"table"_s, ClassEnNounOrVerb, CatUndecided, {}},
             {u"5"_s, ClassEnNumeral, CatNumeral, [](TBaseExprWord& w) { w.AddFeature(FeatNumberLike); }}});
        EXPECT_EQ(out, u"table 5"_s);
        testing::EnglishPair en;
        testing::SentenceBuilder b(en.list());
        b.word(u"table"_s, ClassEnNounOrVerb, CatUndecided).set([](TBaseExprWord& w) {
            w.BaseForm = u"table"_s;
        });
        b.word(u"5"_s, ClassEnNumeral, CatNumeral).features({FeatNumberLike});
        testing::runEnglishStep(b, u"FixEarlyCapitalsAndAbbreviations");
        // Both words change: the number is marked as belonging to an item and kept in place, and
        // "table" gets a feature of its own and is settled from noun or verb to a singular noun.
        EXPECT_TRUE(b.words()->WordAt(1)->HasFeature(FeatNumberOfItem));
        EXPECT_TRUE(b.words()->WordAt(1)->HasFeature(FeatKeptInPlace));
        EXPECT_TRUE(b.words()->WordAt(0)->HasFeature(FeatConditionPrep));
        EXPECT_EQ(b.words()->WordAt(0)->WordClass, ClassEnNounSingular);
    }
}

TEST(EnglishTokenRepairs, ReflexivePersons) {
    const struct {
        QString text;
        int person;
    } cases[] = {{u"myself"_s, 1}, {u"yourself"_s, 2}, {u"itself"_s, 3}, {u"ourselves"_s, 4},
                 {u"yourselves"_s, 5}, {u"themselves"_s, 6}, {u"self1"_s, 9}};
    for (const auto& c : cases) {
        testing::EnglishPair en;
        testing::SentenceBuilder b(en.list());
        // The person starts at 9, which no reflexive pronoun in the table sets. "self1" still has
        // 9 afterwards, so a word the step does not know keeps its value.
        b.word(c.text, ClassEnPronoun, CatPronoun).set([](TBaseExprWord& w) { w.PersonNumber = 9; });
        testing::runEnglishStep(b, u"SetReflexivePronounPerson");
        EXPECT_EQ(b.words()->WordAt(0)->PersonNumber, c.person) << c.text.toStdString();
    }
}

TEST(EnglishTokenRepairs, NumberUnitCompounds) {
    const auto numberWord = reading(ClassEnNumeral, CatDeterminer, {u"55"_s});
    // Polish: "five-year plan": the hyphen is silent, "year" a modifier.
    {
        testing::EnglishPair en(LanguagePolish);
        testing::SentenceBuilder b(en.list());
        // The two split features mark the first and last part of what was one hyphenated word.
        // They are set by hand here because the words do not come from splitting a text.
        b.word(u"five"_s, ClassEnNumeral, CatDeterminer).features({FeatSplitFirstPart}).set(numberWord);
        b.word(u"-"_s)
            .word(u"year"_s, ClassEnNounSingular, CatNoun)
            .features({FeatSplitLastPart})
            .word(u"plan"_s, ClassEnNounSingular, CatNoun);
        testing::runEnglishStep(b, u"JoinNumberUnitCompounds");
        // The hyphen stays in the list and only stops producing output, so "year" is still at
        // index 2.
        EXPECT_FALSE(b.words()->WordAt(1)->ProducesOutput);
        EXPECT_EQ(b.words()->WordAt(2)->WordClass, ClassEnModifier);
        EXPECT_TRUE(b.words()->WordAt(2)->HasFeature(FeatJoinedCompoundPart));
    }
    // German: "5-day": "tägig", the hyphen written.
    {
        testing::EnglishPair en(LanguageGerman);
        en.pair.main({u"day_1 Tag *113"_s});
        // This sentence is split from text, so the hyphen and its neighbours become separate words
        // before the step sees them.
        TExpressionEn* s = en.analyseStep(u"a 5-day trip"_s, u"JoinNumberUnitCompounds");
        TBaseExprWords* words = s->GetWords();
        ASSERT_EQ(testing::wordTexts(*words).join(u'|'), u"a|5|-|day|trip"_s);
        EXPECT_EQ(words->WordAt(2)->FixedRendering, u"-"_s);
        EXPECT_EQ(words->WordAt(3)->WordClass, ClassEnModifier);
        // Only the analysis up to the named step has run, so the translation is built by hand. It
        // shows that the form chosen by the step wins over the entry "Tag" in the dictionary.
        words->WordAt(3)->BuildTranslations();
        EXPECT_EQ(words->WordAt(3)->Translations.GetItem(0).Words.value(0), u"tägig *7"_s);
    }
}

// A fixed phrase is undone when the next word shows that it was not meant as one. A noun after "in
// short" or "no matter" splits it, an adverb or pronoun does not, and "in order to" stays whole
// even before a noun.
TEST(EnglishTokenRepairs, LooseFixedPhrases) {
    const struct {
        QString phrase;
        QString next;
        TCategory nextCategory;
        bool split;
    } cases[] = {
        {u"in short"_s, u"supply"_s, CatNoun, true},
        {u"in short"_s, u"quickly"_s, CatAdverb, false},
        {u"in order to"_s, u"house"_s, CatNoun, false},
        {u"no matter"_s, u"what"_s, CatPronoun, false},
        {u"no matter"_s, u"dust"_s, CatNoun, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase.toStdString() + " " + c.next.toStdString());
        testing::EnglishPair en;
        testing::SentenceBuilder b(en.list());
        // The phrase goes in as a single word with spaces inside, so the sentence starts with
        // three words.
        b.word(u"it"_s, ClassEnPronoun, CatPronoun)
            .word(c.phrase, ClassEnNounVerbOrAdjective, CatAdverb)
            .word(c.next, ClassEnNounSingular, c.nextCategory);
        testing::runEnglishStep(b, u"SplitLooseFixedPhrases");
        // More than three words means the phrase was taken apart; the test does not fix into how
        // many.
        EXPECT_EQ(b.words()->GetCount() > 3, c.split);
    }
}

} // namespace
} // namespace wf
