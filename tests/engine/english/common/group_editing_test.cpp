// The English noun-group editing: heads with their gender and number, the group-change callback and the
// operations that put words into groups or take them out.

#include "engine/english/common/helpers.h"

#include "dictionary/grammar/word_types.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/english_builder.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// "first-last:kind" of every group.
QString groupsWithKinds(TBaseExprWords& words) {
    // Each kind is printed as its number, so the strings expected in the tests below read like
    // this: 0 is no function, 5 prepositional, 12 object, 17 first object, 18 predicative and 28
    // postposed attribute. A sentence without groups gives an empty string.
    QStringList items;
    for (int g = 0; g < words.GetGroupCount(); ++g) {
        const TBaseExprGroup* group = words.GetGroup(g);
        items << u"%1-%2:%3"_s.arg(group->First).arg(group->Last).arg(GroupKindCode(group->Kind));
    }
    return items.join(u' ');
}

// The indexes of the words carrying the feature.
std::vector<int> wordsWith(TBaseExprWords& words, TFeature feature) {
    // Indexes are collected from left to right, so a test can compare the result with a literal
    // list in ascending order, and an unexpected extra carrier of the feature makes the comparison
    // fail as well as a missing one.
    std::vector<int> found;
    for (int i = 0; i < words.GetCount(); ++i)
        if (words.WordAt(i)->HasFeature(feature)) found.push_back(i);
    return found;
}

// Every row builds "the X" as one group 0-1 and makes X the head. The group must then take its
// gender and number from X: from the word itself ("he", "she"), from the option of its dictionary
// entry, or from its class and numeral features.
TEST(EnglishGroupEditing, HeadGenderAndNumber) {
    struct Row {
        const char* name;
        const char16_t* text;
        TWordClass wordClass;
        TCategory category;
        std::vector<TFeature> features;
        // Rows with 12 expect GroupGenderShe whatever the word class, from "actress" to "trees"
        // and "2". Rows with -1 show what the word gives without that help, such as He for
        // "somebody" and Neuter for "goods".
        int entryOption; // -1 none
        int ingUse;
        int gender;
        // 1 is singular and 2 plural. "who" expects 0, because its form does not settle the
        // number, and this must stay distinct from singular.
        int number;
    };
    // The numeral rows share class and category and differ in text or features. "2" and "1.5" lie
    // above one and count as plural; "1" does not. "1999" as a year and "247" as the number of an
    // item are no amounts, so they stay singular although their values are large.
    const Row rows[] = {
        {"he", u"he", ClassEnPronoun, CatPronoun, {}, -1, 0, GroupGenderHe, 1},
        {"somebody", u"somebody", ClassEnPronoun, CatPronoun, {}, -1, 0, GroupGenderHe, 1},
        {"she", u"she", ClassEnPronoun, CatPronoun, {}, -1, 0, GroupGenderShe, 1},
        {"PRON1", u"PRON1", ClassEnPronoun, CatPronoun, {}, -1, 0, GroupGenderNeuter, 1},
        {"us", u"us", ClassEnPronoun, CatPronoun, {}, 12, 0, GroupGenderShe, 2},
        {"who", u"who", ClassEnPronoun, CatPronoun, {}, 12, 0, GroupGenderShe, 0},
        {"entry option 12", u"actress", ClassEnNounSingular, CatNoun, {}, 12, 0, GroupGenderShe, 1},
        {"nominal -ing", u"swimming", ClassEnIngForm, CatNoun, {}, -1, IngUseNominal, GroupGenderNeuter, 1},
        {"class 60", u"goods", ClassEnPluralNominal, CatNoun, {}, -1, 0, GroupGenderNeuter, 2},
        {"plural class 15", u"trees", ClassEnNounPlural, CatNoun, {}, 12, 0, GroupGenderShe, 2},
        {"2", u"2", ClassEnNumeral, CatNumeral, {FeatNumberLike}, 12, 0, GroupGenderShe, 2},
        {"1.5", u"1.5", ClassEnNumeral, CatNumeral, {FeatNumberLike}, 12, 0, GroupGenderShe, 2},
        {"1", u"1", ClassEnNumeral, CatNumeral, {FeatNumberLike}, 12, 0, GroupGenderShe, 1},
        {"a year with 39",
         u"1999",
         ClassEnNumeral,
         CatNumeral,
         {FeatNumberLike, FeatYear},
         12,
         0,
         GroupGenderShe,
         1},
        {"not a cardinal",
         u"247",
         ClassEnNumeral,
         CatNumeral,
         {FeatNumberLike, FeatNumberOfItem},
         12,
         0,
         GroupGenderShe,
         1},
        {"first", u"first", ClassEnAdjective, CatAdjective, {}, 12, 0, GroupGenderShe, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text;
        EnglishBuilder b(text);
        // The head mark is put on "the" first, on purpose. SetGroupHead has to take it away from
        // there, which the last check of the loop would not notice if the group began without a
        // head.
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .features({FeatGroupHead})
            .word(QString::fromUtf16(r.text), r.wordClass, r.category)
            .ing(r.ingUse);
        // Builder calls such as features and entryOption act on the word added last, here word 1,
        // so they have to come before another word is appended.
        for (TFeature f : r.features)
            b.features({f});
        if (r.entryOption >= 0) b.entryOption(r.entryOption);
        // The group has to exist before the head is set, because gender and number are stored in
        // the group of the head word and not in the word.
        b.group(0, 1);
        b.sentence().SetGroupHead(1, true);
        const TBaseExprGroup* group = b.words().WordAt(1)->GetGroup();
        EXPECT_EQ(group->Gender, r.gender);
        EXPECT_EQ(group->Number, r.number);
        // A group has a single head: after the call the mark sits on word 1 and is gone from word
        // 0.
        EXPECT_EQ(wordsWith(b.words(), FeatGroupHead), std::vector<int>{1});
    }
}

// The second argument of SetGroupHead decides what happens to values the new head cannot supply.
// With false the preset gender 2 survives, with true it gives way to -1, and the preset number 2
// becomes 1. The word has a pronoun class but a verb reading, and it is the reading that counts.
TEST(EnglishGroupEditing, ResetClearsWhatTheHeadLeavesOpen) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"it"_s, ClassEnPronoun, CatVerb)
        .group(0, 0, GroupTypeNoun, KindNoFunction, {}, [](TBaseExprGroup& g) {
            g.Gender = 2;
            g.Number = 2;
        });
    b.words().WordAt(0)->TargetGender = -1;
    b.sentence().SetGroupHead(0, false);
    EXPECT_EQ(b.words().GetGroup(0)->Gender, 2); // a verb reading gives no gender of its own
    b.sentence().SetGroupHead(0, true);
    EXPECT_EQ(b.words().GetGroup(0)->Gender, -1);
    EXPECT_EQ(b.words().GetGroup(0)->Number, 1);
}

