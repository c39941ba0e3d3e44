// Time adverbs of an English sentence translated into German: German says when before what ("Das Wetter
// ist heute gut", "Sie liest jeden Abend ein Buch", "Ich werde morgen zur Schule gehen"), where English
// puts the time after the objects and the predicate. The adverb goes right behind the verb and the
// subject and pronoun objects that follow it ("Ich sah ihn gestern" keeps its order).

#include "engine/target/adverb_placement.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_lists.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The English time adverbs (and the time phrases the dictionary gives as one adverb) that move.
const QString TimeAdverbs =
    u"<today><tomorrow><yesterday><tonight><now><nowadays><recently><lately><soon><later>"
    u"<every day><every morning><every afternoon><every evening><every night><every week><every month>"
    u"<every year><every weekend><each day><each morning><each evening><each night><each week>"
    u"<each month><each year><this morning><this afternoon><this evening><this week><this month>"
    u"<this year><last night><last week><last month><last year><next week><next month><next year>"
    u"<tomorrow morning><tomorrow evening><yesterday morning><yesterday evening>"
    u"<all day><all evening><all night><all morning><all afternoon><all week><all weekend><all year><all summer>"
    u"<all winter><last weekend><next weekend><this weekend><last spring><last summer><last autumn><last winter>"
    u"<this summer><this winter><next summer><last Monday><last Friday><every summer><every winter>"
    // "too" at the end ("I am tired too": Ich bin auch müde) goes where the time adverbs go.
    u"<too2>"_s;

bool isTimeAdverb(TBaseExpression& s, int i) {
    if (!s.IsValidIndex(i) || !s.WordCategoryIs(i, CatAdverb) || s.IsWordInGroup(i)) return false;
    const TBaseExprWord* w = s.GetWords()->WordAt(i);
    return w->ProducesOutput && IsWordInTagList(w->Text, TimeAdverbs, true, false);
}

// The last word of the time phrase that starts at word i, or -1: a time adverb, or a "seit" phrase of
// "for" or "since" ("She has worked at the bank for five years": Sie arbeitet seit fünf Jahren bei ...).
int timePhraseEnd(TBaseExpression& s, int i) {
    if (isTimeAdverb(s, i)) return i;
    // "on Tuesday", "on Friday evening", "in March", "in 2027": a day, month or year after its preposition.
    if (s.IsValidIndex(i + 1) && s.WordCategoryIs(i, CatPreposition) && s.WordInList(i, u"<on><in>"_tags) &&
        s.GetWords()->WordAt(i)->ProducesOutput && s.IsInNounGroup(i + 1) && s.GetGroupFirst(i + 1) == i + 1) {
        const int head = s.GetNounGroupHead(i + 1);
        const int last = s.GetGroupLast(i + 1);
        for (int k = i + 1; k <= last; ++k)
            if (s.WordHasAnyFeature(k, FeatureSetOf({FeatDayName, FeatMonthName, FeatYear})) && head >= 0)
                return last;
    }
    if (!s.IsValidIndex(i + 1) || !s.WordCategoryIs(i, CatPreposition) || !s.WordInList(i, u"<for><since>"_tags) ||
        !s.GetWords()->WordAt(i)->ProducesOutput || s.MainTranslationOf(i) != u"seit"_s ||
        !s.IsInNounGroup(i + 1) || s.GetGroupFirst(i + 1) != i + 1)
        return -1;
    return s.GetGroupLast(i + 1);
}

// A verb word outside noun groups, or the participle of a passive (which the analysis keeps in a group of its own
// and which writes the finite verb of its silent "be" with it: "wurde verhaftet").
bool isVerbWord(TBaseExpression& s, int i) {
    return s.WordCategoryIs(i, CatVerb) && (!s.IsInNounGroup(i) || s.WordHasFeature(i, FeatPassiveParticiple));
}

// Word i stands before the time adverb in German too: the subject, or a personal pronoun alone in its
// group (not after a preposition).
bool staysBefore(TBaseExpression& s, int i) {
    if (!s.IsWordInGroup(i)) return false;
    const TBaseExprGroup* g = s.GetWords()->WordAt(i)->GetGroup();
    if (g->InKindSet1or2()) return true;
    return s.IsOneWordGroup(i) && s.WordCategoryIs(i, CatPronoun) && !s.IsPrepositionBeforeGroup(i - 1, false);
}

// Word i may be passed by the adverb: a word of a noun, adjective or prepositional group, a preposition,
// a name or phrase outside groups ("in London"), a free adverb or a word that writes nothing.
bool passable(TBaseExpression& s, int i) {
    const TBaseExprWord* w = s.GetWords()->WordAt(i);
    if (w->HasFeature(FeatClauseStart) || w->Text == u","_s) return false;
    if (s.IsWordInGroup(i)) return true;
    if (!w->ProducesOutput) return true;
    return s.WordCategoryInSet(i, CategorySetOf({CatPreposition, CatAdverb, CatNoun, CatLocution,
                                                 CatPrepositionalLocution}));
}

} // namespace

void MoveTimeAdverbsForwardGerman(TBaseExpression& s) {
    if (s.SourceLanguage != LanguageEnglish || s.TargetLanguage != TargetGerman || !s.GetWords()) return;
    TBaseExprWords* words = s.GetWords();
    for (int t = 1; t < words->GetCount(); ++t) {
        const int end = timePhraseEnd(s, t);
        if (end < 0 || s.WordHasFeature(t, FeatMovedByRule)) continue;
        const int first = s.GetClauseFirst(t);
        // The last verb word of the clause before the adverb.
        int v = t - 1;
        while (v >= first && v >= 0 && !isVerbWord(s, v))
            --v;
        if (v < first || v < 0) continue;
        int infinitive = -1;
        // "having the windows replaced next month": the infinitive of having something done goes to the
        // clause end; the time goes behind "lassen", before the object.
        if (v > first && s.IsInNounGroup(v - 1) && s.GetGroupFirst(v - 1) - 1 >= first &&
            s.MainTranslationOf(s.GetGroupFirst(v - 1) - 1).startsWith(u"lassen"_s)) {
            infinitive = v;
            v = s.GetGroupFirst(v - 1) - 1;
        }
        // Behind the verb words, the subject and the pronoun objects after them.
        int p = v + 1;
        while (p < t && (isVerbWord(s, p) || staysBefore(s, p) ||
                         (!s.IsWordInGroup(p) && !words->WordAt(p)->ProducesOutput)))
            p = s.IsWordInGroup(p) ? words->WordAt(p)->GetGroup()->Last + 1 : p + 1;
        if (p >= t) continue;
        bool free = true;
        for (int k = p; k < t && free; ++k)
            free = k == infinitive || (passable(s, k) && !isVerbWord(s, k));
        if (!free) continue;
        words->WordAt(t)->AddFeature(FeatMovedByRule);
        words->MoveWordRange(t, end, p);
    }
}

} // namespace wf
