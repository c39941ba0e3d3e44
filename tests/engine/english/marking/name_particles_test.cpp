// The small words of proper names from the "zzz..." category lists.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

namespace wf::name_particles_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// Reaches the English passes through the builder's sentence. The tests here use it for
// MarkNameParticles, for the category lookup and for reading the groups afterwards.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// Each entry is a base form, "=", and a category name ending in "$". The base forms are in lower
// case, so the tests give "No." and "County" the bases "no." and "county" to match them.
const QStringList Categories = {u"van=zzzprepositionlow$"_s, u"de=zzzpreposition$"_s,
                                u"no.=zzzprepositionnumber$"_s, u"county=zzzapposition$"_s};

// "van" is listed only under zzzprepositionlow$. The lookup for zzzpreposition$ must fail although
// the two names begin alike, so categories have to be compared whole and not by their beginning.
TEST(EnglishNameParticles, CategoriesLookedUpByBaseForm) {
    EnglishText text(TargetGerman, {.Categories = Categories});
    EnglishBuilder b(text);
    b.word(u"van"_s, ClassEnNounSingular, CatNoun).base(u"van"_s);
    b.word(u"county"_s, ClassEnNounSingular, CatNoun).base(u"county"_s);
    TExpressionEn& s = englishSentence(b);
    EXPECT_TRUE(s.BaseFormInCategory(0, u"zzzprepositionlow$"_s));
    EXPECT_FALSE(s.BaseFormInCategory(0, u"zzzpreposition$"_s));
    EXPECT_TRUE(s.BaseFormInCategory(1, u"zzzapposition$"_s));
}

// "van" is in the category list in both runs; only the word after it changes. Before "Gogh" both
// words are kept in place and "van" gets its particle mark, before "friends" none of the three
// marks may appear.
TEST(EnglishNameParticles, ParticleBeforeName) {
    for (const bool name : {true, false}) {
        SCOPED_TRACE(name);
        EnglishText text(TargetGerman, {.Categories = Categories});
        EnglishBuilder b(text);
        b.word(u"He"_s, ClassEnPronoun, CatPronoun).group(0, 0).word(u"met"_s, ClassEnPastForm, CatVerb);
        b.word(u"van"_s, ClassEnNounSingular, CatNoun).base(u"van"_s);
        if (name)
            b.word(u"Gogh"_s, ClassEnNounSingular, CatNoun).capital().guessed();
        else
            b.word(u"friends"_s, ClassEnNounPlural, CatNoun);
        // Covers word 3 in either branch, so the two runs have the same groups and differ only in
        // the word itself.
        b.group(3, 3);
        englishSentence(b).MarkNameParticles();
        EXPECT_EQ(b.words().WordAt(2)->HasFeature(FeatConditionPrep), name);
        EXPECT_EQ(b.words().WordAt(2)->HasFeature(FeatKeptInPlace), name);
        EXPECT_EQ(b.words().WordAt(3)->HasFeature(FeatKeptInPlace), name);
    }
}

// "No." starts as an adverb and must become a noun so that it can carry the number. The number is
// kept in place after its label.
TEST(EnglishNameParticles, NumberJoinsItsLabel) {
    EnglishText text(TargetGerman, {.Categories = Categories});
    EnglishBuilder b(text);
    b.word(u"No."_s, ClassEnAdverb, CatAdverb).base(u"no."_s).capital().group(0, 0);
    b.word(u"5"_s, ClassEnNumeral, CatNumeral).features({FeatNumberLike}).group(1, 1);
    TExpressionEn& s = englishSentence(b);
    s.MarkNameParticles();
    EXPECT_EQ(b.words().WordAt(0)->WordClass, ClassEnNounSingular);
    EXPECT_TRUE(b.words().WordAt(0)->HasFeature(FeatConditionPrep));
    EXPECT_TRUE(b.words().WordAt(1)->HasFeature(FeatKeptInPlace));
    // Groups 0 and 1 were separate before the pass. The merge is checked from both sides: the
    // group of "5" now starts at 0 and the group of "No." ends at 1.
    EXPECT_EQ(s.GetGroupFirst(1), 0);
    EXPECT_EQ(s.GetGroupLast(0), 1);
}

// "County" after a guessed name counts as an apposition, and it also tells that the name before
// it, "Kent", is a place.
TEST(EnglishNameParticles, CountyAfterNameJoinsAndMarksPlace) {
    EnglishText text(TargetGerman, {.Categories = Categories});
    EnglishBuilder b(text);
    b.word(u"in"_s, ClassEnPreposition, CatPreposition);
    b.word(u"Kent"_s, ClassEnNounSingular, CatNoun).capital().guessed().group(1, 1);
    b.word(u"County"_s, ClassEnNounSingular, CatNoun).base(u"county"_s).capital().group(2, 2);
    TExpressionEn& s = englishSentence(b);
    s.MarkNameParticles();
    EXPECT_TRUE(b.words().WordAt(2)->HasFeature(FeatNameApposition));
    EXPECT_TRUE(b.words().WordAt(1)->HasFeature(FeatPlaceName));
    EXPECT_EQ(s.GetGroupFirst(2), 1);
    EXPECT_EQ(s.GetGroupLast(1), 2);
    // Asked from "Kent" at 1, the head is "County" at 2: the merged group takes the apposition and
    // not the name as its head.
    EXPECT_EQ(s.GetNounGroupHead(1), 2);
}

} // namespace
} // namespace wf::name_particles_test
