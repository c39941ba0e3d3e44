// The English sentence's word tests, verb chains, numerals, skipping and clause marks.

#include "engine/english/common/helpers.h"

#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace wf::helpers_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// ---- every helper outside the sentence ----

TEST(EnglishHelpers, EveryHelperOutsideTheSentenceAnswersFalseOrNone) {
    // Helpers are called with neighbouring indexes such as i - 1 and i + 1 without a check by the
    // caller, so an index outside the sentence must give a harmless answer. The sentence has a
    // modal chain, a group and a question mark, so that there is something a wrong answer could
    // pick up.
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"can"_s, ClassNoOutput, CatVerb)
        .aux()
        .features({FeatModalGoverning})
        .word(u"go"_s, ClassEnVerbBase, CatVerb)
        .tense(9)
        .dependent(1)
        .features({FeatGovernedByModal})
        .word(u"home"_s, ClassEnNounSingular, CatNoun)
        .group(2, 2, GroupTypeNoun, KindObject)
        .end(u"?"_s);
    TExpressionEnHelpers& s = b.sentence();
    const int count = b.words().GetCount();

    // The helpers are called by name from lists, so one loop covers them together. A helper that
    // is missing from these lists is not covered here.
    const QStringList tests = testing::englishTestNames();
    const QStringList searches = testing::englishSearchNames();
    // Without these lower bounds an empty list would make the loops below run zero times and the
    // test would pass without checking anything.
    ASSERT_GE(tests.size(), 40);
    ASSERT_GE(searches.size(), 10);
    // An unknown name has an answer of its own, NoSuchMember, so a misspelt entry in the lists can
    // be told apart from a helper that really answered.
    EXPECT_EQ(testing::callEnglishMember(s, u"NoSuchHelper", 0), testing::NoSuchMember);
    // The two indexes lie directly outside the three words: -1 before the first and 3 after the
    // last. These are the values a loop or a step to a neighbour produces when it runs over the
    // edge.
    for (int i : {-1, count}) {
        for (const QString& name : tests) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(i));
            // The last argument is the helper's further parameter. Both 0 and 1 are tried, since a
            // flag may lead to another path with its own access to the words.
            EXPECT_EQ(testing::callEnglishMember(s, name, i, 0), 0);
            EXPECT_EQ(testing::callEnglishMember(s, name, i, 1), 0);
        }
        for (const QString& name : searches) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(i));
            EXPECT_EQ(testing::callEnglishMember(s, name, i, 0), -1);
            EXPECT_EQ(testing::callEnglishMember(s, name, i, 1), -1);
        }
        // FindChainPartner does not use -1 for "none": it gives back the index it received, as it
        // also does for a word without a partner. A caller has to compare the result with its own
        // index.
        EXPECT_EQ(s.FindChainPartner(i, false), i);
        EXPECT_EQ(s.FindChainPartner(i, true), i);
        EXPECT_EQ(s.FindChainTail(i, true), -1);
        EXPECT_EQ(s.GetPrecedingSubjectPerson(i), 0);
        // The second index outside the sentence, the first inside.
        EXPECT_FALSE(s.IsAuxiliaryForVerbForm(1, i));
        EXPECT_FALSE(s.ChainFeaturesMatch(1, i));
        // Stepping may end one outside the sentence, never inside it.
        EXPECT_FALSE(s.IsValidIndex(s.StepToVerbReading(i, i < 0)));
        // The flag i < 0 asks for a backward walk from -1 and a forward walk from 3, so the walk
        // leads away from the words in both cases. A valid index as the result would mean that it
        // had turned back into the sentence.
        EXPECT_FALSE(s.IsValidIndex(s.StepToVerbOrAuxiliary(i, i < 0)));
        EXPECT_FALSE(s.IsValidIndex(s.StepToNonInfinitiveVerb(i, i < 0)));
        EXPECT_FALSE(s.IsValidIndex(s.SkipAdverbials(i, i < 0)));
        EXPECT_FALSE(s.IsValidIndex(s.SkipBareNounGroups(i, i < 0, true)));
        EXPECT_FALSE(s.IsValidIndex(s.FindBareNounGroupStart(i, i < 0)));
        // Edits leave the sentence and the placeholder alone.
        const QString before = testing::englishState(s);
        // The editing members return nothing to compare, so the printed state of the whole
        // sentence is taken before and after them. One changed class, feature or group would show
        // in it.
        s.MarkClauseStart(i);
        s.SetWordText(i, u"x"_s, true);
        s.SetGroupHead(i, true);
        s.GroupNoun(i);
        s.GroupAdjective(i);
        s.GroupThat(i);
        s.MoveAdverbIntoNextGroup(i);
        s.RemoveFromNounGroup(i);
        s.DissolveOneWordNounGroup(i);
        s.NominalizeAdjectiveHead(i);
        EXPECT_EQ(testing::englishState(s), before);
        // GetWord answers an outside index with a placeholder word instead of null. An edit that
        // forgot to check its index would write into that word, so its text and features must
        // still be empty.
        TBaseExprWord* placeholder = b.words().GetWord(i);
        EXPECT_TRUE(placeholder->Text.isEmpty());
        EXPECT_TRUE(placeholder->Features.none());
        EXPECT_EQ(b.words().GetGroup(-1)->Kind, KindNoFunction);
        // The person starts at 0, so the third person seen afterwards was really written by the
        // call. For an outside index that is the default, and the conjunction is handed back
        // unchanged.
        int person = 0;
        QString out;
        s.PolishConjunctionForPerson(u"że"_s, i, person, out);
        EXPECT_EQ(person, PersonThird);
        EXPECT_EQ(out, u"że"_s);
    }
}

// ---- verb forms ----

TEST(EnglishHelpers, FiniteVerbForms) {
    // A verb form is finite or not depending on its class, tense, dependence, -ed use and
    // auxiliary mark together. Neighbouring rows change one of these where possible: tense 7 is
    // finite on its own and not finite once the dependent field is 1.
    struct Row {
        const char* name;
        TWordClass wordClass;
        int tense;
        int dependent;
        // 2 is the verbal use and makes the -ed form finite, 1 is the adjectival use and does not,
        // and 0 says nothing about the use.
        int edUse;
        bool auxiliary;
        bool finite;
    };
    const Row rows[] = {
        {"class 0 auxiliary", ClassNoOutput, 0, 0, 0, true, true},
        {"class 0 auxiliary, dependent", ClassNoOutput, 0, 1, 0, true, false},
        {"class 0 without the mark", ClassNoOutput, 1, 0, 0, false, false},
        {"base form, present", ClassEnVerbBase, 1, 0, 0, false, true},
        {"tense 7 independent", ClassEnPastForm, 7, 0, 0, false, true},
        {"tense 7 dependent", ClassEnPastForm, 7, 1, 0, false, false},
        {"tense 8", ClassEnVerbThirdPerson, 8, 0, 0, false, false},
        {"-ed verbal", ClassEnEdForm, 2, 0, 2, false, true},
        {"-ed adjectival", ClassEnEdForm, 2, 0, 1, false, false},
        {"participle class", ClassEnPastParticiple, 2, 0, 0, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text;
        EnglishBuilder b(text);
        // The word is "went" in every row and stands at index 1 behind a subject. The text stays
        // the same, so differences between the answers come from the codes in the row and not from
        // the spelling.
        b.word(u"they"_s, ClassEnPronoun, CatPronoun)
            .word(u"went"_s, r.wordClass, CatVerb)
            .tense(r.tense)
            .dependent(r.dependent)
            .ed(r.edUse);
        if (r.auxiliary) b.aux();
        EXPECT_EQ(b.sentence().IsFiniteVerb(1), r.finite);
        // For these forms IsPredicate with false must agree with IsFiniteVerb. The two would drift
        // apart if one of them got a rule of its own for one of these classes.
        EXPECT_EQ(b.sentence().IsPredicate(1, false), r.finite);
    }
}

TEST(EnglishHelpers, BaseFormAfterInOrderToIsAnInfinitiveNotAPredicate) {
    // "win" at 1 and "train" at 3 have the same class, but "in order to" makes the first an
    // infinitive. It keeps its verb reading, yet the tests that look for a predicate must refuse
    // it, or the clause would get two predicates.
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"in order to"_s, ClassEnPreposition, CatPreposition)
        .word(u"win"_s, ClassEnVerbBase, CatVerb)
        .word(u"they"_s, ClassEnPronoun, CatPronoun)
        .word(u"train"_s, ClassEnVerbBase, CatVerb)
        .tense(1);
    TExpressionEnHelpers& s = b.sentence();
    EXPECT_FALSE(s.IsVerbOrAuxiliary(1));
    EXPECT_TRUE(s.IsVerbReading(1));
    EXPECT_FALSE(s.IsNonInfinitiveVerb(1));
    EXPECT_TRUE(s.IsToInfinitive(1));
    EXPECT_TRUE(s.IsVerbOrAuxiliary(3));
    EXPECT_TRUE(s.IsNonInfinitiveVerb(3));
    // Both steps begin at 0 and go forward. The one for non-infinitive verbs passes over "win" and
    // stops at 3, while the one for verb readings already stops at 1.
    EXPECT_EQ(s.StepToNonInfinitiveVerb(0, false), 3);
    EXPECT_EQ(s.StepToVerbReading(0, false), 1);
    EXPECT_EQ(s.FindVerbOrAuxiliary(0, true, false), 3);
    // Without a hit the walk stops at the last valid index.
    EXPECT_EQ(s.FindVerbOrAuxiliary(2, false, true), 1);
    // A valid index is therefore no proof of a hit. The answer 1 in the line before is "win", for
    // which IsVerbOrAuxiliary is false above, so a caller has to test the word that comes back.
    EXPECT_EQ(s.FindVerbOrAuxiliary(0, false, true), 0);
}