// Changing the kind of one group can alter its neighbours. "him" (17) and "a book" (12) are tied
// by GFlagTwoObjectPair; once "a book" turns prepositional there is no pair left, so "him" falls
// back to a plain object, 12, and both groups lose the flag.
TEST(EnglishGroupEditing, KindChangesCallBack) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"gave"_s, ClassEnPastForm, CatVerb)
        .word(u"him"_s, ClassEnPronoun, CatPronoun)
        .word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"book"_s, ClassEnNounSingular, CatNoun)
        .word(u"called"_s, ClassEnEdForm, CatAdjective)
        .features({FeatClauseStart})
        .group(1, 1, GroupTypeNoun, KindFirstObject, {GFlagTwoObjectPair})
        .group(2, 3, GroupTypeNoun, KindObject, {GFlagTwoObjectPair})
        .group(4, 4);
    TBaseExprWords& words = b.words();
    // GetGroup takes the position among the groups, not a word index: 1 is the group of words 2-3,
    // "a book", and 0 is "him".
    words.GetGroup(1)->SetKind(KindPrepositional);
    EXPECT_EQ(groupsWithKinds(words), u"1-1:12 2-3:5 4-4:0"_s);
    EXPECT_FALSE(words.GetGroup(0)->HasFlag(GFlagTwoObjectPair));
    EXPECT_FALSE(words.GetGroup(1)->HasFlag(GFlagTwoObjectPair));
    // Kind 28 takes the clause-start mark off its first word.
    words.GetGroup(2)->SetKind(KindPostposedAttribute);
    EXPECT_FALSE(words.WordAt(4)->HasFeature(FeatClauseStart));
}

