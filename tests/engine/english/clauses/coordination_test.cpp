// Adjective group kinds, all/both after pronouns, coordinated verbs and coordinated noun groups.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <optional>

namespace wf::coordination_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// Gives access to the English passes, which are called on TExpressionEn. The cast is unchecked, so
// it holds only as long as the builder's sentence really is of that type.
TExpressionEn& en(EnglishBuilder& b) {
    return static_cast<TExpressionEn&>(b.sentence());
}

// Returns the group of word i, or null when IsRealGroup rejects what the word reports as its
// group. Several tests below use the result without a check, which relies on their having grouped
// that word themselves beforehand.
TBaseExprGroup* groupOf(EnglishBuilder& b, int i) {
    TBaseExprGroup* g = b.words().WordAt(i)->GetGroup();
    return b.words().IsRealGroup(g) ? g : nullptr;
}

// Each row builds a sentence, runs ClassifyAdjectiveGroups once and looks at the group of a single
// word. To examine a second group of the same sentence, a row of its own is needed, as with "the
// rich and the poor".
TEST(EnglishAdjectiveGroups, KindsAndFlags) {
    struct Row {
        const char* name;
        // A function instead of a word list, because the rows need builder steps that differ: some
        // set a base form, some give a group its type and kind in advance.
        std::function<void(EnglishBuilder&)> build;
        // Position of a word inside the group to examine; any member will do, since the group is
        // looked up through the word. For "the rich" it is 1, the adjective, though the group
        // starts at 0.
        int word;
        testing::TKindArg kind;
        std::optional<TGroupFlag> flag; // none expected when empty
        // The default lets rows leave this member out. Absence has to be asked for expressly: an
        // empty flag means only that no flag is checked, not that none may be set.
        std::optional<TGroupFlag> noFlag = {};
    };
    const std::vector<Row> rows = {
        {"a man, old and tired",
         [](EnglishBuilder& b) {
             // Words are numbered from 0 in the order they are added, and group takes the first
             // and last position, so the words of a group are added before the call that spans
             // them.
             b.word(u"a"_s, ClassEnNumeral, CatDeterminer)
                 .word(u"man"_s, ClassEnNounSingular, CatNoun)
                 .group(0, 1);
             // The comma counts as a word. It takes position 2, which puts "old" at 3, "and" at 4
             // and "tired" at 5; the row asks about 3.
             b.word(u","_s).word(u"old"_s, ClassEnAdjective, CatAdjective).group(3, 3);
             b.word(u"and"_s, ClassEnConjunction, CatConjunction)
                 .word(u"tired"_s, ClassEnAdjective, CatAdjective);
             b.group(5, 5);
         },
         3, KindPostposedAttribute, std::nullopt},
        {"something new",
         [](EnglishBuilder& b) {
             b.word(u"something"_s, ClassEnPronoun, CatPronoun).group(0, 0);
             b.word(u"new"_s, ClassEnAdjective, CatAdjective).group(1, 1);
         },
         1, KindPostposedAttribute, std::nullopt},
        {"Happy are the poor",
         [](EnglishBuilder& b) {
             b.word(u"Happy"_s, ClassEnAdjective, CatAdjective).group(0, 0);
             // The base form is given by hand because the text is "are". The row expects the
             // adjective before this verb to become the predicative, while the subject group
             // follows the verb.
             b.word(u"are"_s, ClassEnVerbBaseOrPresent, CatVerb).base(u"be"_s);
             b.word(u"the"_s, ClassEnNumeral, CatDeterminer).word(u"poor"_s, ClassEnAdjective, CatAdjective);
             b.group(2, 3, GroupTypeNoun, KindSubject);
         },
         0, KindPredicative, GFlagChainForward},
        {"the rich and the poor: the first",
         [](EnglishBuilder& b) {
             // The groups are 0 to 1 and 3 to 4 with "and" at 2. This row asks about the first
             // one, which has a partner after it and so must carry the forward chain flag.
             b.word(u"the"_s, ClassEnNumeral, CatDeterminer)
                 .word(u"rich"_s, ClassEnAdjective, CatAdjective)
                 .group(0, 1);
             b.word(u"and"_s, ClassEnConjunction, CatConjunction);
             b.word(u"the"_s, ClassEnNumeral, CatDeterminer)
                 .word(u"poor"_s, ClassEnAdjective, CatAdjective)
                 .group(3, 4);
         },
         1, KindStandaloneAdjectival, GFlagChainForward},
        {"the rich and the poor: the second",
         [](EnglishBuilder& b) {
             // Same sentence as in the row before, but asked about position 4. The kind is the
             // same; the forward chain flag must be missing, as no further group follows.
             b.word(u"the"_s, ClassEnNumeral, CatDeterminer)
                 .word(u"rich"_s, ClassEnAdjective, CatAdjective)
                 .group(0, 1);
             b.word(u"and"_s, ClassEnConjunction, CatConjunction);
             b.word(u"the"_s, ClassEnNumeral, CatDeterminer)
                 .word(u"poor"_s, ClassEnAdjective, CatAdjective)
                 .group(3, 4);
         },
         4, KindStandaloneAdjectival, std::nullopt, GFlagChainForward},
        {"the rich in the city: prepositional groups keep their kind",
         [](EnglishBuilder& b) {
             b.word(u"in"_s, ClassEnPreposition, CatPreposition);
             b.word(u"the"_s, ClassEnNumeral, CatDeterminer).word(u"rich"_s, ClassEnAdjective, CatAdjective);
             // The kind is set before the pass runs and must come out unchanged. Otherwise "the
             // rich" after a preposition would turn into a standalone adjectival like the one
             // without it.
             b.group(1, 2, GroupTypeNoun, KindPrepositional);
         },
         2, KindPrepositional, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(TargetGerman);
        EnglishBuilder b(text);
        row.build(b);
        en(b).ClassifyAdjectiveGroups();
        TBaseExprGroup* g = groupOf(b, row.word);
        // Must stay an assertion that stops the test, since the lines below dereference g. It
        // leaves the whole test function, so the rows after a failing one are not run.
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Kind, row.kind) << testing::englishState(b.sentence()).toStdString();
        // Tests whether the row names a flag at all, not the value of that flag; the same goes for
        // noFlag below.
        if (row.flag) {
            EXPECT_TRUE(g->HasFlag(*row.flag));
        }
        if (row.noFlag) {
            EXPECT_FALSE(g->HasFlag(*row.noFlag));
        }
    }
}

