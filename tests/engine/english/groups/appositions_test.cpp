// Group splits and joins at names, years, titles and measures right after the noun groups are built.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::appositions_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// The keys are base forms. A plural such as "weeks" or "cups" therefore needs its base form set in
// the case, or it would not match its entry here.
const QStringList Categories = {u"week=time$"_s, u"year=time$"_s, u"cup=measurekitchen$"_s};

// The builder hands out the sentence by its helper type, while the pass under test belongs to
// TExpressionEn, hence the checked cast.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// "first-last:kind" for a grouped word, "." for an ungrouped one, and "*" after the head.
QString groups(EnglishBuilder& b) {
    // Every grouped word prints the full range of its own group, so a two-word group at 2 and 3
    // with kind 0 and its head at the end reads "2-3:0 2-3:0*". A missing or misplaced head shows
    // as a missing or moved star.
    QStringList items;
    TExpressionEnHelpers& s = b.sentence();
    for (int i = 0; i < b.words().GetCount(); ++i) {
        if (!s.IsInNounGroup(i)) {
            items << u"."_s;
            continue;
        }
        const TBaseExprGroup* g = b.words().WordAt(i)->GetGroup();
        items << u"%1-%2:%3%4"_s.arg(g->First)
                     .arg(g->Last)
                     .arg(GroupKindCode(g->Kind))
                     .arg(b.words().WordAt(i)->HasFeature(FeatGroupHead) ? u"*" : u"");
    }
    return items.join(u' ');
}

struct Case {
    const char* name;
    std::function<void(EnglishBuilder&)> build;
    const char* groups;
    // Optional: a case that leaves it out is tested by its group layout alone.
    std::function<void(EnglishBuilder&)> check = {};
};

void runCases(std::initializer_list<Case> cases, int target = TargetGerman) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own text and builder, so no groups or features carry over from the
        // case before.
        EnglishText text(target, {.Categories = Categories});
        EnglishBuilder b(text);
        c.build(b);
        // The cases set up the groups as they stand before this step, often with too many words in
        // one group, and only this one pass is run on them.
        englishSentence(b).SplitAppositionGroups();
        // An empty string means that the word and group lists still agree with each other. This is
        // checked apart from the layout, since a split or join can print correctly and still leave
        // the lists inconsistent.
        EXPECT_EQ(b.words().CheckInvariants(), QString());
        EXPECT_EQ(groups(b), QString::fromUtf8(c.groups));
        if (c.check) c.check(b);
    }
}

// "By <year> the company had grown".
void yearAfterBy(EnglishBuilder& b, const QString& year) {
    b.word(u"By"_s, ClassEnPreposition, CatPreposition);
    b.word(year, ClassEnNumeral, CatNumeral).features({FeatNumberLike, FeatNumberWord});
    b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer).word(u"company"_s, ClassEnNounSingular, CatNoun);
    // Year and noun begin in one prepositional group, 1-3, with "company" as its head. When the
    // year is accepted, it keeps kind 5 in a group of its own, and "the company" becomes 2-3 with
    // kind 0, free to be the subject of "had grown".
    b.group(1, 3, GroupTypeNoun, KindPrepositional);
    b.sentence().SetGroupHead(3);
    b.word(u"had"_s, ClassEnPastForm, CatVerb).tense(2).word(u"grown"_s, ClassEnPastParticiple, CatVerb);
}

TEST(EnglishAppositions, YearsAfterBy) {
    // 1000 and 1001 fix the lower limit exactly. At the upper end 1990 passes and 2051 does not,
    // so the limit lies between them. A refused number leaves the group 1-3 as it was.
    runCases({
        {"By 1990 the company had grown: the year is a group of its own after by",
         [](EnglishBuilder& b) { yearAfterBy(b, u"1990"_s); }, ". 1-1:5* 2-3:0 2-3:0* . .",
         [](EnglishBuilder& b) {
             TBaseExprWord* year = b.words().WordAt(1);
             // The word was entered as a numeral; as a year it counts as a singular noun and can
             // head its own group.
             EXPECT_EQ(year->WordClass, ClassEnNounSingular);
             EXPECT_TRUE(year->HasFeature(FeatYear));
             EXPECT_TRUE(year->HasFeature(FeatDate));
             EXPECT_TRUE(year->HasFeature(FeatKeptInPlace));
         }},
        {"2051 is no year here", [](EnglishBuilder& b) { yearAfterBy(b, u"2051"_s); },
         ". 1-3:5 1-3:5 1-3:5* . ."},
        {"1001 is the first year", [](EnglishBuilder& b) { yearAfterBy(b, u"1001"_s); },
         ". 1-1:5* 2-3:0 2-3:0* . ."},
        {"1000 is too early", [](EnglishBuilder& b) { yearAfterBy(b, u"1000"_s); },
         ". 1-3:5 1-3:5 1-3:5* . ."},
    });
}