// This is the counterpart of the previous case. When the second group of the pair becomes an
// object, the pair is still valid, so "him" keeps kind 17 and the flag stays.
TEST(EnglishGroupEditing, KindObjectKeepsTheLink) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"gave"_s, ClassEnPastForm, CatVerb)
        .word(u"him"_s, ClassEnPronoun, CatPronoun)
        .word(u"books"_s, ClassEnNounPlural, CatNoun)
        .group(1, 1, GroupTypeNoun, KindFirstObject, {GFlagTwoObjectPair})
        .group(2, 2, GroupTypeNoun, KindNoFunction, {GFlagTwoObjectPair});
    b.words().GetGroup(1)->SetKind(KindObject);
    EXPECT_EQ(groupsWithKinds(b.words()), u"1-1:17 2-2:12"_s);
    EXPECT_TRUE(b.words().GetGroup(0)->HasFlag(GFlagTwoObjectPair));
}

// GroupNoun decides from the word before the noun whether to extend that word's group or open a
// new one. The calls therefore run from left to right: "stop" at 2 can join 0-1 only because "the
// bus" is already grouped.
TEST(EnglishGroupEditing, GroupNoun) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"bus"_s, ClassEnNounSingular, CatNoun)
        .word(u"stop"_s, ClassEnNounSingular, CatNoun)
        .word(u"in"_s, ClassEnPreposition, CatPreposition)
        .word(u"towns"_s, ClassEnNounPlural, CatNoun)
        .word(u"swimming"_s, ClassEnIngForm, CatNoun)
        .ing(IngUseNominal)
        .word(u"go"_s, ClassEnVerbBase, CatVerb)
        .word(u"ran"_s, ClassEnPastForm, CatVerb)
        .word(u"swimming"_s, ClassEnIngForm, CatVerb)
        .group(0, 1);
    TExpressionEnHelpers& s = b.sentence();
    s.GroupNoun(2); // after a singular noun: joins its group
    s.GroupNoun(4); // after a preposition: a prepositional group, plural
    s.GroupNoun(5); // a nominal -ing after a plural noun: a group of its own
    s.GroupNoun(6); // a verb: nothing
    s.GroupNoun(8); // an -ing form without nominal use: nothing
    // The preposition "in" at 3 stays outside the group it introduces; it shows only in the kind 5
    // of group 4-4. Words 6 to 8 end without a group.
    EXPECT_EQ(groupsWithKinds(b.words()), u"0-2:0 4-4:5 5-5:0"_s);
    // When "stop" joins "the bus" it becomes the head, and the noun before it is demoted to a
    // modifier. "swimming" at 5 follows a plural noun and opens its own group, so "towns" is not
    // demoted.
    EXPECT_EQ(wordsWith(b.words(), FeatNounModifier), std::vector<int>{1});
    EXPECT_EQ(wordsWith(b.words(), FeatGroupHead), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(b.words().GetGroup(1)->Number, 2);
    EXPECT_EQ(b.words().GetGroup(2)->Gender, GroupGenderNeuter);
}