// After a personal pronoun the word is renamed, for example "all" to "all2", and its group becomes
// a postposed attribute. The text is compared as well as the kind, because the new spelling is
// what leads to the lexicon entries given here.
TEST(EnglishAdjectiveGroups, AllAndBothAfterPronouns) {
    struct Row {
        const char16_t* before;
        const char16_t* word;
        const char16_t* text;
        testing::TKindArg kind;
    };
    // "people" is entered with the same class, category and group as "We" and "they", so only its
    // text can hold the change back. "We" and "they" also show that a capital letter must not
    // matter.
    for (const Row& row : {Row{u"We", u"all", u"all2", KindPostposedAttribute},
                           Row{u"they", u"both", u"both2", KindPostposedAttribute},
                           Row{u"people", u"all", u"all", KindNoFunction}}) {
        SCOPED_TRACE(QString::fromUtf16(row.before).toStdString());
        EnglishText text(TargetGerman, {.Main = {u"all2_50 alle *60"_s, u"both2_50 beide *60"_s}});
        EnglishBuilder b(text);
        b.word(QString::fromUtf16(row.before), ClassEnPronoun, CatPronoun)
            .group(0, 0, GroupTypeNoun, KindSubject);
        // The group is made without a kind. The row with "people" expects KindNoFunction, that is,
        // a group the pass has left without a function.
        b.word(QString::fromUtf16(row.word), ClassEnAdjectivalPronoun, CatPronoun).group(1, 1);
        b.word(u"agree"_s, ClassEnVerbBase, CatVerb);
        en(b).ClassifyAdjectiveGroups();
        EXPECT_EQ(b.words().WordAt(1)->Text, QString::fromUtf16(row.text));
        EXPECT_EQ(groupOf(b, 1)->Kind, row.kind);
    }
}

