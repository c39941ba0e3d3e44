// The parts written before a hyphenated word ("a well-known man", "a tree-lined street"): their classes
// resolved, their participle uses, and for Polish the agent ("lined by trees") and genitive cases.

#include "engine/english/analysis.h"

#include "dictionary/grammar/word_types.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

// The range test relies on the declaration order of the class enumerators: a class inserted
// between its two ends counts as an -ed part too.
bool isEdPartClass(TWordClass c) {
    return (c >= ClassEnNounOrEdForm && c <= ClassEnNounOrBaseOrParticiple) || c == ClassEnEdForm ||
           c == ClassEnPastParticiple || c == ClassEnFiniteOrParticiple || c == ClassEnBaseOrParticiple;
}

} // namespace

// Handles each word that carries parts in two passes: first the class of every part is settled,
// then, for Polish only, a lone noun before the hyphen gets its case from how the main word is
// used.
void TExpressionEn::ResolveHyphenatedParts() {
    const bool polish = TargetLanguage == TargetPolish;
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        if (!w->Parts) continue;
        TBaseExprWords* parts = w->Parts.get();
        const int count = parts->GetCount();
        const TWordClass c = w->WordClass;
        const bool adjectival = c == ClassEnAdjective || c == ClassEnModifier || c == ClassEnComparative ||
                                c == ClassEnSuperlative || EdUseOf(w) == EdUseAdjectival ||
                                IngUseOf(w) == IngUseAdjectival;
        for (int k = 0; k < count; ++k) {
            TBaseExprWord* p = parts->GetWord(k);
            // Articles skip the class resolution for every target, but only Polish drops them from
            // the output.
            if (p->WordClass == ClassEnDefiniteArticle || p->WordClass == ClassEnIndefiniteArticle) {
                if (polish) p->ProducesOutput = 0;
                continue;
            }
            if (p->Category == CatUndecided)
                p->SetWordClass(ClassWithoutReading(p->WordClass, p->Category, LanguageEnglish));
            // True only for the part right before a closing hyphen: with "well" and "-" count is
            // 2, so k = 0 matches. With a single part, count - 2 is -1 and nothing matches, which
            // keeps k + 1 in range.
            const bool beforeHyphen = k == count - 2 && parts->GetWord(k + 1)->Text == u"-";
            if (beforeHyphen && p->WordClass == ClassEnAdjectiveOrAdverb && adjectival) {
                p->SetWordClass(ClassEnAdverb);
            } else if (auto* en = dynamic_cast<TExprWordEn*>(p)) {
                en->ResolveMixedClass();
            }
            // Tested after the class is settled, since the steps above may have just changed it.
            if (p->WordClass == ClassEnIngForm) p->CategoryMark2 = IngUseAdjectival;
            if (isEdPartClass(p->WordClass)) p->CategoryMark1 = EdUseAdjectival;
        }
        // A noun and "-" before the word.
        const bool nounPart =
            count == 2 && parts->GetWord(0)->Category == CatNoun && parts->GetWord(1)->Text == u"-";
        // An article among the parts makes the count 3, so such a word gets no case here.
        if (!nounPart || !polish) continue;
        TBaseExprWord* noun = parts->GetWord(0);
        if (EdUseOf(w) == EdUseAdjectival) {
            // The participle first, its agent behind it ("obsadzona przez drzewa").
            w->PartsMark = 1;
            noun->RuleValue2 = CaseAccusative;
            // "przez" governs the accusative set above.
            noun->AddTextBefore(u"przez"_s);
        } else if (w->Category == CatNoun) {
            noun->RuleValue2 = CaseGenitive;
        }
    }
}

} // namespace wf
