// The group questions and edits of the rule passes, the searches by group and the base behaviour of the
// language tests.
#include "engine/sentences/base_expression.h"

#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <gtest/gtest.h>

namespace wf::group_predicates_test {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// The sentence keeps a pointer to the list, so a test declares its Fixture before the builder;
// locals are destroyed in reverse order and the list goes last.
struct Fixture {
    SentenceBuilder make() { return SentenceBuilder(list, std::make_unique<testing::TestSentence>(&list)); }
    TExpressions list{LanguageEnglish, LanguageGerman, nullptr, testing::makeSnapshot()};
};

// Type filters for FindGroupByKind, each letting through a single group type.
const TGroupTypeSet NounGroups = TGroupTypeSet().set(GroupTypeNoun);
const TGroupTypeSet VerbGroups = TGroupTypeSet().set(GroupTypeVerb);

// 0 He | 1 gave | 2 the 3 book | 4 to 5 her 6 friend | 7 yesterday | 8 "," 9 which(59) 10 she | 11 read
// groups: 0 subject, 1 verb, 2-3 object, 5-6 prepositional, 10 subject, 11 verb
SentenceBuilder example(Fixture& f) {
    // Words 4, 7, 8 and 9 stay outside the groups. The clause start on 9 splits the sentence into
    // the clauses 0-8 and 9-11, which the searches limited to a clause depend on.
    SentenceBuilder b = f.make();
    b.word(u"He"_s, ClassEnPronoun, CatPronoun)
        .word(u"gave"_s, ClassEnPastForm, CatVerb)
        .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"book"_s, ClassEnNounSingular, CatNoun)
        .word(u"to"_s, ClassEnPreposition, CatPreposition)
        .word(u"her"_s, ClassEnPronoun, CatDeterminer)
        .word(u"friend"_s, ClassEnNounSingular, CatNoun)
        .word(u"yesterday"_s, ClassEnAdverb, CatAdverb)
        .word(u","_s)
        .word(u"which"_s, ClassEnPronoun, CatPronoun)
        .features({FeatClauseStart})
        .word(u"she"_s, ClassEnPronoun, CatPronoun)
        .word(u"read"_s, ClassEnPastForm, CatVerb)
        .group(0, 0, GroupTypeNoun, KindSubject)
        .group(1, 1, GroupTypeVerb)
        .group(2, 3, GroupTypeNoun, KindObject)
        .group(5, 6, GroupTypeNoun, KindPrepositional)
        .group(10, 10, GroupTypeNoun, KindSubject)
        .group(11, 11, GroupTypeVerb);
    return b;
}

TEST(GroupPredicates, MembershipAndBounds) {
    Fixture f;
    SentenceBuilder b = example(f);
    TBaseExpression& s = *b.sentence();
    // An ungrouped word: no kind, not even 0, and its own index for the bounds.
    EXPECT_FALSE(s.GroupKindIs(7, KindNoFunction));
    EXPECT_FALSE(s.GroupKindVariantIs(7, 0));
    EXPECT_EQ(s.GetGroupFirst(7, true), 7);
    EXPECT_EQ(s.GetGroupLast(7, true), 7);
    // With true the answer is the word just outside the group: 2-3 gives 1 and 4. Without it the
    // answer is the group's own edge, here 2. The ungrouped word 7 above gets no such step
    // outwards.
    EXPECT_EQ(s.GetGroupFirst(3, true), 1);
    EXPECT_EQ(s.GetGroupLast(2, true), 4);
    EXPECT_EQ(s.GetGroupFirst(3), 2);
    EXPECT_TRUE(s.GroupKindIs(3, KindObject));
    EXPECT_TRUE(s.IsInBareNounGroup(2));
    EXPECT_FALSE(s.IsInBareNounGroup(5));
    EXPECT_TRUE(s.IsInPrepositionalGroup(6));
    // Word 4 stands directly before the prepositional group 5-6, while word 3 is itself the end of
    // the object group.
    EXPECT_TRUE(s.IsPrepositionBeforeGroup(4, false));
    EXPECT_FALSE(s.IsPrepositionBeforeGroup(3, false));
    EXPECT_TRUE(s.IsNounGroupFirst(2));
    EXPECT_TRUE(s.IsNounGroupLast(3));
    EXPECT_FALSE(s.IsOneWordNounGroup(3));
    EXPECT_TRUE(s.IsOneWordNounGroup(0));
    EXPECT_TRUE(s.IsOneWordVerbGroup(1));
    EXPECT_TRUE(s.IsVerbGroupFirst(11));
    EXPECT_TRUE(s.IsVerbGroupLast(11));
    EXPECT_FALSE(s.IsVerbGroupFirst(0));
    EXPECT_TRUE(s.IsInSubjectGroup(10, true));
    EXPECT_FALSE(s.IsInSubjectGroup(3, false));
    // Two ungrouped words are no group; two words of one real group are.
    EXPECT_FALSE(s.InSameGroup(7, 8));
    EXPECT_TRUE(s.InSameGroup(2, 3));
    EXPECT_FALSE(s.InSameGroup(3, 4));
    // The argument counts groups, not words: the example has six, so 5 is the last valid index.
    EXPECT_TRUE(s.IsValidGroupIndex(5));
    EXPECT_FALSE(s.IsValidGroupIndex(6));
    // A time adverbial is a bare group, not a bare non-time one.
    b.words()->GetWord(3)->GetGroup()->Kind = KindTimeAdverbial;
    EXPECT_TRUE(s.IsInBareNounGroup(3));
    EXPECT_FALSE(s.IsInBareNonTimeNounGroup(3));
    EXPECT_TRUE(s.IsInBareNonTimeNounGroup(0));
}