// GroupAdjective either stretches a following noun group to the left or gives the adjective a
// group of its own. For a group of its own the surroundings choose the kind: 5 after a
// preposition, 28 for an -ed form behind a noun group, otherwise 18.
TEST(EnglishGroupEditing, GroupAdjective) {
    struct Row {
        const char* name;
        // The function fills the empty builder with words and any groups that exist before the
        // call. The adjective field is then an index into those words, and groups is the expected
        // output of groupsWithKinds.
        std::function<void(EnglishBuilder&)> build;
        int adjective;
        QString groups;
    };
    const Row rows[] = {
        {"before a noun group",
         [](EnglishBuilder& b) {
             // The group 3-3 grows to 1-3: it takes in "old" and also the adverb "very" in front
             // of it. The preposition at 0 then turns the whole group prepositional, 5.
             b.word(u"in"_s, ClassEnPreposition, CatPreposition)
                 .word(u"very"_s, ClassEnAdverb, CatAdverb)
                 .word(u"old"_s, ClassEnAdjective, CatAdjective)
                 .word(u"houses"_s, ClassEnNounPlural, CatNoun)
                 .group(3, 3);
         },
         2, u"1-3:5"_s},
        {"two joined adjectives",
         [](EnglishBuilder& b) {
             // Starting at "old", the step goes over "and" to "new", which already opens the group
             // 2-3, so the result is the single group 0-3.
             b.word(u"old"_s, ClassEnAdjective, CatAdjective)
                 .word(u"and"_s, ClassEnConjunction, CatConjunction)
                 .word(u"new"_s, ClassEnAdjective, CatAdjective)
                 .word(u"houses"_s, ClassEnNounPlural, CatNoun)
                 .group(2, 3);
         },
         0, u"0-3:0"_s},
        {"after a preposition, no group after",
         [](EnglishBuilder& b) {
             // No noun group follows, so "good" gets the group 1-1. It is not predicative here,
             // because the preposition before it asks for kind 5.
             b.word(u"for"_s, ClassEnPreposition, CatPreposition)
                 .word(u"good"_s, ClassEnAdjective, CatAdjective)
                 .word(u"."_s);
         },
         1, u"1-1:5"_s},
        {"called after a noun group",
         [](EnglishBuilder& b) {
             // "called" stands between two noun groups and must not be drawn into "John", although
             // that group follows directly. It belongs to "a man" and becomes the postposed group
             // 2-2 with kind 28.
             b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"man"_s, ClassEnNounSingular, CatNoun)
                 .word(u"called"_s, ClassEnEdForm, CatVerb)
                 .ed(EdUseAdjectival)
                 .word(u"John"_s, ClassEnNounSingular, CatNoun)
                 .group(0, 1)
                 .group(3, 3);
         },
         2, u"0-1:0 2-2:28 3-3:0"_s},
        {"alone",
         [](EnglishBuilder& b) {
             b.word(u"is"_s, ClassNoOutput, CatVerb).word(u"red"_s, ClassEnAdjective, CatAdjective);
         },
         1, u"1-1:18"_s},
        {"before an adjective-only group",
         [](EnglishBuilder& b) {
             // The group after "big" holds just the adjective "red" and has no noun to lean on, so
             // the two stay separate groups, 1-1 and 2-2, both predicative.
             b.word(u"is"_s, ClassNoOutput, CatVerb)
                 .word(u"big"_s, ClassEnAdjective, CatAdjective)
                 .word(u"red"_s, ClassEnAdjective, CatAdjective)
                 .group(2, 2, GroupTypeNoun, KindPredicative);
         },
         1, u"1-1:18 2-2:18"_s},
        {"not adjectival",
         [](EnglishBuilder& b) {
             b.word(u"is"_s, ClassNoOutput, CatVerb).word(u"here"_s, ClassEnAdverb, CatAdverb);
         },
         1, u""_s},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text;
        EnglishBuilder b(text);
        r.build(b);
        // The question has to be asked before GroupAdjective runs, since the edit changes the very
        // groups it looks at.
        const bool before = b.sentence().IsAdjectiveBeforeNounGroup(r.adjective);
        b.sentence().GroupAdjective(r.adjective);
        EXPECT_EQ(groupsWithKinds(b.words()), r.groups);
        // Only these two rows have a noun group that the adjective can join. The "called" row
        // shows that a noun group directly after the word is not enough.
        if (std::string(r.name) == "before a noun group" || std::string(r.name) == "two joined adjectives")
            EXPECT_TRUE(before);
        else
            EXPECT_FALSE(before);
        // CheckInvariants returns a description of what is inconsistent between words and groups,
        // empty when nothing is, so the text is printed if the check fails.
        EXPECT_TRUE(b.words().CheckInvariants().isEmpty()) << b.words().CheckInvariants().toStdString();
    }
}

