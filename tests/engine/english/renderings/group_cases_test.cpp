// Target cases of noun groups by their kind, the negation genitive, the nominal-predicate instrumental
// and the agreement of predicative adjective groups.

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf::group_cases_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// Builds the setup callback a Word carries as its fourth member, here for verbs. The rows pass
// tense 1 with forms such as "have" and "is", and 2 with "did", "was" and "saw". Negation defaults
// to -1; the negated rows pass 1, as in finite(2, 1) for "did not see". Both numbers are captured
// by value, so the callback stays usable after this function has returned.
std::function<void(TExprWordEn&)> finite(int tense, int negation = -1) {
    return [tense, negation](TExprWordEn& w) {
        w.FormCode = tense;
        w.Negation1 = negation;
    };
}

// The target case of the group at each listed word, "-" between them.
QString cases(Sentence& t, const std::vector<int>& at) {
    // The parts follow the order of the probes, not the order of the groups in the sentence.
    // Probes {0, 2} whose groups have codes 1 and 4 give "1-4", and a single probe gives a bare
    // digit without a dash.
    QStringList out;
    for (int i : at)
        out << QString::number(CaseCode(t.groupCase(i)));
    return out.join(u'-');
}

// One sentence with its groups and the cases expected after the pass. CasesByKind and
// NominalPredicates share this type, so a change to a field affects both tables.
struct Row {
    // Printed when the row fails. The loops run many rows inside one test, so this text is what
    // identifies the sentence.
    const char* name;
    // The target language is part of the input: the same words and groups can expect different
    // cases, as "than me" does with 1 for German and 4 for Polish.
    int target;
    std::vector<Word> words;
    // Each group gives its first and last word, both inclusive and counted from 0, then its kind.
    // A fourth value presets a governed case and a fifth lists flags. {2, 4, KindPrepositional,
    // CaseDative} thus covers "in the garden" and enters the pass with the dative already set.
    std::vector<Group> groups;
    // These are word indexes, not group indexes. In "give him a book" the probes {1, 2} reach the
    // groups of "him" and "a book".
    std::vector<int> probes;
    // Holds one code for each probe, in the same order. The rows pair 0 with an unset case, 1 with
    // the nominative, 2 with the genitive, 3 with the dative, 4 with the accusative and 5 with the
    // instrumental; the vocative group expects 7.
    const char16_t* expected;
};