TEST(EnglishAppositions, PlacesPagesAndMeasures) {
    runCases({
        {"the city Paris: city heads the name",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"city"_s, ClassEnNounOrAdjective, CatNoun);
             b.word(u"Paris"_s, ClassEnGenitiveNoun, CatNoun).features({FeatPlaceName}).group(0, 2);
             // The head starts on "Paris", so the star on "city" in the expected layout shows that
             // the pass moved it. The range 0-2 stays whole.
             b.sentence().SetGroupHead(2);
         },
         "0-2:0 0-2:0* 0-2:0",
         [](EnglishBuilder& b) {
             // "city" was entered as a word that can be noun or adjective; becoming the head
             // settles it as a noun.
             EXPECT_EQ(b.words().WordAt(1)->WordClass, ClassEnNounSingular);
             EXPECT_TRUE(b.words().WordAt(1)->HasFeature(FeatKeptInPlace));
             EXPECT_TRUE(b.words().WordAt(2)->HasFeature(FeatKeptInPlace));
         }},
        {"page 5: the number joins the page",
         [](EnglishBuilder& b) {
             b.word(u"page"_s, ClassEnNounSingular, CatNoun).group(0, 0);
             b.sentence().SetGroupHead(0);
             b.word(u"5"_s, ClassEnNumeral, CatNumeral).features({FeatNumberLike}).group(1, 1);
             // Both one-word groups have a head at first. After the join only "page" may keep the
             // mark, since a group has one head.
             b.sentence().SetGroupHead(1);
         },
         "0-1:0* 0-1:0"},
        {"a couple weeks: the weeks are a measured group",
         [](EnglishBuilder& b) {
             b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"couple"_s, ClassEnNounSingular, CatNoun);
             // No head is set in this case, yet the expected layout has one in each part: the pass
             // must mark "couple" and "weeks" itself. The base form "week" leads to the time
             // category.
             b.word(u"weeks"_s, ClassEnNounPlural, CatNoun).base(u"week"_s).group(0, 2);
         },
         "0-1:0 0-1:0* 2-2:21*",
         [](EnglishBuilder& b) { EXPECT_TRUE(b.sentence().GroupHasFlag(2, GFlagMeasureGroup)); }},
        {"two cups flour",
         [](EnglishBuilder& b) {
             b.word(u"two"_s, ClassEnNumeral, CatNumeral).features({FeatNumberLike});
             // Here the base form leads to the kitchen measure. The split then falls after the
             // measure word, and "flour" gets the same kind 21 as the measured "weeks" above.
             b.word(u"cups"_s, ClassEnNounPlural, CatNoun).base(u"cup"_s);
             b.word(u"flour"_s, ClassEnNounSingular, CatNoun).group(0, 2);
         },
         "0-1:0 0-1:0* 2-2:21*"},
        {"half the cake: half a pronoun heading its own group",
         [](EnglishBuilder& b) {
             b.word(u"half"_s, ClassEnAdjectivalPronoun, CatDeterminer)
                 .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer);
             // The split falls right after "half", the first word, so the rest keeps its article:
             // "the cake" becomes the measured group 1-2.
             b.word(u"cake"_s, ClassEnNounSingular, CatNoun).group(0, 2);
         },
         "0-0:0* 1-2:21 1-2:21*",
         [](EnglishBuilder& b) {
             TBaseExprWord* half = b.words().WordAt(0);
             // "half" came in as a determiner. Standing alone in its group, it has to change
             // category to act as a noun would.
             EXPECT_EQ(half->Category, CatPronoun);
             EXPECT_TRUE(half->HasFeature(FeatUsedAsPronoun));
         }},
        {"at least ten: the group starts at at least",
         [](EnglishBuilder& b) {
             // "at least" is a single word of the sentence despite the space, so "ten" is index 1.
             // The group given as 1-2 must grow backwards to 0-2 to take it in.
             b.word(u"at least"_s, ClassEnAdverb, CatAdverb);
             b.word(u"ten"_s, ClassEnNumeral, CatNumeral).features({FeatNumberLike});
             b.word(u"days"_s, ClassEnNounPlural, CatNoun).group(1, 2);
         },
         "0-2:0 0-2:0 0-2:0"},
        {"the one seen: one heads the group before the participle",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"one"_s, ClassEnNumeral, CatPronoun);
             // The group starts with the prepositional kind. "the one" keeps it as kind 5, while
             // the participle is cut off into a group of its own with kind 0.
             b.word(u"seen"_s, ClassEnPastParticiple, CatVerb).group(0, 2, GroupTypeNoun, KindPrepositional);
         },
         "0-1:5 0-1:5* 2-2:0*"},
    });
}