// The pass must first decide whether two verbs joined by a conjunction belong together. If they
// do, the later one takes over the earlier one's form and the conjunction is marked as a break in
// the verb field; if not, the later verb starts a clause.
TEST(EnglishCoordinatedVerbs, TheLaterVerbTakesTheEarlierOnesForm) {
    {
        // He sang and danced.
        EnglishText text(TargetGerman);
        EnglishBuilder b(text);
        b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(u"sang"_s, ClassEnPastForm, CatVerb).tense(2).aspect(1).person(3);
        b.word(u"and"_s, ClassEnConjunction, CatConjunction);
        // Enters with a clause start and without form, aspect or person. The values 2, 1 and 3
        // checked below can therefore only come from "sang", and the clause start has to be taken
        // away because both verbs share the subject "He".
        b.word(u"danced"_s, ClassEnEdForm, CatVerb).features({FeatClauseStart});
        en(b).ShareVerbFeaturesInCoordination();
        TBaseExprWord* danced = b.words().WordAt(3);
        EXPECT_EQ(danced->FormCode, 2);
        EXPECT_EQ(danced->Aspect, 1);
        EXPECT_EQ(danced->PersonNumber, 3);
        EXPECT_FALSE(danced->HasFeature(FeatClauseStart));
        EXPECT_TRUE(b.words().WordAt(2)->HasFeature(FeatVerbFieldBreak));
    }
    {
        // He can read but not write.
        EnglishText text(TargetGerman);
        EnglishBuilder b(text);
        b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(u"can"_s, ClassNoOutput, CatVerb).aux().features({FeatModalGoverning});
        // The values set here must arrive on "write" unchanged: form 9, person 7, and the 1 given
        // to dependent, which is read back as RuleValue6.
        b.word(u"read"_s, ClassEnVerbBase, CatVerb)
            .tense(9)
            .person(7)
            .dependent(1)
            .features({FeatGovernedByModal});
        b.word(u"but"_s, ClassEnConjunction, CatConjunction);
        // "not" stands between the conjunction and the second verb and must not cut the link. The
        // break mark is expected on "but" at position 3, not on this word.
        b.word(u"not"_s, ClassEnAdverb, CatAdverb);
        b.word(u"write"_s, ClassEnVerbBase, CatVerb);
        en(b).ShareVerbFeaturesInCoordination();
        TBaseExprWord* write = b.words().WordAt(5);
        EXPECT_EQ(write->FormCode, 9);
        EXPECT_EQ(write->PersonNumber, 7);
        EXPECT_EQ(write->RuleValue6, 1);
        EXPECT_TRUE(b.words().WordAt(3)->HasFeature(FeatVerbFieldBreak));
    }
    {
        // Forms that do not agree: finite verbs of different persons open a clause of their own.
        EnglishText text(TargetGerman);
        EnglishBuilder b(text);
        b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        // Form 2 and person 1 here stand against form 1 and person 3 on "sings". Copying would
        // destroy a form that is already settled, so "sings" keeps its person and the conjunction
        // gets no break mark.
        b.word(u"sang"_s, ClassEnPastForm, CatVerb).tense(2).person(1);
        b.word(u"and"_s, ClassEnConjunction, CatConjunction);
        b.word(u"sings"_s, ClassEnVerbThirdPerson, CatVerb).tense(1).person(3);
        en(b).ShareVerbFeaturesInCoordination();
        EXPECT_EQ(b.words().WordAt(3)->PersonNumber, 3);
        EXPECT_TRUE(b.words().WordAt(3)->HasFeature(FeatClauseStart));
        EXPECT_FALSE(b.words().WordAt(2)->HasFeature(FeatVerbFieldBreak));
    }
}