TEST(GroupPredicates, HeadOfANounGroup) {
    Fixture f;
    SentenceBuilder b = f.make();
    b.word(u"the"_s).word(u"old"_s).word(u"house"_s).word(u"x"_s).group(0, 2);
    TBaseExpression& s = *b.sentence();
    // Without feature 198 anywhere: the last word.
    EXPECT_EQ(s.GetNounGroupHead(0), 2);
    EXPECT_FALSE(s.IsNounGroupHead(2));
    // 198 on the last word only: the same.
    b.words()->GetWord(2)->AddFeature(FeatGroupHead);
    EXPECT_EQ(s.GetNounGroupHead(0), 2);
    // Setting a head moves the mark: word 2 loses it and word 1 gets it. The head can then be
    // asked for from another word of the group, and the ungrouped word 3 answers with itself.
    s.SetGroupHead(1);
    EXPECT_EQ(s.GetNounGroupHead(2), 1);
    EXPECT_FALSE(b.words()->GetWord(2)->HasFeature(FeatGroupHead));
    EXPECT_TRUE(s.IsNounGroupHead(1));
    EXPECT_EQ(s.GetNounGroupHead(3), 3);
    s.SetGroupHead(3); // no group: nothing happens
    EXPECT_FALSE(b.words()->GetWord(3)->HasFeature(FeatGroupHead));
    // A group has one second head, so the second call takes the mark from word 0 again.
    s.SetGroupSecondHead(0);
    s.SetGroupSecondHead(2);
    EXPECT_FALSE(b.words()->GetWord(0)->HasFeature(FeatSecondGroupHead));
    EXPECT_TRUE(b.words()->GetWord(2)->HasFeature(FeatSecondGroupHead));
}