// The same word form is handled in two ways. "that" at 0 stands before the group of "house", joins
// it as a determiner and gives 0-1. "that" at 3 has no noun after it and becomes a neuter singular
// group of its own as a pronoun. The call on "is" at 2 must change nothing.
TEST(EnglishGroupEditing, GroupThat) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"that"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"house"_s, ClassEnNounSingular, CatNoun)
        .features({FeatGroupHead})
        .word(u"is"_s, ClassNoOutput, CatVerb)
        .word(u"that"_s, ClassEnPronoun, CatPronoun)
        .word(u"."_s)
        .group(1, 1);
    b.sentence().GroupThat(0);
    b.sentence().GroupThat(3);
    b.sentence().GroupThat(2);
    EXPECT_EQ(groupsWithKinds(b.words()), u"0-1:0 3-3:0"_s);
    EXPECT_EQ(wordsWith(b.words(), FeatUsedAsDeterminer), std::vector<int>{0});
    EXPECT_EQ(wordsWith(b.words(), FeatUsedAsPronoun), std::vector<int>{3});
    EXPECT_EQ(b.words().GetGroup(1)->Gender, GroupGenderNeuter);
    EXPECT_EQ(b.words().GetGroup(1)->Number, 1);
}

// The adverb is first cut from the end of its own group and then, together with the adverbs joined
// to it, offered to the group that follows. "only" at 2 leaves 0-2, but "with" at 3 is in no
// group, so "only" remains ungrouped.
TEST(EnglishGroupEditing, MoveAdverbIntoNextGroup) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"town"_s, ClassEnNounSingular, CatNoun)
        .word(u"only"_s, ClassEnAdverb, CatAdverb)
        .word(u"with"_s, ClassEnPreposition, CatPreposition)
        .word(u"very"_s, ClassEnAdverb, CatAdverb)
        .word(u"and"_s, ClassEnConjunction, CatConjunction)
        .word(u"really"_s, ClassEnAdverb, CatAdverb)
        .word(u"old"_s, ClassEnAdjective, CatAdjective)
        .word(u"cars"_s, ClassEnNounPlural, CatNoun)
        .group(0, 2)
        .group(6, 8);
    b.sentence().MoveAdverbIntoNextGroup(2); // cut off the end: the next word opens no group
    EXPECT_EQ(groupsWithKinds(b.words()), u"0-1:0 6-8:0"_s);
    b.sentence().MoveAdverbIntoNextGroup(6); // not at the group's end: only the run check, which fails inside
    // Taking "really" at 6 out by hand leaves the group 7-8. The run "very and really" now stands
    // directly before it, so the next call draws in words 4 to 6. The group becomes 4-8, and
    // "with" at 3 makes it prepositional.
    b.words().GetGroup(1)->SetFirst(7);
    b.sentence().MoveAdverbIntoNextGroup(6);
    EXPECT_EQ(groupsWithKinds(b.words()), u"0-1:0 4-8:5"_s);
}

