// German word-choice and form repairs that run with the German target rules of the English analysis.

#include "engine/english/late/german_word_choice.h"

#include "engine/engine_codes.h"
#include "engine/english/analysis.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::EnglishBuilder;
using testing::EnglishText;

TEST(GermanWordChoice, PredicativeSuperlativeLosesItsArticle) {
    const struct {
        const char* name;
        testing::TKindArg kind;
        TCategory lastCategory;
        int degree;
        bool withNoun;
        int article; // after the rule
    } rows[] = {
        {"He is the best.", KindPredicative, CatAdjective, 2, false, 0},
        // A comparative, a noun after the superlative or a group of another kind keeps its article.
        {"He is the better.", KindPredicative, CatAdjective, 1, false, 1},
        {"He is the best player.", KindPredicative, CatAdjective, 2, true, 1},
        {"the best as subject", KindSubject, CatAdjective, 2, false, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"he"_s, ClassEnPronoun, CatPronoun)
            .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
            .word(u"the"_s, ClassEnNumeral, CatDeterminer);
        b.word(u"best"_s, ClassEnAdjective, r.lastCategory).degree(r.degree);
        if (r.withNoun) b.word(u"player"_s, ClassEnNounSingular, CatNoun);
        b.group(2, r.withNoun ? 4 : 3, GroupTypeNoun, r.kind, {}, [](TBaseExprGroup& g) { g.ArticleKind = 1; });
        DropArticleOfPredicativeSuperlativeGerman(b.sentence());
        EXPECT_EQ(b.words().WordAt(2)->GetGroup()->ArticleKind, r.article);
    }
}

TEST(GermanWordChoice, ForBeforeASpanOfTime) {
    const EnglishText::Data data{.Categories = {u"hour=timespan$"_s, u"year=timespan$"_s}};
    const struct {
        const char* name;
        std::vector<const char*> after; // the words after "for"; the last is the group's head
        int target;
        int expected; // index of the span's first word, or -1
    } rows[] = {
        {"for an hour", {"an", "hour"}, TargetGerman, 3},
        {"for five years", {"five", "year"}, TargetGerman, 3},
        {"for about an hour", {"about", "an", "hour"}, TargetGerman, 4},
        // A definite span, a word outside the category or another target: no span.
        {"for the hour", {"the", "hour"}, TargetGerman, -1},
        {"for a friend", {"a", "friend"}, TargetGerman, -1},
        {"for an hour, Polish", {"an", "hour"}, TargetPolish, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(r.target, data);
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"we"_s, ClassEnPronoun, CatPronoun).word(u"waited"_s, ClassEnEdForm, CatVerb).base(u"wait"_s);
        b.word(u"for"_s, ClassEnPreposition, CatPreposition);
        const int first = b.words().GetCount();
        for (const char* w : r.after) {
            const QString t = QString::fromUtf8(w);
            const bool head = w == r.after.back();
            b.word(t, head ? ClassEnNounSingular : ClassEnNumeral, head ? CatNoun : CatDeterminer).base(t);
        }
        int groupFirst = first;
        while (groupFirst < b.words().GetCount() && b.words().WordAt(groupFirst)->Text == u"about"_s)
            ++groupFirst;
        b.group(groupFirst, b.words().GetCount() - 1, GroupTypeNoun, KindNoFunction);
        EXPECT_EQ(ForDurationGroupGerman(b.sentence(), 2), r.expected);
    }
}

// "He felt tired": the adjective that could stand alone for people ("the tired") describes the subject
// after a copula, so the verb takes its intransitive reading (German "sich fühlen", not "fühlen").
TEST(GermanWordChoice, AdjectiveAfterCopulaIsNoObject) {
    const struct {
        const char* verb;
        const char* base;
        bool transitiveLeft;
    } rows[] = {
        {"felt", "feel", false},
        {"seemed", "seem", false},
        // Another verb keeps reading the standalone adjective as its object ("He helped the poor").
        {"helped", "help", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.verb);
        EnglishText text(TargetGerman);
        EnglishBuilder b(text, std::make_unique<TExpressionEn>(text.List.get()));
        b.word(u"he"_s, ClassEnPronoun, CatPronoun).group(0, 0, GroupTypeNoun, KindSubject);
        b.word(QString::fromUtf8(r.verb), ClassEnEdForm, CatVerb)
            .base(QString::fromUtf8(r.base))
            .features({FeatTransitive, FeatIntransitive})
            .tense(2);
        b.word(u"tired"_s, ClassEnAdjective, CatAdjective)
            .group(2, 2, GroupTypeNoun, KindStandaloneAdjectival);
        dynamic_cast<TExpressionEn&>(b.sentence()).ResolveVerbValency();
        EXPECT_EQ(b.words().WordAt(1)->HasFeature(FeatTransitive), r.transitiveLeft);
    }
}

} // namespace
} // namespace wf
