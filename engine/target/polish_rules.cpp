// The Polish surface rules: the vocalic forms of prepositions ("w wtorek" -> "we wtorek") and the
// adjective rendered by a prepositional phrase placed behind its noun ("z drewna stół" -> "stół z drewna").

#include "engine/target/target_rules.h"

#include "dictionary/grammar/closed_word_lists.h"
#include "dictionary/rules/preposition_rules.h"
#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/target/target_text.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/case_patterns.h"

namespace wf {

namespace {

// Group flags that keep a group's first output word in front.

} // namespace

// The choice depends on the text of the next word that writes something, so the output texts and
// their order should be settled by now; a later move could leave the form before a word it does
// not fit.
void UsePolishVocalicPrepositions(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetPolish) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i + 1 < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        const QString preposition = word.OutputText.toLower();
        if (preposition.isEmpty()) continue;
        const int next = target::NextOutputWord(words, i, true);
        if (next < 0) continue;
        if (!PolishVocalicPreposition(preposition, words.WordAt(next)->OutputText.toLower())) continue;
        // The form is built from the lowercased text, so the case has to be put back from the
        // source word.
        word.OutputText = ApplyCasePattern(preposition + u'e', target::SourceCasePattern(word), true);
    }
}

void PlacePolishPrepositionalAdjectives(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetPolish) return;
    TBaseExprWords& words = *sentence.GetWords();
    const QString prepositions = PrepositionList(quint8(TargetPolish), false);
    for (int i = 0; i + 1 < words.GetCount(); ++i) {
        const int n = i + 1;
        TBaseExprWord& adjective = *words.WordAt(i);
        TBaseExprWord& noun = *words.WordAt(n);
        if (adjective.Category != CatAdjective || noun.Category != CatNoun) continue;
        // The noun must end the group and stand directly behind the adjective, so at most one
        // adjective, the one next to the noun, changes places.
        if (!sentence.InSameGroup(i, n) || !sentence.IsNounGroupLast(n)) continue;
        // The adjective has to open the group or follow just a determiner that opens it.
        const bool leads = sentence.IsNounGroupFirst(i) || (sentence.IsNounGroupFirst(i - 1) &&
                                                            sentence.WordCategoryIs(i - 1, CatDeterminer));
        if (!leads) continue;
        if (adjective.HasFeature(FeatKeptInPlace) || noun.HasFeature(FeatKeptInPlace)) continue;
        TBaseExprGroup* group = adjective.GetGroup();
        // In such a group the first word written is tied to what is placed before the group. An
        // adjective behind a determiner that writes something is not that word and may still move.
        if ((group->HasFlag(GFlagWordPlacedBefore) || group->HasFlag(GFlagTargetPreposition)) &&
            adjective.IsFirstOutputOfGroup(false))
            continue;
        if (!target::InTagList(target::FirstToken(adjective.OutputText), prepositions)) continue;
        // The noun will now open the sentence, so the capital changes over before the move: "Z
        // drewna" and "stół" are to read "Stół z drewna". A noun that already has a capital
        // anywhere is left as it is.
        if (adjective.SentenceStart) {
            if (!noun.OutputText.isEmpty() && noun.OutputText == noun.OutputText.toLower())
                noun.OutputText = CapitalizeText(noun.OutputText, false);
            if (GetCasePattern(adjective.OutputText) == CaseCapitalized)
                adjective.OutputText = LowerFirstChar(adjective.OutputText);
        }
        // The target index counts in the old numbering, so i + 2 means behind the noun. Afterwards
        // the noun is at i and the adjective at n.
        words.MoveWord(i, i + 2, true, true);
        TBaseExprWord* moved = words.WordAt(n);
        // Moving past the last word can put the adjective outside the group. The noun's group is
        // then stretched to n so that it covers both words again.
        if (!words.IsRealGroup(moved->GetGroup())) {
            TBaseExprGroup* nounGroup = words.WordAt(i)->GetGroup();
            if (words.IsRealGroup(nounGroup)) nounGroup->SetLast(n);
        }
        i = n; // on after the moved adjective
    }
}

} // namespace wf