TEST(EnglishGroupEditing, RemoveFromNounGroupTheRichPaid) {
    const TWordClass richAlternative = ClassEnNounOrAdjective;
    // One-word group, first word, last word, middle word.
    {
        // Taking the only word out leaves nothing to hold, so the group itself disappears instead
        // of remaining empty.
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"paid"_s, ClassEnEdForm, CatVerb).ed(EdUseVerbal).group(0, 0);
        b.sentence().RemoveFromNounGroup(0);
        EXPECT_EQ(groupsWithKinds(b.words()), u""_s);
    }
    {
        // Removing the first word just moves the start of the group from 0 to 1. The head "paid"
        // is still inside, so no new head is needed.
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"rich"_s, ClassEnAdjective, CatAdjective)
            .alt(richAlternative)
            .word(u"paid"_s, ClassEnEdForm, CatVerb)
            .ed(EdUseVerbal)
            .features({FeatGroupHead})
            .group(0, 2);
        b.sentence().RemoveFromNounGroup(0);
        EXPECT_EQ(groupsWithKinds(b.words()), u"1-2:0"_s);
    }
    {
        // Here the head itself leaves. "rich" becomes the new last word and head, and because a
        // verbal -ed form follows, it is reread as a noun: its class is taken from the noun
        // reading of the alternative class, as in "the rich paid".
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"rich"_s, ClassEnAdjective, CatAdjective)
            .alt(richAlternative)
            .word(u"paid"_s, ClassEnEdForm, CatVerb)
            .ed(EdUseVerbal)
            .features({FeatGroupHead})
            .group(0, 2);
        b.sentence().RemoveFromNounGroup(2);
        EXPECT_EQ(groupsWithKinds(b.words()), u"0-1:0"_s);
        EXPECT_EQ(b.words().WordAt(1)->WordClass, ClassOfReading(richAlternative, CatNoun, LanguageEnglish));
        EXPECT_NE(b.words().WordAt(1)->WordClass, ClassEnAdjective);
        EXPECT_EQ(wordsWith(b.words(), FeatGroupHead), std::vector<int>{1});
    }
    {
        // A group is an unbroken range of words, so removing its middle word splits it into 0-0
        // and 2-2. The old head was the removed word, therefore both remaining parts need a head
        // of their own.
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"rich"_s, ClassEnAdjective, CatAdjective)
            .alt(richAlternative)
            .features({FeatGroupHead})
            .word(u"paid"_s, ClassEnEdForm, CatVerb)
            .ed(EdUseVerbal)
            .group(0, 2);
        b.sentence().RemoveFromNounGroup(1);
        EXPECT_EQ(groupsWithKinds(b.words()), u"0-0:0 2-2:0"_s);
        // A word outside the groups does not hold a null pointer. It refers to the empty group,
        // which lets code read the group of a word without checking first.
        EXPECT_EQ(b.words().WordAt(1)->GetGroup(), b.words().GetEmptyGroup());
        EXPECT_EQ(wordsWith(b.words(), FeatGroupHead), (std::vector<int>{0, 2}));
        EXPECT_TRUE(b.words().CheckInvariants().isEmpty()) << b.words().CheckInvariants().toStdString();
    }
    // Without the verbal -ed after it the adjective stays an adjective.
    {
        // The removed word is the noun "men" here, so "rich" still becomes the head of 0-1 but its
        // class is left alone. Moving the head and rereading the class are separate decisions.
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"rich"_s, ClassEnAdjective, CatAdjective)
            .alt(richAlternative)
            .word(u"men"_s, ClassEnNounPlural, CatNoun)
            .features({FeatGroupHead})
            .word(u"paid"_s, ClassEnEdForm, CatVerb)
            .group(0, 2);
        b.sentence().RemoveFromNounGroup(2);
        EXPECT_EQ(b.words().WordAt(1)->WordClass, ClassEnAdjective);
        EXPECT_EQ(wordsWith(b.words(), FeatGroupHead), std::vector<int>{1});
    }
}

// With "left" gone the group would end in the adverb "too", which cannot be its head. The end is
// drawn back to "men", giving 0-1, and the number is taken from this new head, hence 2.
TEST(EnglishGroupEditing, RemovingTheLastWordPassesOverAdverbs) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"men"_s, ClassEnNounPlural, CatNoun)
        .word(u"too"_s, ClassEnAdverb, CatAdverb)
        .word(u"left"_s, ClassEnPastForm, CatVerb)
        .features({FeatGroupHead})
        .group(0, 3);
    b.sentence().RemoveFromNounGroup(3);
    EXPECT_EQ(groupsWithKinds(b.words()), u"0-1:0"_s);
    EXPECT_EQ(wordsWith(b.words(), FeatGroupHead), std::vector<int>{1});
    EXPECT_EQ(b.words().GetGroup(0)->Number, 2);
}

// The argument is a word index, not a group index: 3 is "books". Dissolving "up" at 2 breaks its
// link with "him", which then cannot stay a first object and goes from 17 to 12 without the flag.
TEST(EnglishGroupEditing, DissolveOneWordGroupTurnsTheLinkedGroupIntoAnObject) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"gave"_s, ClassEnPastForm, CatVerb)
        .word(u"him"_s, ClassEnPronoun, CatPronoun)
        .word(u"up"_s, ClassEnAdverb, CatAdverb)
        .word(u"books"_s, ClassEnNounPlural, CatNoun)
        .group(1, 1, GroupTypeNoun, KindFirstObject, {GFlagTwoObjectPair})
        .group(2, 2, GroupTypeNoun, KindNoFunction, {GFlagTwoObjectPair})
        .group(3, 3);
    b.sentence().DissolveOneWordNounGroup(3); // no link: just dissolved
    EXPECT_EQ(groupsWithKinds(b.words()), u"1-1:17 2-2:0"_s);
    b.sentence().DissolveOneWordNounGroup(2);
    EXPECT_EQ(groupsWithKinds(b.words()), u"1-1:12"_s);
    EXPECT_FALSE(b.words().GetGroup(0)->HasFlag(GFlagTwoObjectPair));
}

