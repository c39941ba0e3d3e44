/*
 * Checks the German steps that number the readings of "der", "dessen", "damit", "da", "als" and
 * "wie", give noun groups their numbers and mark where clauses open. Sentences are written as
 * layout strings in which words already carry their class and features and groups stand in braces,
 * so one step can run without the passes before it. The outcome is read back as text: the word
 * forms with their reading numbers, the class and features of one word, or the fields of its
 * group. Tests that choose a reading load the shared dictionary lines first; those for group
 * numbers and clause boundaries run without them.
 */
#include "engine/german/expression.h"

#include "engine/sentences/sentence_state.h"

#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::clauseMarks;
using testing::GermanSentences;
using testing::groupFields;
using testing::InMemoryPair;
using testing::readingTexts;

// Steps are looked up by name, so the tests below hold no step numbers of their own.
const int StepChooseDerReadings = testing::germanStep(u"ChooseDerReadings");
const int StepSetNounGroupNumbers = testing::germanStep(u"SetNounGroupNumbers");
const int StepChooseConjunctionSenses = testing::germanStep(u"ChooseConjunctionSenses");
const int StepMarkClauseBoundaries = testing::germanStep(u"MarkClauseBoundaries");
const int StepCorrectRelativeArticles = testing::germanStep(u"CorrectRelativeArticles");

// The digit before the underscore is the reading number that the expected texts show: "damit1" in
// a result means the line "damit1_62" was chosen. Inflected forms need no line of their own:
// "die3" and "den4" are expected below although only "der3" and "der4" are listed.
const QStringList Entries = {
    u"der2_60 that *50;he *50"_s,
    u"der3_60 that one *50"_s,
    u"der4_60 who *50;which *50;that *50"_s,
    u"dessen1_60 its *56;his *56"_s,
    u"dessen4_60 whose *50"_s,
    u"denen4_60 whom *50;which *50"_s,
    u"damit1_62 so that *52"_s,
    u"damit2_69 with it *5"_s,
    u"damit3_69 with it *5"_s,
    u"da1_62 as *52;since *52"_s,
    u"da2_69 there *5"_s,
    u"da3_69 then *5"_s,
    u"als1_62 as *52"_s,
    u"als2_62 than *52"_s,
    u"als3_62 when *52"_s,
    u"als3a_62 when *52"_s,
    u"als3b_62 as *52"_s,
    u"wie2_62 as *52"_s,
    u"wie3_62 as *52"_s,
    u"wie5_69 how *5"_s,
};

// The marks are compared only when word is set to an index, counted from 0 with commas included. A
// row that fills marks but leaves word at -1 would check nothing more than its readings.
struct Row {
    const char* name;
    QString sentence;
    QString readings;
    int word = -1;
    QString marks{};
};

// Runs one step on each row's sentence. The dictionary is filled once and shared, while each row
// gets its own GermanSentences, so no sentence state passes from one row to the next.
void checkRows(const std::vector<Row>& rows, int step) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main(Entries);
    for (const Row& row : rows) {
        GermanSentences g(pair.subset());
        TExpressionDe& s = buildGermanClauseSentence(g, row.sentence);
        g.runStep(s, step);
        EXPECT_EQ(readingTexts(s), row.readings) << row.name;
        if (row.word >= 0) {
            EXPECT_EQ(clauseMarks(s, row.word), row.marks) << row.name;
        }
    }
}

// Neighbouring rows differ in the one thing that decides the reading: with "kommt" behind it the
// article after a comma becomes der4, without a verb it becomes die3. In the first row "~" makes
// the article silent beforehand, and the expected marks lack "silent", so the step must also give
// it its output back. The "des" row needs its marks because a silent word still appears among the
// readings.
TEST(GermanConjunctionSenses, DerReadings) {
    checkRows(
        {
            {"after a comma before its verb: the relative pronoun",
             u"{ der:247 Mann:11 } , { der:247~ } kommt:111"_s, u"der Mann , der4 kommt"_s, 3,
             u"der4 [247]"_s},
            {"after a comma without a verb: the demonstrative", u"{ die:247 Frau:16 } , { die:247 }"_s,
             u"die Frau , die3"_s},
            {"der at index 2 after ja and a comma", u"ja:243 , { der:247 } kommt:111"_s,
             u"ja , der2 kommt"_s},
            {"der after und with a relative before it",
             u"{ der:247 Mann:11 } , { der:247/der4 } kommt:111 und:242 { den:247 } ich:231 kenne:103"_s,
             u"der Mann , der4 kommt und den4 ich kenne"_s},
            {"des alone produces no output", u"{ des:247 }"_s, u"des"_s, 0, u"des [247] +59 silent"_s},
            {"an article split from a contraction is left alone", u"in:241 { dem:247+121 }"_s, u"in dem"_s},
            {"dessen after a comma joins the group of its noun",
             u"{ der:247 Mann:11 } , { dessen:231 } { Hund:11 } bellt:111"_s,
             u"der Mann , dessen4 Hund bellt"_s},
            {"dessen without a comma is the possessive", u"ich:231 kenne:103 { dessen:231 }"_s,
             u"ich kenne dessen1"_s},
        },
        StepChooseDerReadings);
}