// The class of the main verb decides which auxiliary can govern it: a base form goes with "can"
// and not with "have", a past participle the other way round.
TEST(EnglishHelpers, AuxiliaryForVerbForm) {
    struct Row {
        TWordClass wordClass;
        const char16_t* auxiliary;
        bool expected;
    };
    // For the two mixed classes with a participle reading, "have" and "had" are refused, although
    // a participle could follow them. The -ed class does accept "hadst", and a preposition accepts
    // no auxiliary here.
    const Row rows[] = {
        {ClassEnVerbBase, u"can", true},
        {ClassEnVerbBase, u"have", false},
        {ClassEnPastParticiple, u"have", true},
        {ClassEnPastParticiple, u"can", false},
        {ClassEnNounOrFiniteOrParticiple, u"must", true},
        {ClassEnNounOrFiniteOrParticiple, u"have", false},
        {ClassEnFiniteOrParticiple, u"had", false},
        {ClassEnEdForm, u"hadst", true},
        {ClassEnNounOrVerb, u"will", true},
        {ClassEnPreposition, u"can", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.auxiliary).toStdString() + " " +
                     std::to_string(ClassCode(r.wordClass)));
        EnglishText text;
        EnglishBuilder b(text);
        // The auxiliary comes first in the sentence but second in the call: index 1 is the verb
        // form to be judged and index 0 the auxiliary before it.
        b.word(QString::fromUtf16(r.auxiliary), ClassNoOutput, CatVerb).word(u"done"_s, r.wordClass, CatVerb);
        EXPECT_EQ(b.sentence().IsAuxiliaryForVerbForm(1, 0), r.expected);
    }
}

TEST(EnglishHelpers, VerbAgreesWithSubject) {
    // The function is static and needs no sentence. It compares the class of the subject with the
    // class or, for irregular forms, the text of the verb.
    EXPECT_TRUE(
        TExpressionEnHelpers::VerbAgreesWithSubject(ClassEnNounSingular, ClassEnVerbThirdPerson, u"goes"));
    // "has" and "were" are given without a class, so the text alone has to decide: "has" fits a
    // singular subject and "were" a plural one.
    EXPECT_TRUE(TExpressionEnHelpers::VerbAgreesWithSubject(ClassEnNounSingular, ClassNotSet, u"has"));
    EXPECT_FALSE(TExpressionEnHelpers::VerbAgreesWithSubject(ClassEnNounSingular, ClassEnVerbBase, u"go"));
    EXPECT_TRUE(TExpressionEnHelpers::VerbAgreesWithSubject(ClassEnNounPlural, ClassEnVerbBase, u"go"));
    EXPECT_TRUE(
        TExpressionEnHelpers::VerbAgreesWithSubject(ClassEnPluralNounOrThirdPerson, ClassNotSet, u"were"));
    EXPECT_FALSE(
        TExpressionEnHelpers::VerbAgreesWithSubject(ClassEnNounPlural, ClassEnVerbThirdPerson, u"goes"));
    // An adjective is neither a singular nor a plural subject. The answer is false even for a verb
    // form that would suit a singular noun.
    EXPECT_FALSE(
        TExpressionEnHelpers::VerbAgreesWithSubject(ClassEnAdjective, ClassEnVerbThirdPerson, u"goes"));
}

TEST(EnglishHelpers, VerbalAndNominalUsesAndValency) {
    EnglishText text(TargetPolish);
    EnglishBuilder b(text);
    // Indexes used below: 0 "swimming", 1 "running", 2 "sleeping", 3 "reading", 4 "writing", 5
    // "smiling", 6 "to", 7 "open", 8 "to", 9 "the", 10 "sink". Words 1 and 2 are built alike and
    // differ only in the postposed group around 2, which is what makes "sleeping" verbal.
    b.word(u"swimming"_s, ClassEnIngForm, CatNoun)
        .ing(IngUseNominal)
        .word(u"running"_s, ClassEnIngForm, CatAdjective)
        .ing(IngUseAdjectival)
        .word(u"sleeping"_s, ClassEnIngForm, CatAdjective)
        .ing(IngUseAdjectival)
        .word(u"reading"_s, ClassEnIngForm, CatVerb)
        .tense(TenseNominal)
        .word(u"writing"_s, ClassEnIngForm, CatVerb)
        .targetForm(TargetFormVerbalNoun)
        .word(u"smiling"_s, ClassNoOutput, CatVerb)
        .ing(IngUseAdverbial)
        .word(u"to"_s, ClassEnPreposition, CatPreposition)
        .word(u"open"_s, ClassEnVerbBase, CatVerb)
        .features({FeatTransitive})
        .word(u"to"_s, ClassEnPreposition, CatPreposition)
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"sink"_s, ClassEnVerbThirdPerson, CatVerb)
        .features({FeatTransitive, FeatIntransitive})
        .group(2, 2, GroupTypeNoun, KindPostposedAttribute);
    TExpressionEnHelpers& s = b.sentence();
    EXPECT_TRUE(s.IsVerbalWord(0));
    EXPECT_FALSE(s.IsVerbalWord(1));
    EXPECT_TRUE(s.IsVerbalWord(2));  // adjectival use in a kind-28 group
    EXPECT_FALSE(s.IsVerbalWord(5)); // class 0
    EXPECT_TRUE(s.IsNominalVerbForm(0));
    EXPECT_TRUE(s.IsNominalVerbForm(3));
    EXPECT_TRUE(s.IsNominalVerbForm(4));
    // The target language is switched on the same sentence. "writing" is nominal only through its
    // verbal-noun target form, and that form counts for Polish but not for German, so the same
    // question now gives the other answer.
    b.sentence().TargetLanguage = TargetGerman;
    EXPECT_FALSE(s.IsNominalVerbForm(4));
    EXPECT_TRUE(s.IsAdverbialIngForm(5));
    EXPECT_TRUE(s.HasIngFormMark3(5));
    // The "to" at 6 is followed by the base form "open". The one at 8 is followed by an article,
    // so it is an ordinary preposition.
    EXPECT_TRUE(s.IsToBeforeInfinitive(6));
    EXPECT_FALSE(s.IsToBeforeInfinitive(8));
    EXPECT_TRUE(s.IsTransitiveVerb(7, true));
    EXPECT_FALSE(s.IsIntransitiveVerb(7, false));
    // "sink" carries both the transitive and the intransitive feature. With false it is enough to
    // have the feature asked for; with true the other one must be absent, so "sink" fails both
    // strict questions and is ambitransitive instead.
    EXPECT_TRUE(s.IsTransitiveVerb(10, false));
    EXPECT_FALSE(s.IsTransitiveVerb(10, true));
    EXPECT_FALSE(s.IsIntransitiveVerb(10, true));
    EXPECT_TRUE(s.IsAmbitransitiveVerb(10));
    EXPECT_FALSE(s.IsAmbitransitiveVerb(7));
}