TEST(EnglishGroupEditing, EnglishStateText) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"can"_s, ClassNoOutput, CatVerb)
        .aux()
        .inverted()
        .features({FeatModalGoverning})
        .word(u"go"_s, ClassEnVerbBase, CatVerb)
        .tense(9)
        .dependent(1)
        .word(u"swimming"_s, ClassEnIngForm, CatNoun)
        .ing(IngUseNominal)
        .group(2, 2, GroupTypeNoun, KindObject);
    // The second argument picks the features to be printed. The first word shows ClauseStart
    // although the builder was not told to set it, so the start of a sentence counts as marked. A
    // grouped word has its group appended, as in "Noun 2-2 Object".
    EXPECT_EQ(testing::englishState(b.sentence(), FeatureSetOf({FeatModalGoverning, FeatClauseStart})),
              u"0 can c0 Verb aux inv "
              u"{ModalGoverning,ClauseStart}\n"
              u"1 go c31 Verb vt9 dep {}\n"
              u"2 swimming c41 Noun @2 {} Noun 2-2 Object"_s);
}

// The function edits the settings while the text is being set up, so the finished list already
// sees MaleSubject switched off. SetByName reports an unknown name by returning false, which keeps
// a misspelt option from passing unnoticed.
TEST(EnglishGroupEditing, SnapshotByNameAndTheUnstoredSwitches) {
    EnglishText text(TargetPolish, {}, [](TSettingsSnapshot& s) {
        EXPECT_TRUE(EnglishText::SetByName(s, u"MaleSubject"_s, false));
        EXPECT_FALSE(EnglishText::SetByName(s, u"NoSuchOption"_s, true));
    });
    EXPECT_FALSE(text.List->Settings().MaleSubject);
    EXPECT_TRUE(text.List->Settings().MoveWordsBeforeNames);
    EXPECT_FALSE(text.List->Settings().NationalityPredicateCase);
    EnglishBuilder b(text);
    b.word(u"x"_s);
    EXPECT_EQ(b.sentence().TargetLanguage, TargetPolish);
}

// Two builders on one text append two sentences to the same list. The second finds the first
// through GetPrevious, and both reach the shared terms, names and subjects through their owner.
TEST(EnglishGroupEditing, SentencesOfOneText) {
    EnglishText text;
    text.List->Terms << u"site"_s;
    text.List->Names.AddWord(u"Smith"_s);
    TSentenceSubject subject;
    subject.Text = u"John"_s;
    text.List->Subjects.Add(subject);
    EnglishBuilder first(text);
    // The first sentence passes only the second split flag and the second sentence the other two.
    // This matches the checks below: EndsCommaQuote on the first, AfterCommaQuote and
    // AfterDoubleHyphen on the second.
    first.word(u"John"_s, ClassEnNounSingular, CatNoun)
        .capital()
        .written(u"JOHN"_s)
        .end(u", \""_s)
        .splitFlags(false, true, false);
    EnglishBuilder second(text);
    second.word(u"he"_s, ClassEnPronoun, CatPronoun).guessed().splitFlags(true, false, true);
    EXPECT_EQ(second.sentence().GetPrevious(), &first.sentence());
    EXPECT_EQ(first.sentence().GetPrevious(), nullptr);
    EXPECT_EQ(first.words().TextAfter, u", \""_s);
    EXPECT_TRUE(first.sentence().EndsCommaQuote);
    EXPECT_TRUE(second.sentence().AfterCommaQuote);
    EXPECT_TRUE(second.sentence().AfterDoubleHyphen);
    // The written form is kept apart from the word text: the sentence works with "John", while
    // SourceToken remembers "JOHN" as it stood in the source.
    EXPECT_EQ(first.words().WordAt(0)->SourceToken, u"JOHN"_s);
    EXPECT_EQ(second.sentence().Owner->Subjects.GetCount(), 1);
    EXPECT_EQ(second.sentence().Owner->Terms, QStringList{u"site"_s});
}

} // namespace
} // namespace wf
