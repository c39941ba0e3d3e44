// English noun groups: the group automaton row by row, a table of phrases with their spans, kinds,
// numbers, genders and heads, and random class sequences that must always end with a sound word list.

#include "engine/english/analysis.h"
#include "engine/english/groups/noun_groups.h"

#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

#include <random>

namespace wf::noun_groups_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Sentence;
using testing::Word;

// The lexicon the phrases look up (first dictionary categories come from these codes).
const QStringList Lexicon = {
    u"coast_1 Küste *27"_s, u"home_1 Heim *15"_s,  u"house_1 Haus *15"_s,     u"need_1 Bedarf *11"_s,
    u"need_6 brauchen *50t"_s, u"go_7 gehen *50s"_s, u"runs_1 Lauf *11"_s,   u"north_1 Norden *11"_s,
    u"work_1 Arbeit *27"_s, u"work_7 arbeiten *50"_s, u"fast_4 schnell *70"_s, u"fast_1 Fasten *15"_s,
    u"good_4 gut *70"_s,    u"dozen_1 Dutzend *15"_s, u"eggs_1 Ei *15"_s,
};

// Builds a setup function for a table row that adds the given features to its word, so rows can
// write feature({FeatMonthName}) in place of a full lambda.
const auto feature = [](std::initializer_list<TFeature> bits) {
    // An initializer list does not own its elements, and the returned lambda runs after this call
    // has ended. Copying them into a vector, which the lambda then captures by value, keeps them
    // valid.
    const std::vector<TFeature> list(bits);
    return [=](TExprWordEn& w) {
        for (TFeature b : list)
            w.AddFeature(b);
    };
};

// "first-last:kind n<number> h<head>" of every group, "; " between them.
QString groupsOf(TExpressionEn& s) {
    TBaseExprWords* words = s.GetWords();
    // Checks the word list whenever groups are printed, so a test that calls this also fails on a
    // damaged list even if the printed spans look right.
    EXPECT_TRUE(words->CheckInvariants().isEmpty()) << words->CheckInvariants().toStdString();
    QStringList out;
    for (int g = 0; g < words->GetGroupCount(); ++g) {
        TBaseExprGroup* group = words->GetGroup(g);
        // Stays -1 when no word of the group carries the head feature; with several such words the
        // last one is shown.
        int head = -1;
        for (int i = group->First; i <= group->Last; ++i)
            if (words->GetWord(i)->HasFeature(FeatGroupHead)) head = i;
        // For example "1-2:5 n1 h2" is a group over words 1 to 2 of kind code 5, number 1, with
        // word 2 as head.
        out << u"%1-%2:%3 n%4 h%5"_s.arg(group->First)
                   .arg(group->Last)
                   .arg(GroupKindCode(group->Kind))
                   .arg(group->Number)
                   .arg(head);
    }
    return out.join(u"; "_s);
}

QString texts(TExpressionEn& s) {
    QStringList out;
    for (int i = 0; i < s.GetWords()->GetCount(); ++i)
        out << s.GetWords()->GetWord(i)->Text;
    return out.join(u' ');
}