// ---- verb chains ----

// "it will have been seen": will (head 52) - have (link 46, head 48) - been (link 42, head 50) - seen (44).
EnglishBuilder& chain(EnglishBuilder& b) {
    // Each link answers the head before it: FeatGovernedWillWould on "have" answers "will",
    // FeatPerfect on "been" answers "have", and FeatPassiveParticiple on "seen" answers "been".
    // The words in the middle carry both a link and a head, the first has just a head and the last
    // just a link. The same builder is returned, so more calls can follow.
    return b.word(u"it"_s, ClassEnPronoun, CatPronoun)
        .word(u"will"_s, ClassNoOutput, CatVerb)
        .aux()
        .features({FeatWillWouldGoverning})
        .word(u"have"_s, ClassNoOutput, CatVerb)
        .aux()
        .dependent(1)
        .features({FeatGovernedWillWould, FeatHaveOfPerfect})
        .word(u"been"_s, ClassNoOutput, CatVerb)
        .aux()
        .dependent(1)
        .features({FeatPerfect, FeatBeOfPassive})
        .word(u"seen"_s, ClassEnPastParticiple, CatVerb)
        .features({FeatPassiveParticiple});
}

TEST(EnglishHelpers, ChainPartnerAndTail) {
    EnglishText text;
    EnglishBuilder b(text);
    chain(b);
    TExpressionEnHelpers& s = b.sentence();
    // From "seen" at 4 the flag true goes a single step, to "been" at 3. With false the search
    // climbs link by link to the top of the chain, "will" at 1.
    EXPECT_EQ(s.FindChainPartner(4, true), 3);
    EXPECT_EQ(s.FindChainPartner(4, false), 1);
    EXPECT_EQ(s.FindChainPartner(2, true), 1);
    EXPECT_EQ(s.FindChainPartner(1, false), 1); // a head alone
    // "it" belongs to no chain, so its own index comes back, just as for a chain head that nothing
    // governs.
    EXPECT_EQ(s.FindChainPartner(0, false), 0);
    // The tail carries a link and no head; with the matching flag its link must answer the head.
    EXPECT_EQ(s.FindChainTail(1, false), 4);
    // "seen" is the tail, but its passive link answers "been" and not "will". The strict search
    // from 1 therefore fails, while the same search from 3 in the next line succeeds.
    EXPECT_EQ(s.FindChainTail(1, true), -1);
    EXPECT_EQ(s.FindChainTail(3, true), 4);
    EXPECT_TRUE(s.ChainFeaturesMatch(4, 3));
    EXPECT_FALSE(s.ChainFeaturesMatch(4, 1));
    EXPECT_EQ(s.FindChainHeadInClause(4), 1);
    // Whether the search starts at the head of the chain or at the subject before it, the main
    // verb is the last word of the chain, because the auxiliaries only carry tense and voice.
    EXPECT_EQ(s.FindMainVerbOfChain(1, false), 4);
    EXPECT_EQ(s.FindClauseMainVerb(0, false), 4);
    EXPECT_FALSE(s.IsQuestion(0)); // no "?"
}

TEST(EnglishHelpers, InfinitiveThroughALinkedPassive) {
    // In "must be done" the participle has no infinitive marks of its own. It counts as an
    // infinitive because its chain partner "be", with tense 9 and a modal above it, is one.
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"must"_s, ClassNoOutput, CatVerb)
        .aux()
        .features({FeatModalGoverning})
        .word(u"be"_s, ClassNoOutput, CatVerb)
        .aux()
        .tense(9)
        .dependent(1)
        .features({FeatGovernedByModal, FeatBeOfPassive})
        .word(u"done"_s, ClassEnPastParticiple, CatVerb)
        .features({FeatPassiveParticiple});
    TExpressionEnHelpers& s = b.sentence();
    EXPECT_TRUE(s.IsInfinitive(1));
    EXPECT_TRUE(s.IsInfinitive(2)); // through its partner "be"
    EXPECT_FALSE(s.IsInfinitive(0));
    // Changing the target form of "be" alone ends the infinitive for both words. This shows that
    // the answer for "done" is worked out from its partner on each call and not stored in the
    // word.
    b.words().WordAt(1)->TargetFormCode = 3;
    EXPECT_FALSE(s.IsInfinitive(1));
    EXPECT_FALSE(s.IsInfinitive(2));
}

TEST(EnglishHelpers, MainVerbThroughToAndBeGoingTo) {
    // Two ways to reach the main verb are covered: "want to go", where a separate "to" stands
    // between the verbs, and "is going to rain", where the whole phrase is one auxiliary word.
    // "and" at 5 opens the second clause and limits the searches.
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"we"_s, ClassEnPronoun, CatPronoun)
        .word(u"want"_s, ClassEnVerbBase, CatVerb)
        .tense(1)
        .word(u"to"_s, ClassEnPreposition, CatPreposition)
        .word(u"really"_s, ClassEnAdverb, CatAdverb)
        .word(u"go"_s, ClassEnVerbBase, CatVerb)
        .tense(9)
        .word(u"and"_s, ClassEnConjunction, CatConjunction)
        .features({FeatClauseStart})
        .word(u"it"_s, ClassEnPronoun, CatPronoun)
        .word(u"is going to"_s, ClassNoOutput, CatVerb)
        .aux()
        .tense(1)
        .base(u"be going to"_s)
        .word(u"rain"_s, ClassEnVerbBase, CatVerb)
        .tense(9);
    TExpressionEnHelpers& s = b.sentence();
    // The search from "to" at 2 passes over the adverb "really" at 3 and finds "go" at 4.
    EXPECT_EQ(s.FindInfinitiveAfterTo(2), 4);
    EXPECT_EQ(s.FindInfinitiveVerb(2), 4);
    // With true the chain continues through "to", so "go" is the main verb of "want to go". With
    // false it ends at "want" itself.
    EXPECT_EQ(s.FindMainVerbOfChain(1, true), 4);
    EXPECT_EQ(s.FindMainVerbOfChain(1, false), 1);
    EXPECT_EQ(s.FindClauseMainVerb(0, true), 4);
    EXPECT_EQ(s.FindInfinitiveAfterBeTo(7), 8);
    // The word at 7 is "is going to" with the base form "be going to", not a "to" of its own. It
    // is found by FindInfinitiveAfterBeTo and refused here.
    EXPECT_EQ(s.FindInfinitiveAfterTo(7), -1);
    EXPECT_EQ(s.FindMainVerbOfChain(7, true), 8);
    EXPECT_EQ(s.FindClauseMainVerb(6, true), 8);
    // The clause mark on "and" keeps the two searches apart: from "it" at 6 the nearest verb is
    // the auxiliary at 7, and from "to" at 2 it is "want" at 1.
    EXPECT_EQ(s.FindNearestVerbInClause(6), 7);
    EXPECT_EQ(s.FindNearestVerbInClause(2), 1);
}

// ---- numerals ----

TEST(EnglishHelpers, CardinalsAndOrdinals) {
    // A numeral is cardinal only if it states an amount. The three answers are checked together,
    // since no row may be both cardinal and ordinal, and a numeral above one has to be cardinal
    // first.
    struct Row {
        const char16_t* text;
        TWordClass wordClass;
        TCategory category;
        std::vector<TFeature> features;
        bool cardinal;
        bool aboveOne;
        bool ordinal;
    };
    // "247" as the number of an item and the date look like numbers but state no amount, so their
    // features outweigh FeatNumberLike. "one" is cardinal without that feature. "first" is ordinal
    // as an adjective and not as a noun, so the text alone does not decide.
    const Row rows[] = {
        {u"2", ClassEnNumeral, CatNumeral, {FeatNumberLike}, true, true, false},
        {u"1.5", ClassEnNumeral, CatNumeral, {FeatNumberLike}, true, true, false},
        {u"1", ClassEnNumeral, CatNumeral, {FeatNumberLike}, true, false, false},
        {u"one", ClassEnNumeral, CatNumeral, {}, true, false, false},
        {u"247", ClassEnNumeral, CatNumeral, {FeatNumberLike, FeatNumberOfItem}, false, false, false},
        {u"3rd", ClassEnNumeral, CatNumeral, {FeatNumberLike, FeatOrdinal}, false, false, true},
        {u"12.5.2020", ClassEnNumeral, CatNumeral, {FeatNumberLike, FeatDate}, false, false, false},
        {u"first", ClassEnAdjective, CatAdjective, {}, false, false, true},
        {u"first", ClassEnNounSingular, CatNoun, {}, false, false, false},
        {u"last", ClassEnAdjective, CatAdjective, {}, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.text).toStdString());
        EnglishText text;
        EnglishBuilder b(text);
        b.word(QString::fromUtf16(r.text), r.wordClass, r.category);
        for (TFeature f : r.features)
            b.features({f});
        TExpressionEnHelpers& s = b.sentence();
        EXPECT_EQ(s.IsCardinalNumeral(0), r.cardinal);
        EXPECT_EQ(s.IsCardinalAboveOne(0), r.aboveOne);
        EXPECT_EQ(s.IsOrdinal(0), r.ordinal);
    }
}

