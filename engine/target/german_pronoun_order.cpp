// The order of the unstressed personal pronouns in the German middle field: a nominative or accusative
// pronoun goes before a dative one ("Gefällt es dir?", "Er gibt es mir"), whatever order the English
// words gave them. A dative pronoun that opens its clause (the first field, "Mir gefällt es") stays.

#include "engine/target/german_rules.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/target/target_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_lists.h"

#include <utility>
#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Forms that are dative, or nominative or accusative, whatever their group says; "ihr", "uns" and
// "euch" are both and count only with their group's case.
const QString DativeForms = u"<mir><dir><ihm><ihnen><Ihnen>"_s;
const QString NominativeAccusativeForms = u"<ich><mich><du><dich><er><ihn><sie><es><wir><Sie>"_s;
const TTagList AmbiguousForms{u"<ihr><uns><euch>"};

// The case of word i's noun group as the generator wrote it; CaseNone when the group gives none.
TCase groupCase(TBaseExpression& s, int i) {
    if (!s.IsInNounGroup(i)) return CaseNone;
    const TBaseExprGroup* g = s.GetWords()->WordAt(i)->GetGroup();
    return g->TargetCase > CaseNone ? g->TargetCase : g->Case;
}

// Word i is a personal pronoun standing alone in its group, written as one of the forms of `forms`
// (or an ambiguous form) in one of the cases `cases`.
bool isPronounOf(TBaseExpression& s, int i, const QString& forms, std::initializer_list<TCase> cases) {
    if (!s.IsValidIndex(i) || !s.IsInNounGroup(i) || !s.IsOneWordGroup(i)) return false;
    const TBaseExprWord* w = s.GetWords()->WordAt(i);
    if (w->Category != CatPronoun || !w->ProducesOutput) return false;
    const QString text = w->OutputText.trimmed();
    const TCase c = groupCase(s, i);
    bool inCase = false;
    for (TCase k : cases)
        inCase = inCase || c == k;
    if (IsWordInTagList(text, forms, false, false)) return c == CaseNone || inCase;
    return IsWordInTagList(text, AmbiguousForms, false, false) && inCase;
}

} // namespace

void OrderGermanMiddleFieldPronouns(TBaseExpression& s) {
    if (s.TargetLanguage != TargetGerman || !s.GetWords()) return;
    TBaseExprWords* words = s.GetWords();
    for (int a = 0; a < words->GetCount(); ++a) {
        if (!isPronounOf(s, a, DativeForms, {CaseDative})) continue;
        TBaseExprWord* dative = words->WordAt(a);
        // In the middle field: the finite verb went before it, or a word of its clause is written before it.
        const int clauseFirst = s.FindOutputWord(s.GetClauseFirst(a), false);
        if (dative->WordsBefore.trimmed().isEmpty() && clauseFirst >= a) continue;
        // The next word that writes something (the verb that went before the dative writes nothing here).
        int b = a + 1;
        while (s.IsValidIndex(b) && (!words->WordAt(b)->ProducesOutput ||
                                     words->WordAt(b)->GetOutputText().trimmed().isEmpty()))
            ++b;
        if (!isPronounOf(s, b, NominativeAccusativeForms, {CaseNominative, CaseAccusative})) continue;
        TBaseExprWord* other = words->WordAt(b);
        if (!dative->WordsAfter.trimmed().isEmpty() || !other->WordsBefore.trimmed().isEmpty()) continue;
        if (s.GetClauseFirst(b) != s.GetClauseFirst(a)) continue;
        std::swap(dative->OutputText, other->OutputText);
        a = b;
    }
}

// A reflexive pronoun written with its infinitive or participle behind adverbs of the middle field goes before
// them, right after the finite verb: "Wir sollten uns besser beeilen", not "sollten besser uns beeilen".
void PlaceGermanReflexiveBeforeAdverbs(TBaseExpression& s) {
    if (s.TargetLanguage != TargetGerman || !s.GetWords()) return;
    TBaseExprWords* words = s.GetWords();
    const auto writes = [words](int k) {
        const TBaseExprWord* w = words->WordAt(k);
        return w->ProducesOutput && !w->GetOutputText().trimmed().isEmpty();
    };
    for (int v = 1; v < words->GetCount(); ++v) {
        TBaseExprWord* verb = words->WordAt(v);
        if (verb->Category != CatVerb || !verb->ProducesOutput) continue;
        const QString pronoun = verb->WordsBefore.trimmed();
        if (!IsWordInTagList(pronoun, u"<mich><dich><sich><uns><euch>"_tags, false, false)) continue;
        // The adverbs written right before it, and before them the finite verb of the same clause.
        int a = v - 1;
        while (a >= 0 && !writes(a))
            --a;
        int first = -1;
        while (a >= 0 && writes(a) && words->WordAt(a)->Category == CatAdverb &&
               words->WordAt(a)->WordsBefore.trimmed().isEmpty() &&
               words->WordAt(a)->WordsAfter.trimmed().isEmpty() && s.GetClauseFirst(a) == s.GetClauseFirst(v)) {
            first = a;
            --a;
            while (a >= 0 && !writes(a))
                --a;
        }
        if (first < 0 || a < 0 || s.GetClauseFirst(a) != s.GetClauseFirst(v)) continue;
        // Before the adverbs: the finite verb, or a subject pronoun behind it ("also sollten wir uns besser
        // beeilen"; the finite verb is then written before the pronoun or is the word before it).
        const TBaseExprWord* before = words->WordAt(a);
        bool finiteBefore = before->Category == CatVerb;
        if (!finiteBefore && before->Category == CatPronoun && s.IsOneWordGroup(a)) {
            int b = a - 1;
            while (b >= 0 && !writes(b))
                --b;
            finiteBefore = !before->WordsBefore.trimmed().isEmpty() ||
                           (b >= 0 && words->WordAt(b)->Category == CatVerb);
        }
        if (!finiteBefore) continue;
        words->WordAt(first)->WordsBefore = verb->WordsBefore;
        verb->WordsBefore.clear();
    }
}