// Checks that the kind of a group is a starting point which the words, the target and the context
// can override. KindObject gives 4 for "a dog", but 1 for the pronoun "we" and 1 for a group after
// "than".
TEST(EnglishGroupCases, CasesByKind) {
    // Several rows work as pairs, so change them together. KindNoClauseRole gives 1 for "Tom" but
    // 4 for the pronoun "us". KindNoFunction gives 4 for "them", 1 for "me" after "than" in
    // German, and 0 after "like", whose base form "like1" does not count as a comparison. A
    // negated verb leaves a German object at 4 but turns a Polish one into 2, unless the word has
    // FeatPassiveParticiple or a governed accusative group has GFlagWordPlacedBefore.
    const std::vector<Row> rows = {
        {"I have a dog: subject nominative, object accusative",
         TargetGerman,
         {{u"I", ClassEnPronoun, CatPronoun},
          {u"have", ClassEnVerbBase, CatVerb, finite(1)},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"dog", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindObject}},
         {0, 2},
         u"1-4"},
        {"I see the old man: the object is accusative",
         TargetGerman,
         {{u"I", ClassEnPronoun, CatPronoun},
          {u"see", ClassEnVerbBase, CatVerb, finite(1)},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"old", ClassEnAdjective, CatAdjective},
          {u"man", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 4, KindObject}},
         {0, 2},
         u"1-4"},
        {"give him a book: dative first object, accusative object",
         TargetGerman,
         {{u"give", ClassEnVerbBase, CatVerb, finite(1)},
          {u"him", ClassEnPronoun, CatPronoun},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"book", ClassEnNounSingular, CatNoun}},
         {{1, 1, KindFirstObject}, {2, 3, KindObject}},
         {1, 2},
         u"3-4"},
        {"in the garden: a prepositional group keeps its governed case, an unset one stays unset",
         TargetGerman,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"plays", ClassEnVerbThirdPerson, CatVerb, finite(1)},
          {u"in", ClassNoOutput, CatPreposition},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"garden", ClassEnNounSingular, CatNoun},
          {u"with", ClassNoOutput, CatPreposition},
          {u"Tom", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 4, KindPrepositional, CaseDative}, {5, 6, KindPrepositional}},
         {0, 2, 5},
         u"1-3-0"},
        {"a governed case is kept outside Polish negation",
         TargetGerman,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"helps", ClassEnVerbThirdPerson, CatVerb, finite(1, 1)},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"man", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindObject, CaseDative}},
         {2},
         u"3"},
        {"German object after a negated verb stays accusative",
         TargetGerman,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"did", ClassEnPastForm, CatVerb, finite(2, 1)},
          {u"not", ClassNoOutput, CatAdverb},
          {u"see", ClassEnVerbBase, CatVerb},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"house", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {4, 5, KindObject}},
         {4},
         u"4"},
        {"Polish: the negation genitive is used up by the first object",
         TargetPolish,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"did", ClassEnPastForm, CatVerb, finite(2, 1)},
          {u"not", ClassNoOutput, CatAdverb},
          {u"see", ClassEnVerbBase, CatVerb},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"house", ClassEnNounSingular, CatNoun},
          {u"and", ClassNoOutput, CatConjunction},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"car", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {4, 5, KindObject}, {7, 8, KindObject}},
         {4, 7},
         u"2-4"},
        {"Polish: a governed accusative after negation becomes genitive, one with flag 43 does not",
         TargetPolish,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"did", ClassEnPastForm, CatVerb, finite(2, 1)},
          {u"not", ClassNoOutput, CatAdverb},
          {u"see", ClassEnVerbBase, CatVerb},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"house", ClassEnNounSingular, CatNoun},
          {u"did", ClassEnPastForm, CatVerb, finite(2, 1)},
          {u"not", ClassNoOutput, CatAdverb},
          {u"see", ClassEnVerbBase, CatVerb},
          {u"it", ClassEnPronoun, CatPronoun}},
         {{0, 0, KindSubject},
          {4, 5, KindObject, CaseAccusative},
          {9, 9, KindObject, CaseAccusative, {GFlagWordPlacedBefore}}},
         {4, 9},
         u"2-4"},
        {"Polish: an object with feature 44 after negation stays accusative",
         TargetPolish,
         {{u"did", ClassEnPastForm, CatVerb, finite(2, 1)},
          {u"not", ClassNoOutput, CatAdverb},
          {u"see", ClassEnVerbBase, CatVerb},
          {u"house", ClassEnNounSingular, CatNoun,
           [](TExprWordEn& w) { w.AddFeature(FeatPassiveParticiple); }}},
         {{3, 3, KindObject}},
         {3},
         u"4"},
        {"object pronoun without a kind, apposition, attribute, vocative, time adverbial",
         TargetGerman,
         {{u"them", ClassEnPronoun, CatPronoun},
          {u"Tom", ClassEnNounSingular, CatNoun},
          {u"house", ClassEnNounSingular, CatNoun},
          {u"John", ClassEnNounSingular, CatNoun},
          {u"week", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindNoFunction},
          {1, 1, KindNoClauseRole},
          {2, 2, KindAttribute},
          {3, 3, KindVocative},
          {4, 4, KindTimeAdverbial}},
         {0, 1, 2, 3, 4},
         u"4-1-2-7-4"},
        {"after than a group is nominative; like1 is no comparison",
         TargetGerman,
         {{u"than", ClassNoOutput, CatConjunction},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"man", ClassEnNounSingular, CatNoun},
          {u"like", ClassNoOutput, CatPreposition, [](TExprWordEn& w) { w.BaseForm = u"like1"_s; }},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"woman", ClassEnNounSingular, CatNoun}},
         {{1, 2, KindObject}, {4, 5, KindNoFunction}},
         {1, 4},
         u"1-0"},
        {"than me: German keeps the nominative of the comparison, Polish turns the pronoun accusative",
         TargetGerman,
         {{u"taller", ClassEnComparative, CatAdjective},
          {u"than", ClassNoOutput, CatConjunction},
          {u"me", ClassEnPronoun, CatPronoun}},
         {{2, 2, KindNoFunction}},
         {2},
         u"1"},
        {"than me for Polish",
         TargetPolish,
         {{u"taller", ClassEnComparative, CatAdjective},
          {u"than", ClassNoOutput, CatConjunction},
          {u"me", ClassEnPronoun, CatPronoun}},
         {{2, 2, KindNoFunction}},
         {2},
         u"4"},
        {"genitive groups: kind 42 German genitive, French none",
         TargetFrench,
         {{u"the", ClassEnDefiniteArticle, CatDeterminer}, {u"man", ClassEnNounSingular, CatNoun}},
         {{0, 1, KindNominalObject}},
         {0},
         u"0"},
        {"a subject pronoun is nominative even in an object group; a late object pronoun is accusative",
         TargetGerman,
         {{u"we", ClassEnPronoun, CatPronoun},
          {u"saw", ClassEnPastForm, CatVerb, finite(2)},
          {u"us", ClassEnPronoun, CatPronoun}},
         {{0, 0, KindObject}, {2, 2, KindNoClauseRole}},
         {0, 2},
         u"1-4"},
    };
    // Text and sentence are built anew for each row, so a negation or a case set in one row cannot
    // reach the next.
    for (const Row& row : rows) {
        // Declared before the sentence, which is constructed from it, and therefore destroyed
        // after it.
        EnglishText text(row.target);
        // The sentence starts without words or groups; add() then fills it from the vectors of the
        // row.
        Sentence t(text, {}, {});
        t.add(row.words, row.groups);
        // The result depends on what came earlier in the sentence. In the Polish row with two
        // objects, "did" carries the negation, "the house" takes the genitive 2 and uses it up,
        // and "the car" is back at 4, hence "2-4". Swapping or merging groups in a row can
        // therefore change the cases of later ones.
        t.s->AssignGroupCases();
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, so one run shows
        // every row that differs.
        EXPECT_EQ(cases(t, row.probes), QString::fromUtf16(row.expected)) << row.name;
    }
}