// Checks both kind maps directly, without a sentence. An empty result means that the kind has no
// coordinated counterpart, as with KindSubject, and this is part of the contract just like the
// kinds returned.
TEST(EnglishCoordinatedGroups, KindMapsRowByRow) {
    using TRow = std::pair<TGroupKind, std::optional<TGroupKind>>;
    // Kinds for a group joined directly to the one before. Most coordinated kinds map to
    // themselves, so a chain keeps its kind: KindObject gives KindCoordinatedObject for the second
    // member, and that gives KindCoordinatedObject again for the third. KindCoordinatedGI is an
    // exception and gives nothing, although KindNominalObject leads to it.
    const std::vector<TRow> withGroup = {{KindPrepositional, KindCoordinatedPrepositional},
                                         {KindCoordinatedPrepositional, KindCoordinatedPrepositional},
                                         {KindCoordinatedObject, KindCoordinatedObject},
                                         {KindCoordinatedAttribute, KindCoordinatedAttribute},
                                         {KindCoordinatedPredicativeNoun, KindCoordinatedPredicativeNoun},
                                         {KindOD, KindOD},
                                         {KindCoordinatedI, KindCoordinatedI},
                                         {KindObject, KindCoordinatedObject},
                                         {KindAttribute, KindCoordinatedAttribute},
                                         {KindPredicativeNoun, KindCoordinatedPredicativeNoun},
                                         {KindCoordinatedWithPredicativeNoun, KindCoordinatedPredicativeNoun},
                                         {KindO, KindOD},
                                         {KindVerbalObject, KindCoordinatedI},
                                         {KindNominalObject, KindCoordinatedGI},
                                         {KindNoFunction, std::nullopt},
                                         {KindSubject, std::nullopt},
                                         {KindCoordinatedGI, std::nullopt},
                                         {KindPredicative, std::nullopt}};
    // The kind's code is printed on failure, since the loop would otherwise not show which row was
    // wrong.
    for (const auto& [kind, result] : withGroup)
        EXPECT_EQ(TExpressionEn::CoordinatedKindWithGroup(kind), result) << GroupKindCode(kind);
    // Kinds for a group joined to an earlier one over a phrase in between. The plain and the
    // coordinated kind meet in one result: KindObject and KindCoordinatedObject both give
    // KindCoordinatedWithObject. Results map to themselves with the exception of
    // KindCoordinatedWithGI, which gives nothing. KindCoordinatedGI does have a result here,
    // unlike in the first map.
    const std::vector<TRow> acrossPhrase = {
        {KindPrepositional, KindCoordinatedWithPrepositional},
        {KindCoordinatedPrepositional, KindCoordinatedWithPrepositional},
        {KindObject, KindCoordinatedWithObject},
        {KindCoordinatedObject, KindCoordinatedWithObject},
        {KindAttribute, KindCoordinatedWithAttribute},
        {KindCoordinatedAttribute, KindCoordinatedWithAttribute},
        {KindPredicativeNoun, KindCoordinatedWithPredicativeNoun},
        {KindCoordinatedPredicativeNoun, KindCoordinatedWithPredicativeNoun},
        {KindO, KindCoordinatedWithO},
        {KindOD, KindCoordinatedWithO},
        {KindVerbalObject, KindCoordinatedWithI},
        {KindCoordinatedI, KindCoordinatedWithI},
        {KindNominalObject, KindCoordinatedWithGI},
        {KindCoordinatedGI, KindCoordinatedWithGI},
        {KindCoordinatedWithPrepositional, KindCoordinatedWithPrepositional},
        {KindCoordinatedWithObject, KindCoordinatedWithObject},
        {KindCoordinatedWithI, KindCoordinatedWithI},
        {KindCoordinatedWithO, KindCoordinatedWithO},
        {KindCoordinatedWithPredicativeNoun, KindCoordinatedWithPredicativeNoun},
        {KindCoordinatedWithAttribute, KindCoordinatedWithAttribute},
        {KindCoordinatedWithGI, std::nullopt},
        {KindNoFunction, std::nullopt},
        {KindSubject, std::nullopt}};
    for (const auto& [kind, result] : acrossPhrase)
        EXPECT_EQ(TExpressionEn::CoordinatedKindAcrossPhrase(kind), result) << GroupKindCode(kind);
}