TEST(GroupPredicates, FindGroupByKind) {
    Fixture f;
    SentenceBuilder b = example(f);
    TBaseExpression& s = *b.sentence();
    // The last three arguments of FindGroupByKind are: search backwards, stay within the clause,
    // and leave out the group that holds the start word. From 11, staying in the clause stops the
    // search at 9, so 5-6 is not reached; from 6, leaving out the own group skips 5-6 itself.
    const TGroupKindSet prepositional = GroupKindSetOf({KindPrepositional});
    // Backwards the result is the found group's first word, not the word nearest to i.
    EXPECT_EQ(s.FindGroupByKind(11, NounGroups, prepositional, true, false, false), 5);
    EXPECT_EQ(s.FindGroupByKind(11, NounGroups, prepositional, true, true, false), -1);
    EXPECT_EQ(s.FindGroupByKind(6, NounGroups, prepositional, true, false, false), 5);
    EXPECT_EQ(s.FindGroupByKind(6, NounGroups, prepositional, true, false, true), -1);
    // An empty kind set takes the nearest group of an allowed type.
    EXPECT_EQ(s.FindGroupByKind(4, NounGroups, {}, false, false, false), 5);
    EXPECT_EQ(s.FindGroupByKind(4, NounGroups, {}, true, false, false), 2);
    EXPECT_EQ(s.FindGroupByKind(4, VerbGroups, {}, false, false, false), 11);
    // The only verb group after word 4 is at 11, beyond the clause start at 9.
    EXPECT_EQ(s.FindGroupByKind(4, VerbGroups, {}, false, true, false), -1);
    // An empty type set takes every type.
    EXPECT_EQ(s.FindGroupByKind(7, {}, {}, true, false, false), 5);
    // Word 2 lies in the only object group, and that group is left out.
    EXPECT_EQ(s.FindGroupByKind(2, NounGroups, GroupKindSetOf({KindObject}), false, true, true), -1);
    // The sentence has the words 0 to 11. A start on either side of that range finds nothing
    // instead of being moved to the nearest word.
    EXPECT_EQ(s.FindGroupByKind(-1, NounGroups, {}, false, false, false), -1);
    EXPECT_EQ(s.FindGroupByKind(12, NounGroups, {}, true, false, false), -1);
    // Nearby: within the clause, in one direction and then the other.
    const TGroupKindSet subjects = GroupKindSetOf({KindSubject});
    EXPECT_EQ(s.FindGroupByKindNearby(3, NounGroups, subjects, true, false), 0);
    EXPECT_EQ(s.FindGroupByKindNearby(9, NounGroups, subjects, false, false), 10);
    // After "gave" comes the object group 2-3, after "read" nothing.
    EXPECT_TRUE(s.IsUsedTransitively(1));
    EXPECT_FALSE(s.IsUsedIntransitively(1));
    EXPECT_TRUE(s.IsUsedIntransitively(11));
}

TEST(GroupPredicates, ChainsSubjectsAndFiniteVerbs) {
    Fixture f;
    SentenceBuilder b = example(f);
    TBaseExpression& s = *b.sentence();
    TBaseExprWords& words = *b.words();
    // A link needs both ends: 2-3 must say that it continues later and 5-6 that it continues
    // earlier. With the first flag alone the answer stays 2; with both, asking from word 3 leads
    // to 5, the first word of the next group. An ungrouped word answers with itself.
    EXPECT_EQ(s.FindChainedGroup(2), 2);
    words.GetWord(2)->GetGroup()->IncludeFlag(GFlagChainContinuesLater);
    EXPECT_EQ(s.FindChainedGroup(2), 2);
    words.GetWord(5)->GetGroup()->IncludeFlag(GFlagChainContinuesEarlier);
    EXPECT_EQ(s.FindChainedGroup(3), 5);
    EXPECT_EQ(s.FindChainedGroup(7), 7);

    // Backwards first, then forwards; forwards first with feature 113 or group flag 40.
    b.words()->GetWord(4)->GetGroup();                // ungrouped
    words.GetWord(3)->GetGroup()->Kind = KindSubject; // the object turns subject: 2-3
    // The answer is the subject word nearest to the start, unlike FindGroupByKind: coming back
    // from 4 it is 3, the end of group 2-3, and going forward from 1 it is 2.
    EXPECT_EQ(s.FindClauseSubject(4, true), 3);
    EXPECT_EQ(s.FindClauseSubject(1, true), 0);
    // Word 1 now has a subject on both sides, 0 and 2-3, so the result shows which direction was
    // tried first.
    words.GetWord(1)->AddFeature(FeatSubjectSearchForward);
    EXPECT_EQ(s.FindClauseSubject(1, true), 2);
    // The feature is removed first so that the group flag has to turn the direction by itself.
    words.GetWord(1)->ExcludeFeature(FeatSubjectSearchForward);
    words.GetWord(1)->GetGroup()->IncludeFlag(GFlagSubjectSearchForward);
    EXPECT_EQ(s.FindClauseSubject(1, true), 2);
    // Word 9 opens its clause, so nothing lies behind it there and the search turns forward to 10.
    EXPECT_EQ(s.FindClauseSubject(9, true), 10);
    EXPECT_EQ(s.FindClauseSubject(-1, true), -1);
    // Forwards first finding nothing still looks backwards.
    words.GetWord(11)->AddFeature(FeatSubjectSearchForward);
    EXPECT_EQ(s.FindClauseSubject(11, true), 10);

    // This search crosses clause starts: from 2 forward it reaches 11, from 9 backwards it reaches
    // 1. A start outside the sentence, such as 12, comes back unchanged, so a caller can't take
    // the result for a verb without checking it.
    EXPECT_EQ(s.FindFiniteVerb(2, false), 11);
    EXPECT_EQ(s.FindFiniteVerb(9, true), 1);
    EXPECT_EQ(s.FindFiniteVerb(12, true), 12);
    // Here the clause limits the search, and both directions are tried: 5 finds the verb behind
    // it, 0 the one ahead, and 9 finds 11 instead of crossing back to 1. A negative start gives
    // -1.
    EXPECT_EQ(s.FindClauseFiniteVerb(5), 1);
    EXPECT_EQ(s.FindClauseFiniteVerb(9), 11);
    EXPECT_EQ(s.FindClauseFiniteVerb(0), 1);
    EXPECT_EQ(s.FindClauseFiniteVerb(-1), -1);
}