// Checks the case of a predicate noun, which depends on target, subject and verb together. The
// first row is the reference: Polish "He is a teacher" gives 5. Replacing "he" by "it" gives 1,
// and so does changing the target to German.
TEST(EnglishGroupCases, NominalPredicates) {
    // The probe is the first word of the predicate group, so the expected text is one digit and
    // the case of the subject is not compared. In German a pronoun subject leads to 1 and the noun
    // subject "the man" to 5. In Polish "are" after the singular noun "police" leads to 1 although
    // the subject is no pronoun.
    const std::vector<Row> rows = {
        {"Polish: He is a teacher is instrumental",
         TargetPolish,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb, finite(1)},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"teacher", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindPredicativeNoun}},
         {2},
         u"5"},
        {"Polish: It is a teacher stays nominative",
         TargetPolish,
         {{u"it", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb, finite(1)},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"teacher", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindPredicativeNoun}},
         {2},
         u"1"},
        {"German: He is a teacher is nominative",
         TargetGerman,
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb, finite(1)},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"teacher", ClassEnNounSingular, CatNoun}},
         {{0, 0, KindSubject}, {2, 3, KindPredicativeNoun}},
         {2},
         u"1"},
        {"German: The man was a teacher falls through to case 5 (generation reads it as the nominative)",
         TargetGerman,
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"man", ClassEnNounSingular, CatNoun},
          {u"was", ClassEnPastForm, CatVerb, finite(2)},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"teacher", ClassEnNounSingular, CatNoun}},
         {{0, 1, KindSubject}, {3, 4, KindPredicativeNoun}},
         {3},
         u"5"},
        {"Polish: a plural-looking are after a singular subject keeps the nominative",
         TargetPolish,
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"police", ClassEnNounSingular, CatNoun},
          {u"are", ClassEnVerbBase, CatVerb, finite(1)},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"force", ClassEnNounSingular, CatNoun}},
         {{0, 1, KindSubject}, {3, 4, KindPredicativeNoun}},
         {3},
         u"1"},
    };
    for (const Row& row : rows) {
        EnglishText text(row.target);
        Sentence t(text, {}, {});
        t.add(row.words, row.groups);
        // Runs the same pass as the table of kinds; a predicate noun needs no separate call.
        t.s->AssignGroupCases();
        EXPECT_EQ(cases(t, row.probes), QString::fromUtf16(row.expected)) << row.name;
    }
}

