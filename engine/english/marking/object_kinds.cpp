// Object and predicative kinds of the noun groups after verbs: first object and object (a double-object
// verb gets both), and after copular verbs the adjectival or nominal predicate, with the predicate of an
// "it"/"this"/"that" subject marked apart. The object run repeats at three places of the analysis and only
// ever fills groups that have no kind yet.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

const TTagList ToldPersons{u"<me><you><you2><thee><him><her><her1><us><them>"};
const TTagList ObjectKindsSubjectPronouns{u"<I><you1><thou><he><she><it1><it11><we><they>"};
const TTagList ObjectKindsClauseWords{
    u"<that3><that5><who><who1><who2><whom><whom1><what><which><which1><which1S><which2><called><named>"};
const TTagList AdjectivalCopulas{u"<be><become><feel><grow><appear><lay><lie><stand><remain><seem>"};
const TTagList ObjectKindsBeForms{u"<be><am><ain't><is><are><was><wast><wert><were><been><being>"};
const TTagList BeAndBecomeForms{u"<be><become><am><ain't><is><are><was><wast><wert><were><been><being>"};
const TTagList ItSubjects{u"<it><it1><it11><this><that1><that2>"};

} // namespace

void TExpressionEn::SetObjectGroupKinds() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        const bool verb = categoryOf(i) == CatVerb && (!IsInNounGroup(i) || WordHasFeature(i, FeatPerfect) ||
                                                       WordHasFeature(i, FeatProgressive));
        const bool ing = wordClassOf(i) == ClassEnIngForm && IsInNounGroup(i) && IsNounGroupLast(i);
        if (!verb && !ing) continue;
        // An -ing form whose verb another word has taken writes nothing ("kept asking questions": fragte
        // weiter Fragen): its object stays the object of that word.
        if (ing && !wordOf(i)->ProducesOutput) continue;
        const int c = SkipAdverbialsAndNot(i + 1);
        TBaseExprGroup* cg = nounGroupOf(c);
        if (cg && cg->Kind == KindNoFunction) {
            int d = cg->Last + 1;
            if (!realGroupOf(d) && !textIs(d, u"as")) d = SkipAdverbials(d);
            TBaseExprGroup* dg = nounGroupOf(d);
            if (IsDoubleObject(i, c, d)) {
                cg->SetKind(KindFirstObject);
                cg->IncludeFlag(GFlagTwoObjectPair);
                if (dg && dg->Kind == KindNoFunction) {
                    dg->SetKind(KindObject);
                    dg->IncludeFlag(GFlagTwoObjectPair);
                }
                continue;
            }
            const bool toldPerson = textIn(c, ToldPersons) ||
                                    WordHasFeature(GetNounGroupHead(c), FeatPerson) ||
                                    textIs(cg->Last + 1, u"that");
            const bool firstObject = baseFormIn(i, u"<tell><show><promise>"_tags) && toldPerson &&
                                     (!dg || textIn(d, ObjectKindsSubjectPronouns));
            cg->SetKind(firstObject ? KindFirstObject : KindObject);
        } else if (cg && cg->Kind == KindObject && IsNominalVerbForm(i)) {
            SetVerbalFormObjectKind(i);
        }
    }
}

void TExpressionEn::SetPredicativeGroupKinds() {
    const int count = GetWords()->GetCount();
    int i = 0;
    while (i < count) {
        if (!IsVerbalWord(i)) {
            ++i;
            continue;
        }
        bool search = true;
        int b = i + 1;
        for (int a = i; b < count && !IsVerbalWord(b); a = b, ++b) {
            if (WordHasFeature(b, FeatClauseStart) || textIn(b, ObjectKindsClauseWords)) search = false;
            if (!search || !IsNounGroupFirst(b) || textIn(a, Coordinators) ||
                WordHasFeature(i, FeatBeOfProgressive))
                continue;
            TBaseExprGroup* g = nounGroupOf(b);
            if (!g ||
                (g->Kind != KindNoFunction && g->Kind != KindObject && g->Kind != KindStandaloneAdjectival))
                continue;
            if (IsAdjectivalGroup(b)) {
                if (baseFormIn(i, AdjectivalCopulas) || textIn(i, ObjectKindsBeForms))
                    g->SetKind(KindPredicative);
            } else if ((!textIs(b, u"what") || WordHasFeature(b, FeatQuestionWord)) &&
                       // "became" is a form of "become" as much as the text "become" is
                       (baseFormIn(i, u"<be><become>"_tags) || textIn(i, BeAndBecomeForms)) &&
                       !WordHasFeature(GetNounGroupHead(b), FeatTimeExpression)) {
                g->SetKind(KindPredicativeNoun);
            }
        }
        i = b;
    }

    for (int k = 0; k < count; ++k) {
        TBaseExprGroup* g = nounGroupOf(k);
        if (!g) continue;
        const int first = g->First;
        const int last = g->Last;
        if (g->Kind == KindPredicativeNoun && baseFormIs(SkipAdverbialsAndNot(first - 1, true), u"be")) {
            int s = FindClauseSubject(first, true);
            if (IsInNounGroup(s)) s = GetNounGroupHead(s);
            if (IsValidIndex(s) && s < first && textIn(s, ItSubjects)) {
                g->SetKind(KindItPredicate);
                if (TBaseExprGroup* sg = realGroupOf(s)) sg->IncludeFlag(GFlagChainGender2);
                // German says "es" before "sein" and a noun whatever the noun's gender: "Es ist ein Hund",
                // "Es ist eine gute Idee", never "Er ist ein Hund" for "it".
                if (TargetLanguage == TargetGerman && textIn(s, u"<it><it1><it11>"_tags))
                    wordOf(s)->ReplaceTranslations(u"es *60"_s, true);
            }
        }
        k = std::max(k, last);
    }
}

} // namespace wf
