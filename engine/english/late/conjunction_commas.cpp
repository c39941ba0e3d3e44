// The comma before a German conjunction clause in the middle of a sentence: "Ich weiß nicht, ob er
// kommt", "Sie bleibt, weil sie müde ist"; German sets it before "aber" and "sondern" even between two words
// ("gut, aber teuer").

#include "engine/english/late/conjunction_commas.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// German conjunctions whose clause is set off by a comma.
const TTagList CommaConjunctions{
    u"<weil><ob><als><wenn><falls><obwohl><bevor><nachdem><sobald><solange><seitdem><bis><damit><während>"
    u"<aber><sondern>"};

} // namespace

void MarkGermanConjunctionCommas(TBaseExpression& s) {
    TBaseExprWords* words = s.GetWords();
    if (s.TargetLanguage != TargetGerman || !words) return;
    for (int i = 1; i < words->GetCount(); ++i) {
        // "than", "as" compare ("älter als ich"): no clause of their own.
        if (!s.WordCategoryIs(i, CatConjunction) || s.WordInList(i, u"<than><as>"_tags)) continue;
        if (IsWordInTagList(s.MainTranslationOf(i), CommaConjunctions, false, false))
            words->GetWord(i)->AddFeature(FeatCommaClauseStart);
    }
}

} // namespace wf