// Under a step trace the function names the rule that chose each pronoun's reading (the first that fits)
// and the reading chosen.
TEST(GermanConjunctionSenses, TheTraceNamesTheRuleThatChoseTheDerReading) {
    struct Case {
        const char* name;
        QString sentence;
        QString rule;
    };
    // The number after the step name in each rule is the index of the pronoun: 3 for "der" behind
    // "der Mann ,", 2 behind "ja ,", 0 for "des" alone. The word follows as it stood before the
    // choice, and the new reading comes after the arrow.
    const Case cases[] = {
        {"after a comma before its verb", u"{ der:247 Mann:11 } , { der:247~ } kommt:111"_s,
         u"rule ChooseDerReadings 3 der: after a comma: the relative -> der4"_s},
        {"after ja and a comma", u"ja:243 , { der:247 } kommt:111"_s,
         u"rule ChooseDerReadings 2 der: after 'ja', 'nein', 'jedoch' or 'aber' and a comma: the "
         u"demonstrative"
         u" -> der2"_s},
        {"des alone", u"{ des:247 }"_s,
         u"rule ChooseDerReadings 0 des: 'des' standing alone -> nothing written"_s},
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main(Entries);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GermanSentences g(pair.subset());
        TExpressionDe& s = buildGermanClauseSentence(g, c.sentence);
        QStringList blocks;
        TStepTrace trace;
        // The callback holds a reference to blocks, so blocks has to be declared before the trace
        // and outlive it.
        trace.Write = [&blocks](const QString& block) { blocks << block; };
        {
            // The traced step is opened before the step runs and finished after it; the inner
            // scope ends it before the blocks are counted.
            TTracedStep step(trace, s, StepChooseDerReadings, u"ChooseDerReadings", u"German analysis");
            g.runStep(s, StepChooseDerReadings);
            step.Finish();
        }
        // An assertion that stops the test, since the next line reads the first block.
        ASSERT_EQ(blocks.size(), 1);
        // The line breaks on both sides make the whole trace line match, so extra text after the
        // reading would fail.
        EXPECT_TRUE(blocks[0].contains(u"\n  "_s + c.rule + u'\n')) << blocks[0].toStdString();
    }
}

// The pronoun tested is "denen", followed by "ich" and not by a noun of its own. Its group is laid
// out without a case code, so the 7 in "fall" has to come from the step.
TEST(GermanConjunctionSenses, RelativeDessenAloneTakesItsCode) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main(Entries);
    GermanSentences g(pair.subset());
    TExpressionDe& s =
        buildGermanClauseSentence(g, u"{ die:247 Leute:16 } , { denen:231 } ich:231 helfe:103"_s);
    g.runStep(s, StepChooseDerReadings);
    EXPECT_EQ(readingTexts(s), u"die Leute , denen4 ich helfe"_s);
    EXPECT_EQ(groupFields(s, 3), u"kind:0 fall:7 lba:0 casus:0 gender:-1"_s);
}

// The case code stays as laid out while "lba" receives the number: 1m gives 1 and 58 gives 2. The
// last group shows that containing 58 is not enough, since 14n58 gives 0.
TEST(GermanConjunctionSenses, GroupNumbersFromCaseCodes) {
    GermanSentences g;
    TExpressionDe& s =
        buildGermanClauseSentence(g, u"{ der:247 Mann:11 }@1m { die:247 Leute:16 }@58 { Dinge:13 }@14n58"_s);
    g.runStep(s, StepSetNounGroupNumbers);
    EXPECT_EQ(groupFields(s, 0), u"kind:0 fall:1m lba:1 casus:0 gender:-1"_s);
    EXPECT_EQ(groupFields(s, 2), u"kind:0 fall:58 lba:2 casus:0 gender:-1"_s);
    EXPECT_EQ(groupFields(s, 4), u"kind:0 fall:14n58 lba:0 casus:0 gender:-1"_s);
}

