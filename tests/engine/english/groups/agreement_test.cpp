// The homographs settled by groups and agreement: plural nouns against third-person verbs after a
// singular noun, "reports that", "who" after a plural group, the last pass that settles every undecided
// word and reruns the first two after each change, and the noun-or-verb decision after a noun.

#include "engine/english/analysis.h"
#include "engine/english/groups/noun_groups.h"

#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// The order of a word's entries matters to the tests below: "drive" lists its verb before its noun
// and is treated as verb-first, while "work" lists its noun first. Keep that order when adding
// entries.
const QStringList Lexicon = {
    u"sleeps_1 Schlaf *11"_s,  u"sleeps_7 schlafen *50"_s, u"reports_1 Bericht *11"_s, u"reports_6 berichten *50"_s,
    u"work_1 Arbeit *27"_s,    u"work_7 arbeiten *50"_s,   u"drive_7 fahren *50s"_s,    u"drive_1 Fahrt *27"_s,
    u"Cook_1 Koch *11"_s,      u"parts_1 Teil *11"_s,      u"parts_6 trennen *50"_s,    u"car_1 Auto *15"_s,
    u"man_1 Mann *11"_s,       u"house_1 Haus *15"_s,      u"police_1 Polizei *27"_s,   u"cars_1 Auto *15"_s,
};

// This lambda and the next capture nothing, so both convert to the same function pointer type and
// can stand as the two arms of one conditional expression further down.
const auto undecided = [](TExprWordEn& w) { w.Category = CatUndecided; };
const auto capital = [](TExprWordEn& w) {
    // Sentence copies the text "Cook" but does not set this mark itself, so the test sets it by
    // hand.
    w.CapitalizedMark = 1;
    w.Category = CatUndecided;
};

TEST(EnglishAgreement, PastTenseLikelihood) {
    // The word is "said" with the same class in each row, and only the callback changes. The
    // perfect feature or a CategoryMark1 of 2 gives the full 100, a CategoryMark1 of 1 gives 0.
    const struct {
        std::function<void(TExprWordEn&)> set;
        int expected;
    } rows[] = {
        {[](TExprWordEn& w) { w.AddFeature(FeatPerfect); }, 100},
        {[](TExprWordEn& w) { w.CategoryMark1 = 2; }, 100},
        {[](TExprWordEn& w) { w.CategoryMark1 = 1; }, 0},
    };
    for (const auto& r : rows) {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {{u"said", ClassEnEdForm, CatVerb, r.set}}, {});
        EXPECT_EQ(t.s->PastTenseLikelihood(0), r.expected);
    }
}

TEST(EnglishAgreement, ThirdPersonAfterASingularNoun) {
    // "the man sleeps": no other finite verb, the word ends the group: a verb.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text,
               {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
                {u"man", ClassEnNounSingular, CatNoun},
                {u"sleeps", ClassEnPluralNounOrThirdPerson, CatUndecided}},
               {});
    // The sentence is made without groups, so they have to be built first: the rule under test
    // looks at where the word stands in its group.
    t.s->BuildNounGroups();
    // Building the groups must leave the word open. Otherwise the check after the next step could
    // pass without that step having done anything.
    ASSERT_EQ(t.word(2)->WordClass, ClassEnPluralNounOrThirdPerson);
    t.s->ResolvePluralAndThirdPersonForms();
    EXPECT_EQ(t.word(2)->WordClass, ClassEnVerbThirdPerson);

    // "the car parts were": another finite verb follows, the word stays open for the last pass.
    EnglishText text2(TargetGerman, {.Main = Lexicon});
    Sentence u(text2,
               {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
                {u"car", ClassEnNounSingular, CatNoun},
                {u"parts", ClassEnPluralNounOrThirdPerson, CatUndecided},
                {u"were", ClassEnPastForm, CatVerb}},
               {});
    u.s->BuildNounGroups();
    u.s->ResolvePluralAndThirdPersonForms();
    EXPECT_EQ(u.word(2)->WordClass, ClassEnPluralNounOrThirdPerson);
}