// Calls NounGroupState directly, without a sentence, for ten starting states per class. For most
// classes here the next state does not depend on the current one. The exceptions are the ambiguous
// noun classes and the -ing form, which lead to 4 but leave states 5 and 6 as they are.
TEST(EnglishNounGroups, StateTableRowByRow) {
    const struct {
        TWordClass wordClass;
        // The position in the array is the starting state, so {4, 4, 4, 4, 4, 5, 6, 4, 4, 4} means
        // that state 5 stays 5, state 6 stays 6 and the others go to 4.
        int expected[10]; // next state from states 0..9
    } rows[] = {
        {ClassEnNounSingular, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {ClassEnUnknown, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {ClassEnNounOrAdjective, {4, 4, 4, 4, 4, 5, 6, 4, 4, 4}},
        {ClassEnNounOrModifier, {4, 4, 4, 4, 4, 5, 6, 4, 4, 4}},
        {ClassEnNounAdjectiveOrModifier, {4, 4, 4, 4, 4, 5, 6, 4, 4, 4}},
        {ClassEnNounOrPastParticiple, {4, 4, 4, 4, 4, 5, 6, 4, 4, 4}},
        {ClassEnIngForm, {4, 4, 4, 4, 4, 5, 6, 4, 4, 4}},
        {ClassEnEdForm, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
        {ClassEnNounPlural, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
        {ClassEnCollectiveNoun, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
        {ClassEnPluralNominal, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
        {ClassEnAdjective, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {ClassEnArticleEquivalentDeterminer, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {ClassEnPastParticiple, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {ClassEnNeuterNominal, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {ClassEnGenitivePlural, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {ClassEnPronounOrNumeral, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {ClassEnFirstPronounOrDeterminer, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {ClassEnArticleLikeDeterminer, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {ClassEnProperAdjective, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {ClassEnPronoun, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {ClassEnGroupClosingPronoun, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {ClassEnLastDeterminer, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {ClassEnDeterminingPronoun, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {ClassEnVerbBase, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {ClassEnAdverb, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {ClassEnIndefiniteArticle, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {ClassNoOutput, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // With no trace scope around the loops, the message has to name the class code and the state;
    // otherwise a failure could not be traced to its cell.
    for (const auto& r : rows)
        for (int st = 0; st <= 9; ++st)
            EXPECT_EQ(NounGroupState(r.wordClass, st), r.expected[st])
                << "class " << ClassCode(r.wordClass) << " state " << st;
}

// Looks at the provisional classes twice: first halfway, by calling the builder's first stage
// alone, then after a complete BuildNounGroups, when the original classes must be back.
TEST(EnglishNounGroups, ProvisionalClassesAreSetAndRestored) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    // "need" (noun first) is an auxiliary: provisional while grouping, no group, its class back after.
    // "go" (verb first) takes no provisional class; "runs" (noun first) does and opens a group.
    Sentence t(text,
               {{u"need", ClassEnNounOrVerb, CatUndecided},
                {u"go", ClassEnNounOrVerb, CatUndecided},
                {u"runs", ClassEnPluralNounOrThirdPerson, CatUndecided}},
               {});
    // The builder works on the sentence it is given, so its effect is read from the words and not
    // from the builder.
    TNounGroupBuilder b(*t.s);
    b.SetProvisionalClasses();
    // "need" has a noun entry listed before its verb entry in the lexicon and is treated as a
    // singular noun for now. Its real class moves to AltWordClass, from which it can be put back.
    EXPECT_EQ(t.word(0)->WordClass, ClassEnNounSingular);
    EXPECT_EQ(t.word(0)->AltWordClass, ClassEnNounOrVerb);
    // "go" has only a verb entry, so it keeps its ambiguous class and no noun reading is tried.
    EXPECT_EQ(t.word(1)->WordClass, ClassEnNounOrVerb);
    // The provisional class follows the ambiguous one: noun-or-verb gives a singular noun,
    // plural-or-third-person gives a plural noun.
    EXPECT_EQ(t.word(2)->WordClass, ClassEnNounPlural);
    // GroupingClass records the class a word has while groups are built, for "go" too, where it
    // equals the unchanged class.
    EXPECT_EQ(t.s->EnglishWord(0)->GroupingClass, ClassEnNounSingular);
    EXPECT_EQ(t.s->EnglishWord(1)->GroupingClass, ClassEnNounOrVerb);

    EnglishText text2(TargetGerman, {.Main = Lexicon});
    Sentence u(text2, {{u"need", ClassEnNounOrVerb, CatUndecided}, {u"go", ClassEnNounOrVerb, CatUndecided}},
               {});
    u.s->BuildNounGroups();
    // Although "need" counted as a noun for a while, no group may remain around it.
    EXPECT_EQ(groupsOf(*u.s), u""_s);
    EXPECT_EQ(u.word(0)->WordClass, ClassEnNounOrVerb);
    EXPECT_EQ(u.s->EnglishWord(0)->ProvisionalMark, 0);
    // The word's class is restored and its mark cleared, but GroupingClass keeps the provisional
    // noun class. Code that reads it after grouping sees what the builder worked with, not the
    // current class.
    EXPECT_EQ(u.s->EnglishWord(0)->GroupingClass, ClassEnNounSingular);
}

struct Phrase {
    const char* name;
    std::vector<Word> words;
    // Expected groups in the notation of groupsOf().
    QString groups;
    // Expected word order, given only where the pass moves words; left empty, it is not compared.
    QString texts = {};
};

// Each phrase is built from words alone and must come out with exactly the listed groups. The kind
// in the notation is 5 for groups directly after a preposition and 0 for the others.
TEST(EnglishNounGroups, PhraseTable) {
    // Close pairs mark the limits of a rule. "the one house" is one group 0-2, but "the ones"
    // closes at 0-1 and leaves "house" alone. "May 5 2001" is one group, while "May 25 2001"
    // splits into 1-1 and 2-3. The head need not be the last word: it is "dozen" in "two dozen
    // eggs" and "50" in "50 B.C.". In "too big a house" the article moves to the front, so the
    // spans refer to the new order.
    const Phrase phrases[] = {
        {"a compass word before a noun opens, after a preposition",
         {{u"on", ClassEnPreposition, CatPreposition},
          {u"north", ClassEnAdverb, CatAdverb},
          {u"coast", ClassEnNounSingular, CatNoun}},
         u"1-2:5 n1 h2"_s},
        {"the north coast",
         {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
          {u"north", ClassEnNounSingular, CatNoun},
          {u"coast", ClassEnNounSingular, CatNoun}},
         u"0-2:0 n1 h2"_s},
        {"He went home: no group for home",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"went", ClassEnPastForm, CatVerb},
          {u"home", ClassEnNounSingular, CatNoun}},
         u"0-0:0 n1 h0"_s},
        {"the one stays open",
         {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
          {u"one", ClassEnNumeral, CatNumeral},
          {u"house", ClassEnNounSingular, CatNoun}},
         u"0-2:0 n1 h2"_s},
        {"the ones closes",
         {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
          {u"ones", ClassEnNumeral, CatNumeral},
          {u"house", ClassEnNounSingular, CatNoun}},
         u"0-1:0 n2 h1; 2-2:0 n1 h2"_s},
        {"on May 5 2001 ends at the year",
         {{u"on", ClassEnPreposition, CatPreposition},
          {u"May", ClassEnNounSingular, CatNoun, feature({FeatMonthName})},
          {u"5", ClassEnNumeral, CatNumeral, feature({FeatNumberLike, FeatNumberWord})},
          {u"2001", ClassEnNumeral, CatNumeral, feature({FeatNumberLike, FeatNumberWord, FeatYear})}},
         u"1-3:5 n1 h3"_s},
        {"on May 25 2001: the day rule does not apply",
         {{u"on", ClassEnPreposition, CatPreposition},
          {u"May", ClassEnNounSingular, CatNoun, feature({FeatMonthName})},
          {u"25", ClassEnNumeral, CatNumeral, feature({FeatNumberLike, FeatNumberWord})},
          {u"2001", ClassEnNumeral, CatNumeral, feature({FeatNumberLike, FeatNumberWord, FeatYear})}},
         u"1-1:5 n1 h1; 2-3:0 n1 h3"_s},
        {"too big a house",
         {{u"too", ClassEnAdverb, CatAdverb},
          {u"big", ClassEnAdjective, CatAdjective},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"house", ClassEnNounSingular, CatNoun}},
         u"0-3:0 n1 h3"_s,
         u"a too big house"_s},
        {"a leading much is left out",
         {{u"much", ClassEnQuantityPronounOrDeterminer, CatDeterminer},
          {u"good", ClassEnAdjective, CatAdjective}},
         u"1-1:0 n1 h1"_s},
        {"a lot of",
         {{u"a lot of", ClassEnQuantityPronounOrDeterminer, CatDeterminer},
          {u"work", ClassEnNounSingular, CatNoun}},
         u"0-1:0 n1 h1"_s},
        {"the whole",
         {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
          {u"whole", ClassEnNounOrAdjective, CatAdjective},
          {u"house", ClassEnNounSingular, CatNoun}},
         u"0-2:0 n1 h2"_s},
        {"such a",
         {{u"such", ClassEnSecondPredeterminer, CatDeterminer},
          {u"a", ClassEnIndefiniteArticle, CatDeterminer},
          {u"house", ClassEnNounSingular, CatNoun}},
         u"0-2:0 n1 h2"_s},
        {"many others",
         {{u"many", ClassEnQuantityPronounOrDeterminer, CatDeterminer},
          {u"others", ClassEnPronoun, CatPronoun}},
         u"0-1:0 n2 h1"_s},
        {"Mr ends a group",
         {{u"the", ClassEnPossessiveDeterminer, CatDeterminer},
          {u"doctor", ClassEnNounSingular, CatNoun},
          {u"Mr", ClassEnNounSingular, CatNoun},
          {u"Smith", ClassEnGenitiveNoun, CatNoun}},
         u"0-1:0 n1 h1; 2-3:0 n1 h3"_s},
        {"big and old coordinated",
         {{u"big", ClassEnAdjective, CatAdjective},
          {u"and", ClassEnConjunction, CatConjunction},
          {u"old", ClassEnAdjective, CatAdjective},
          {u"houses", ClassEnNounPlural, CatNoun}},
         u"0-3:0 n2 h3"_s},
        {"trailing adverbs and conjunctions are dropped",
         {{u"2", ClassEnNumeral, CatNumeral, feature({FeatNumberLike})},
          {u"here", ClassEnAdverb, CatAdverb},
          {u"and", ClassEnConjunction, CatConjunction},
          {u"there", ClassEnAdverb, CatAdverb},
          {u"went", ClassEnPastForm, CatVerb}},
         u"0-0:0 n2 h0"_s},
        {"two dozen eggs",
         {{u"two", ClassEnNumeral, CatNumeral},
          {u"dozen", ClassEnNounSingular, CatNoun},
          {u"eggs", ClassEnNounPlural, CatNoun}},
         u"0-2:0 n2 h1"_s},
        {"50 B.C.",
         {{u"50", ClassEnNounSingular, CatNoun}, {u"B.C.", ClassEnNounSingular, CatNoun}},
         u"0-1:0 n1 h0"_s},
        {"a host of",
         {{u"a host of", ClassEnQuantityPronounOrDeterminer, CatDeterminer},
          {u"houses", ClassEnNounPlural, CatNoun}},
         u"0-1:0 n2 h1"_s},
    };
    for (const Phrase& p : phrases) {
        SCOPED_TRACE(p.name);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        // No groups are passed in, so those found afterwards come from the builder.
        t.add(p.words, {});
        t.s->BuildNounGroups();
        // Converting to std::string makes a failed comparison print readable text.
        EXPECT_EQ(groupsOf(*t.s).toStdString(), p.groups.toStdString());
        if (!p.texts.isEmpty()) {
            EXPECT_EQ(texts(*t.s).toStdString(), p.texts.toStdString());
        }
        // A head is never marked as a noun used as a modifier.
        for (int i = 0; i < t.s->GetWords()->GetCount(); ++i)
            if (t.word(i)->HasFeature(FeatGroupHead)) {
                EXPECT_FALSE(t.word(i)->HasFeature(FeatNounModifier)) << i;
            }
    }
}

// Uses the builder's step limit to look at the group between stages, which a complete run would
// hide because later steps change the class again.
TEST(EnglishNounGroups, CompassWordTakesClassTwoWhenItOpens) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    Sentence t(text,
               {{u"on", ClassEnPreposition, CatPreposition},
                {u"north", ClassEnAdverb, CatAdverb},
                {u"coast", ClassEnNounSingular, CatNoun}},
               {});
    TNounGroupBuilder b(*t.s);
    // Stops after step 2. By then "north" has opened the group, its class has gone from adverb to
    // noun-or-adjective, and the preposition before it has already set the kind.
    b.Run(2);
    EXPECT_EQ(t.word(1)->WordClass, ClassEnNounOrAdjective);
    EXPECT_EQ(t.word(1)->GetGroup()->Kind, KindPrepositional);
    // Stopping after step 3 leaves the group grown but its classes unsettled.
    EnglishText text2(TargetGerman, {.Main = Lexicon});
    Sentence u(text2,
               {{u"on", ClassEnPreposition, CatPreposition},
                {u"north", ClassEnAdverb, CatAdverb},
                {u"coast", ClassEnNounSingular, CatNoun}},
               {});
    // One step further the group has reached "coast" at index 2, but the classes inside it are
    // still ambiguous.
    TNounGroupBuilder(*u.s).Run(3);
    EXPECT_EQ(u.word(1)->GetGroup()->Last, 2);
    EXPECT_EQ(u.word(1)->WordClass, ClassEnNounOrAdjective);
    // A new builder is enough here, since the group and the classes left by Run(3) are stored in
    // the sentence. Settling the classes turns "north" into an adjective before its noun.
    TNounGroupBuilder(*u.s).SetWordClassesInGroup(u.word(1)->GetGroup());
    EXPECT_EQ(u.word(1)->WordClass, ClassEnAdjective);
}

// Three quantifiers that refer to what follows, with different outcomes. "some" takes both gender
// and number from the group after "of", "each" takes the gender but stays singular, and "a host
// of" is marked on the word itself.
TEST(EnglishNounGroups, QuantifierBeforeOfTakesTheNextGroup) {
    // A definite gender on "girls" gives the comparison of the two groups' genders something to
    // carry over.
    const auto girls = [](TExprWordEn& w) { w.TargetGender = 3; };
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"some", ClassEnQuantityPronounOrDeterminer, CatDeterminer},
                    {u"of", ClassEnPreposition, CatPreposition},
                    {u"the", ClassEnPossessiveDeterminer, CatDeterminer},
                    {u"girls", ClassEnNounPlural, CatNoun, girls}},
                   {});
        t.s->BuildNounGroups();
        TBaseExprGroup* some = t.word(0)->GetGroup();
        TBaseExprGroup* theGirls = t.word(3)->GetGroup();
        // "some" and "the girls" must be two groups; the checks that follow would prove nothing if
        // both pointers led to the same one.
        ASSERT_NE(some, theGirls);
        EXPECT_EQ(theGirls->Kind, KindPrepositional);
        EXPECT_EQ(some->Gender, theGirls->Gender);
        EXPECT_EQ(some->Number, 2);
        // The two flags record the link itself, apart from the values copied at this moment.
        EXPECT_TRUE(some->HasFlag(GFlagChainGender2));
        EXPECT_TRUE(some->HasFlag(GFlagChainNumber2));
        // With the noun in another group, "some" stands alone and is marked as a pronoun in spite
        // of its determiner category.
        EXPECT_TRUE(t.word(0)->HasFeature(FeatUsedAsPronoun));
    }
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"each", ClassEnSecondPredeterminer, CatDeterminer},
                    {u"of", ClassEnPreposition, CatPreposition},
                    {u"them", ClassEnPronoun, CatPronoun}},
                   {});
        t.s->BuildNounGroups();
        TBaseExprGroup* each = t.word(0)->GetGroup();
        EXPECT_TRUE(each->HasFlag(GFlagChainGender2));
        // Only the gender is linked: "each" keeps number 1 even though "them" has number 2, so
        // copying both values would make it plural.
        EXPECT_FALSE(each->HasFlag(GFlagChainNumber2));
        EXPECT_EQ(each->Number, 1);
        EXPECT_EQ(t.word(2)->GetGroup()->Number, 2);
    }
    {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text,
                   {{u"a host of", ClassEnQuantityPronounOrDeterminer, CatDeterminer},
                    {u"houses", ClassEnNounPlural, CatNoun}},
                   {});
        t.s->BuildNounGroups();
        // Here "of" is part of the quantifier, so no second group exists to link to and the
        // relation is recorded as a feature of the word.
        EXPECT_TRUE(t.word(0)->HasFeature(FeatRelatedGenderForward));
    }
}

// An adjective after "something" joins its group and is settled as an adjective with fixed case
// and gender. The target decides the values: for German nominative, gender 3 and a capital, for
// Polish genitive and gender 4.
TEST(EnglishNounGroups, SomethingNewBecomesANeuterNounForGerman) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    const auto reading = [](TExprWordEn& w) { w.ProvisionalMark = 0; };
    // "something" starts with the noun-modifier feature so that its removal can be seen; without
    // it the later check would pass even if the pass did nothing.
    Sentence t(text,
               {{u"I", ClassEnPronoun, CatPronoun},
                {u"want", ClassEnVerbBase, CatVerb},
                {u"something", ClassEnPronounOrNumeral, CatPronoun,
                 [](TExprWordEn& w) { w.AddFeature(FeatNounModifier); }},
                {u"good", ClassEnNounOrAdjective, CatAdjective, reading}},
               {});
    t.s->BuildNounGroups();
    TBaseExprWord* good = t.word(3);
    // Both words must end in the same group, compared by pointer.
    EXPECT_EQ(t.word(2)->GetGroup(), good->GetGroup());
    EXPECT_FALSE(t.word(2)->HasFeature(FeatNounModifier));
    // The ambiguous noun-or-adjective class has to be resolved, not just left in the group.
    EXPECT_EQ(good->WordClass, ClassEnAdjective);
    // German writes an adjective used as a noun with a capital, as in "etwas Gutes".
    EXPECT_EQ(good->CapitalizedMark, 1);
    EXPECT_EQ(good->RuleValue2, CaseNominative);
    EXPECT_EQ(good->TargetGender, 3);

    EnglishText polish(TargetPolish, {.Main = Lexicon});
    Sentence p(polish,
               {{u"something", ClassEnPronounOrNumeral, CatPronoun},
                {u"good", ClassEnNounOrAdjective, CatAdjective}},
               {});
    p.s->BuildNounGroups();
    // Polish puts the adjective after this pronoun in the genitive, as in "coś dobrego", which is
    // why the expected case differs from the German one.
    EXPECT_EQ(p.word(1)->RuleValue2, CaseGenitive);
    EXPECT_EQ(p.word(1)->TargetGender, 4);

    // A plain adjective ("etwas Neues") the same way.
    EnglishText plain(TargetGerman, {.Main = Lexicon});
    // Here the adjective class is unambiguous from the start, so the result cannot depend on the
    // noun reading that "good" had above.
    Sentence a(
        plain,
        {{u"something", ClassEnPronounOrNumeral, CatPronoun}, {u"new", ClassEnAdjective, CatAdjective}}, {});
    a.s->BuildNounGroups();
    EXPECT_EQ(a.word(1)->WordClass, ClassEnAdjective);
    EXPECT_EQ(a.word(1)->CapitalizedMark, 1);
    EXPECT_EQ(a.word(1)->TargetGender, 3);
}

// Random class sequences: every run ends, the word list stays sound, groups never overlap and no word
// keeps a provisional mark.
TEST(EnglishNounGroups, RandomClassSequencesEndSoundly) {
    // Adjective, adverb and indefinite article are listed twice, which doubles their chance of
    // being drawn; they are the classes of the "too big a" pattern.
    const TEnClass classes[] = {ClassEnNounSingular,
                                ClassEnNounOrAdjective,
                                ClassEnNounOrModifier,
                                ClassEnNounOrVerb,
                                ClassEnNounVerbOrAdjective,
                                ClassEnNounAdjectiveOrModifier,
                                ClassEnNounOrPastParticiple,
                                ClassEnNounPlural,
                                ClassEnCollectiveNoun,
                                ClassEnPluralNounOrThirdPerson,
                                ClassEnAdjective,
                                ClassEnAdjective,
                                ClassEnModifier,
                                ClassEnAdjectiveOrVerb,
                                ClassEnAdjectiveOrModifier,
                                ClassEnAdjectiveOrAdverb,
                                ClassEnComparative,
                                ClassEnSuperlative,
                                ClassEnVerbBase,
                                ClassEnIngForm,
                                ClassEnEdForm,
                                ClassEnPastParticiple,
                                ClassEnPluralNominal,
                                ClassEnNeuterNominal,
                                ClassEnGenitiveNoun,
                                ClassEnNumeral,
                                ClassEnPronounOrNumeral,
                                ClassEnPronoun,
                                ClassEnPreposition,
                                ClassEnConjunction,
                                ClassEnAdverb,
                                ClassEnAdverb,
                                ClassEnFirstPronoun,
                                ClassEnPossessiveDeterminer,
                                ClassEnAdjectivalPronoun,
                                ClassEnSingularPronounOrDeterminer,
                                ClassEnQuantityPronounOrDeterminer,
                                ClassEnPronounOrDeterminer,
                                ClassEnIndefiniteArticle,
                                ClassEnIndefiniteArticle,
                                ClassEnPredeterminer,
                                ClassEnSecondPredeterminer,
                                ClassEnPluralPronoun,
                                ClassEnProperAdjective};
    // Texts are drawn independently of the classes, so "the" may turn up as a verb or a
    // conjunction. Such combinations are wanted: the pass has to leave a sound list even for input
    // that makes no grammatical sense.
    const char16_t* tokens[] = {u"the", u"a", u"and", u",", u"-", u"much", u"too", u"too", u"other", u"many",
                               u"one", u"of", u"home", u"north", u"that", u"little", u"more", u"word"};
    // The fixed seed and the plain remainder operations give the same sequences on every run, so
    // the round number in a failure message is enough to reproduce it.
    std::mt19937 random(4141);
    int moved = 0; // rounds where an article went before "too"
    for (int round = 0; round < 600; ++round) {
        EnglishText text(TargetGerman, {.Main = Lexicon});
        Sentence t(text, {}, {});
        std::vector<Word> words;
        // Between 1 and 12 words, never an empty sentence; the optional run below can raise the
        // length to 15.
        const int count = 1 + int(random() % 12);
        for (int i = 0; i < count; ++i) {
            const TEnClass c = classes[random() % std::size(classes)];
            const char16_t* w = tokens[random() % std::size(tokens)];
            // The category follows the class for the four kinds named here; the remaining classes,
            // verbs and pronouns included, are entered as nouns.
            const TCategory category = c == ClassEnPreposition   ? CatPreposition
                                 : c == ClassEnAdverb      ? CatAdverb
                                 : c == ClassEnConjunction ? CatConjunction
                                 : c == ClassEnAdjective   ? CatAdjective
                                                           : CatNoun;
            words.push_back({w, c, category});
        }
        // Now and then a "too big a" run, so the article move meets random neighbours.
        if (random() % 3 == 0) {
            // The extra 1 in the divisor allows the position after the last word, so the run can
            // also end the sentence.
            const auto at = words.begin() + std::ptrdiff_t(random() % (words.size() + 1));
            words.insert(at, {{u"too", ClassEnAdverb, CatAdverb},
                              {u"big", ClassEnAdjective, CatAdjective},
                              {u"a", ClassEnIndefiniteArticle, CatDeterminer}});
        }
        t.add(words, {});
        // The order is kept from before the pass, since a moved article changes the joined text
        // and is recognised by that.
        const QString before = texts(*t.s);
        t.s->BuildNounGroups();
        if (texts(*t.s) != before) ++moved;
        TBaseExprWords* list = t.s->GetWords();
        // Describes the input from the drawn words, not from the sentence, which the pass may
        // already have reordered. The failure message then shows what to feed in to repeat the
        // case.
        QStringList shape;
        for (const Word& w : words)
            shape << u"%1:%2"_s.arg(QString::fromUtf16(w.text)).arg(ClassCode(w.wordClass));
        // An assertion and not an expectation: the loops below walk the groups and words by index,
        // which makes little sense on a broken list.
        ASSERT_TRUE(list->CheckInvariants().isEmpty())
            << round << ": " << list->CheckInvariants().toStdString() << " in " << shape.join(u' ').toStdString();
        // One before the first index, so a group starting at word 0 passes the comparison below.
        int previousLast = -1;
        for (int g = 0; g < list->GetGroupCount(); ++g) {
            TBaseExprGroup* group = list->GetGroup(g);
            EXPECT_LE(group->First, group->Last) << round;
            // A start strictly after the previous end rules out overlaps as well as groups stored
            // out of order. With groups 0-2 and 2-4, for example, the second start 2 is not
            // greater than 2 and the check fails.
            EXPECT_GT(group->First, previousLast) << round;
            previousLast = group->Last;
        }
        for (int i = 0; i < list->GetCount(); ++i)
            EXPECT_EQ(t.s->EnglishWord(i)->ProvisionalMark, 0) << round;
    }
    // Guards the test itself: if no round had moved an article, the soundness checks would say
    // nothing about that move.
    EXPECT_GT(moved, 0);
}

} // namespace
} // namespace wf::noun_groups_test
