#include "engine/target/adverb_placement.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

bool isFreeAdverb(TBaseExpression& s, int i) {
    return s.WordCategoryIs(i, CatAdverb) && !s.IsWordInGroup(i);
}

// A verb word outside noun groups, or the participle of a passive that writes the finite verb with it ("wurde
// verletzt"): the adverb goes behind it.
bool isVerbToPass(TBaseExpression& s, int i) {
    return s.WordCategoryIs(i, CatVerb) && (!s.IsInNounGroup(i) || s.WordHasFeature(i, FeatPassiveParticiple));
}

// The word the adverb follows: the nearest output word before i, with prepositional groups passed.
int anchorOf(TBaseExpression& s, int i) {
    return s.SkipPrepositionalGroups(s.FindOutputWord(i - 1, true), true);
}

bool inSubjectKindGroup(TBaseExpression& s, int a) {
    if (!s.IsWordInGroup(a)) return false;
    return s.GetWords()->WordAt(a)->GetGroup()->InKindSet1or2();
}

} // namespace

void MoveAdverbsAfterVerbGerman(TBaseExpression& s) {
    if (s.SourceLanguage != LanguageEnglish || s.TargetLanguage != TargetGerman || !s.GetWords()) return;
    TBaseExprWords* words = s.GetWords();
    const int count = words->GetCount();
    int i = 0;
    while (i < count - 1) {
        if (!isFreeAdverb(s, i) || s.WordHasFeature(i, FeatMovedByRule)) {
            ++i;
            continue;
        }
        const int a = anchorOf(s, i);
        int j = i;
        while (j + 1 < count && isFreeAdverb(s, j + 1))
            ++j;
        const bool blocked =
            (!inSubjectKindGroup(s, a) &&
             !s.WordHasAllFeatures(a, FeatureSetOf({FeatClauseStart, FeatSubjectFromPreviousClause}))) ||
            s.WordHasFeature(i - 1, FeatModalGoverning) ||
            s.FindFeaturesBackward(a, FeatureSetOf({FeatVerbFinalClauseStart, FeatKeepGermanVerbTogether})) >=
                0;
        if (blocked) {
            ++i;
            continue;
        }
        int n = j + 1;
        // Past the verb words, and past a silent "do" or "not" of a negated chain before them ("I often don't
        // eat breakfast": Ich frühstücke oft nicht; "He still hasn't paid": Er hat noch nicht bezahlt).
        for (int k = n; k < count; ++k) {
            if (isVerbToPass(s, k))
                n = k + 1;
            else if (s.IsWordInGroup(k) || s.GetWords()->WordAt(k)->ProducesOutput ||
                     !(s.WordIs(k, u"not"_s, true) || s.WordIs(k, u"do"_s, true) ||
                       s.WordIs(k, u"does"_s, true) || s.WordIs(k, u"did"_s, true)))
                break;
        }
        for (int k = i; k <= j; ++k)
            words->WordAt(k)->AddFeature(FeatMovedByRule);
        words->MoveWordRange(i, j, n);
        i = n + 1;
    }
}

void MoveAdverbsAfterVerbFrench(TBaseExpression& s) {
    if (s.SourceLanguage != LanguageEnglish || s.TargetLanguage != TargetFrench || !s.GetWords()) return;
    TBaseExprWords* words = s.GetWords();
    const int count = words->GetCount();
    for (int i = 0; i < count - 1; ++i) {
        if (!s.WordCategoryIs(i, CatAdverb)) continue;
        const int a = anchorOf(s, i);
        if (s.IsWordInGroup(i) || !(inSubjectKindGroup(s, a) || s.WordIs(a, u","_s))) continue;
        // One verb at a time, following the adverb.
        while (i + 1 < count && isVerbToPass(s, i + 1)) {
            words->WordAt(i)->AddFeature(FeatMovedByRule);
            words->MoveWord(i, i + 2, true, true);
            ++i;
        }
    }
}

} // namespace wf
