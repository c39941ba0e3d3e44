// English renderings of German constructions that English says with other words, for an English target:
// "lieber" with a verb (would rather ... than), "Lass uns" (let's) and the impersonal passive ("Hier wird
// nicht geraucht" there is no smoking here).

#include "engine/german/expression.h"

#include "engine/german/common/clause_walk.h"
#include "engine/german/common/english_target.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_lists.h"
#include "morphology/english_verb_forms.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Infinitives, participles and the classes read as either.
const TWordClassSet VerbOrParticipleClasses = german::InfinitiveLikeOrParticiples();

QString renderedText(TExpressionDe& s, int i) {
    QString main;
    s.GetWords()->GetWord(i)->GetMainTranslation(true, main);
    return main.replace(u'|', u' ').trimmed();
}

} // namespace

// "lieber" with a full verb in a statement is what one would rather do, "als" then than: "Ich fahre lieber
// mit dem Zug als mit dem Auto" I would rather go by train than by car, "Wir bleiben heute lieber zu Hause"
// we would rather stay at home today. Only a finite present verb alone in its clause; "lieber" falls silent.
void TExpressionDe::RenderLieberWithVerb() {
    if (!MayHoldWordOf(u"<lieber>"_ruleWords) || SentenceEndContains(u"?"_s)) return;
    TExprWordsDe* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"lieber"_s, true) || !WordCategoryIs(i, CatAdverb) ||
            !words->GetWord(i)->ProducesOutput)
            continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        const auto [verbs, verb] = german::VerbsOfClause(*this, first, last);
        if (verbs != 1 || verb > i || !WordClassInSet(verb, german::FiniteVerbClasses()) ||
            german::IsPastOrSubjunctiveClass(words->GetWord(verb)->WordClass) ||
            BaseFormInList(verb, german::AuxiliaryVerbBases()) || WordHasFeature(verb, FeatGermanModal) ||
            IsClauseVerbNegated(verb))
            continue;
        TExprWordDe* v = words->GetWord(verb);
        QString main;
        v->GetMainTranslation(true, main);
        main = main.section(u'|', 0, 0).section(u'*', 0, 0).trimmed();
        if (main.isEmpty() || main.startsWith(u"be "_s) || main.startsWith(u"will "_s)) continue;
        v->ReplaceTranslations(u"would rather "_s + main, true);
        v->SecondCategory = CatLocution;
        words->GetWord(i)->ProducesOutput = 0;
        for (int k = i + 1; k <= last; ++k)
            if (TExpressionDe::WithoutSenseNumber(LowerText(words->GetWord(k)->Text, LanguageGerman)) ==
                    u"als"_s &&
                WordCategoryIs(k, CatConjunction)) {
                words->GetWord(k)->FixedRendering = u"than"_s;
                break;
            }
    }
}

// "Lass uns", "lasst uns", "lassen Sie uns" with an infinitive propose doing it together: "let's" ("Lass uns
// morgen darüber reden" let's talk about it tomorrow), negated "let's not" (never "do not let us").
void TExpressionDe::RenderLetUs() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 2 < words->GetCount(); ++i) {
        if (!BaseFormIs(i, u"lassen1"_s) || !WordInList(i, u"<lass><lasst><lassen><laß><laßt>"_tags, true) ||
            !(i == 0 || WordIs(i - 1, u","_s) || words->GetWord(i)->SentenceStart))
            continue;
        int us = i + 1;
        if (WordIs(us, u"Sie"_s) && !words->GetWord(us)->ProducesOutput) ++us;
        if (!WordIs(us, u"uns"_s, true)) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        int infinitive = -1;
        for (int k = us + 1; k <= last && infinitive < 0; ++k)
            if (WordClassInSet(k, german::BareInfinitives()) && words->GetWord(k)->ProducesOutput)
                infinitive = k;
        if (infinitive < 0) continue;
        TExprWordDe* let = words->GetWord(i);
        constexpr int NegatedByNicht = 1;
        const bool negated = let->Negation1 == NegatedByNicht;
        let->ReplaceTranslations(u"let's"_s, true);
        let->SecondCategory = CatLocution;
        words->GetWord(us)->ProducesOutput = 0;
        if (negated) {
            const QString main = renderedText(*this, infinitive).section(u'*', 0, 0).trimmed();
            if (main.isEmpty()) continue;
            let->Negation1 = 0;
            words->GetWord(infinitive)->ReplaceTranslations(u"not "_s + main, true);
            words->GetWord(infinitive)->SecondCategory = CatLocution;
        }
    }
}

