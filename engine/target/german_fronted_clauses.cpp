// A main clause behind a fronted subordinate clause: the subordinate clause fills the first field, so the
// finite verb of the main clause stands before its subject ("Wenn er kommt, werde ich gehen").

#include "engine/target/german_rules.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

bool isCommaWord(TBaseExpression& s, int i) {
    return s.IsValidIndex(i) && s.GetWords()->WordAt(i)->Text == u","_s;
}

// Words between the subject group and the verb that leave the verb's place free: silent words (a "will"
// the verb form took over) and adverbs; an auxiliary that writes itself holds the place ("Wenn er kommt, gehe ich nicht").
bool onlyAdverbsBetween(TBaseExpression& s, int first, int last) {
    for (int k = first; k <= last; ++k) {
        const TBaseExprWord* w = s.GetWords()->WordAt(k);
        // An attribute of the subject ("Teile des Planeten", "einige von ihnen") goes with it.
        if (s.IsInNounGroup(k) && s.IsGroupFirst(k) && s.GroupKindIs(k, KindAttribute) && s.GetGroupLast(k) <= last) {
            k = s.GetGroupLast(k);
            continue;
        }
        // "some of them": "of" with its group goes with the subject too.
        if (s.WordIs(k, u"of"_s) && s.WordCategoryIs(k, CatPreposition) && s.IsInNounGroup(k + 1) &&
            s.IsGroupFirst(k + 1) && s.GetGroupLast(k + 1) <= last) {
            k = s.GetGroupLast(k + 1);
            continue;
        }
        if (const int end = SubjectAttachmentEnd(s, k, last + 1); end >= k) {
            k = end;
            continue;
        }
        if (!w->ProducesOutput) continue;
        if (s.IsInNounGroup(k) || (w->Category != CatAdverb && !s.WordIs(k, u"not"_s))) return false;
    }
    return true;
}

} // namespace

int SubjectAttachmentEnd(TBaseExpression& s, int k, int limit) {
    if (!s.IsValidIndex(k) || k >= limit) return -1;
    // A preposition with its group.
    if (s.WordCategoryIs(k, CatPreposition) && s.IsInNounGroup(k + 1) && s.IsGroupFirst(k + 1) &&
        !s.WordHasFeature(k, FeatClauseStart) && s.GetGroupLast(k + 1) < limit)
        return s.GetGroupLast(k + 1);
    if (s.IsInPrepositionalGroup(k) && s.IsGroupFirst(k) && !s.WordHasFeature(k, FeatClauseStart) &&
        s.GetGroupLast(k) < limit)
        return s.GetGroupLast(k);
    // A relative clause up to the clause that takes the sentence up again, or up to its comma.
    if (s.WordHasFeature(k, FeatRelativeClauseStart)) {
        for (int e = k + 1; e <= limit && s.IsValidIndex(e); ++e)
            if ((isCommaWord(s, e) && e < limit) ||
                (s.WordHasFeature(e, FeatClauseStart) && s.WordHasFeature(e, FeatClauseResumesEarlier)))
                return isCommaWord(s, e) ? e : e - 1;
    }
    return -1;
}

int FindSubjectAfterFrontedClause(TBaseExpression& s, int i) {
    if (!s.IsValidIndex(i)) return -1;
    int k = s.GetClauseFirst(i);
    // "..., there is": the verb of the existential may open the clause itself.
    if (k == i && k >= 3 && s.WordIs(k - 1, u"there"_s) && isCommaWord(s, k - 2)) k = k - 1;
    if (k < 2 || !isCommaWord(s, k - 1)) return -1;
    // The main clause itself is neither verb-final nor a question.
    if (s.WordHasAnyFeature(k, FeatureSetOf({FeatVerbFinalClauseStart, FeatCommaClauseStart})) ||
        s.WordHasFeature(i, FeatQuestionVerb))
        return -1;
    // Everything before the comma is verb-final clauses, the first of them opening the sentence.
    int first = s.FindOutputWord(0, false);
    // An adverb before the conjunction goes with it ("Long before the guests arrived, ...", "Shortly after").
    if (first >= 0 && s.WordCategoryIs(first, CatAdverb) && !s.IsInNounGroup(first) &&
        s.WordHasFeature(first + 1, FeatVerbFinalClauseStart))
        ++first;
    // A condition asked with "should" before the subject ("Should any clause be void, ...") fills the first
    // field as a clause of "if" would.
    const bool conditionShould =
        first == 0 && s.WordIs(0, u"should"_s) && !s.GetWords()->TextAfter.contains(u'?');
    // A later main clause joined by "and", "but" or "or" may open with its own fronted clause ("..., aber als
    // der Bus kam, war er voll"): the conjunction stands outside the first field.
    if (s.SourceLanguage == LanguageEnglish && !conditionShould && first >= 0 && first < k - 1 &&
        !s.WordHasFeature(first, FeatVerbFinalClauseStart)) {
        for (int j = k - 2; j > first; --j) {
            if (s.WordHasFeature(j, FeatVerbFinalClauseStart)) {
                const int p = s.FindOutputWord(j - 1, true);
                if (p >= 0 && s.WordCategoryIs(p, CatConjunction) &&
                    s.WordInList(p, u"<and><but><or>"_tags)) {
                    first = j;
                    break;
                }
            } else if (s.WordHasFeature(j, FeatClauseStart)) {
                break;
            }
        }
    }
    if (first < 0 || first >= k - 1 ||
        (!s.WordHasFeature(first, FeatVerbFinalClauseStart) && !conditionShould))
        return -1;
    for (int j = first + 1; j < k - 1; ++j) {
        if (!s.WordHasFeature(j, FeatClauseStart) || s.WordHasFeature(j, FeatVerbFinalClauseStart)) continue;
        // A second conjunct joined by "and" or "or" without a comma is verb-final as the clause it joins
        // ("Wenn wir Zeit haben und das Wetter gut ist, gehen wir").
        const int p = s.FindOutputWord(j - 1, true);
        const bool conjunct = s.SourceLanguage == LanguageEnglish &&
                              (s.WordInList(j, u"<and><or>"_tags, true) ||
                               (p >= 0 && s.WordInList(p, u"<and><or>"_tags, true))) &&
                              !isCommaWord(s, j - 1) && !(p >= 0 && isCommaWord(s, p - 1));
        if (!conjunct) return -1;
    }
    // The main clause opens with its subject, the verb right behind it; an existential "there" ("es gibt")
    // stands in the subject's place ("Wenn du willst, gibt es mehr Kaffee").
    const bool there = s.WordIs(k, u"there"_s) && !s.IsWordInGroup(k) && s.GetWords()->WordAt(k)->ProducesOutput;
    if (!there && (!s.IsInNounGroup(k) || !s.IsGroupFirst(k) || !s.IsInSubjectGroup(k, false))) return -1;
    const int last = s.GetGroupLast(k);
    if (last >= i || !onlyAdverbsBetween(s, last + 1, i - 1)) return -1;
    return k;
}

} // namespace wf