TEST(GroupPredicates, RemoveFromGroup) {
    Fixture f;
    SentenceBuilder b = f.make();
    // Each word's text is its own index, which makes the remaining groups easy to compare.
    for (int k = 0; k < 7; ++k)
        b.word(QString::number(k));
    b.group(0, 4).group(5, 5).group(6, 6);
    TBaseExpression& s = *b.sentence();
    TBaseExprWords& words = *b.words();
    // Both head marks sit on the word about to leave, since a word outside a group must not keep
    // them.
    words.GetWord(2)->AddFeature(FeatGroupHead);
    words.GetWord(2)->AddFeature(FeatSecondGroupHead);
    // The middle of five: the words before leave too, the last two stay.
    s.RemoveFromGroup(2);
    EXPECT_EQ(testing::groupsOf(words), u"3-4:0 5-5:0 6-6:0"_s);
    EXPECT_FALSE(s.IsWordInGroup(0));
    EXPECT_FALSE(s.IsWordInGroup(2));
    EXPECT_FALSE(words.GetWord(2)->HasFeature(FeatGroupHead));
    EXPECT_FALSE(words.GetWord(2)->HasFeature(FeatSecondGroupHead));
    // The last word of a group leaves alone: 3-4 becomes 3-3. Dropping the words before it, as for
    // a middle word, would have left no group.
    s.RemoveFromGroup(4);
    EXPECT_EQ(testing::groupsOf(words), u"3-3:0 5-5:0 6-6:0"_s);
    // A group of one word disappears with that word, and its neighbours keep their bounds.
    // Repeating the call on the now ungrouped word, or passing -1, changes nothing.
    s.RemoveFromGroup(5);
    EXPECT_EQ(testing::groupsOf(words), u"3-3:0 6-6:0"_s);
    s.RemoveFromGroup(5);
    s.RemoveFromGroup(-1);
    EXPECT_EQ(testing::groupsOf(words), u"3-3:0 6-6:0"_s);
    EXPECT_TRUE(words.CheckInvariants().isEmpty()) << words.CheckInvariants().toStdString();
}