TEST(EnglishHelpers, DegreeByCodeOrCategory) {
    // The category list gives degree to words that carry no degree code. "better" and "best" have
    // the plain adjective class here, so their answers can come only from these entries, whereas
    // "bigger" and "biggest" carry the codes 1 and 2.
    EnglishText text(TargetGerman, {.Categories = {u"better=comparative$"_s, u"best=superlative$"_s}});
    EnglishBuilder b(text);
    b.word(u"bigger"_s, ClassEnComparative, CatAdjective)
        .degree(1)
        .word(u"better"_s, ClassEnAdjective, CatAdjective)
        .word(u"the most"_s, ClassEnNounOrModifier, CatAdverb)
        .word(u"useful"_s, ClassEnAdjective, CatAdjective)
        .word(u"best"_s, ClassEnAdjective, CatAdjective)
        .word(u"biggest"_s, ClassEnSuperlative, CatAdjective)
        .degree(2)
        .word(u"good"_s, ClassEnAdjective, CatAdjective);
    TExpressionEnHelpers& s = b.sentence();
    EXPECT_TRUE(s.IsComparative(0));
    EXPECT_TRUE(s.IsComparative(1));
    EXPECT_FALSE(s.IsComparative(6));
    // "useful" has neither a code nor a category entry. It is superlative because "the most"
    // stands directly before it, while "good" at 6 has nothing of the kind and is refused by both
    // tests.
    EXPECT_TRUE(s.IsSuperlative(3));
    EXPECT_TRUE(s.IsSuperlative(4));
    EXPECT_TRUE(s.IsSuperlative(5));
    EXPECT_FALSE(s.IsSuperlative(6));
    EXPECT_FALSE(s.IsSuperlative(1));
}

// ---- groups ----

TEST(EnglishHelpers, AdjectivalGroupOverCommaAndHyphen) {
    // A group is adjectival if it ends in an adjective and what stands before it fits, including
    // commas, conjunctions, adverbs and a marked hyphen. A noun head rules it out, while "such" is
    // accepted although it has the determiner class.
    struct Row {
        const char* name;
        std::vector<std::pair<const char16_t*, TWordClass>> words; // text, class (ClassNotSet comma-like)
        std::vector<int> lastPartOf;                        // words with feature 159
        bool expected;
    };
    // The two hyphen rows have the same words. "dark - green" is one adjective only when "green"
    // is marked as the last part of a split word; without the mark the hyphen is a break and the
    // answer is false.
    const Row rows[] = {
        {"adjectives with a comma",
         {{u"the", ClassEnDefiniteArticle},
          {u"big", ClassEnAdjective},
          {u",", ClassNotSet},
          {u"old", ClassEnAdjective}},
         {},
         true},
        {"comma and",
         {{u"big", ClassEnAdjective},
          {u",", ClassNotSet},
          {u"and", ClassEnConjunction},
          {u"old", ClassEnAdjective}},
         {},
         true},
        {"comma and adverb",
         {{u"big", ClassEnAdjective},
          {u",", ClassNotSet},
          {u"and", ClassEnConjunction},
          {u"very", ClassEnAdverb},
          {u"old", ClassEnAdjective}},
         {},
         true},
        {"hyphen",
         {{u"dark", ClassEnAdjective}, {u"-", ClassNotSet}, {u"green", ClassEnAdjective}},
         {2},
         true},
        {"hyphen without the part mark",
         {{u"dark", ClassEnAdjective}, {u"-", ClassNotSet}, {u"green", ClassEnAdjective}},
         {},
         false},
        {"noun head",
         {{u"the", ClassEnDefiniteArticle}, {u"big", ClassEnAdjective}, {u"house", ClassEnNounSingular}},
         {},
         false},
        {"such", {{u"very", ClassEnAdverb}, {u"such", ClassEnDefiniteArticle}}, {}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text;
        EnglishBuilder b(text);
        // "is" takes index 0, which moves the words of the row to 1 and up. It also gives the
        // predicative group a verb to stand behind.
        b.word(u"is"_s, ClassNoOutput, CatVerb);
        for (const auto& [word, cls] : r.words) {
            // The category follows from the class, so the rows stay short. Commas and hyphens come
            // with ClassNotSet and end up with CatNone.
            const TCategory category = cls == ClassEnAdjective         ? CatAdjective
                                 : cls == ClassEnAdverb          ? CatAdverb
                                 : cls == ClassEnDefiniteArticle ? CatDeterminer
                                 : cls == ClassEnNounSingular    ? CatNoun
                                 : cls == ClassEnConjunction     ? CatConjunction
                                                                 : CatNone;
            b.word(QString::fromUtf16(word), cls, category);
        }
        // The positions in the row count from its own first word, hence the added 1 for "is": the
        // 2 of the hyphen row marks word 3, "green".
        for (int k : r.lastPartOf)
            b.words().WordAt(k + 1)->AddFeature(FeatSplitLastPart);
        // The row starts at index 1, so its last word has the index equal to its size. Three words
        // give the group 1-3.
        b.group(1, int(r.words.size()), GroupTypeNoun, KindPredicative);
        EXPECT_EQ(b.sentence().IsAdjectivalGroup(1), r.expected);
        EXPECT_EQ(b.sentence().IsPredicativeGroup(2), r.expected);
        // Word 0 is the verb outside the group, so the test must not pick up the adjectival group
        // right beside it.
        EXPECT_FALSE(b.sentence().IsAdjectivalGroup(0));
    }
}

TEST(EnglishHelpers, SubjectSearchCrossesLinkedClausesOnly) {
    // "John came , 1 : and 2 : then left" clauses at 0, 3 (with 142 or 143) and 5.
    for (const std::optional<TFeature> link :
         {std::optional<TFeature>(), std::optional(FeatSubjectFromPreviousClause),
          std::optional(FeatClauseResumesEarlier)}) {
        SCOPED_TRACE(link ? FeatureCode(*link) : 0);
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"John"_s, ClassEnNounSingular, CatNoun)
            .word(u"came"_s, ClassEnPastForm, CatVerb)
            .tense(2)
            .word(u","_s)
            .word(u"Mary"_s, ClassEnNounSingular, CatNoun)
            .features({FeatClauseStart})
            .word(u"stayed"_s, ClassEnPastForm, CatVerb)
            .tense(2)
            .word(u"and"_s, ClassEnConjunction, CatConjunction)
            .features({FeatClauseStart})
            .word(u"left"_s, ClassEnPastForm, CatVerb)
            .tense(2)
            .group(0, 0, GroupTypeNoun, KindSubject);
        // The link is placed on "and" at 5, which opens the last clause, because the search
        // backward from "left" meets that word first. In the first round no link is added.
        if (link) b.words().WordAt(5)->AddFeature(*link);
        TExpressionEnHelpers& s = b.sentence();
        // With false the search stays in its own clause. "and left" has no subject group, so the
        // answer is -1 whatever link the clause start carries.
        EXPECT_EQ(s.FindSubjectBackward(6, false), -1);
        // An empty link compares unequal, so only the round with FeatClauseResumesEarlier expects
        // a hit. That link leads past the middle clause back to "John" at 0. "Mary" has no group
        // in this sentence and cannot be taken as the subject.
        const int expected = link == FeatClauseResumesEarlier ? 0 : -1;
        EXPECT_EQ(s.FindSubjectBackward(6, true), expected);
        // With 142 the previous clause is searched: it has no subject group, and its start has no link.
        EXPECT_EQ(s.FindSubjectBackward(1, true), 0);
        EXPECT_FALSE(s.HasSubjectGroupBefore(6)); // the clause at 3 opens without a link
        EXPECT_TRUE(s.HasSubjectGroupBefore(1));
    }
}

