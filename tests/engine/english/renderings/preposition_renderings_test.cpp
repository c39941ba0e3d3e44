// Preposition renderings: "from" before years, "by" as agent, transport or author, "over" after a noun,
// time "for" by tense and aspect, "to" and "with" as bare Polish cases, "at" with an age, and the
// collocations of a preposition that no rule settles.

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::preposition_renderings_test {
namespace {

using namespace Qt::StringLiterals;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// The texts are German for each target language, so a Polish or Italian case that expects "von" or
// "über" means that nothing replaced the lexicon's rendering. "from" and "by" have two renderings
// apiece, parted by a semicolon, and the tests read the first one, "von", when no rule applies.
const QStringList Lexicon = {
    u"from_51 von *61 $3;aus *61 $3"_s,
    u"by_51 von *61 $3;durch *61 $4"_s,
    u"over_51 über *61 $3"_s,
    u"for_51 für *61 $4"_s,
    u"with_51 mit *61 $3"_s,
    u"to_51 zu *61 $3"_s,
    u"at_51 an *61 $3"_s,
    u"in_51 in *61 $3"_s,
    u"write_6 schreiben *40t"_s,
    u"law_0 Gesetz"_s,
    u"victory_0 Sieg"_s,
    u"enemy_0 Feind"_s,
    u"pen_0 Stift"_s,
    u"friend_0 Freund"_s,
    u"train_0 Zug"_s,
    u"week_0 Woche"_s,
    u"letter_0 Brief"_s,
    u"book_0 Buch"_s,
};

QString rendering(TBaseExprWord* w) {
    QString text;
    w->GetMainTranslation(true, text);
    return text;
}

const auto year = [](TExprWordEn& w) { w.AddFeature(FeatYear); };
const auto person = [](TExprWordEn& w) { w.AddFeature(FeatPerson); };
const auto timeNoun = [](TExprWordEn& w) { w.AddFeature(FeatTimeExpression); };
// The defaults describe a plain active verb that is not negated: aspect 1, voice 0, negation -1.
// The tests pass voice 2 for a passive and negation 1 for a negated verb. As the setter keeps only
// the pointer, base has to stay valid until the sentence is built.
std::function<void(TExprWordEn&)> verb(const char16_t* base, int tense, int aspect = 1, int voice = 0,
                                       int negation = -1) {
    return [=](TExprWordEn& w) {
        w.BaseForm = QString::fromUtf16(base);
        w.FormCode = tense;
        w.Aspect = aspect;
        w.Voice = voice;
        w.Negation1 = negation;
    };
}
// Stands for "written" used like an adjective: it has CategoryMark1 but no voice. The passive
// variant in the test of "by" does the reverse, with voice 2 and no mark.
const auto adjectivalEd = [](TExprWordEn& w) {
    w.BaseForm = u"write"_s;
    w.CategoryMark1 = 1;
};

// Rows fill these fields by position, so a new field belongs at the end, with a default. A row
// that stops after the expected rendering still asserts that the preposition produces output, and
// a caseWord of -1 skips the check of the case.
struct Case {
    const char* name;
    int target;
    std::vector<Word> words;
    std::vector<Group> groups;
    int preposition;   // the word whose rendering is checked
    QString expected;  // its rendering afterwards
    int output = 1;    // its produces-output flag afterwards
    int caseWord = -1; // a word whose group's target case is checked
    TCase expectedCase = CaseNone;
};

// Builds the sentence, runs the preposition step once and compares the state it leaves. With the
// default empty list no collocation can supply a rendering, so the text that comes out is either
// the work of a rule or the lexicon's own.
void check(const Case& c, const QStringList& collocations = {}) {
    SCOPED_TRACE(c.name);
    EnglishText text(c.target, {.Main = Lexicon, .Collocations = collocations});
    Sentence t(text, {}, {});
    t.add(c.words, c.groups);
    t.s->SelectPrepositionTranslations();
    EXPECT_EQ(rendering(t.word(c.preposition)), c.expected);
    EXPECT_EQ(t.word(c.preposition)->ProducesOutput, c.output);
    if (c.caseWord >= 0) {
        EXPECT_EQ(t.groupCase(c.caseWord), c.expectedCase);
    }
}

// "The law applies from 1990 (to 2000)."
std::vector<Word> lawFrom(bool toYear) {
    // The order fixes the indexes that the group lists below depend on: "from" is 2 and its year
    // 3. The second year is appended behind them as words 4 and 5, so both variants can be checked
    // at index 2.
    std::vector<Word> w = {{u"law", ClassEnNounSingular, CatNoun},
                           {u"applies", ClassEnVerbThirdPerson, CatVerb, verb(u"apply", 1)},
                           {u"from", ClassNoOutput, CatPreposition},
                           {u"1990", ClassEnNounSingular, CatNumeral, year}};
    if (toYear) {
        w.push_back({u"to", ClassNoOutput, CatPreposition});
        w.push_back({u"2000", ClassEnNounSingular, CatNumeral, year});
    }
    return w;
}

TEST(EnglishPrepositionRenderings, FromBeforeYearsAndPersons) {
    const std::vector<Group> one = {{0, 0, 7}, {3, 3, 5}};
    // Goes only with lawFrom(true), as its last group names word 5, which the shorter sentence
    // does not have.
    const std::vector<Group> two = {{0, 0, 7}, {3, 3, 5}, {5, 5, 5}};
    // The pairs show what each language needs. German gives "ab" with or without an end year,
    // whereas Polish gives "od" for "from 1990 to 2000" and keeps "von" for "from 1990" alone.
    // Before a person it is the other way round for German: Polish still gives "od", and German
    // keeps "von".
    const Case cases[] = {
        {"from 1990 to 2000, German", TargetGerman, lawFrom(true), two, 2, u"ab"_s},
        {"from 1990 to 2000, French", TargetFrench, lawFrom(true), two, 2, u"à partir de"_s},
        {"from 1990 to 2000, Polish", TargetPolish, lawFrom(true), two, 2, u"od"_s},
        {"from 1990, German", TargetGerman, lawFrom(false), one, 2, u"ab"_s},
        {"from 1990, Polish: no rule", TargetPolish, lawFrom(false), one, 2, u"von"_s},
        {"from 1990, Italian: no rule", TargetItalian, lawFrom(false), one, 2, u"von"_s},
        {"from Tom, Polish",
         TargetPolish,
         {{u"letter", ClassEnNounSingular, CatNoun},
          {u"from", ClassNoOutput, CatPreposition},
          {u"Tom", ClassEnNounSingular, CatNoun, person}},
         {{0, 0, 7}, {2, 2, 5}},
         1,
         u"od"_s},
        {"from Tom, German: no rule",
         TargetGerman,
         {{u"letter", ClassEnNounSingular, CatNoun},
          {u"from", ClassNoOutput, CatPreposition},
          {u"Tom", ClassEnNounSingular, CatNoun, person}},
         {{0, 0, 7}, {2, 2, 5}},
         1,
         u"von"_s},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(EnglishPrepositionRenderings, ByAsAgentTransportAndAuthor) {
    // "The book was written by Tom."
    const std::vector<Word> written = {{u"book", ClassEnNounSingular, CatNoun},
                                       {u"was", ClassEnPastForm, CatVerb, verb(u"be", 2)},
                                       {u"written", ClassEnEdForm, CatVerb, adjectivalEd},
                                       {u"by", ClassNoOutput, CatPreposition},
                                       {u"Tom", ClassEnNounSingular, CatNoun, person}};
    // Copying the row and exchanging one setter keeps the three sentences alike apart from the
    // grammar of "written", so the groups can be shared as well.
    std::vector<Word> passive = written;
    passive[2].values = [](TExprWordEn& w) {
        w.BaseForm = u"write"_s;
        w.Voice = 2;
    };
    std::vector<Word> active = written;
    active[2].values = verb(u"write", 2);
    const std::vector<Group> groups = {{0, 0, 7}, {4, 4, 5}};
    // The first three rows expect "von", the first of the two German renderings, and not "durch".
    // In Polish "by" falls silent before "train" and before a time noun, with an empty rendering
    // and output 0. An article is enough to prevent that: "by the train" keeps "von". Before a
    // person at the start of the sentence Polish names the author with "autorstwa".
    const Case cases[] = {
        {"written by Tom, German", TargetGerman, written, groups, 3, u"von"_s},
        {"passive, German", TargetGerman, passive, groups, 3, u"von"_s},
        {"neither passive nor adjectival: no rule", TargetGerman, active, groups, 3, u"von"_s},
        {"by Tom opening the sentence, Polish",
         TargetPolish,
         {{u"by", ClassNoOutput, CatPreposition}, {u"Tom", ClassEnNounSingular, CatNoun, person}},
         {{1, 1, 5}},
         0,
         u"autorstwa"_s},
        {"by train, Polish",
         TargetPolish,
         {{u"go", ClassEnVerbBase, CatVerb, verb(u"go", 1)},
          {u"by", ClassNoOutput, CatPreposition},
          {u"train", ClassEnNounSingular, CatNoun}},
         {{2, 2, 5}},
         1,
         u""_s,
         0},
        {"by the train, Polish: not transport",
         TargetPolish,
         {{u"go", ClassEnVerbBase, CatVerb, verb(u"go", 1)},
          {u"by", ClassNoOutput, CatPreposition},
          {u"the", ClassEnDeterminingPronoun, CatDeterminer},
          {u"train", ClassEnNounSingular, CatNoun}},
         {{2, 3, 5}},
         1,
         u"von"_s},
        {"by night, Polish",
         TargetPolish,
         {{u"go", ClassEnVerbBase, CatVerb, verb(u"go", 1)},
          {u"by", ClassNoOutput, CatPreposition},
          {u"night", ClassEnNounSingular, CatNoun, timeNoun}},
         {{2, 2, 5}},
         1,
         u""_s,
         0},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(EnglishPrepositionRenderings, OverAfterANounAndAroundNumbers) {
    const std::vector<Word> victory = {{u"a", ClassEnDeterminingPronoun, CatDeterminer},
                                       {u"victory", ClassEnNounSingular, CatNoun},
                                       {u"over", ClassNoOutput, CatPreposition},
                                       {u"the", ClassEnDeterminingPronoun, CatDeterminer},
                                       {u"enemy", ClassEnNounSingular, CatNoun}};
    const std::vector<Group> groups = {{0, 1, 7}, {3, 4, 5}};
    // Polish replaces "over" only in the row with a number-like word after it, where "ponad"
    // appears. Before "the enemy" both languages read "über", the text from the lexicon.
    const Case cases[] = {
        {"a victory over the enemy, German", TargetGerman, victory, groups, 2, u"über"_s},
        {"Polish: not a number after it", TargetPolish, victory, groups, 2, u"über"_s},
        {"over 100, Polish",
         TargetPolish,
         {{u"cost", ClassEnVerbBase, CatVerb, verb(u"cost", 1)},
          {u"over", ClassNoOutput, CatPreposition},
          {u"100", ClassEnNounSingular, CatNumeral, [](TExprWordEn& w) { w.AddFeature(FeatNumberLike); }}},
         {{2, 2, 5}},
         1,
         u"ponad"_s},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(EnglishPrepositionRenderings, TimeForByTenseAndAspect) {
    struct Row {
        const char* name;
        int tense;
        int aspect;
        int negation;
        const char16_t* expected;
        // Form expected on the verb afterwards. The step also reaches back to the verb: in the
        // present perfect row it sets TargetFormCode to 1, and in the others the value has to be
        // -1.
        int verbForm;
    };
    // For tense 1 the outcome hangs on aspect and negation: aspect 3 gives "od", and a negated
    // verb with aspect 1 gives "przez". Tense 2 gives "przez" with aspect 1 and with aspect 3
    // alike. The lexicon has "für", so each of the expected texts comes from a rule.
    const Row rows[] = {
        {"present perfect: od", 1, 3, -1, u"od", 1},       {"future: na", 3, 1, -1, u"na", -1},
        {"negated present: przez", 1, 1, 1, u"przez", -1}, {"past simple: przez", 2, 1, -1, u"przez", -1},
        {"past perfect: od", 2, 3, -1, u"przez", -1}, // the past simple row comes first
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetPolish, {.Main = Lexicon});
        Sentence t(
            text,
            {{u"he", ClassEnPronoun, CatPronoun},
             {u"lives", ClassEnVerbThirdPerson, CatVerb, verb(u"live", r.tense, r.aspect, 0, r.negation)},
             {u"for", ClassNoOutput, CatPreposition},
             {u"two", ClassEnNounSingular, CatNumeral},
             {u"weeks", ClassEnNounSingular, CatNoun, timeNoun}},
            {{0, 0, 7}, {3, 4, 5}});
        t.s->SelectPrepositionTranslations();
        EXPECT_EQ(rendering(t.word(2)), QString::fromUtf16(r.expected));
        EXPECT_EQ(t.word(1)->TargetFormCode, r.verbForm);
    }
}

TEST(EnglishPrepositionRenderings, WithAsBarePolishInstrumental) {
    struct Row {
        const char* name;
        const char16_t* verb;
        const char16_t* noun;
        int target;
        bool silent;
    };
    // The first two rows share the verb and differ in the noun: a pen is an instrument and a
    // friend is not, so only "pen" silences "with". The last row repeats the first sentence for
    // German, where the preposition has to stay.
    const Row rows[] = {
        {"write a letter with a pen", u"write", u"pen", TargetPolish, true},
        {"write with a friend", u"write", u"friend", TargetPolish, false},
        {"the hear row ends the search before the sweep row", u"hear", u"broom", TargetPolish, false},
        {"fill with oil: the verb list after its row", u"fill", u"oil", TargetPolish, true},
        {"German keeps mit", u"write", u"pen", TargetGerman, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"I", ClassEnPronoun, CatPronoun},
                    {r.verb, ClassEnVerbBase, CatVerb, verb(r.verb, 1)},
                    {u"letters", ClassEnNounSingular, CatNoun},
                    {u"with", ClassNoOutput, CatPreposition},
                    {r.noun, ClassEnNounSingular, CatNoun}},
                   {{0, 0, 7}, {2, 2, 12}, {4, 4, 5}});
        t.s->SelectPrepositionTranslations();
        EXPECT_EQ(t.word(3)->ProducesOutput, r.silent ? 0 : 1);
        // The case takes over the work of the silent preposition, so the two results go together.
        // A silent "with" and CaseNone on the noun would lose the relation between them.
        EXPECT_EQ(t.groupCase(4), r.silent ? CaseInstrumental : CaseNone);
    }
}

TEST(EnglishPrepositionRenderings, ToAsBarePolishDative) {
    struct Row {
        const char* name;
        bool object; // an object group follows the verb
        int voice;
        bool silent;
    };
    // Exactly one of the two conditions has to hold. An object with voice 0 gives the bare dative,
    // and so does voice 2 without an object. With both, or with neither, "to" keeps its output and
    // the group after it stays at CaseNone.
    const Row rows[] = {
        {"hand the book to the teacher", true, 0, true},
        {"the book was handed to the teacher", false, 2, true},
        {"a passive with an object after it", true, 2, false},
        {"active without an object", false, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetPolish, {.Main = Lexicon});
        // "book" is in the sentence in each row. The object flag changes only the third number of
        // its group, 12 for an object and 5 otherwise, so the indexes of "to" and "teacher" stay
        // the same.
        Sentence t(text,
                   {{u"he", ClassEnPronoun, CatPronoun},
                    {u"hands", ClassEnVerbThirdPerson, CatVerb, verb(u"hand", 1, 1, r.voice)},
                    {u"book", ClassEnNounSingular, CatNoun},
                    {u"to", ClassNoOutput, CatPreposition},
                    {u"teacher", ClassEnNounSingular, CatNoun, person}},
                   {{0, 0, 7}, {2, 2, r.object ? 12 : 5}, {4, 4, 5}});
        t.s->SelectPrepositionTranslations();
        EXPECT_EQ(t.word(3)->ProducesOutput, r.silent ? 0 : 1);
        EXPECT_EQ(t.groupCase(4), r.silent ? CaseDative : CaseNone);
    }
}

TEST(EnglishPrepositionRenderings, AtAnAgeAddsTheYears) {
    EnglishText text(TargetPolish, {.Main = Lexicon});
    Sentence t(
        text,
        {{u"he", ClassEnPronoun, CatPronoun},
         {u"died", ClassEnPastForm, CatVerb, verb(u"die", 2)},
         {u"at", ClassNoOutput, CatPreposition},
         {u"25", ClassEnNounSingular, CatNumeral, [](TExprWordEn& w) { w.AddFeature(FeatNumberLike); }}},
        {{0, 0, 7}, {3, 3, 5}});
    t.s->SelectPrepositionTranslations();
    EXPECT_EQ(rendering(t.word(2)), u"w wieku"_s);
    EXPECT_EQ(t.word(3)->TargetGender, 1);
    // The added "lat" may be stored in the words after the number or in its trailing text; the
    // test accepts either place.
    EXPECT_TRUE(t.word(3)->WordsAfter.contains(u"lat"_s) || t.word(3)->GetTrailingText().contains(u"lat"_s));
}

TEST(EnglishPrepositionRenderings, RenderedPrepositionsAreLeftAlone) {
    // Without the feature this sentence gives "ab", as the case "from 1990, German" shows. Reading
    // "von" here therefore proves that the rule was skipped. Either feature has to be enough by
    // itself, and it must be on the word before the step runs.
    for (TFeature feature : {FeatRenderingFixedByRule, FeatTranslationSetByRule}) {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        t.add(lawFrom(false), {{0, 0, 7}, {3, 3, 5}});
        t.word(2)->AddFeature(feature);
        t.s->SelectPrepositionTranslations();
        EXPECT_EQ(rendering(t.word(2)), u"von"_s) << FeatureCode(feature);
    }
}

// A preposition no rule settles takes the first collocation whose template fits the end of its group.
TEST(EnglishPrepositionRenderings, CollocationFallback) {
    // The order of the lines matters, because the first template that fits wins. "for_X" fits
    // whatever follows, so it has to come last: in front it would take the time noun and the
    // person too, and give "wegen" for both.
    const QStringList collocations = {u"for_sb = zugunsten"_s, u"for_time$ = während"_s, u"for_X = wegen"_s};
    struct Row {
        const char* name;
        int target;
        std::function<void(TExprWordEn&)> noun;
        QString expected;
    };
    // The verb is in the future in each row, which is what the last one needs: with the same time
    // noun, German goes on to the collocation "während", while Polish already has "na" and must
    // not become "während".
    const Row rows[] = {
        {"a time noun: the second line", TargetGerman, timeNoun, u"während"_s},
        {"a person: the first line", TargetGerman, person, u"zugunsten"_s},
        {"anything else: the catch-all", TargetGerman, [](TExprWordEn&) {}, u"wegen"_s},
        // Polish settles a time "for" after a future verb itself: no collocation then.
        {"settled by a rule", TargetPolish, timeNoun, u"na"_s},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, {.Main = Lexicon, .Collocations = collocations});
        Sentence t(text,
                   {{u"he", ClassEnPronoun, CatPronoun},
                    {u"stays", ClassEnVerbThirdPerson, CatVerb, verb(u"stay", 3)},
                    {u"for", ClassNoOutput, CatPreposition},
                    {u"weeks", ClassEnNounSingular, CatNoun, r.noun}},
                   {{0, 0, 7}, {3, 3, 5}});
        t.s->SelectPrepositionTranslations();
        EXPECT_EQ(rendering(t.word(2)), r.expected);
    }
}

} // namespace
} // namespace wf::preposition_renderings_test

namespace wf::preposition_renderings_test {
namespace {

using namespace Qt::StringLiterals;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// "thank you for the help" gives Polish "za", which a collocation of "for" may still replace; "by" after
// a word of "opus$" before an unknown capitalised word names the author; "at" before a capitalised head.
TEST(EnglishPrepositionRenderings, ThanksAuthorsAndCapitalisedPlaces) {
    struct Row {
        const char* name;
        std::vector<Word> words;
        std::vector<Group> groups;
        QStringList collocations;
        int checked;
        QString expected;
    };
    // The first two rows differ only in the collocation, which turns "za" into "dla". So the "za"
    // after "thank you" does not count as settled, unlike the "na" of the test above, which a
    // fitting collocation leaves in place. In the last row the capital of "Oxford" is given by its
    // spelling alone, without a mark.
    const Row rows[] = {
        {"thank you for the help",
         {{u"thank you", ClassEnVerbBase, CatVerb},
          {u"for", ClassNoOutput, CatPreposition},
          {u"help", ClassEnNounSingular, CatNoun}},
         {{2, 2, 5}},
         {},
         1,
         u"za"_s},
        {"thank you for the help, with a collocation",
         {{u"thank you", ClassEnVerbBase, CatVerb},
          {u"for", ClassNoOutput, CatPreposition},
          {u"help", ClassEnNounSingular, CatNoun}},
         {{2, 2, 5}},
         {u"for_X = dla"_s},
         1,
         u"dla"_s},
        {"a symphony by Brahms",
         {{u"symphony", ClassEnNounSingular, CatNoun},
          {u"by", ClassNoOutput, CatPreposition},
          {u"Brahms", ClassEnNounSingular, CatNoun, [](TExprWordEn& w) { w.CapitalizedMark = 1; }}},
         {{0, 0, 7}, {2, 2, 5}},
         {},
         1,
         u"autorstwa"_s},
        {"at Oxford",
         {{u"study", ClassEnVerbBase, CatVerb},
          {u"at", ClassNoOutput, CatPreposition},
          {u"Oxford", ClassEnNounSingular, CatNoun}},
         {{2, 2, 5}},
         {},
         1,
         u"w"_s},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The category line is what puts "symphony" among the "opus$" words. It is passed for each
        // row, but only the sentence with Brahms contains that word.
        EnglishText text(
            TargetPolish,
            {.Main = Lexicon, .Categories = {u"symphony=opus$"_s}, .Collocations = r.collocations});
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        t.s->SelectPrepositionTranslations();
        EXPECT_EQ(rendering(t.word(r.checked)), r.expected);
    }
}

} // namespace
} // namespace wf::preposition_renderings_test