TEST(EnglishAppositions, TitlesAndTimeWords) {
    runCases({
        {"last week President Smith: the title opens the name's group",
         [](EnglishBuilder& b) {
             b.word(u"last"_s, ClassEnAdjective, CatAdjective).word(u"week"_s, ClassEnNounSingular, CatNoun);
             b.last()->BaseForm = u"week"_s;
             b.word(u"President"_s, ClassEnNounSingular, CatNoun).features({FeatTitle});
             b.word(u"Smith"_s, ClassEnGenitiveNoun, CatNoun).features({FeatLastName}).group(0, 3);
             // "Smith" heads all four words at first. After the cut before "President" it still
             // heads 2-3, and "week" must be made the head of the new group 0-1.
             b.sentence().SetGroupHead(3);
         },
         "0-1:0 0-1:0* 2-3:0 2-3:0*"},
        {"weeks ago: the time word leaves the group before it",
         [](EnglishBuilder& b) {
             b.word(u"two"_s, ClassEnNumeral, CatNumeral).features({FeatNumberLike});
             b.word(u"company"_s, ClassEnNounSingular, CatNoun);
             // The cut depends on "years" being a time word, found through its base form, with
             // "ago" right behind. "company" then heads what is left, 0-1.
             b.word(u"years"_s, ClassEnNounPlural, CatNoun).base(u"year"_s).group(0, 2);
             b.word(u"ago"_s, ClassEnAdverb, CatAdverb);
         },
         "0-1:0 0-1:0* 2-2:0* ."},
        {"a small but growing town",
         [](EnglishBuilder& b) {
             b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"small"_s, ClassEnAdjective, CatAdjective)
                 .group(0, 1);
             // At first the adjective "small" heads a group of its own and "but" belongs to none.
             // The join has to take in the conjunction and clear this head, so that only "town" at
             // index 4 keeps a star in 0-4.
             b.sentence().SetGroupHead(1);
             b.word(u"but"_s, ClassEnConjunction, CatConjunction);
             b.word(u"growing"_s, ClassEnAdjective, CatAdjective)
                 .word(u"town"_s, ClassEnNounSingular, CatNoun)
                 .group(3, 4);
             b.sentence().SetGroupHead(4);
         },
         "0-4:0 0-4:0 0-4:0 0-4:0 0-4:0*"},
        {"a book titled: the group ends at titled",
         [](EnglishBuilder& b) {
             b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"book"_s, ClassEnNounSingular, CatNoun);
             b.word(u"titled"_s, ClassEnPastParticiple, CatVerb)
                 .word(u"Dune"_s, ClassEnGenitiveNoun, CatNoun)
                 .group(0, 3);
             // "book" is the head before and after. The pass only moves the end of the group from
             // 3 to 2, which leaves "Dune" without a group, shown as a dot.
             b.sentence().SetGroupHead(1);
         },
         "0-2:0 0-2:0* 0-2:0 ."},
    });
}

} // namespace
} // namespace wf::appositions_test