TEST(EnglishHelpers, PersonsAndNominalHeads) {
    EnglishText text;
    EnglishBuilder b(text);
    // Indexes used below: 0 "I", 1 "said", 2-3 "the boy", 4 "saw", 5 "these", 6 "left". The verb
    // group 1-1 gets a large person-number on purpose, to see that the search for a person does
    // not take it from there.
    b.word(u"I"_s, ClassEnPronoun, CatPronoun)
        .features({FeatGroupHead})
        .word(u"said"_s, ClassEnPastForm, CatVerb)
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"boy"_s, ClassEnNounSingular, CatNoun)
        .features({FeatPerson})
        .word(u"saw"_s, ClassEnPastForm, CatVerb)
        .word(u"these"_s, ClassEnDefiniteArticle, CatUndecided)
        .word(u"left"_s, ClassEnPastForm, CatVerb)
        .group(0, 0, GroupTypeNoun, KindSubject, {}, [](TBaseExprGroup& g) { g.PersonNumber = PersonFirst; })
        .group(1, 1, GroupTypeVerb, KindNoFunction, {}, [](TBaseExprGroup& g) { g.PersonNumber = 123456; })
        .group(2, 3, GroupTypeNoun, KindSubject, {}, [](TBaseExprGroup& g) { g.PersonNumber = PersonThird; })
        .group(5, 5);
    TExpressionEnHelpers& s = b.sentence();
    EXPECT_EQ(s.GetPrecedingSubjectPerson(1),
              PersonFirst); // the verb group's person-number is no person code
    // From "left" the search meets the group of "these" first. That group is no subject, so it is
    // passed and the person comes from "the boy".
    EXPECT_EQ(s.GetPrecedingSubjectPerson(6), PersonThird);
    // The index may be any word of the group: 2 is the article, and the person feature sits on
    // "boy" at 3. "I" lacks the feature and counts as a non-person group, while the verb group at
    // 1 is refused because it is no noun group.
    EXPECT_TRUE(s.IsPersonGroup(2));
    EXPECT_FALSE(s.IsNonPersonGroup(2));
    EXPECT_TRUE(s.IsNonPersonGroup(0));
    EXPECT_FALSE(s.IsPersonGroup(1));
    EXPECT_TRUE(s.HasNominalGroupHead(0, false, false));
    // The last flag shuts out pronouns. "I" is a nominal head without it and not with it, while
    // "the boy" with its noun head passes the strict question too.
    EXPECT_FALSE(s.HasNominalGroupHead(0, false, true));
    EXPECT_TRUE(s.HasNominalGroupHead(2, false, true));
    EXPECT_FALSE(s.HasNominalGroupHead(5, false, false));
    // "these" of mixed class 116 admits no noun reading: the mixed flag does not help.
    EXPECT_EQ(s.HasNominalGroupHead(5, true, false), s.WordClassAllowsCategory(5, CatNoun));
}

TEST(EnglishHelpers, NounGroupSeries) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"dogs"_s, ClassEnNounPlural, CatNoun)
        .word(u","_s)
        .word(u"cats"_s, ClassEnNounPlural, CatNoun)
        .word(u","_s)
        .word(u"etc."_s)
        .word(u"and"_s, ClassEnConjunction, CatConjunction)
        .word(u"birds"_s, ClassEnNounPlural, CatNoun)
        .group(0, 0)
        .group(2, 2)
        .group(6, 6);
    TExpressionEnHelpers& s = b.sentence();
    // The second argument is the number of groups wanted, counted forward from the word. From
    // "birds" at 6 one group is left, so 1 is met and 2 is not, although two more groups stand
    // before it.
    EXPECT_TRUE(s.IsNounGroupSeries(2, 2));
    EXPECT_TRUE(s.IsNounGroupSeries(0, 5)); // "etc." after two groups completes the count
    EXPECT_FALSE(s.IsNounGroupSeries(6, 2));
    EXPECT_TRUE(s.IsNounGroupSeries(6, 1));
}

TEST(EnglishHelpers, ObjectLikeAndSilentReflexive) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"saw"_s, ClassEnPastForm, CatVerb)
        .word(u"him"_s, ClassEnPronoun, CatPronoun)
        .word(u"himself"_s, ClassEnPronoun, CatPronoun)
        .noOutput()
        .word(u"years"_s, ClassEnNounPlural, CatNoun)
        .word(u"ago"_s, ClassEnAdverb, CatAdverb)
        .word(u"seeing"_s, ClassEnIngForm, CatVerb)
        .features({FeatTransitive})
        .word(u"it2"_s, ClassEnPronoun, CatPronoun)
        .word(u"house"_s, ClassEnNounSingular, CatNoun)
        .group(1, 1)
        .group(2, 2)
        .group(3, 3)
        .group(6, 6)
        .group(7, 7);
    TExpressionEnHelpers& s = b.sentence();
    // The pronouns, the silent reflexive and "years" before "ago" are all object-like. The plain
    // noun group "house" at 7 is the one refused, so being a noun group is not sufficient.
    EXPECT_TRUE(s.IsObjectLikeGroup(1));
    EXPECT_TRUE(s.IsObjectLikeGroup(2));
    EXPECT_TRUE(s.IsSilentReflexive(2));
    EXPECT_TRUE(s.IsObjectLikeGroup(3));
    EXPECT_TRUE(s.IsObjectLikeGroup(6));
    EXPECT_FALSE(s.IsObjectLikeGroup(7));
    // The reflexive was silent only because it was built without output. Once the word produces
    // output again, the same "himself" is no longer a silent one.
    b.words().WordAt(2)->ProducesOutput = 1;
    EXPECT_FALSE(s.IsSilentReflexive(2));
}

// ---- skipping ----

TEST(EnglishHelpers, SkipAdverbialsNeedsTheClosingComma) {
    EnglishText text;
    EnglishBuilder b(text);
    // Indexes used below: 0 "he", 1 comma, 2 "however", 3 comma, 4 "left", 5 comma, 6 "sadly", 7
    // "not". The first aside is closed by a second comma, the last one runs to the end of the
    // sentence.
    b.word(u"he"_s, ClassEnPronoun, CatPronoun)
        .word(u","_s)
        .word(u"however"_s, ClassEnAdverb, CatAdverb)
        .word(u","_s)
        .word(u"left"_s, ClassEnPastForm, CatVerb)
        .word(u","_s)
        .word(u"sadly"_s, ClassEnAdverb, CatAdverb)
        .word(u"not"_s, ClassEnAdverb, CatAdverb);
    TExpressionEnHelpers& s = b.sentence();
    EXPECT_EQ(s.SkipAdverbials(1), 4);
    // When the closing comma is missing, the start index itself is returned and not the place
    // where the walk gave up. A caller can therefore tell "nothing skipped" by an unchanged index.
    EXPECT_EQ(s.SkipAdverbials(5), 5); // the run after the comma is not closed
    // Without a comma at the start no closing one is needed, so both adverbs are passed. The
    // result 8 is one past the last word and must be checked before it is used as an index.
    EXPECT_EQ(s.SkipAdverbials(6), 8);
    // The backward walk follows the same rule in mirror image: from the comma at 3 over "however"
    // and the comma at 1 to "he" at 0.
    EXPECT_EQ(s.SkipAdverbials(3, true), 0);
    EXPECT_EQ(s.SkipAdverbials(4), 4);
}

TEST(EnglishHelpers, SkipAdverbialsAndNot) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"did"_s, ClassNoOutput, CatVerb)
        .word(u"not"_s, ClassEnNounOrPastForm, CatParticle)
        .word(u"really"_s, ClassEnAdverb, CatAdverb)
        .word(u"go"_s, ClassEnVerbBase, CatVerb)
        .word(u"never"_s, ClassEnAdverb, CatAdverb)
        .word(u"not"_s, ClassEnNounOrPastForm, CatParticle)
        .word(u"stop"_s, ClassEnVerbBase, CatVerb);
    TExpressionEnHelpers& s = b.sentence();
    // "not" is a particle here and no adverb, yet it is passed in either order: "not really" from
    // 1 to 3 and "never not" from 4 to 6. "go" at 3 is neither, so the index stays where it is.
    EXPECT_EQ(s.SkipAdverbialsAndNot(1), 3);
    EXPECT_EQ(s.SkipAdverbialsAndNot(4), 6);
    EXPECT_EQ(s.SkipAdverbialsAndNot(3), 3);
}