TEST(GroupPredicates, CasesAndValues) {
    Fixture f;
    SentenceBuilder b = example(f);
    TBaseExpression& s = *b.sentence();
    // Words 2 and 3 share this group object, so values set through word 2 are seen by the
    // questions asked about word 3.
    TBaseExprGroup& object = *b.words()->GetWord(2)->GetGroup();
    struct Row {
        QString caseText, letters;
        bool firstOnly, expected;
    };
    // With firstOnly just the first letter of the case text counts: "nd" against "d" fails, though
    // the same pair matches when the whole text is searched. An empty case text or an empty letter
    // set doesn't match.
    for (const Row& row : std::vector<Row>{{QString(), u"nd"_s, true, false},
                                           {QString(), u"nd"_s, false, false},
                                           {u"nd"_s, u"d"_s, true, false},
                                           {u"nd"_s, u"d"_s, false, true},
                                           {u"nd"_s, u"n"_s, true, true},
                                           {u"nd"_s, QString(), false, false}}) {
        object.CaseText = row.caseText;
        EXPECT_EQ(s.NounGroupCaseIn(2, row.letters, row.firstOnly), row.expected)
            << row.caseText.toStdString() << '/' << row.letters.toStdString() << row.firstOnly;
    }
    EXPECT_FALSE(s.NounGroupCaseIn(1, u"n"_s, false)); // a verb group
    object.Case = CaseAccusative;
    EXPECT_TRUE(s.NounGroupCaseCodeIn(3, CodeSetOf({4})));
    EXPECT_TRUE(s.NounGroupEffectiveCaseIn(3, CodeSetOf({4})));
    // Once a target case is set it takes the place of the source case: the set with 4 matched
    // before and now fails, while 3 matches.
    object.TargetCase = CaseDative;
    EXPECT_FALSE(s.NounGroupEffectiveCaseIn(3, CodeSetOf({4})));
    EXPECT_TRUE(s.NounGroupEffectiveCaseIn(3, CodeSetOf({3})));
    TBaseExprWord& verb = *b.words()->GetWord(1);
    verb.FormCode = 7;
    verb.Aspect = 2;
    verb.Voice = 1;
    EXPECT_TRUE(s.TenseIs(1, 7));
    EXPECT_TRUE(s.TenseInSet(1, CodeSetOf({7, 8})));
    EXPECT_TRUE(s.VerbAspectInSet(1, CodeSetOf({2})));
    EXPECT_TRUE(s.VoiceIs(1, 1));
    EXPECT_TRUE(s.IsPassive(1));
    // Negation1 is enough as long as Negation2 keeps its initial value; an explicit 0 in Negation2
    // cancels the negation.
    verb.Negation1 = 1;
    EXPECT_TRUE(s.IsNegated(1));
    verb.Negation2 = 0;
    EXPECT_FALSE(s.IsNegated(1));
    // Target gender and number: the word's own, else its group's.
    object.TargetGender = 2;
    object.TargetNumber = 1;
    EXPECT_EQ(s.GetTargetGender(3), 2);
    EXPECT_EQ(s.GetTargetNumber(3), 1);
    // Zero is a real value here, not a sign for "unset": the word's 0 hides the group's gender 2.
    // Before this line the word had no value of its own and the group's was used.
    b.words()->GetWord(3)->TargetGender = 0;
    b.words()->GetWord(3)->TargetNumber = 2;
    EXPECT_EQ(s.GetTargetGender(3), 0);
    EXPECT_EQ(s.GetTargetNumber(3), 2);
}

TEST(GroupPredicates, LanguageTestsOfTheTestSentence) {
    Fixture f;
    SentenceBuilder b = f.make();
    b.word(u"to"_s, ClassEnPreposition, CatPreposition)
        .word(u"go"_s, ClassEnVerbBase, CatVerb)
        .set([](TBaseExprWord& w) { w.RuleValue6 = 1; })
        .word(u"first"_s, ClassNoOutput, CatOrdinal)
        .word(u"2."_s)
        .features({FeatOrdinal})
        .word(u"often"_s, ClassEnAdverb, CatAdverb)
        .word(u"not"_s, ClassEnAdverb, CatParticle)
        .word(u"well"_s, ClassEnAdverb, CatAdverb)
        .marks({3});
    TBaseExpression& s = *b.sentence();
    // From "to" the search reaches "go". The failing case checks only the sign, so the test
    // doesn't fix which negative number is returned.
    EXPECT_EQ(s.FindInfinitiveVerb(0), 1);
    EXPECT_LT(s.FindInfinitiveVerb(1), 0);
    EXPECT_TRUE(s.IsInfinitiveForm(1));
    EXPECT_TRUE(s.IsVerb(1));
    EXPECT_TRUE(s.IsVerbWord(1));
    EXPECT_TRUE(s.HasIngFormMark3(6));
    // Either sign makes an ordinal: word 2 has the category, word 3 only the feature.
    EXPECT_TRUE(s.IsOrdinal(2));
    EXPECT_TRUE(s.IsOrdinal(3));
    EXPECT_FALSE(s.IsOrdinal(4));
    // The result is the first word that is not skipped. Word 5 has an adverb class but the
    // category of a particle, so SkipAdverbs stops there.
    EXPECT_EQ(s.SkipAdverbs(4, false), 5);
    // Adverbs and negations together run to the end, and the answer 7 is one past the last word.
    // Callers must check it before using it as an index.
    EXPECT_EQ(s.SkipAdverbsAndNegations(4, false), 7);
    EXPECT_EQ(s.SkipAdverbsAndNegations(6, true), 3);
    EXPECT_EQ(s.SkipNegations(5, false), 6);
    // Word 4 is not a negation, so the start itself is returned.
    EXPECT_EQ(s.SkipNegations(4, false), 4);
    EXPECT_EQ(s.FindSubjectBackward(3, false), -1);
    EXPECT_FALSE(s.IsQuestion());
}

} // namespace
} // namespace wf::group_predicates_test