// An unstressed object pronoun goes before the adverbs of the middle field and "bitte": "Ich werde es nie
// vergessen", "Ich sehe ihn oft", "Kannst du mir bitte helfen?", not "nie es", "oft ihn", "bitte mir". Focus
// words that stress the pronoun keep it behind them ("nur ihn", "auch sie"), and an adverb opening its clause
// (the first field) is left where it is.
void PlaceGermanObjectPronounBeforeAdverbs(TBaseExpression& s) {
    if (s.TargetLanguage != TargetGerman || !s.GetWords()) return;
    TBaseExprWords* words = s.GetWords();
    const auto writes = [words](int k) {
        const TBaseExprWord* w = words->WordAt(k);
        return w->ProducesOutput && !w->GetOutputText().trimmed().isEmpty();
    };
    const QString objectForms = u"<mich><dich><ihn><sie><es><uns><euch><mir><dir><ihm><ihnen><Ihnen>"_s;
    const QString focusWords = u"<nur><auch><sogar><selbst><gerade><genau><besonders><nicht><erst><bloß>"
                               u"<allein><ausgerechnet><eben><schon>"_s;
    for (int p = 1; p < words->GetCount(); ++p) {
        if (!isPronounOf(s, p, objectForms, {CaseDative, CaseAccusative}) || groupCase(s, p) == CaseNone)
            continue;
        TBaseExprWord* pronoun = words->WordAt(p);
        if (!pronoun->WordsBefore.trimmed().isEmpty()) continue;
        // The run of plain adverbs written right before it, in its clause.
        std::vector<int> run;
        int a = p - 1;
        while (a >= 0 && !writes(a))
            --a;
        // The last adverb may carry the "nicht" of the clause after it ("Ich esse oft nicht" + "es": Ich esse
        // es oft nicht); it goes on after the pronoun's new place.
        const auto afterIsFree = [&](int k) {
            const QString after = words->WordAt(k)->WordsAfter.trimmed();
            return after.isEmpty() || (run.empty() && after == u"nicht"_s);
        };
        // "bitte" counts as one of them ("Könnten Sie es mir bitte schicken?").
        const auto adverbLike = [words](int k) {
            const TBaseExprWord* w = words->WordAt(k);
            return w->Category == CatAdverb ||
                   (w->Category == CatParticle && w->GetOutputText().trimmed() == u"bitte"_s);
        };
        while (a >= 0 && writes(a) && adverbLike(a) && words->WordAt(a)->WordsBefore.trimmed().isEmpty() &&
               afterIsFree(a) && s.GetClauseFirst(a) == s.GetClauseFirst(p) &&
               !IsWordInTagList(words->WordAt(a)->GetOutputText().trimmed(), focusWords, false, false)) {
            run.insert(run.begin(), a);
            --a;
            while (a >= 0 && !writes(a))
                --a;
        }
        // Something of the clause (the finite verb, the subject) is written before the adverbs.
        if (run.empty() || a < 0 || s.GetClauseFirst(a) != s.GetClauseFirst(p)) continue;
        const QString front = words->WordAt(run.front())->OutputText.trimmed();
        if (front.contains(u' ') && front != u"immer noch"_s) continue;
        // Rotate the written texts: the pronoun's goes to the first adverb, each adverb's one word on.
        QString carried = pronoun->OutputText;
        for (int r : run)
            std::swap(words->WordAt(r)->OutputText, carried);
        pronoun->OutputText = carried;
        if (TBaseExprWord* last = words->WordAt(run.back()); !last->WordsAfter.trimmed().isEmpty()) {
            pronoun->WordsAfter = last->WordsAfter + pronoun->WordsAfter;
            last->WordsAfter.clear();
        }
    }
}

} // namespace wf