TEST(EnglishAgreement, ReportsThatAndWhoAfterAPluralGroup) {
    {
        // The group covers only "the agency", so "reports" stands just outside it, with the
        // conjunction "that" right behind. That is enough to read it as a verb.
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
                    {u"agency", ClassEnNounSingular, CatNoun},
                    {u"reports", ClassEnPluralNounOrThirdPerson, CatUndecided},
                    {u"that", ClassEnConjunction, CatConjunction}},
                   {{0, 1, 0}});
        t.s->ResolveHomographsByAgreement();
        EXPECT_EQ(t.word(2)->WordClass, ClassEnVerbThirdPerson);
    }
    // "men" is entered as a plural noun in both runs and only the number of its group changes.
    // With 2 "work" becomes a verb, with 1 it stays open, so the rule reads the group's number and
    // not the class of the noun.
    for (const int number : {2, 1}) {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
                    {u"men", ClassEnNounPlural, CatNoun},
                    {u"who", ClassEnPronoun, CatPronoun},
                    {u"work", ClassEnNounOrVerb, CatUndecided},
                    {u"here", ClassEnAdverb, CatAdverb}},
                   {{0, 1, 0}});
        // Sentence makes the group without marking a head or setting a number, so both are filled
        // in here before the pass runs.
        t.word(1)->AddFeature(FeatGroupHead);
        t.word(1)->GetGroup()->Number = number;
        t.s->ResolveHomographsByAgreement();
        EXPECT_EQ(t.word(3)->WordClass, number == 2 ? ClassEnVerbBase : ClassEnNounOrVerb) << number;
    }
}

TEST(EnglishAgreement, PluralNounOpeningTheSentenceBeforeItsVerb) {
    for (const bool first : {true, false}) {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        std::vector<Word> words;
        // A leading "he" moves "reports" from index 0 to index 1. It is then no longer the opening
        // word, and the same pass must leave it undecided although "were" still follows.
        if (!first) words.push_back({u"he", ClassEnPronoun, CatPronoun});
        words.push_back({u"reports", ClassEnPluralNounOrThirdPerson, CatUndecided});
        words.push_back({u"were", ClassEnPastForm, CatVerb});
        // The word list differs between the two runs, so it is built as a vector and added to an
        // empty sentence.
        t.add(words, {});
        t.s->ResolveHomographsByAgreement();
        EXPECT_EQ(t.word(first ? 0 : 1)->WordClass,
                  first ? ClassEnNounPlural : ClassEnPluralNounOrThirdPerson)
            << first;
    }
}

TEST(EnglishAgreement, LastPassSettlesEveryUndecidedWord) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text,
               {{u"work", ClassEnNounOrVerb, CatUndecided},
                {u"and", ClassEnConjunction, CatConjunction},
                {u"reports", ClassEnPluralNounOrThirdPerson, CatUndecided},
                {u"something", ClassEnPronounOrNumeral, CatUndecided}},
               {});
    // No groups are given, so the pass has to reach a decision without any agreement to go by.
    t.s->ResolveRemainingHomographs();
    // Only the fact of a decision is checked for these two words, not which reading won, so the
    // preference can change without breaking this test.
    EXPECT_NE(t.word(0)->Category, CatUndecided);
    EXPECT_NE(t.word(2)->Category, CatUndecided);
    // The pass also leaves a mark on a word it settled.
    EXPECT_TRUE(t.word(0)->HasFeature(FeatRemainingHomograph));
    EXPECT_EQ(t.word(3)->Category, CatUndecided); // class 81 is left to the later passes
}

TEST(EnglishAgreement, AChangeIsSeenByALaterWordAtOnce) {
    // "Cook" is settled as a noun by the last pass; the rerun of the first pass then makes the verb-first
    // "drive" after the capitalised noun a noun as well.
    for (const bool capitalised : {true, false}) {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"Cook", ClassEnNounOrVerb, CatUndecided, capitalised ? capital : undecided},
                    {u"drive", ClassEnNounOrVerb, CatVerb}},
                   {});
        // This is the only pass called, so a change to "drive", which enters as CatVerb and not as
        // undecided, shows that the earlier pass was run again from inside it.
        t.s->ResolveRemainingHomographs();
        // "Cook" ends as a noun with or without the capital mark. The difference in "drive" below
        // therefore comes from the mark and not from a different reading of "Cook".
        EXPECT_EQ(t.word(0)->WordClass, ClassEnNounSingular);
        EXPECT_EQ(t.word(1)->WordClass, capitalised ? ClassEnNounSingular : ClassEnNounOrVerb) << capitalised;
    }
}

