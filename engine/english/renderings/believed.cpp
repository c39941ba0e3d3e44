// Passive "believed" as a Polish parenthesis: "He is believed to be rich" becomes "On, jak się uważa,
// jest bogaty": "believed" is rendered ", jak się uważa, ", its "be" falls silent and the infinitive
// after "to" takes the tense and aspect of that "be".

#include "engine/english/analysis.h"

#include "dictionary/grammar/case_form_mapping.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/words/base_expr_word.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

void TExpressionEn::RenderBelievedAsParenthesis() {
    if (TargetLanguage != TargetPolish) return;
    const int count = GetWords()->GetCount();
    for (int i = 0; i < count; ++i) {
        if (!textIs(i, u"believed")) continue;
        TBaseExprWord* believed = wordOf(i);
        const bool parenthesis = textIs(i - 1, u",") && textIs(i + 1, u"to") && IsToBeforeInfinitive(i + 1);
        if (believed->Voice != VoicePassive && !parenthesis) continue;
        const int c = FindChainPartner(i, true);
        believed->FixedRendering = u", jak się uważa, "_s;
        if (IsValidIndex(c) && baseFormIs(c, u"be") && textIs(i + 1, u"to") && IsToInfinitive(i + 2)) {
            TBaseExprWord* be = wordOf(c);
            be->ProducesOutput = 0;
            TBaseExprWord* infinitive = wordOf(i + 2);
            infinitive->TargetFormCode = MapCaseCodePolishEnglish(be->FormCode, be->Aspect);
            infinitive->AddFeature(FeatPersonFromVerbBefore);
        }
    }
}

} // namespace wf
