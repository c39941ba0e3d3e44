// German word-choice and form repairs of the English analysis that run with the German target rules.

#include "engine/english/late/german_word_choice.h"

#include "engine/engine_codes.h"
#include "engine/english/common/helpers.h"
#include "engine/english/common/target_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// Words between "for" and the span that leave it a span ("for about an hour", "for over two years").
const TTagList SpanLeadWords{u"<about><about1><about2><over><almost><nearly><only><just><at least><at most>"};
// Words that open a span of time: an indefinite article, a numeral or a quantity word.
const TTagList SpanOpeners{u"<a><an><one><two><three><four><five><six><seven><eight><nine><ten><eleven>"
                            u"<twelve><twenty><thirty><forty><fifty><a few><few><several><many><some><another>"};

} // namespace

void DropArticleOfPredicativeSuperlativeGerman(TBaseExpression& sentence) {
    TBaseExprWords* words = sentence.GetWords();
    if (!words) return;
    for (int gi = 0; gi < words->GetGroupCount(); ++gi) {
        TBaseExprGroup* g = words->GetGroup(gi);
        if (g->GroupType != GroupTypeNoun || g->Kind != KindPredicative || g->ArticleKind != ArticleDefinite)
            continue;
        if (g->First < 0 || g->Last <= g->First || g->Last >= words->GetCount()) continue;
        if (words->GetWord(g->First)->Text.compare(u"the"_s, Qt::CaseInsensitive) != 0) continue;
        // The group ends in the superlative: no noun follows it inside the group.
        const TBaseExprWord* last = words->GetWord(g->Last);
        if (last->Category != CatAdjective || last->DerivedValue != DegreeSuperlative) continue;
        g->ArticleKind = ArticleNone;
    }
    // "on the fifth of May" is "am 5. Mai": "am" holds the article, the date's group writes none.
    for (int gi = 0; gi < words->GetGroupCount(); ++gi) {
        TBaseExprGroup* g = words->GetGroup(gi);
        if (g->GroupType != GroupTypeNoun || g->ArticleKind != ArticleDefinite) continue;
        if (g->First < 1 || g->First + 1 >= words->GetCount()) continue;
        if (words->GetWord(g->First)->Text.compare(u"the"_s, Qt::CaseInsensitive) != 0) continue;
        if (words->GetWord(g->First - 1)->FixedRendering != u"am"_s) continue;
        if (!words->GetWord(g->First + 1)->HasFeature(FeatDateTimeExpression)) continue;
        g->ArticleKind = ArticleNone;
    }
}

int ForDurationGroupGerman(TExpressionEnHelpers& s, int p) {
    if (s.TargetLanguage != TargetGerman || !s.IsValidIndex(p) || !s.WordIs(p, u"for"_s)) return -1;
    int e = p + 1;
    while (s.IsValidIndex(e) && s.WordInList(e, SpanLeadWords))
        ++e;
    if (!s.IsValidIndex(e) || !s.IsInNounGroup(e)) return -1;
    if (!s.WordInList(e, SpanOpeners) && !s.IsCardinalNumeral(e)) return -1;
    const int head = s.GetNounGroupHead(e);
    if (!s.IsValidIndex(head) || !s.BaseFormInCategory(head, u"timespan$"_s)) return -1;
    return e;
}

} // namespace wf