// The impersonal passive, a passive with no subject (or only "es"), says that an activity goes on: "Im
// Saal wurde bis Mitternacht getanzt" there was dancing in the hall until midnight, "Hier wird nicht
// geraucht" there is no smoking here. "werden" writes "there is" or "there was" (with "no" for "nicht", "a
// lot of" for "viel": "Es wurde viel gelacht" there was a lot of laughing), the participle its -ing form,
// and what stood before the verb goes to the clause end. Only a statement whose clause holds no noun group
// but phrases with a preposition ("Ihm wurde geholfen" stays as it is).
void TExpressionDe::RenderImpersonalPassive() {
    if (SentenceEndContains(u"?"_s)) return;
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        const int c0 = clause.First, c1 = clause.Last;
        int auxiliary = -1, participle = -1, verbs = 0, negation = -1, dummy = -1;
        bool blocked = false;
        for (int k = c0; k <= c1 && !blocked; ++k) {
            if (WordClassInSet(k, german::VerbFormClasses()) || WordClassInSet(k, VerbOrParticipleClasses)) {
                ++verbs;
                if (BaseFormIs(k, u"werden1"_s) && WordClassInSet(k, german::FiniteVerbClasses()))
                    auxiliary = k;
                if (WordClassIs(k, ClassDeWerdenPassiveParticiple)) participle = k;
            }
            if (WordIs(k, u"nicht"_s, true) && !IsWordInGroup(k)) negation = k;
            if (WordIs(k, u"es"_s, true) && k == c0) {
                dummy = k;
                continue;
            }
            // A noun group of its own (subject, object, dative), a clause opener, a modal: not this passive.
            if ((IsInNounGroup(k) && !IsInPrepositionalGroup(k)) || WordHasFeature(k, FeatGermanModal) ||
                WordCategoryIs(k, CatConjunction) || WordCategoryIs(k, CatPronoun))
                blocked = true;
        }
        // A clause resumed after an inserted one ("Das Haus, in dem ..., wird abgerissen") has its subject
        // before the comma.
        // (A negation may stand between them: "wird nicht geraucht".)
        const bool adjacent =
            participle == auxiliary + 1 || (negation == auxiliary + 1 && participle == auxiliary + 2);
        if (blocked || verbs != 2 || auxiliary < 0 || !adjacent ||
            WordHasFeature(c0, FeatVerbFinalClauseStart) || (c0 > 0 && WordIs(c0 - 1, u","_s)) ||
            WordIs(c0, u","_s))
            continue;
        const int subject = FindClauseSubjectDe(auxiliary, false, false);
        if (subject >= 0 && subject != dummy) continue;
        // Of the words of the clause, "nicht" alone may stand behind the participle.
        const QString main = renderedText(*this, participle).section(u'*', 0, 0).trimmed();
        if (main.isEmpty() || main.contains(u' ')) continue;
        const QString ing = BuildEnglishVerbForms(main, false, 0)[EnIng].trimmed();
        if (ing.isEmpty()) continue;
        const bool past = german::IsPastOrSubjunctiveClass(words->GetWord(auxiliary)->WordClass);
        QString there = past ? u"there was"_s : u"there is"_s;
        if (negation >= 0) {
            there += u" no"_s;
            words->GetWord(negation)->ProducesOutput = 0;
        } else {
            // How much of it: "Es wurde viel gelacht" there was a lot of laughing, "wenig" little.
            for (int k = c0; k <= c1; ++k) {
                if (IsWordInGroup(k) || !WordInList(k, u"<viel><wenig>"_tags, true)) continue;
                there += WordIs(k, u"viel"_s, true) ? u" a lot of"_s : u" little"_s;
                words->GetWord(k)->ReplaceTranslations(QString(), true);
                words->GetWord(k)->ProducesOutput = 0;
                break;
            }
        }
        TExprWordDe* aux = words->GetWord(auxiliary);
        aux->ReplaceTranslations(there, true);
        aux->SecondCategory = CatLocution;
        aux->ProducesOutput = 1;
        TExprWordDe* done = words->GetWord(participle);
        done->ReplaceTranslations(ing, true);
        done->SecondCategory = CatLocution;
        if (dummy >= 0) words->GetWord(dummy)->ProducesOutput = 0;
        // The words before the verb ("hier", "im Saal") go behind the participle, to the clause end.
        const int front = dummy >= 0 ? dummy + 1 : c0;
        if (auxiliary > front) {
            int end = c1;
            while (end > participle && WordInList(end, u"<,><;><.><!><?><:>"_tags))
                --end;
            const bool capital = words->GetWord(front)->SentenceStart != 0;
            words->MoveWordRange(front, auxiliary - 1, end + 1);
            if (capital) {
                words->GetWord(c0)->SentenceStart = 1;
            }
        }
    }
}

// "dürfen" negated is a prohibition: "Sie dürfen hier nicht rauchen" you must not smoke here, never "may
// not" (which English reads as a doubt); in the past it was not allowed ("durfte nicht kommen" was not
// allowed to come). A question keeps "may" ("Darf ich nicht ...?").
void TExpressionDe::RenderNegatedDuerfen() {
    if (SentenceEndContains(u"?"_s)) return;
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if (!BaseFormIs(i, u"dürfen"_s) || !WordClassInSet(i, german::FiniteVerbClasses()) ||
            w->Negation1 <= 0)
            continue;
        // Only the negation "nicht": "keine Fehler machen", "nie aufgeben" keep their own word of negation.
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        bool nicht = false;
        for (int k = std::max(first, 0); k <= last && !nicht; ++k)
            nicht = WordIs(k, u"nicht"_s, true) || WordIs(k, u"nicht2"_s, true);
        if (!nicht) continue;
        // (The generator writes a negated "must" as "need not", the sense of "müssen nicht": the negation
        // goes into the rendering.)
        if (w->FormCode == german::TensePresent) {
            w->ReplaceTranslations(u"must not *8"_s, true);
            w->Negation1 = 0;
        } else if (w->FormCode == german::TensePast)
            w->ReplaceTranslations(u"be allowed to *8"_s, true);
    }
}

} // namespace wf
