// Noun-group repairs after the group builder: finite verbs leave their groups, "nearly"/"almost" join
// the number after them; adjectives used as nouns, "one" after an adjective, and "what" as determiner.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::group_repairs_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// The builder hands out its sentence as the helper base class, while the repair passes are called
// on TExpressionEn, so the tests go through this downcast.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// The noun groups word by word: "first-last" for a grouped word, "." for an ungrouped one.
QString groupSpans(EnglishBuilder& b) {
    QStringList items;
    TExpressionEnHelpers& s = b.sentence();
    // A group's span is repeated for each of its words, so "0-2 0-2 0-2 ." reads as three grouped
    // words and one outside. This makes a word that silently dropped out of a group visible at its
    // own position.
    for (int i = 0; i < b.words().GetCount(); ++i)
        items << (s.IsInNounGroup(i) ? u"%1-%2"_s.arg(s.GetGroupFirst(i)).arg(s.GetGroupLast(i)) : u"."_s);
    return items.join(u' ');
}

// DetachVerbsFromNounGroups has to cope with a finite verb at the end, in the middle, at the start
// and as the sole member of a group. The same pass also pulls "nearly" into the group of a
// following number, which the last two rows cover.
TEST(EnglishGroupRepairs, FiniteVerbsLeaveNounGroups) {
    struct Row {
        const char* name;
        // Each row has its own lambda type; std::function lets them share one array.
        std::function<void(EnglishBuilder&)> build;
        const char* spans;
        int head; // the head of word 0's group afterwards (-1 not checked)
    };
    const Row rows[] = {
        {"the old man sleeps: the verb at the end leaves, the noun becomes head",
         [](EnglishBuilder& b) {
             b.word(u"The"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"old"_s, ClassEnAdjective, CatAdjective);
             b.word(u"man"_s, ClassEnNounSingular, CatNoun)
                 .word(u"sleeps"_s, ClassEnVerbThirdPerson, CatVerb);
             b.group(0, 3);
             // Puts the head on "sleeps", the word about to leave. The pass must then choose a new
             // one, "man" at index 2, or the group would point at a head outside its span.
             b.sentence().SetGroupHead(3);
         },
         "0-2 0-2 0-2 .", 2},
        {"a verb inside a group splits it in two",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"man"_s, ClassEnNounSingular, CatNoun);
             b.word(u"saw"_s, ClassEnPastForm, CatVerb).word(u"dogs"_s, ClassEnNounPlural, CatNoun);
             // "saw" at index 2 cuts group 0-3 into 0-1 and 3-3, with the verb itself in neither;
             // the first part must have "man" as its head.
             b.group(0, 3);
         },
         "0-1 0-1 . 3-3", 1},
        {"a one-word verb group dissolves",
         [](EnglishBuilder& b) {
             b.word(u"they"_s, ClassEnPronoun, CatPronoun).group(0, 0);
             // A group that holds only the verb has nothing left once it goes, so it disappears,
             // while the pronoun's group beside it is untouched.
             b.word(u"go"_s, ClassEnVerbBase, CatVerb).group(1, 1);
         },
         "0-0 .", 0},
        {"a verb at the start of a group leaves it",
         [](EnglishBuilder& b) {
             b.word(u"like"_s, ClassEnVerbBaseOrPresent, CatVerb).word(u"cats"_s, ClassEnNounPlural, CatNoun);
             b.group(0, 1);
         },
         ". 1-1", -1},
        {"nouns, adjectives and participles stay",
         [](EnglishBuilder& b) {
             // "broken" and "sleeping" have the verb category but participle and -ing classes, and
             // they stay. The category alone must therefore not be enough to detach a word.
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"broken"_s, ClassEnPastParticiple, CatVerb);
             b.word(u"sleeping"_s, ClassEnIngForm, CatVerb).word(u"cars"_s, ClassEnNounPlural, CatNoun);
             b.group(0, 3);
         },
         "0-3 0-3 0-3 0-3", -1},
        {"nearly before a number in a group joins it",
         [](EnglishBuilder& b) {
             b.word(u"nearly"_s, ClassEnAdverb, CatAdverb);
             // The number-like feature is what this row has and the "almost" row lacks: there the
             // next word is the determiner "all", and the adverb stays outside.
             b.word(u"50"_s, ClassEnNumeral, CatNumeral).features({FeatNumberLike});
             b.word(u"people"_s, ClassEnNounPlural, CatNoun).group(1, 2);
         },
         "0-2 0-2 0-2", -1},
        {"almost before a noun stays out",
         [](EnglishBuilder& b) {
             b.word(u"almost"_s, ClassEnAdverb, CatAdverb);
             b.word(u"all"_s, ClassEnAdjectivalPronoun, CatDeterminer)
                 .word(u"people"_s, ClassEnNounPlural, CatNoun)
                 .group(1, 2);
         },
         ". 1-2 1-2", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        row.build(b);
        englishSentence(b).DetachVerbsFromNounGroups();
        EXPECT_EQ(groupSpans(b), QString::fromUtf8(row.spans));
        // Rows with -1 skip the head check, among them the one where word 0 ends up without a
        // group.
        if (row.head >= 0) {
            EXPECT_EQ(b.sentence().GetNounGroupHead(0), row.head);
        }
    }
}