// Here the kinds are assigned in whole sentences, where the pass must also find the right partner.
// In each block the group after "and" is made without a kind, so whatever it holds afterwards
// shows the decision taken.
TEST(EnglishCoordinatedGroups, Sentences) {
    {
        // I met John and Mary.
        EnglishText text(TargetGerman);
        EnglishBuilder b(text);
        b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(u"met"_s, ClassEnPastForm, CatVerb).tense(2);
        // The partner's kind is given in advance, as the pass derives the new kind from it:
        // KindObject here becomes KindCoordinatedObject on "Mary", in line with the first map.
        b.word(u"John"_s, ClassEnNounSingular, CatNoun).group(2, 2, GroupTypeNoun, KindObject);
        b.word(u"and"_s, ClassEnConjunction, CatConjunction);
        b.word(u"Mary"_s, ClassEnNounSingular, CatNoun).group(4, 4);
        en(b).AssignCoordinatedGroupKinds();
        EXPECT_EQ(groupOf(b, 4)->Kind, KindCoordinatedObject);
    }
    {
        // I drank a cup of tea and a biscuit.
        EnglishText text(TargetGerman);
        EnglishBuilder b(text);
        b.word(u"drank"_s, ClassEnPastForm, CatVerb).tense(2);
        b.word(u"a"_s, ClassEnNumeral, CatDeterminer)
            .word(u"cup"_s, ClassEnNounSingular, CatNoun)
            .group(1, 2, GroupTypeNoun, KindObject);
        b.word(u"of"_s, ClassEnPreposition, CatPreposition);
        // The nearest group before "and", but the wrong partner. Joined to "tea", the biscuit
        // would become KindCoordinatedPrepositional; joined to "a cup" at 1 to 2, over "of tea",
        // it becomes KindCoordinatedWithObject, which is what is checked.
        b.word(u"tea"_s, ClassEnNounSingular, CatNoun).group(4, 4, GroupTypeNoun, KindPrepositional);
        b.word(u"and"_s, ClassEnConjunction, CatConjunction);
        b.word(u"a"_s, ClassEnNumeral, CatDeterminer)
            .word(u"biscuit"_s, ClassEnNounSingular, CatNoun)
            .group(6, 7);
        en(b).AssignCoordinatedGroupKinds();
        EXPECT_EQ(groupOf(b, 6)->Kind, KindCoordinatedWithObject);
    }
    {
        // John and Mary came: subjects get the coordination flag, their kind stays.
        EnglishText text(TargetGerman);
        EnglishBuilder b(text);
        // KindSubject has no counterpart in either map, so the link cannot be expressed as a kind.
        // "Mary" keeps KindNoFunction and the flag on her group is the only trace of the
        // coordination.
        b.word(u"John"_s, ClassEnNounSingular, CatNoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(u"and"_s, ClassEnConjunction, CatConjunction);
        b.word(u"Mary"_s, ClassEnNounSingular, CatNoun).group(2, 2);
        b.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
        en(b).AssignCoordinatedGroupKinds();
        EXPECT_EQ(groupOf(b, 2)->Kind, KindNoFunction);
        EXPECT_TRUE(groupOf(b, 2)->HasFlag(GFlagCoordinatedWithNounGroup));
    }
    {
        // A time noun coordinated with a plain noun is left.
        EnglishText text(TargetGerman);
        EnglishBuilder b(text);
        b.word(u"met"_s, ClassEnPastForm, CatVerb).tense(2);
        // The time feature is what sets this block apart from "met John and Mary". "Monday" is an
        // object here too, so without that feature "Mary" would be expected to become
        // KindCoordinatedObject.
        b.word(u"Monday"_s, ClassEnNounSingular, CatNoun).features({FeatTimeExpression});
        b.group(1, 1, GroupTypeNoun, KindObject);
        b.word(u"and"_s, ClassEnConjunction, CatConjunction);
        b.word(u"Mary"_s, ClassEnNounSingular, CatNoun).group(3, 3);
        en(b).AssignCoordinatedGroupKinds();
        EXPECT_EQ(groupOf(b, 3)->Kind, KindNoFunction);
    }
}

} // namespace
} // namespace wf::coordination_test