// Shows that the pass changes kinds as well as cases. Once "a teacher" is instrumental, the
// coordinated "a poet" loses KindCoordinatedPredicativeNoun and gets KindNoClauseRole, the kind
// the apposition "Tom" has in CasesByKind. Code that needs the original kind has to read it before
// the pass.
TEST(EnglishGroupCases, InstrumentalTurnsCoordinatedPredicatesIntoAppositions) {
    EnglishText text(TargetPolish);
    // The two predicates are separate groups, words 2 to 3 and 5 to 6; "and" at index 4 belongs to
    // neither.
    Sentence t(text,
               {{u"he", ClassEnPronoun, CatPronoun},
                {u"is", ClassEnVerbThirdPerson, CatVerb, finite(1)},
                {u"a", ClassEnIndefiniteArticle, CatDeterminer},
                {u"teacher", ClassEnNounSingular, CatNoun},
                {u"and", ClassNoOutput, CatConjunction},
                {u"a", ClassEnIndefiniteArticle, CatDeterminer},
                {u"poet", ClassEnNounSingular, CatNoun}},
               {{0, 0, KindSubject}, {2, 3, KindPredicativeNoun}, {5, 6, KindCoordinatedPredicativeNoun}});
    t.s->AssignGroupCases();
    EXPECT_EQ(t.groupCase(2), CaseInstrumental);
    // Word 5 is the second "a", the first word of the coordinated group, so this reads the kind of
    // that whole group.
    EXPECT_EQ(t.word(5)->GetGroup()->Kind, KindNoClauseRole);
}