// JoinAdjectiveWithOne merges the separate group of "one" into the group before it when that group
// ends in an adjective, giving 0-2 for "the red one".
TEST(EnglishGroupRepairs, AdjectiveJoinsOne) {
    struct Row {
        const char* name;
        bool preposition;
        // Only the category varies; the word is "red" with the adjective class in all rows. The
        // row that stays apart thus shows that the decision rests on the category.
        TCategory adjectiveCategory;
        const char* spans;
        testing::TKindArg kind;
    };
    const Row rows[] = {
        {"the red one", false, CatAdjective, "0-2 0-2 0-2", 0},
        {"with the red one keeps the prepositional kind", true, CatAdjective, ". 1-3 1-3 1-3",
         KindPrepositional},
        {"the cars one: a noun before one stays apart", false, CatNoun, "0-1 0-1 2-2", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        // A leading preposition shifts the remaining words by one, so later positions are counted
        // from here: the article at 0 or 1, "one" at 2 or 3.
        const int at = row.preposition ? 1 : 0;
        if (row.preposition) b.word(u"with"_s, ClassEnPreposition, CatPreposition);
        b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"red"_s, ClassEnAdjective, row.adjectiveCategory);
        b.group(at, at + 1, GroupTypeNoun, row.preposition ? KindPrepositional : KindNoFunction);
        // "one" starts in a group of its own, so the pass has to merge two groups rather than take
        // in a loose word.
        b.word(u"one"_s, ClassEnNumeral, CatPronoun).group(at + 2, at + 2);
        englishSentence(b).JoinAdjectiveWithOne();
        EXPECT_EQ(groupSpans(b), QString::fromUtf8(row.spans));
        // The kind matters only where a merge took place: the joined group must keep the kind of
        // its first part, prepositional after "with".
        if (row.adjectiveCategory == CatAdjective) {
            EXPECT_TRUE(b.sentence().GroupKindIs(at, row.kind));
        }
    }
}

// MarkAdjectivesAsPeople treats a group ending in an adjective as a plural group of persons.
// "rich" and "Poor" qualify by themselves, whereas "young" does so only in the row with "among"
// before the group.
TEST(EnglishGroupRepairs, AdjectivesAsPeople) {
    struct Row {
        const char* name;
        const char* before; // word before the group ("" none)
        const char* adjective;
        bool noun; // a noun follows inside the group
        int target;
        bool people;
    };
    const Row rows[] = {
        {"the rich at the end", "", "rich", false, TargetGerman, true},
        {"The Poor, capitalised", "", "Poor", false, TargetGerman, true},
        {"the rich man: the adjective does not end the group", "", "rich", true, TargetGerman, false},
        {"the young: not a people adjective", "", "young", false, TargetGerman, false},
        {"among the young", "among", "young", false, TargetGerman, true},
        {"between the old, Polish", "between", "old", false, TargetPolish, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(row.target);
        EnglishBuilder b(text);
        // Tests the first character, which is the terminating zero for "", so the group starts at
        // 0 without a leading word and at 1 with one.
        const int at = row.before[0] ? 1 : 0;
        if (at) b.word(QString::fromUtf8(row.before), ClassEnPreposition, CatPreposition);
        b.word(at ? u"the"_s : u"The"_s, ClassEnDefiniteArticle, CatDeterminer);
        b.word(QString::fromUtf8(row.adjective), ClassEnAdjective, CatAdjective);
        if (row.noun) b.word(u"man"_s, ClassEnNounSingular, CatNoun);
        // The group runs to the last word, so a following "man" lies inside it and the adjective
        // no longer ends the group.
        b.group(at, b.words().GetCount() - 1, GroupTypeNoun, KindNoFunction, {}, [](TBaseExprGroup& g) {
            // Number 1 and gender 3 are starting values that the pass has to change or leave;
            // without them, the untouched rows could not be told from the changed ones.
            g.Number = 1;
            g.TargetGender = 3;
        });
        englishSentence(b).MarkAdjectivesAsPeople();
        TBaseExprGroup* group = b.words().GetGroup(0);
        EXPECT_EQ(group->Number, row.people ? 2 : 1);
        EXPECT_EQ(b.words().WordAt(at + 1)->HasFeature(FeatPerson), row.people);
        // The condition groups as (people and Polish) ? 0 : 3. The gender is cleared only for
        // Polish; a German people group keeps 3 although its number becomes 2.
        EXPECT_EQ(group->TargetGender, row.people && row.target == TargetPolish ? 0 : 3);
    }
}

TEST(EnglishGroupRepairs, LeadBeforePersonIsAdjective) {
    for (const bool person : {true, false}) {
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"lead"_s, ClassEnNounSingular, CatNoun).word(u"singer"_s, ClassEnNounSingular, CatNoun);
        // Applies to the word added last, "singer"; the pass looks at this neighbour to decide the
        // class of "lead".
        if (person) b.features({FeatPerson});
        englishSentence(b).ResolveLeadAsAdjective();
        EXPECT_EQ(b.words().WordAt(0)->WordClass, person ? ClassEnAdjective : ClassEnNounSingular);
    }
}

