/*
 * Runs the steps that mark where a German subordinate or "denn" clause opens and compares the
 * marks left on the opening word and on the comma before it. Rows of sentence and expected marks
 * go through checkRows, which builds each sentence, runs one step and checks the listed words; the
 * determiner case is written out because it also looks at groups. A step runs without the ones
 * before it, so the classes, groups and reading numbers it relies on have to be in the layout.
 */
#include "engine/german/expression.h"

#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::clauseMarks;
using testing::GermanSentences;
using testing::groupFields;

const int StepMarkSubordinateClauses = testing::germanStep(u"MarkSubordinateClauses");
const int StepMarkDennClauses = testing::germanStep(u"MarkDennClauses");

// Expected state of one word after the step. Indexes start at 0 and punctuation counts: in "er tut
// so , als ob" the comma is 3 and "als" is 4.
struct Mark {
    int word;
    // The word with its reading number, its class in brackets and its marks. An entry without a
    // plus sign, such as "mit [241]", asserts that the step left that word unmarked.
    QString marks;
};

struct OpenerRow {
    const char* name;
    QString sentence;
    std::vector<Mark> words;
};

// A mismatch is reported with the row's name and the loop goes on, so one run shows all the rows
// that fail.
void checkRows(const std::vector<OpenerRow>& rows, int step) {
    for (const OpenerRow& row : rows) {
        GermanSentences g;
        TExpressionDe& s = buildGermanClauseSentence(g, row.sentence);
        g.runStep(s, step);
        for (const Mark& m : row.words)
            EXPECT_EQ(clauseMarks(s, m.word), m.marks) << row.name << " word " << m.word;
    }
}

// A comma before the clause takes +59 with +122 or +123, and the opening word takes +133. Without
// a comma, a sentence-initial "dass" carries 59, 123 and 133 itself. The rows with bare marks
// guard the opposite case: the same words as article, particle or main-clause question must not
// open a clause.
TEST(GermanClauseOpeners, SubordinateClauses) {
    checkRows(
        {
            {"als ob: both words open, the comma takes the conjunction features",
             u"er:231 tut:111 so:250 , als:242 ob:242 er:231 krank:50 wäre:130"_s,
             {{3, u", [-1] +59 +123"_s}, {4, u"als [242] +133"_s}, {5, u"ob [242] +133"_s}}},
            {"a relative der alone in its group; the comma takes the relative features",
             u"{ die:247 Frau:16 } , { der:247/der4 } ich:231 helfe:103"_s,
             {{2, u", [-1] +59 +122"_s}, {3, u"der4 [247] +133"_s}}},
            {"after a preposition the clause starts at it and the comma before it is marked",
             u"das:231 ist:111 { das:247 Messer:13 } , mit:241 { dem:247/der4 } er:231 schneidet:111"_s,
             {{4, u", [-1] +59 +122"_s}, {5, u"mit [241]"_s}, {6, u"dem4 [247] +133"_s}}},
            {"a der that is an article opens nothing",
             u"ich:231 sehe:103 , { der:247 Mann:11 } kommt:111"_s,
             {{2, u", [-1]"_s}, {3, u"der [247]"_s}}},
            {"ob as the particle of obliegen in a main clause",
             u"es:231 liegt:111/liegen { ihm:231 } ob:242"_s,
             {{3, u"ob [242]"_s}}},
            {"ob after a comma opens a clause",
             u"ich:231 frage:103 , ob:242 er:231 kommt:111/kommen"_s,
             {{2, u", [-1] +59 +123"_s}, {3, u"ob [242] +133"_s}}},
            {"a sentence-initial dass has no comma before it",
             u"dass:242 er:231 kommt:111 , weiß:103 ich:231"_s,
             {{0, u"dass [242] +59 +123 +133"_s}}},
            {"Wie geht es? opens no clause", u"wie:250 geht:111 es:231 ?"_s, {{0, u"wie [250] +59"_s}}},
            {"wie after a comma in a statement opens a clause",
             u"ich:231 weiß:103 , wie:250 er:231 heißt:111"_s,
             {{2, u", [-1] +59 +122"_s}, {3, u"wie [250] +133"_s}}},
            {"wie after a comma at index 1 opens nothing",
             u"so:250 , wie:250 er:231 heißt:111"_s,
             {{1, u", [-1]"_s}, {2, u"wie [250]"_s}}},
            {"a relative dessen after a comma and a preposition",
             u"{ der:247 Mann:11 } , mit:241 dessen:231/dessen4 { Sohn:11 } ich:231 spiele:103"_s,
             {{2, u", [-1] +59 +122"_s}, {4, u"dessen4 [231] +133"_s}}},
            {"a relative denen without a comma before it",
             u"ich:231 sehe:103 denen:231/denen4"_s,
             {{2, u"denen4 [231]"_s}}},
        },
        StepMarkSubordinateClauses);
}

TEST(GermanClauseOpeners, AnInterrogativeDeterminerLeavesItsGroup) {
    GermanSentences g;
    TExpressionDe& s =
        buildGermanClauseSentence(g, u"ich:231 weiß:103 , { welcher:220 Mann:11 } kommt:111"_s);
    g.runStep(s, StepMarkSubordinateClauses);
    // Opening the clause takes "welcher" out of the group it shared with "Mann", so that group now
    // starts at 4 instead of 3. Group bounds read before the step no longer hold after it.
    EXPECT_EQ(clauseMarks(s, 3), u"welcher [220] +133"_s);
    EXPECT_EQ(groupFields(s, 3), u"none"_s);
    EXPECT_EQ(s.GetGroupFirst(4), 4);
    // A relative pronoun stays in its group.
    TExpressionDe& r = buildGermanClauseSentence(g, u"{ der:247 Mann:11 } , { der:247/der4 } kommt:111"_s);
    g.runStep(r, StepMarkSubordinateClauses);
    EXPECT_TRUE(r.IsOneWordNounGroup(3));
}

// Here the comma alone is marked with +59 and "denn" gets no +133. The particle row differs in
// class, 243 instead of 242, and has no comma before it.
TEST(GermanClauseOpeners, DennBeforeAGroupAndItsVerb) {
    checkRows(
        {
            {"denn after a comma: the comma opens the clause",
             u"ich:231 gehe:103 , denn:242 { der:247 Zug:11 } fährt:111"_s,
             {{2, u", [-1] +59"_s}, {3, u"denn [242]"_s}}},
            {"denn as a particle in a question opens nothing",
             u"was:231 ist:111 denn:243 { das:231 } ?"_s,
             {{2, u"denn [243]"_s}}},
        },
        StepMarkDennClauses);
}

} // namespace
} // namespace wf