// Checks that a predicative adjective group takes number and gender from the subject group and
// records the source in two flags, one for each value. The sentence is always subject, verb,
// "happy", and the rows vary the subject, its number and the verb.
TEST(EnglishGroupCases, PredicativeAgreement) {
    struct AgreeRow {
        const char* name;
        // The token is matched with its index digit: "you1" is the form the singular row relies
        // on.
        const char16_t* subject;
        // Written into the subject group before the pass, so it is an input and not something the
        // pass works out from the pronoun.
        int subjectNumber;
        const char16_t* verb;
        int expectedNumber;
        // States where the number came from, which the number alone cannot show. It is true in
        // these rows; SingularAreWithoutSubjectGroupBecomesPlural covers the opposite value.
        bool numberFromSubject;
    };
    // The "you1" row guards an exception: subject number 1 with "are" stays 1. The noun "people"
    // with number 1 and the same verb becomes 2 in the next test.
    const std::vector<AgreeRow> rows = {
        {"They are happy: plural from the subject", u"they", 2, u"are", 2, true},
        {"You are happy: you1 before keeps the singular", u"you1", 1, u"are", 1, true},
        {"He is happy: singular", u"he", 1, u"is", 1, true},
    };
    for (const AgreeRow& row : rows) {
        EnglishText text(TargetPolish);
        Sentence t(text,
                   {{row.subject, ClassEnPronoun, CatPronoun},
                    {row.verb, ClassEnVerbBase, CatVerb, finite(1)},
                    {u"happy", ClassEnAdjective, CatAdjective}},
                   {{0, 0, KindSubject}, {2, 2, KindPredicative}});
        // Must be set before AssignGroupCases, which copies from the subject group. For "they" the
        // 2 written here is the 2 expected on "happy".
        t.word(0)->GetGroup()->Number = row.subjectNumber;
        // The same gender is used for each row, and finding 3 on the predicate group afterwards
        // shows that it was handed over.
        t.word(0)->GetGroup()->Gender = 3;
        t.s->AssignGroupCases();
        // Fetched after the pass, so the checks see the group that "happy" belongs to at the end.
        const TBaseExprGroup* g = t.word(2)->GetGroup();
        EXPECT_EQ(g->Number, row.expectedNumber) << row.name;
        EXPECT_EQ(g->Gender, 3) << row.name;
        EXPECT_EQ(g->HasFlag(GFlagNumberFromSubject), row.numberFromSubject) << row.name;
        EXPECT_TRUE(g->HasFlag(GFlagGenderFromSubject)) << row.name;
        // Adjectives differ from predicate nouns here: Polish "He is happy" stays nominative,
        // while "He is a teacher" takes the instrumental.
        EXPECT_EQ(g->TargetCase, CaseNominative) << row.name;
    }
}

TEST(EnglishGroupCases, SingularAreWithoutSubjectGroupBecomesPlural) {
    // a singular subject whose verb is "are" (no "you" before): the predicate is plural
    EnglishText text(TargetPolish);
    Sentence t(text,
               {{u"the", ClassEnDefiniteArticle, CatDeterminer},
                {u"people", ClassEnNounSingular, CatNoun},
                {u"are", ClassEnVerbBase, CatVerb, finite(1)},
                {u"happy", ClassEnAdjective, CatAdjective}},
               {{0, 1, KindSubject}, {3, 3, KindPredicative}});
    // Sets the singular explicitly, so the plural expected below cannot have been copied from the
    // subject.
    t.word(0)->GetGroup()->Number = 1;
    t.s->AssignGroupCases();
    EXPECT_EQ(t.word(3)->GetGroup()->Number, 2);
    // The plural comes from the verb "are" and not from the subject, so the flag has to stay
    // clear. Together with the 2 above it separates this path from plain agreement.
    EXPECT_FALSE(t.word(3)->GetGroup()->HasFlag(GFlagNumberFromSubject));
}

// Checks how a case passes along coordinated predicates: the first group gets it, and the second
// is only marked to follow.
TEST(EnglishGroupCases, CoordinatedPredicatesShareCase) {
    EnglishText text(TargetGerman);
    Sentence t(text,
               {{u"he", ClassEnPronoun, CatPronoun},
                {u"is", ClassEnVerbThirdPerson, CatVerb, finite(1)},
                {u"old", ClassEnAdjective, CatAdjective},
                {u"and", ClassNoOutput, CatConjunction},
                {u"tired", ClassEnAdjective, CatAdjective}},
               {{0, 0, KindSubject}, {2, 2, KindPredicative}, {4, 4, KindPredicative}});
    t.s->AssignGroupCases();
    EXPECT_EQ(t.groupCase(2), CaseNominative);
    // CaseNone does not mean that the group was overlooked. It has to be read together with
    // GFlagChainCase1, the mark the of-phrase tests also expect on a measured thing that takes the
    // case of its measure.
    EXPECT_EQ(t.groupCase(4), CaseNone);
    EXPECT_TRUE(t.word(4)->GetGroup()->HasFlag(GFlagChainCase1));
}

} // namespace
} // namespace wf::group_cases_test