TEST(EnglishHelpers, SkipPhrasesAndGroups) {
    EnglishText text;
    EnglishBuilder b(text);
    // Indexes used below: 1 "often", 2-3 "praeptime1 Monday", 4-6 "to the town", 7 "and", 8
    // "cats", 9 "dogs". The prepositions stand outside their groups, so a skip has to take the
    // preposition and the group after it together.
    b.word(u"went"_s, ClassEnPastForm, CatVerb)
        .word(u"often"_s, ClassEnAdverb, CatAdverb)
        .word(u"praeptime1"_s, ClassEnPreposition, CatPreposition)
        .word(u"Monday"_s, ClassEnNounSingular, CatNoun)
        .word(u"to"_s, ClassEnPreposition, CatPreposition)
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"town"_s, ClassEnNounSingular, CatNoun)
        .word(u"and"_s, ClassEnConjunction, CatConjunction)
        .word(u"cats"_s, ClassEnNounPlural, CatNoun)
        .word(u"dogs"_s, ClassEnNounPlural, CatNoun)
        .group(3, 3, GroupTypeNoun, KindPrepositional)
        .group(5, 6, GroupTypeNoun, KindPrepositional)
        .group(8, 8)
        .group(9, 9);
    TExpressionEnHelpers& s = b.sentence();
    EXPECT_EQ(s.SkipPrepositionalPhrases(1, false, true, false), 7);
    // The third argument allows adverbs to be passed as well. Without it the walk is held up at
    // once by "often" at 1, even though prepositional phrases follow.
    EXPECT_EQ(s.SkipPrepositionalPhrases(1, false, false, false), 1);
    EXPECT_EQ(s.SkipAdverbialPhrases(1), 7);
    // The longer variant also passes the joining word at 7 and ends at 8, one word further than
    // the line above.
    EXPECT_EQ(s.SkipAdverbialPhrasesAndCommas(1), 8);
    // Only the phrase with the time preposition is passed, words 2 and 3. "to the town" is
    // prepositional too, but it is no time phrase and stops the walk at 4. Backward from 3 the
    // walk ends before the preposition, at 1.
    EXPECT_EQ(s.SkipTimePrepositionalGroups(2), 4);
    EXPECT_EQ(s.SkipTimePrepositionalGroups(3, true), 1);
    EXPECT_TRUE(s.IsTimePrepositionalGroup(3));
    EXPECT_FALSE(s.IsTimePrepositionalGroup(6));
    EXPECT_EQ(s.SkipBareNounGroups(8, false, false), 10); // neighbouring groups are passed one after another
    EXPECT_EQ(s.SkipBareNounGroups(7, false, false), 7);
    EXPECT_EQ(s.SkipBareNounGroups(9, true, true), 7);
    // A bare group is one without a preposition. The search from 0 therefore passes "Monday" and
    // "town" and finds "cats" at 8, and for the same reason nothing counts as a bare group before
    // 7.
    EXPECT_EQ(s.FindBareNounGroupStart(0, false), 8);
    EXPECT_TRUE(s.HasBareNounGroupBefore(9, false));
    EXPECT_FALSE(s.HasBareNounGroupBefore(7, false));
}

TEST(EnglishHelpers, SkipInvertedSubject) {
    EnglishText text;
    EnglishBuilder b(text);
    // Indexes used below: 0 "is", 1-2 "the man", 3-5 "of the house", 6-9 ", in fact ,", 10
    // "really", 11 "about", 12 "are", 13-15 "John and Mary", 16 "happy", 17-19 ", though ,", 20
    // "all2", 21 "came".
    b.word(u"is"_s, ClassNoOutput, CatVerb)
        .inverted()
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"man"_s, ClassEnNounSingular, CatNoun)
        .word(u"of"_s, ClassEnPreposition, CatPreposition)
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"house"_s, ClassEnNounSingular, CatNoun)
        .word(u","_s)
        .word(u"in"_s, ClassEnPreposition, CatPreposition)
        .word(u"fact"_s, ClassEnNounSingular, CatNoun)
        .word(u","_s)
        .word(u"really"_s, ClassEnAdverb, CatAdverb)
        .word(u"about"_s, ClassEnAdverb, CatAdverb)
        .word(u"are"_s, ClassNoOutput, CatVerb)
        .word(u"John"_s, ClassEnNounSingular, CatNoun)
        .word(u"and"_s, ClassEnConjunction, CatConjunction)
        .word(u"Mary"_s, ClassEnNounSingular, CatNoun)
        .word(u"happy"_s, ClassEnAdjective, CatAdjective)
        .word(u","_s)
        .word(u"though"_s, ClassEnConjunction, CatConjunction)
        .word(u","_s)
        .word(u"all2"_s, ClassEnDefiniteArticle, CatPronoun)
        .word(u"came"_s, ClassEnPastForm, CatVerb)
        .group(1, 2, GroupTypeNoun, KindSubject)
        .group(4, 5, GroupTypeNoun, KindAttribute)
        .group(8, 8, GroupTypeNoun, KindPrepositional)
        .group(13, 13, GroupTypeNoun, KindSubject)
        .group(15, 15, GroupTypeNoun, KindSubject);
    TExpressionEnHelpers& s = b.sentence();
    // The whole inverted subject is passed: the subject group, the attribute hanging on it, the
    // aside between commas and the adverb "really". "about" has the adverb class as well, but the
    // walk stops in front of it, at 11.
    EXPECT_EQ(s.SkipInvertedSubject(0, 1), 11);
    EXPECT_EQ(s.SkipInvertedSubject(12, 13), 13); // "are" carries no inverted mark
    b.words().WordAt(12)->CategoryMark1 = 0;
    // The inverted mark belongs to the English word type, while WordAt returns the general one,
    // hence the cast. With the mark set, the same call passes both joined subject groups and stops
    // at "happy", 16.
    dynamic_cast<TExprWordEn*>(b.words().WordAt(12))->InvertedMark = 1;
    EXPECT_EQ(s.SkipInvertedSubject(12, 13), 16);
    EXPECT_EQ(s.SkipInvertedSubject(21, 17), 21); // ", though ," and "all2" are passed without the mark
}

// ---- questions and clause marks ----

TEST(EnglishHelpers, QuestionAfterWell) {
    // The same words are tested with "?" and with ".", so the end mark is the only difference.
    // Word order alone, with "can" before "you", does not make a question.
    for (const QString& end : {u"?"_s, u"."_s}) {
        SCOPED_TRACE(end.toStdString());
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"well"_s, ClassEnAdverb, CatInterjection)
            .word(u","_s)
            .word(u"can"_s, ClassNoOutput, CatVerb)
            .aux()
            .features({FeatModalGoverning})
            .word(u"you"_s, ClassEnPronoun, CatPronoun)
            .word(u"help"_s, ClassEnVerbBase, CatVerb)
            .tense(9)
            .dependent(1)
            .features({FeatGovernedByModal})
            .group(3, 3, GroupTypeNoun, KindSubject)
            .end(end);
        TExpressionEnHelpers& s = b.sentence();
        const bool question = end == u"?"_s;
        // "can" at 2 still counts as the start of the question, because "well" and the comma
        // before it are passed. The main verb "help" at 4 is never the start, as the last check of
        // the loop shows.
        EXPECT_EQ(s.IsAtQuestionStart(2), question);
        EXPECT_EQ(s.HasFrontedAuxiliary(4), question);
        EXPECT_EQ(s.IsQuestion(4), question);
        // Without an argument the question concerns the whole sentence, with a word index the
        // clause of that word. This sentence has one clause, so the two agree.
        EXPECT_EQ(s.IsQuestion(), question);
        EXPECT_FALSE(s.IsAtQuestionStart(4));
    }
}