// ResolveWhatAsDeterminer lets "what" absorb the noun group after it: "what" at 0 and "old books"
// at 1-2 become 0-2. A finite verb, or a capitalised name followed by one, leaves "what" a pronoun
// in its own group.
TEST(EnglishGroupRepairs, WhatBeforeNounIsDeterminer) {
    struct Row {
        const char* name;
        std::function<void(EnglishBuilder&)> rest; // the words after "what", from index 1
        const char* spans;
        bool determiner;
    };
    const Row rows[] = {
        {"what book", [](EnglishBuilder& b) { b.word(u"book"_s, ClassEnNounSingular, CatNoun).group(1, 1); },
         "0-1 0-1", true},
        {"what old books",
         [](EnglishBuilder& b) {
             b.word(u"old"_s, ClassEnAdjective, CatAdjective).word(u"books"_s, ClassEnNounPlural, CatNoun);
             b.group(1, 2);
         },
         "0-2 0-2 0-2", true},
        {"what Smith called: a name before called",
         [](EnglishBuilder& b) {
             // Without the capital and the verb behind it this would have the same shape as "what
             // book"; here the group at 1 is the subject of "called" and must stay separate.
             b.word(u"Smith"_s, ClassEnNounSingular, CatNoun).capital().group(1, 1);
             b.word(u"called"_s, ClassEnPastForm, CatVerb).tense(2);
         },
         "0-0 1-1 .", false},
        {"what happened: a verb",
         [](EnglishBuilder& b) { b.word(u"happened"_s, ClassEnPastForm, CatVerb).tense(2); }, "0-0 .", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        b.word(u"what"_s, ClassEnPronoun, CatPronoun).group(0, 0);
        row.rest(b);
        englishSentence(b).ResolveWhatAsDeterminer();
        EXPECT_EQ(groupSpans(b), QString::fromUtf8(row.spans));
        // The category and the feature have to change together; a row that expects no determiner
        // requires both to be absent.
        EXPECT_EQ(b.words().WordAt(0)->Category == CatDeterminer, row.determiner);
        EXPECT_EQ(b.words().WordAt(0)->HasFeature(FeatUsedAsDeterminer), row.determiner);
    }
}

// JoinComparativePrepositionalGroups stretches a group leftwards over "more than" when a
// preposition stands before it. In "for more than ten days" the group of "more" at 1, the loose
// "than" at 2 and the group 3-4 become one prepositional group 1-4.
TEST(EnglishGroupRepairs, MoreThanAfterPrepositionJoinsTheNextGroup) {
    struct Row {
        const char* name;
        bool preposition;
        const char* spans;
        bool prepositional;
    };
    const Row rows[] = {
        {"for more than ten days", true, ". 1-4 1-4 1-4 1-4", true},
        {"more than ten days, no preposition", false, ". . 2-3 2-3", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        // Both branches add one word, which keeps "more" at index 1 whether or not a preposition
        // opens the sentence.
        if (row.preposition)
            b.word(u"for"_s, ClassEnPreposition, CatPreposition);
        else
            b.word(u"and"_s, ClassEnConjunction, CatConjunction);
        const int at = 1;
        b.word(u"more"_s, ClassEnComparative, CatAdjective).group(at, at);
        b.word(u"than"_s, ClassEnConjunction, CatConjunction);
        b.word(u"ten"_s, ClassEnNumeral, CatNumeral)
            .word(u"days"_s, ClassEnNounPlural, CatNoun)
            .group(at + 2, at + 3);
        englishSentence(b).JoinComparativePrepositionalGroups();
        // With "and" in front the groups must remain as built: "more" alone at 1 and "ten days" at
        // 3-4, with "than" between them ungrouped.
        const QString expected = row.preposition ? QString::fromUtf8(row.spans) : u". 1-1 . 3-4 3-4"_s;
        EXPECT_EQ(groupSpans(b), expected);
        // The argument is a word index; 3 is "ten", which lies in the checked group both in the
        // joined and in the unjoined case.
        EXPECT_EQ(b.sentence().GroupKindIs(3, KindPrepositional), row.prepositional);
    }
    // "at no longer than an hour"
    EnglishText text;
    EnglishBuilder b(text);
    // "no longer than" is one adverb word without a group, unlike "more" and "than" above, so here
    // the group 2-3 only grows by one word to 1-3.
    b.word(u"at"_s, ClassEnPreposition, CatPreposition).word(u"no longer than"_s, ClassEnAdverb, CatAdverb);
    b.word(u"an"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"hour"_s, ClassEnNounSingular, CatNoun)
        .group(2, 3);
    englishSentence(b).JoinComparativePrepositionalGroups();
    EXPECT_EQ(groupSpans(b), u". 1-3 1-3 1-3"_s);
    EXPECT_TRUE(b.sentence().GroupKindIs(1, KindPrepositional));
}

// One sentence holds all the cases, and the checks go by position: "east" at 1, "northeast" at 3,
// the second "east" at 4, "day" at 8 and "week" at 11. Inserting a word earlier shifts the later
// indexes.
TEST(EnglishGroupRepairs, CompassAndTimeModifiers) {
    EnglishText text(TargetGerman, {.Categories = {u"east=east$"_s, u"northeast=northeast$"_s}});
    EnglishBuilder b(text);
    b.word(u"to"_s, ClassEnPreposition, CatPreposition)
        .word(u"east"_s, ClassEnNounSingular, CatNoun)
        .base(u"east"_s);
    // "for" is entered as a conjunction here, and the compass word after it is still expected to
    // change, so the pass must not insist on the preposition class.
    b.word(u"for"_s, ClassEnConjunction, CatConjunction)
        .word(u"northeast"_s, ClassEnAdverb, CatAdverb)
        .base(u"northeast"_s);
    b.word(u"east"_s, ClassEnNounSingular, CatNoun).base(u"east"_s); // after no preposition
    b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"3"_s, ClassEnNumeral, CatNumeral)
        .features({FeatNumberLike});
    // The hyphen is a word of its own. "day" turns into a modifier because "3" stands two places
    // before it; for "week" that place holds "trip".
    b.word(u"-"_s, ClassNoOutput, CatNone)
        .word(u"day"_s, ClassEnNounSingular, CatNoun)
        .word(u"trip"_s, ClassEnNounSingular, CatNoun);
    b.word(u"-"_s, ClassNoOutput, CatNone)
        .word(u"week"_s, ClassEnNounSingular, CatNoun); // no number before the hyphen
    englishSentence(b).ResolveCompassAndTimeModifiers();
    // A singular noun at 1 and an adverb at 3 end in the same class; the word's class before the
    // pass makes no difference to the result.
    EXPECT_EQ(b.words().WordAt(1)->WordClass, ClassEnNounOrAdjective);
    EXPECT_EQ(b.words().WordAt(3)->WordClass, ClassEnNounOrAdjective);
    // The same word as at index 1, but behind "northeast" instead of a preposition, so it must
    // keep its class.
    EXPECT_EQ(b.words().WordAt(4)->WordClass, ClassEnNounSingular);
    EXPECT_EQ(b.words().WordAt(8)->WordClass, ClassEnModifier);
    EXPECT_EQ(b.words().WordAt(11)->WordClass, ClassEnNounSingular);
}

} // namespace
} // namespace wf::group_repairs_test