// Besides the reading, the step can change class and features: "damit" goes in as 250 and comes
// out as 242 with 133 added. The two comparative rows with "größer" and "größeres Haus" both need
// als2, so a noun between comparative and "als" must not hide the comparative. For an opening
// "wie" the question mark matters: wie3 with it, wie5 without.
TEST(GermanConjunctionSenses, DaDamitAlsWie) {
    checkRows(
        {
            {"damit after a comma before a non-verb opens a clause",
             u"er:231 arbeitet:111 , damit:250 er:231 lebt:111"_s, u"er arbeitet , damit1 er lebt"_s, 3,
             u"damit1 [242] +133"_s},
            {"damit as an adverb", u"er:231 spielt:111 damit:250"_s, u"er spielt damit2"_s},
            {"da after und", u"und:242 da:250 kam:120 er:231"_s, u"und da3 kam er"_s},
            {"als after a comparative", u"er:231 ist:111 größer:60 als:242 ich:231"_s,
             u"er ist größer als2 ich"_s},
            {"als after mehr before a verb", u"er:231 hat:111 mehr:250 als:242 ich:231 habe:103"_s,
             u"er hat mehr als2 ich habe"_s},
            {"als after a comparative and its noun",
             u"er:231 hat:111 { ein:246 größeres:62/größer Haus:13 } als:242 { ich:231 } habe:103"_s,
             u"er hat ein größeres Haus als2 ich habe"_s},
            {"als after a noun without a verb", u"er:231 arbeitet:111 { Lehrer:11 } als:242 { Arzt:11 }"_s,
             u"er arbeitet Lehrer als1 Arzt"_s},
            {"sentence-initial als with its verb before a comma and a verb",
             u"^als:242 er:231 kam:120 , lachte:120 sie:231"_s, u"als3a er kam , lachte sie"_s, 0,
             u"als3a [242] +59 +122"_s},
            {"wie after a comma and a verb group", u"[ tu:103 ] es:231 , wie:250 { ich:231 } sage:103"_s,
             u"tu es , wie2 ich sage"_s},
            {"wie opening a question", u"^wie:250 geht:111 es:231 ?"_s, u"wie3 geht es"_s},
            {"wie opening a statement", u"^wie:250 { du:231 } weißt:106"_s, u"wie5 du weißt"_s},
        },
        StepChooseConjunctionSenses);
}

// Feature 59 marks the word that opens a clause. Each sentence has two finite verbs, and the cases
// differ in what stands between them.
TEST(GermanConjunctionSenses, ClauseBoundariesBetweenFiniteVerbs) {
    GermanSentences g;
    // Without a comma the clause starts at the noun group before the second verb.
    TExpressionDe& s = buildGermanClauseSentence(g, u"er:231 sagt:111 { die:247 Frau:16 } kommt:111"_s);
    g.runStep(s, StepMarkClauseBoundaries);
    EXPECT_EQ(clauseMarks(s, 2), u"die [247] +59"_s);
    // Only the first word of the group takes the mark, not its noun.
    EXPECT_EQ(clauseMarks(s, 3), u"Frau [16]"_s);
    // With a comma between them the comma opens the clause.
    TExpressionDe& c = buildGermanClauseSentence(g, u"er:231 sagt:111 , { sie:231 } kommt:111"_s);
    g.runStep(c, StepMarkClauseBoundaries);
    EXPECT_EQ(clauseMarks(c, 2), u", [-1] +59"_s);
    // A preposition before the group, and an "und" before that, belong to the new clause.
    TExpressionDe& p =
        buildGermanClauseSentence(g, u"er:231 sagt:111 und:242 in:241 { dem:247 Haus:13 } wohnt:111"_s);
    g.runStep(p, StepMarkClauseBoundaries);
    // The boundary moves back from the group at index 4 over "in" at 3 to "und" at 2.
    EXPECT_EQ(clauseMarks(p, 2), u"und [242] +59"_s);
    // A second verb that already opens a clause is left alone.
    TExpressionDe& o = buildGermanClauseSentence(g, u"er:231 sagt:111 kommt:111+59"_s);
    g.runStep(o, StepMarkClauseBoundaries);
    // The mark laid out on "kommt" must not lead to another one on the verb before it.
    EXPECT_EQ(clauseMarks(o, 1), u"sagt [111]"_s);
}

// Three conditions are tried in turn: a silent article behind a comma that opens a clause is
// corrected, one that still has output is not, and neither is one in the first clause.
TEST(GermanConjunctionSenses, RelativeArticleAfterAComma) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main(Entries);
    GermanSentences g(pair.subset());
    const QString sentence = u"ich:231 sah:120 { das:247 Haus:13 } ,+59 { der:247~ Mann:11 } kennen:100"_s;
    TExpressionDe& s = buildGermanClauseSentence(g, sentence);
    g.runStep(s, StepCorrectRelativeArticles);
    // The missing "silent" shows that the article has its output back along with the relative
    // reading. It also leaves the group it shared with "Mann" and stands as a group of one word.
    EXPECT_EQ(clauseMarks(s, 5), u"der4 [247]"_s);
    EXPECT_TRUE(s.IsOneWordNounGroup(5));
    // An article that still produces output is not changed.
    TExpressionDe& kept = buildGermanClauseSentence(
        g, u"ich:231 sah:120 { das:247 Haus:13 } ,+59 { der:247 Mann:11 } kennen:100"_s);
    g.runStep(kept, StepCorrectRelativeArticles);
    EXPECT_EQ(clauseMarks(kept, 5), u"der [247]"_s);
    // The article at 5 and "Mann" at 6 are still one group.
    EXPECT_EQ(kept.GetGroupLast(5), 6);
    // The first clause is left alone.
    TExpressionDe& first = buildGermanClauseSentence(g, u", { der:247~ Mann:11 } kennen:100"_s);
    g.runStep(first, StepCorrectRelativeArticles);
    // Here the comma is word 0 and carries no 59, so the article stays silent and keeps its plain
    // reading.
    EXPECT_EQ(clauseMarks(first, 1), u"der [247] silent"_s);
}

} // namespace
} // namespace wf