TEST(EnglishHelpers, QuestionInALaterClause) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"when"_s, ClassEnConjunction, CatConjunction)
        .word(u"he"_s, ClassEnPronoun, CatPronoun)
        .word(u"comes"_s, ClassEnVerbThirdPerson, CatVerb)
        .tense(1)
        .word(u","_s)
        .word(u"will"_s, ClassNoOutput, CatVerb)
        .aux()
        .features({FeatClauseStart, FeatWillWouldGoverning})
        .word(u"you"_s, ClassEnPronoun, CatPronoun)
        .word(u"go"_s, ClassEnVerbBase, CatVerb)
        .tense(9)
        .dependent(1)
        .features({FeatGovernedWillWould})
        .group(1, 1, GroupTypeNoun, KindSubject)
        .group(5, 5, GroupTypeNoun, KindSubject)
        .end(u"?"_s);
    TExpressionEnHelpers& s = b.sentence();
    // The question mark ends the sentence as a whole, but only the clause from 4 on has its
    // auxiliary before the subject. So "when he comes" at 0 is no question, while "go" at 6 is in
    // one, and one such clause is enough for the sentence.
    EXPECT_FALSE(s.IsQuestion(0));
    EXPECT_TRUE(s.IsQuestion(6));
    EXPECT_TRUE(s.IsQuestion());
    // Calling end again replaces the text after the sentence. The words and the fronted auxiliary
    // stay, so the changed answer depends on the end mark alone.
    b.end(u"."_s);
    EXPECT_FALSE(s.IsQuestion());
}

TEST(EnglishHelpers, ThereWithBe) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"there"_s, ClassEnAdverb, CatAdverb)
        .word(u"has"_s, ClassNoOutput, CatVerb)
        .base(u"have"_s)
        .word(u"not"_s, ClassEnNounOrPastForm, CatParticle)
        .word(u"been"_s, ClassNoOutput, CatVerb)
        .base(u"be"_s)
        .word(u"a"_s)
        .word(u","_s)
        .word(u"there"_s, ClassEnAdverb, CatAdverb)
        .word(u"will"_s, ClassNoOutput, CatVerb)
        .features({FeatWillWouldGoverning})
        .word(u"be"_s, ClassNoOutput, CatVerb)
        .features({FeatGovernedWillWould})
        .word(u"these"_s, ClassEnDefiniteArticle, CatPronoun)
        .word(u"are"_s, ClassNoOutput, CatVerb)
        .base(u"be"_s)
        .word(u"happy"_s, ClassEnAdjective, CatAdjective)
        .group(11, 11, GroupTypeNoun, KindPredicative);
    TExpressionEnHelpers& s = b.sentence();
    // Between "there" and a form of "be" there may be auxiliaries and "not": from 0 the way leads
    // over "has" and "not" to "been", and from 6 over "will" to "be".
    EXPECT_TRUE(s.IsThereWithBe(0));
    EXPECT_TRUE(s.IsThereWithBe(6));
    EXPECT_TRUE(s.IsBeAfterThere(8));
    // The backward question is stricter than the forward one: IsThereWithBe accepts the same words
    // from 0, while from "been" the way back to "there" is refused.
    EXPECT_FALSE(s.IsBeAfterThere(3)); // "have" stands between, and "not" too
    EXPECT_TRUE(s.IsTheseThoseWithBe(9));
    EXPECT_FALSE(s.IsTheseThoseWithBe(0));
    // The search has to start on a form of "be": "are" at 10 leads to the predicative group at 11.
    // "happy" itself and "has" with the base "have" give -1.
    EXPECT_EQ(s.FindGroupAfterBe(10), 11);
    EXPECT_EQ(s.FindGroupAfterBe(11), -1);
    EXPECT_EQ(s.FindGroupAfterBe(1), -1);
}

TEST(EnglishHelpers, RelativeWordBefore) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"where"_s, ClassEnAdverb, CatAdverb)
        .word(u"he"_s, ClassEnPronoun, CatPronoun)
        .word(u"lives"_s, ClassEnVerbThirdPerson, CatVerb)
        .tense(1)
        .word(u"where"_s, ClassEnAdverb, CatAdverb)
        .features({FeatClauseStart})
        .word(u"it"_s, ClassEnPronoun, CatPronoun)
        .word(u"which1"_s, ClassEnPronoun, CatPronoun);
    TExpressionEnHelpers& s = b.sentence();
    // "where" at 3 opens a second clause, so "lives" at 2 belongs to the first and does not count
    // as a verb before it. This sets the bounds for the three checks.
    EXPECT_TRUE(s.HasRelativeWordBefore(1)); // "where" with no verb before it in its clause
    EXPECT_TRUE(s.HasRelativeWordBefore(5));
    EXPECT_TRUE(s.HasRelativeWordBefore(4)); // the nearest "where" opens a clause with no verb
}

// One case for MarkClauseStart. The word handed in and the word that receives the mark are kept
// apart, because the mark often belongs further left than the word where the clause was noticed.
struct ClauseCase {
    const char* name;
    std::function<void(EnglishBuilder&)> build;
    int marked; // the word index given to MarkClauseStart
    int start;  // the word that gets feature 59
};

TEST(EnglishHelpers, MarkClauseStart) {
    const ClauseCase cases[] = {
        {"how many",
         [](EnglishBuilder& b) {
             // "people" at 4 lies inside the group 3-4. The mark may not fall in the middle of a
             // group, and "how" belongs to "many", so it goes to 2.
             b.word(u"I"_s, ClassEnPronoun, CatPronoun)
                 .word(u"know"_s, ClassEnVerbBase, CatVerb)
                 .word(u"how"_s, ClassEnAdverb, CatAdverb)
                 .word(u"many"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"people"_s, ClassEnNounPlural, CatNoun)
                 .word(u"came"_s, ClassEnPastForm, CatVerb)
                 .group(3, 4);
         },
         4, 2},
        {"how many, group after",
         [](EnglishBuilder& b) {
             // Here "many" and "good ones" are two groups. From 4 the search goes back over both
             // and still reaches "how", now at 1.
             b.word(u"ask"_s, ClassEnVerbBase, CatVerb)
                 .word(u"how"_s, ClassEnAdverb, CatAdverb)
                 .word(u"many"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"good"_s, ClassEnAdjective, CatAdjective)
                 .word(u"ones"_s, ClassEnNounPlural, CatNoun)
                 .group(2, 2)
                 .group(3, 4);
         },
         4, 1},
        {"no matter",
         [](EnglishBuilder& b) {
             // "no matter" and "what" open the clause together, so the mark goes from 4 back to 3.
             // The comma at 2 separates the clauses and is not included.
             b.word(u"I"_s, ClassEnPronoun, CatPronoun)
                 .word(u"stay"_s, ClassEnVerbBase, CatVerb)
                 .word(u","_s)
                 .word(u"no matter"_s, ClassEnAdverb, CatAdverb)
                 .word(u"what"_s, ClassEnPronoun, CatPronoun)
                 .word(u"happens"_s, ClassEnVerbThirdPerson, CatVerb);
         },
         4, 3},
        {"comma before adverbs",
         [](EnglishBuilder& b) {
             // From "she" the start moves over "as" and the adverb "quietly" to 3, the first word
             // after the comma. Without the comma there would be no sign that the adverb belongs
             // to the new clause.
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .word(u"left"_s, ClassEnPastForm, CatVerb)
                 .word(u","_s)
                 .word(u"quietly"_s, ClassEnAdverb, CatAdverb)
                 .word(u"as"_s, ClassEnConjunction, CatConjunction)
                 .word(u"she"_s, ClassEnPronoun, CatPronoun)
                 .word(u"came"_s, ClassEnPastForm, CatVerb);
         },
         5, 3},
        {"plain word",
         [](EnglishBuilder& b) {
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .word(u"said"_s, ClassEnPastForm, CatVerb)
                 .word(u"that"_s, ClassEnConjunction, CatConjunction)
                 .word(u"it"_s, ClassEnPronoun, CatPronoun);
         },
         2, 2},
        {"conjunction before a noun group",
         [](EnglishBuilder& b) {
             // The call names "men", the second word of the group 2-3. The mark goes to the
             // group's start and then on to the conjunction before it, 1.
             b.word(u"tired"_s, ClassEnAdjective, CatAdjective)
                 .word(u"as"_s, ClassEnConjunction, CatConjunction)
                 .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"men"_s, ClassEnNounPlural, CatNoun)
                 .group(2, 3);
         },
         3, 1},
    };
    for (const ClauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishText text;
        EnglishBuilder b(text);
        c.build(b);
        b.sentence().MarkClauseStart(c.marked);
        // The loop begins at 1, since the first word of a sentence opens a clause in any case and
        // says nothing about the call. Checking the others one by one also shows that no second
        // mark was set.
        for (int k = 1; k < b.words().GetCount(); ++k)
            EXPECT_EQ(b.words().WordAt(k)->HasFeature(FeatClauseStart), k == c.start) << k;
    }
}

