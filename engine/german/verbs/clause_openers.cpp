// Clause openers: the conjunctions, interrogative words and relative pronouns that open German
// subordinate clauses, and "denn" before a group and its verb. The later passes work clause by clause
// (a clause runs from a word with feature 59 to the word before the next one), so these marks limit
// every "in the clause" search after them.

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

constexpr int KindConjunctionOpener = 2;

// The relative-pronoun readings of der/die/das and their relatives.

const TTagList Conjunctions{
    u"<bevor><dass><daß><ehe><falls><indem><nachdem><ob><obgleich><obschon><obwohl><obzwar><seitdem>"
    u"<sobald><sofern><solange><sooft><sowenig><weil><wenn><wenngleich><wennschon><wiewohl><wohingegen>"
    u"<zumal da><selbst wenn>"};
const QString TwoWordConjunctions =
    u"<als dass><als ob><als wenn><anstatt dass><auf dass><außer wenn><außer dass><je nachdem><kaum dass>"
    u"<nur dass><ohne dass><so dass><statt dass><wie wenn>"_s;
const TTagList Interrogatives{
    u"<was><wer><wessen><wem><wen><was für ein><was für><welcher><wo><woher><wohin><wobei><wann><warum>"
    u"<weshalb><weswegen><wieso><wieviel><worauf><worin><wonach><woraus><worüber><wofür><wogegen>"
    u"<wohingegen><wohinter><womit><woran><worum><worunter><wovon><wovor><wozu>"};
const TTagList ObVerbs{u"<liegen><siegen><walten>"};
const TTagList ArticleForms{u"<der><dem><den><die><das>"};
const TTagList RelativeOnlyForms{u"<denen><dessen><deren><derer>"};

// Every text a clause opener starts with: the lists above and the single words MarkSubordinateClauses
// asks for, one after the other. A word in one of them is in this list (its text holds each of them), so
// that a word in none of them is passed over with one look-up.
const TTagList& openerWords() {
    static const QString text = Conjunctions.View().toString() + Interrogatives.View().toString() +
                                ArticleForms.View().toString() + RelativeOnlyForms.View().toString() +
                                u"<wie lange><wie>"_s;
    static const TTagList list{QStringView(text)};
    return list;
}

} // namespace

void TExpressionDe::MarkClauseStart(int a, int kind, bool withNext) {
    if (!IsValidIndex(a)) return;
    TExprWordsDe* words = GetWords();
    TExprWordDe* opener = words->GetWord(a);
    TBaseExprGroup* group = opener->GetGroup();
    // 1. The opener leaves its noun group (a relative pronoun stays: it is the group).
    if (IsNounGroupFirst(a) && group->Last > a && !BaseFormInList(a, RelativeReadings()))
        group->SetFirst(a + 1);
    // 2.
    words->GetWord(a)->AddFeature(FeatVerbFinalClauseStart);
    if (withNext && IsValidIndex(a + 1)) words->GetWord(a + 1)->AddFeature(FeatVerbFinalClauseStart);
    // 3.
    int start = a;
    if (WordCategoryIs(a - 1, CatPreposition)) start = a - 1;
    const int marked = IsAndOrComma(start - 1) ? start - 1 : start;
    TExprWordDe* word = words->GetWord(marked);
    word->AddFeature(FeatClauseStart);
    word->AddFeature(kind == KindConjunctionOpener ? FeatClauseCoordination2 : FeatRelativeClauseStart);
}

// "..., bis die Temperatur erreicht ist": "bis" after a comma whose clause ends in its finite verb is the
// conjunction (until), not the preposition.
bool TExpressionDe::IsBisClauseOpener(int i) {
    if (!WordIs(i, u"bis"_s) || !WordIs(i - 1, u","_s) ||
        WordInList(i + 1,
                   u"<zu><zum><zur><auf><spätestens><in><an><nach><einschließlich><heute><morgen>"_tags,
                   true))
        return false;
    int end = i + 1;
    while (IsValidIndex(end + 1) && !WordInList(end + 1, u"<,><.><;><:><!><?>"_tags))
        ++end;
    return end > i + 1 && WordClassInSet(end, german::FiniteVerbClasses());
}

void TExpressionDe::MarkSubordinateClauses() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (IsBisClauseOpener(i)) {
            ChooseMeaningOfClass(i, ClassDeConjunction);
            MarkClauseStart(i, KindConjunctionOpener, false);
            continue;
        }
        if (!WordInList(i, openerWords())) continue;
        int b = -1;
        int kind = KindRelativeOpener;
        bool withNext = false;
        if (WordInList(i, Conjunctions)) {
            // "ob" as the particle of "obliegen", "obsiegen", "obwalten" in a main clause.
            if (WordIs(i, u"ob"_s) && !WordIs(i - 1, u","_s)) {
                int first = -1, last = -1;
                GetClauseBounds(i, first, last);
                int verb = -1;
                for (int j = first; j <= last && verb < 0; ++j)
                    if (WordClassInSet(j, VerbForms())) verb = j;
                if (verb >= 0 && BaseFormInList(verb, ObVerbs)) continue;
            }
            kind = KindConjunctionOpener;
            if (WordSequenceInList(i - 1, 2, TwoWordConjunctions)) {
                b = i - 1;
                withNext = true;
            } else {
                b = i;
            }
        } else if (WordInList(i, Interrogatives)) {
            b = i;
        } else if (WordIs(i, u"wie lange"_s) && WordClassInSet(i + 1, VerbForms())) {
            b = i;
        } else if (WordInList(i, ArticleForms) &&
                   BaseFormInList(i, RelativeReadings()) && IsOneWordNounGroup(i) &&
                   !GroupHasFlag(i, GFlagChainContinuesLater)) {
            b = i;
        } else if (WordInList(i, RelativeOnlyForms) &&
                   BaseFormInList(i, RelativeReadings())) {
            const int k = SkipCategories(i - 1, CategorySetOf({CatPreposition}), true);
            if (WordIs(k, u","_s)) b = i;
        } else if (WordIs(i, u"wie"_s) && !SentenceEndContains(u"?"_s) && WordIs(i - 1, u","_s)) {
            const int k = SkipCategories(i - 2, CategorySetOf({CatConjunction}), true);
            if (k > 0) b = i;
        }
        if (b >= 0) MarkClauseStart(b, kind, withNext);
    }
}

void TExpressionDe::MarkDennClauses() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"denn"_s) || !IsInNounGroup(i + 1)) continue;
        const int after = GetGroupLast(i + 1) + 1;
        if (!WordClassInSet(after, VerbForms())) continue;
        const int start = WordCategoryIs(i - 1, CatPreposition) ? i - 1 : i;
        const int marked = IsAndOrComma(start - 1) ? start - 1 : start;
        words->GetWord(marked)->AddFeature(FeatClauseStart);
    }
}

} // namespace wf
