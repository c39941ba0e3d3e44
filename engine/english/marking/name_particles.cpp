// The small words of proper names ("van", "de", "No." before a number, "County" after a name): they
// join the name's group and are marked as parts of the name. The words come from the category lists
// "zzzpreposition$", "zzzprepositionlow$", "zzzprepositionnumber$" and "zzzapposition$".

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

void TExpressionEn::MarkNameParticles() {
    TBaseExprWords* words = GetWords();
    // "van Gogh": the particle becomes part of the name and heads the group when the name did.
    const auto markParticle = [this, words](int i) {
        words->GetWord(i)->AddFeature(FeatConditionPrep);
        words->GetWord(i)->AddFeature(FeatKeptInPlace);
        words->GetWord(i + 1)->AddFeature(FeatKeptInPlace);
        if (IsNounGroupHead(i + 1)) SetGroupHead(i, false);
    };
    const auto untranslatedCapital = [words](int k) {
        return k >= 0 && k < words->GetCount() && words->GetWord(k)->IsUntranslatedCapitalized();
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (!w->WasCapitalizedOrStartsSentence()) {
            // "the" before a country named with it ("the Netherlands") is the article, which the target
            // language writes as its own (die Niederlande).
            const bool countryArticle = WordIs(i, u"the"_s) && BaseFormInCategory(i + 1, u"landthe$"_s);
            if (untranslatedCapital(i + 1) && BaseFormInCategory(i, u"zzzprepositionlow$"_s) &&
                !countryArticle)
                markParticle(i);
            continue;
        }
        if (BaseFormInCategory(i, u"zzzpreposition$"_s) && untranslatedCapital(i + 1)) {
            markParticle(i);
        } else if (BaseFormInCategory(i, u"zzzprepositionnumber$"_s) &&
                   WordHasFeature(i + 1, FeatNumberLike)) {
            // "No. 5": the number joins the group of its label.
            w->WordClass = ClassEnNounSingular;
            w->AddFeature(FeatConditionPrep);
            if (IsNounGroupLast(i)) {
                RemoveFromNounGroup(i + 1);
                if (TBaseExprGroup* group = nounGroupOf(i)) group->SetLast(i + 1);
            }
            w->AddFeature(FeatKeptInPlace);
            words->GetWord(i + 1)->AddFeature(FeatKeptInPlace);
        } else if (BaseFormInCategory(i, u"zzzapposition$"_s) && untranslatedCapital(i - 1)) {
            // "Kent County": the apposition joins the name's group and heads it.
            w->AddFeature(FeatNameApposition);
            if (IsNounGroupLast(i - 1)) {
                RemoveFromNounGroup(i);
                if (TBaseExprGroup* group = nounGroupOf(i - 1)) {
                    group->SetLast(i);
                    SetGroupHead(i, false);
                }
            }
            if (BaseFormIs(i, u"county"_s)) {
                words->GetWord(i - 1)->AddFeature(FeatPlaceName);
                if (IsCompoundPart(i - 1)) words->GetWord(GetCompoundFirst(i - 1))->AddFeature(FeatPlaceName);
            }
        }
    }
}

} // namespace wf