TEST(EnglishAgreement, NounOrVerbAfterANoun) {
    {
        // "police drive cars": "police" counts as a subject: a verb.
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"police", ClassEnNounSingular, CatNoun},
                    {u"drive", ClassEnNounOrVerb, CatUndecided},
                    {u"cars", ClassEnNounPlural, CatNoun}},
                   {{0, 0, 0}, {2, 2, 0}});
        // The rule is called directly for one word index, here 1 for "drive". It returns true when
        // it has settled the word, so the result and the new class are checked together.
        EXPECT_TRUE(ResolveNounVerbAfterNoun(*t.s, 1));
        EXPECT_EQ(t.word(1)->WordClass, ClassEnVerbBase);
    }
    {
        // "the car drive" closing the clause: no subject, a noun joined to the group before.
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
                    {u"car", ClassEnNounSingular, CatNoun},
                    {u"drive", ClassEnNounOrVerb, CatUndecided}},
                   {{0, 1, 0}});
        EXPECT_TRUE(ResolveNounVerbAfterNoun(*t.s, 2));
        EXPECT_EQ(t.word(2)->WordClass, ClassEnNounSingular);
        // The group pointers are compared, not the bounds: "drive" had no group before and must
        // now belong to the very group of "car", not to a new one beside it.
        EXPECT_EQ(t.word(2)->GetGroup(), t.word(1)->GetGroup());
        // With "drive" as the last noun of the group, "car" is no longer its main noun and is
        // marked as a modifier.
        EXPECT_TRUE(t.word(1)->HasFeature(FeatNounModifier));
    }
    {
        // A noun-first word is not this rule's.
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
                    {u"car", ClassEnNounSingular, CatNoun},
                    {u"work", ClassEnNounOrVerb, CatUndecided}},
                   {});
        // False means the rule has not taken the word. "work" follows a singular noun just as
        // "drive" does above, but its first entry is a noun.
        EXPECT_FALSE(ResolveNounVerbAfterNoun(*t.s, 2));
    }
}

TEST(EnglishAgreement, VerbReadingAfterThatKeepsTheNounBehindIt) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text,
               {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
                {u"men", ClassEnNounPlural, CatNoun},
                {u"that", ClassEnConjunction, CatConjunction},
                {u"work", ClassEnNounOrVerb, CatUndecided},
                {u"in", ClassEnPreposition, CatPreposition},
                {u"the", ClassEnPossessiveDeterminer, CatDeterminer},
                {u"house", ClassEnNounSingular, CatNoun}},
               {{0, 1, 0}, {5, 6, 5}});
    // The count is taken before the pass, when the lookup has already filled the readings. Were it
    // zero, there would be no noun reading to keep, so the test stops there.
    const int readings = t.word(3)->Meanings.GetCount();
    ASSERT_GT(readings, 0);
    t.s->ResolveRemainingHomographs();
    TBaseExprWord* work = t.word(3);
    EXPECT_EQ(work->WordClass, ClassEnVerbBase);
    // Exactly one reading is added and none is dropped: if the lookup gave two, three are
    // expected. Stopping on a wrong count also makes sure that items 0 and 1 exist for the checks
    // below.
    ASSERT_EQ(work->Meanings.GetCount(), readings + 1);
    // The new reading goes to the front with priority 100, which moves the noun that was first to
    // index 1. Code that takes the first reading thus gets the verb, and the noun is still there
    // as an alternative.
    EXPECT_EQ(work->Meanings.GetItem(0).Priority, 100);
    EXPECT_EQ(work->Meanings.GetItem(1).WordClass, ClassEnNounSingular);
}

} // namespace
} // namespace wf