// The mark moves from "she" to "because" and is not doubled. With both marks left in place, the
// conjunction would form a clause of its own, cut off from the words it introduces.
TEST(EnglishHelpers, MarkClauseStartAtAConjunctionMovesTheMark) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"he"_s, ClassEnPronoun, CatPronoun)
        .word(u"came"_s, ClassEnPastForm, CatVerb)
        .word(u"because"_s, ClassEnConjunction, CatConjunction)
        .word(u"she"_s, ClassEnPronoun, CatPronoun)
        .features({FeatClauseStart});
    b.sentence().MarkClauseStart(2);
    EXPECT_TRUE(b.words().WordAt(2)->HasFeature(FeatClauseStart));
    EXPECT_FALSE(b.words().WordAt(3)->HasFeature(FeatClauseStart));
    // FindClauseStart goes back to the nearest mark, so "she" now belongs to the clause from 2.
    // For "came" there is no mark on the way, and the search ends at the start of the sentence.
    EXPECT_EQ(b.sentence().FindClauseStart(3), 2);
    EXPECT_EQ(b.sentence().FindClauseStart(1), 0);
}

TEST(EnglishHelpers, PolishConjunctionsByPerson) {
    struct Row {
        const char16_t* subject;
        // The code tells what "you" means in the target text: 2 is one person and 5 several. 36
        // combines codes and 0 gives none, and in both cases the ending cannot be chosen.
        int targetPerson;
        bool pluralGroup;
        const char16_t* conjunction;
        int person;
        const char16_t* text;
    };
    // The two conjunctions show the person differently. With "żeby" it becomes an ending, so "I"
    // gives "żebym" and "we" gives "żebyśmy"; with "że" a pronoun follows, as in "że ja". A final
    // letter as in "żebyC" is dropped when an ending is added and stays when none is, as in
    // "żebyP". "gdy" is left as it is, though the person is still reported.
    const Row rows[] = {
        {u"I", 0, false, u"że", 1, u"że ja"},         {u"me", 0, false, u"żeby", 1, u"żebym"},
        {u"you", 2, false, u"że", 2, u"że ty"},       {u"you1", 2, false, u"żebyC", 2, u"żebyś"},
        {u"you2", 5, false, u"żeby", 2, u"żebyście"}, {u"you", 5, false, u"że", 2, u"że"},
        {u"you", 36, false, u"żeby", 2, u"żeby"},  // a combined code: the text stays
        {u"you", 0, false, u"żebyP", 2, u"żebyP"}, // no code at all
        {u"he", 0, false, u"żeby", 3, u"żeby"},       {u"we", 0, false, u"żebyP", 4, u"żebyśmy"},
        {u"us", 0, false, u"że", 4, u"że my"},        {u"children", 0, true, u"żeby", 6, u"żeby"},
        {u"I", 0, false, u"gdy", 1, u"gdy"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.subject).toStdString() + " " +
                     QString::fromUtf16(r.conjunction).toStdString());
        EnglishText text(TargetPolish);
        EnglishBuilder b(text);
        // The group's number matters for subjects that are no personal pronoun: "children" in a
        // plural group gives person 6, while "he" in a singular group gives 3.
        b.word(QString::fromUtf16(r.subject), ClassEnPronoun, CatPronoun)
            .targetPerson(r.targetPerson)
            .group(0, 0, GroupTypeNoun, KindSubject, {},
                   [&](TBaseExprGroup& g) { g.Number = r.pluralGroup ? 2 : 1; });
        // Both results come back through parameters. The person is set even where the text does
        // not change, so the two are checked separately.
        int person = 0;
        QString out;
        b.sentence().PolishConjunctionForPerson(QString::fromUtf16(r.conjunction), 0, person, out);
        EXPECT_EQ(person, r.person);
        EXPECT_EQ(out, QString::fromUtf16(r.text));
    }
}

TEST(EnglishHelpers, SetWordTextKeepsTheClassWhenTold) {
    // The main list has an entry for "that4", so the new text could bring a class of its own with
    // it. The flag true must keep the conjunction class in spite of that entry.
    EnglishText text(TargetGerman, {.Main = {u"that4_5 dass"_s}});
    EnglishBuilder b(text);
    b.word(u"that"_s, ClassEnConjunction, CatConjunction).word(u"it"_s, ClassEnPronoun, CatPronoun);
    b.sentence().SetWordText(0, u"that4"_s, true);
    EXPECT_EQ(b.words().WordAt(0)->Text, u"that4"_s);
    EXPECT_EQ(b.words().WordAt(0)->WordClass, ClassEnConjunction);
    // With false the class is not held fast, so only the text is checked here. The word is changed
    // in place, and the sentence still has two words afterwards.
    b.sentence().SetWordText(1, u"it1"_s, false);
    EXPECT_EQ(b.words().WordAt(1)->Text, u"it1"_s);
    EXPECT_EQ(b.words().GetCount(), 2);
}

// ---- the classes of a word's readings ----

TEST(EnglishHelpers, ReadingClassesAreExactlyTheGivenOnes) {
    // The comparison is one of sets: the readings must cover exactly the given classes. Order and
    // repetition do not matter, but one class too many or too few makes the answer false.
    struct Row {
        std::vector<TWordClass> readings; // the classes of the word's readings, in order
        bool twoClasses;                  // preposition and adverb
        bool threeClasses;                // preposition, conjunction and adverb
    };
    // Preposition, adverb and a repeated preposition still make up the two-class set. Adding a
    // noun reading spoils it. The three-class rows fail the two-class question, because the
    // conjunction is one too many.
    const Row rows[] = {
        {{}, false, false},
        {{ClassEnPreposition}, false, false},
        {{ClassEnAdverb}, false, false},
        {{ClassEnPreposition, ClassEnPreposition}, false, false},
        {{ClassEnPreposition, ClassEnAdverb}, true, false},
        {{ClassEnAdverb, ClassEnPreposition}, true, false},
        {{ClassEnAdverb, ClassEnPreposition, ClassEnPreposition}, true, false},
        {{ClassEnPreposition, ClassEnConjunction}, false, false},
        {{ClassEnPreposition, ClassEnConjunction, ClassEnAdverb}, false, true},
        {{ClassEnAdverb, ClassEnConjunction, ClassEnPreposition, ClassEnConjunction}, false, true},
        {{ClassEnPreposition, ClassEnAdverb, ClassEnNounSingular}, false, false},
        {{ClassEnPreposition, ClassEnConjunction, ClassEnAdverb, ClassEnNounSingular}, false, false},
    };
    for (const Row& r : rows) {
        std::vector<int> codes;
        for (const TWordClass c : r.readings)
            codes.push_back(ClassCode(c));
        SCOPED_TRACE(::testing::PrintToString(codes));
        EnglishText text;
        EnglishBuilder b(text);
        // The word itself has the adverb class in every row. The row with a single preposition
        // reading is nevertheless refused, so the class of the word is not counted along with
        // those of its readings.
        b.word(u"near"_s, ClassEnAdverb, CatAdverb);
        TBaseExprWord* w = b.last();
        // Add returns the position of the new reading, which GetItem then opens so that its class
        // can be set. A row without readings leaves the list as the builder made it and must
        // answer false to both questions.
        for (const TWordClass c : r.readings)
            w->Meanings.GetItem(w->Meanings.Add()).WordClass = c;
        EXPECT_EQ(ReadingClassesAre(w, {ClassEnPreposition, ClassEnAdverb}), r.twoClasses);
        EXPECT_EQ(ReadingClassesAre(w, {ClassEnPreposition, ClassEnConjunction, ClassEnAdverb}),
                  r.threeClasses);
    }
}

} // namespace
} // namespace wf::helpers_test
