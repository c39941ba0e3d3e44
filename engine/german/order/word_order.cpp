// Word order for the target: German puts the finite verb second in main clauses and last in subordinate
// clauses, and leaves participles, infinitives and separated parts at the clause end. These passes move
// words into the order the target expects before transfer. Every move goes through the word list's own
// operations; an index is never kept across a move: words that must be found again afterwards are held
// by pointer and looked up anew.

#include "engine/german/expression.h"

#include "engine/german/common/clause_walk.h"
#include "engine/german/common/english_target.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"

#include <initializer_list>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

bool targetIn(const TExpressionDe& s, std::initializer_list<int> targets) {
    for (int t : targets)
        if (s.TargetLanguage == t) return true;
    return false;
}

// Infinitives in the wide sense of these passes: 98, 99, 100, 115.
const TWordClassSet& wideInfinitives() {
    static const TWordClassSet set = german::AnyInfinitives();
    return set;
}

// Verb classes 100-150 (the finite forms, the infinitives and the zu-infinitives).
const TWordClassSet& verbClassesTo150() {
    static const TWordClassSet set = DeClassRange(ClassDeInfinitive, ClassDeInfinitiveWithZu);
    return set;
}

// The word after i's group (i+1 for an ungrouped word).
int afterGroup(TExpressionDe& s, int i) {
    return s.IsWordInGroup(i) ? s.GetGroupLast(i) + 1 : i + 1;
}

int indexOf(TExpressionDe& s, const TBaseExprWord* word) {
    return word ? s.GetWords()->IndexOfWord(word) : -1;
}

TBaseExprWord* wordOrNull(TExpressionDe& s, int i) {
    return s.IsValidIndex(i) ? s.GetWords()->GetWord(i) : nullptr;
}

// Moves the word (held by pointer) to stand before the word now at index to (to = count: the end). A word
// alone in its group takes the group along; a word of a larger group leaves it.
void moveWordTo(TExpressionDe& s, const TBaseExprWord* word, int to) {
    const int from = indexOf(s, word);
    if (from < 0 || to == from || to == from + 1) return;
    s.GetWords()->MoveWord(from, to, true, true);
}

// Moves the group of the word (or the word alone when ungrouped) to stand before index to.
void moveGroupTo(TExpressionDe& s, const TBaseExprWord* word, int to) {
    const int from = indexOf(s, word);
    if (from < 0) return;
    if (s.IsWordInGroup(from) && s.GetGroupFirst(from) != s.GetGroupLast(from)) {
        if (to >= s.GetGroupFirst(from) && to <= s.GetGroupLast(from) + 1) return;
        s.GetWords()->MoveGroupOfWord(from, to);
    } else {
        moveWordTo(s, word, to);
    }
}

// A comma that no longer separates anything writes nothing, and leaves one blank between its neighbours.
void silenceComma(TExpressionDe& s, int i) {
    if (!s.WordIs(i, u","_s)) return;
    TExprWordsDe* words = s.GetWords();
    words->GetWord(i)->ProducesOutput = 0;
    // The blank cleanup after transfer gives a silent comma one blank of its own.
    TBeforeAfter& record = words->GetBeforeAfter(i);
    record.Before.remove(u' ');
    record.After.remove(u' ');
    if (i > 0) words->GetBeforeAfter(i - 1).After.remove(u' ');
    if (i + 1 < words->GetCount()) words->GetBeforeAfter(i + 1).Before.remove(u' ');
}

bool isSubjectStart(TExpressionDe& s, int i) {
    return s.IsInNounGroup(i) && s.GroupKindIs(i, KindSubject) && s.GetGroupFirst(i) == i;
}

// The first word of the clause first..last whose class is in the set; -1 when none.
int firstOfClasses(TExpressionDe& s, int first, int last, const TWordClassSet& classes) {
    for (int j = first; j <= last; ++j)
        if (s.WordClassInSet(j, classes)) return j;
    return -1;
}

// A noun group of time without a preposition that is not the subject: "morgen" read as the noun, "nächste
// Woche", "jeden Samstag" ("Morgen kommt mein Bruder" tomorrow my brother comes).
bool isFrontedTimeGroup(TExpressionDe& s, int i) {
    if (!s.IsNounGroupFirst(i) || s.IsInPrepositionalGroup(i) || s.GroupKindIs(i, KindSubject)) return false;
    if (german::AccusativeOfTimeLast(s, i) >= 0) return true;
    return s.IsOneWordGroup(i) && s.WordCategoryIs(i, CatNoun) && s.WordHasFeature(i, FeatTimeExpression) &&
           !s.WordHasFeature(i, FeatMonthName);
}

// The first word after the opening material of the clause starting at c (see ReorderFiniteVerb).
int skipClauseOpening(TExpressionDe& s, int c, bool subordinate) {
    int i = c;
    if (s.WordIs(i, u","_s)) ++i;
    if (s.WordInList(i, u"<als3><als3a><als3b><aber><denn>"_tags)) ++i;
    // A main clause joined by "und", "oder" or "sondern" opens behind it ("..., und jetzt ist der Kaffee
    // kalt"); one that shares the subject before it has its verb right there and nothing to reorder.
    else if (!subordinate && s.WordInList(i, u"<und><oder><sondern>"_tags) && !s.IsVerbForm(i + 1, false))
        ++i;
    if (subordinate)
        while (s.IsValidIndex(i) &&
               (s.WordInList(i, u"<und><oder><,>"_tags) || s.WordCategoryIs(i, CatPreposition) ||
                (s.WordHasFeature(i, FeatVerbFinalClauseStart) && !s.IsInSubjectGroup(i, false))))
            ++i;
    const int count = s.GetWords()->GetCount();
    for (int guard = 0; guard <= count && s.IsValidIndex(i); ++guard) {
        if (s.WordIs(i, u","_s)) {
            ++i;
            // A verbless phrase set off by commas before "denn" or "aber" ("..., nicht einmal für ein paar
            // Minuten, denn im Sommer kann es ..."): the clause opens after the conjunction.
            if (!subordinate && s.WordInList(i, u"<aber><denn>"_tags)) ++i;
        } else if (s.IsInNounGroup(i) && s.GroupKindInSet(i, GroupKindSetOf({KindObject, KindPredicative,
                                                                             KindAttribute, KindGC}))) {
            i = afterGroup(s, i);
        } else if (isFrontedTimeGroup(s, i)) {
            i = afterGroup(s, i);
        } else if (s.WordCategoryIs(i, CatParticle) || s.WordCategoryIs(i, CatPrepositionalLocution) ||
                   (s.WordCategoryIs(i, CatLocution) && !s.IsWordInGroup(i) &&
                    s.WordClassIs(i, ClassDeLocution))) {
            // An adverbial phrase of one token ("nicht einmal") as well.
            ++i;
        } else if (s.WordCategoryIs(i, CatAdverb) || s.WordHasFeature(i, FeatGermanAdverbialUse) ||
                   s.IsPrepositionBeforeGroup(i, false)) {
            const int next = s.SkipAdverbialPhrases(i, false);
            if (next <= i) break;
            i = next;
        } else if (s.WordInList(i, u"<als><wie>"_tags) && s.IsInNounGroup(i + 1)) {
            const int after = afterGroup(s, i + 1);
            if (!s.IsInSubjectGroup(after, false) && !s.IsVerbForm(after, false)) break;
            i = after;
        } else {
            break;
        }
    }
    return i;
}

// Word w opens an adverbial of time: an adverb of time ("heute", "morgen") or a phrase with a preposition of
// time or a noun of time ("bis Freitag", "seit Jahren", "am Mittwoch", "im Mai").
bool isTimeAdverbial(TExpressionDe& s, int w) {
    if (s.WordCategoryIs(w, CatAdverb) && !s.IsWordInGroup(w)) return s.WordHasFeature(w, FeatTimeExpression);
    if (!s.IsPrepositionBeforeGroup(w, false) || !s.IsInNounGroup(w + 1)) return false;
    if (s.WordInList(w, u"<bis><seit><ab><während>"_tags, true)) return true;
    const int head = s.GetNounGroupHead(w + 1);
    return s.IsValidIndex(head) && s.WordHasAnyFeature(head, FeatureSetOf({FeatTimeExpression, FeatDate,
                                                                           FeatDayName, FeatMonthName}));
}

// The finite verb v (with its group) goes behind the subject starting at b, past the subject's
// attributes and appositions unless the subject is a pronoun; a remembered object pronoun p that stood
// after the verb follows it.
void moveVerbAfterSubject(TExpressionDe& s, int v, int b, int clauseEnd, int p, bool pronoun) {
    int t = afterGroup(s, b);
    const bool plain =
        pronoun ||
        s.WordInList(b, u"<Ich><ich><du><Du><er><man><wir><ihr><ihr1><ihr2><ihr5><sie2><Sie3><sie><Sie1><sie1>"
                        u"<sie11><Sie4><sie5><Sie><Sie7><Sie8><es>"_tags) ||
        s.BaseFormInList(b, u"<der2><der3><der4><der5>"_tags);
    const int count = s.GetWords()->GetCount();
    for (int guard = 0; !plain && guard <= count && t <= clauseEnd; ++guard) {
        const int w = t;
        // A subject coordinated with it, also one joined to it ("mein Bruder und seine Freunde").
        if (s.WordInList(w, u"<und><oder>"_tags) && s.IsWordInGroup(w + 1) &&
            s.GroupKindInSet(w + 1, GroupKindSetOf({KindSubject, KindSubjectSDz, KindSE}))) {
            t = afterGroup(s, w + 1);
            continue;
        }
        if (s.WordInList(w, u"<und><oder>"_tags) && s.WordCategoryIs(w + 1, CatPreposition) &&
            s.IsInPrepositionalGroup(w + 2) && s.IsInPrepositionalGroup(w - 1)) {
            const int before = s.GetGroupFirst(w - 1) - 1;
            if (s.IsValidIndex(before) &&
                s.GetWords()->GetWord(before)->Text == s.GetWords()->GetWord(w + 1)->Text) {
                t = afterGroup(s, w + 2);
                continue;
            }
        }
        const bool attribute = s.IsInNounGroup(w) &&
                               s.GroupKindInSet(w, GroupKindSetOf({KindAttribute, KindGC})) &&
                               !(s.IsOneWordGroup(w) && s.BaseFormIs(w, u"der"_s));
        const bool apposition = s.IsInNounGroup(w) && s.GroupKindIs(w, KindNoClauseRole) &&
                                s.IsInNounGroup(s.GetGroupFirst(w) - 1) &&
                                (s.GetWords()->GetWord(w)->Guessed || s.WordHasFeature(w, FeatProperName));
        if (attribute || apposition) {
            t = afterGroup(s, w);
            continue;
        }
        // An adverb or a phrase of time says when, not which: it is no attribute of the subject ("dass die
        // Kinder am Abend im Garten spielen" that the children play in the garden in the evening).
        if (isTimeAdverbial(s, w)) break;
        if (s.WordCategoryIs(w, CatAdverb)) {
            if (s.IsPrepositionBeforeGroup(w + 1, false) || s.WordIs(w, u"wie"_s) ||
                s.WordIs(w, u"wie6"_s) ||
                (s.WordIs(w, u"genauso"_s) && s.WordIs(w + 1, u"wie"_s)))
                break;
            // So does an adverb that ends it ("bleibt das Kind zu Hause" the child stays at home).
            if (v < b && w == clauseEnd && !s.GetWords()->GetWord(w)->Guessed &&
                !s.WordHasFeature(w, FeatSplitPart))
                break;
            ++t;
            continue;
        }
        if (s.WordIs(w, u"wie"_s) || s.WordIs(w, u"wie6"_s)) break;
        if (s.IsPrepositionBeforeGroup(w, false)) {
            const int after = afterGroup(s, w + 1);
            if (s.IsInVerbGroup(after) && s.GetGroupLast(after) >= clauseEnd) break;
            // A phrase that ends the clause of a verb moved from before its subject says where or how the
            // verb's action goes, as one before the closing verb does ("fielen mehrere Koffer aus dem
            // Regal" several suitcases fell out of the shelf).
            // Not a measure or a part of it ("Mengen an Kohlendioxid", "ein Schaden von 5.000 Euro").
            const QString preposition =
                TExpressionDe::WithoutSenseNumber(LowerText(s.GetWords()->GetWord(w)->Text, LanguageGerman));
            if (v < b && after > clauseEnd && preposition != u"von"_s && preposition != u"vom"_s &&
                preposition != u"an"_s)
                break;
            t = after;
            continue;
        }
        if (s.IsInNounGroup(w) && s.GroupKindIs(w, KindObject) &&
            (s.WordHasFeature(w, FeatFirstName) || s.WordHasFeature(w, FeatLastName) ||
             (s.IsOneWordGroup(w) && s.GetWords()->GetWord(w)->Guessed &&
              !s.GetWords()->GetWord(w)->Text.isEmpty() &&
              std::as_const(s.GetWords()->GetWord(w)->Text).front().isUpper()))) {
            t = afterGroup(s, w);
            continue;
        }
        break;
    }
    TBaseExprWord* verb = wordOrNull(s, v);
    TBaseExprWord* objectPronoun = p > v && p < t ? wordOrNull(s, p) : nullptr;
    verb->AddDebugMarker(u"[CZAS_PRZES_ANG]"_s);
    if (s.IsValidIndex(s.GetGroupFirst(v) - 1))
        s.GetWords()->GetWord(s.GetGroupFirst(v) - 1)->AddFeature(FeatKeptInPlace);
    moveGroupTo(s, verb, t);
    if (objectPronoun) moveGroupTo(s, objectPronoun, afterGroup(s, indexOf(s, verb)));
}

} // namespace

// ---- ReorderCompoundParts: the parts of a split compound in target order ----

void TExpressionDe::ReorderCompoundParts() {
    if (!targetIn(*this, {LanguagePolish, LanguageFrench, LanguageItalian, LanguageSpanish, LanguagePortuguese}))
        return;
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordHasFeature(i, FeatSplitPart) || !WordHasFeature(i, FeatSplitFirstPart) ||
            WordHasAnyFeature(i, FeatureSetOf({FeatTitle, FeatFirstName, FeatLastName})))
            continue;
        const int a = GetCompoundFirst(i);
        const int b = GetCompoundLast(i);
        if (a < 0 || b <= a) continue;
        for (int d = a; d < b; ++d) {
            if (!InSameGroup(d, d + 1) || !WordClassInSet(d, german::NounClasses())) continue;
            TBaseExprWord* part = words->GetWord(d);
            part->RuleValue2 = CaseGenitive;
            if (TargetLanguage == LanguageItalian)
                part->WordsBefore = u"di "_s;
            else if (targetIn(*this, {LanguageFrench, LanguageSpanish, LanguagePortuguese}))
                part->WordsBefore = u"de "_s;
        }
        bool meaningless = false;
        bool marked = false;
        for (int d = a; d <= b; ++d) {
            TBaseExprWord* part = words->GetWord(d);
            if (!WordIs(d, u"-"_s) && part->Guessed) meaningless = true;
            if (WordHasFeature(d, FeatMovedByRule) || WordHasFeature(d, FeatKeptInPlace)) marked = true;
        }
        if (meaningless) {
            for (int d = a; d <= b; ++d)
                words->GetWord(d)->AddFeature(FeatKeptInPlace);
            i = b;
            continue;
        }
        if (IsInNounGroup(a) && InSameGroup(a, b) && WordClassInSet(b, german::NounClasses()) && !marked &&
            !WordInList(i, u"<ausser-><außer-><US->"_tags)) {
            TBaseExprWord* first = words->GetWord(a);
            TBaseExprWord* last = words->GetWord(b);
            TBaseExprGroup* group = first->GetGroup();
            if (WordIs(b - 1, u"-"_s)) words->GetWord(b - 1)->ProducesOutput = 0;
            const bool clauseStart = first->HasFeature(FeatClauseStart);
            moveWordTo(*this, last, indexOf(*this, first));
            const int na = indexOf(*this, last);
            if (clauseStart) {
                first->ExcludeFeature(FeatClauseStart);
                last->AddFeature(FeatClauseStart);
            }
            const int nb = na + (b - a);
            for (int d = na + 1; d <= nb; ++d)
                words->GetWord(d)->AddFeature(FeatMovedByRule);
            if (words->IsRealGroup(group) && !InSameGroup(na, na + 1) && words->GetWord(na + 1)->GetGroup() == group) {
                last->SetGroup(group);
                group->First = na;
            }
            i = nb;
            continue;
        }
        i = b;
    }
}

// ---- ReorderFiniteVerb: the finite verb behind its subject ----

// "Es wurde keine SIM-Karte erkannt", "Es wurden keine Dateien gefunden": the "es" only holds the first place
// of a passive; English makes the noun group its subject (no SIM card was detected). So in a perfect: "Es ist
// ein Fehler aufgetreten" an error occurred.
void TExpressionDe::FrontSubjectOfImpersonalPassive() {
    TExprWordsDe* words = GetWords();
    // The "es" opens the sentence or a main clause behind a comma ("Keine Sorge, es ist ...").
    for (int e = 0; e + 1 < words->GetCount(); ++e) {
        if (!WordIs(e, u"es"_s, true) || (e > 0 && !WordIs(e - 1, u","_s)) ||
            !(BaseFormInList(e + 1, u"<werden><werden1>"_tags) || WordHasFeature(e + 1, FeatPerfOper)) ||
            !WordClassInSet(e + 1, german::FiniteVerbClasses()))
            continue;
        int last = -1, first = -1;
        GetClauseBounds(e, first, last);
        while (last > e && WordInList(last, u"<.><!><,>"_tags))
            --last;
        // The participle ends the clause; the noun group is the only one before it and has no preposition.
        if (last < e + 3 || !german::IsAnyVerbForm(*this, last) ||
            WordClassInSet(last, german::FiniteVerbClasses()))
            continue;
        int group = -1;
        bool other = false;
        for (int k = e + 2; k < last && !other; ++k) {
            if (german::IsAnyVerbForm(*this, k)) other = true;
            if (other || !IsInNounGroup(k) || IsInPrepositionalGroup(k)) continue;
            if (group >= 0 && GetGroupFirst(k) != group) other = true;
            group = GetGroupFirst(k);
        }
        if (other || group < 0 || !NounGroupCaseMatches(group, u"15"_s, true, false)) continue;
        if (!words->MoveGroupOfWord(group, e)) continue;
        TExprWordDe* es = words->GetWord(GetGroupLast(e) + 1);
        es->ReplaceTranslations(QString(), true);
        es->ProducesOutput = 0;
        if (TBaseExprGroup* g = es->GetGroup(); words->IsRealGroup(g)) g->SetKind(KindNoFunction);
        if (TBaseExprGroup* g = words->GetWord(e)->GetGroup()) g->SetKind(KindSubject);
    }
}

void TExpressionDe::ReorderFiniteVerb() {
    if (!targetIn(*this, {LanguageEnglish, LanguageFrench, LanguageItalian, LanguageSpanish, LanguagePortuguese}) ||
        !Settings().DeChangeOrder)
        return;
    // A question keeps its inverted main clause; its subordinate clauses take the statement order
    // ("Weißt du, ob Jonas heute kommt?" do you know whether Jonas is coming today).
    const bool question = SentenceEndContains(u"?"_s);
    if (!question) MarkInterrogativeObjects();
    if (!question && TargetLanguage == LanguageEnglish) FrontSubjectOfImpersonalPassive();
    TExprWordsDe* words = GetWords();
    const TWordClassSet& verbs = german::VerbFormClasses();
    // Moves stay inside the clause: its word count does not change.
    bool previousSubordinate = false;
    for (TClauseWalk clause(*this); clause.Next();) {
        int cf = clause.First, cl = clause.Last;
        // A clause that "und" or "oder" joins to a subordinate clause keeps its verb last as well ("weil
        // ich arbeite und Papa das Auto repariert").
        const bool joined = previousSubordinate && (WordInList(cf, u"<und><oder>"_tags) ||
                                                    (WordIs(cf, u","_s) && WordInList(cf + 1, u"<und><oder>"_tags)));
        // "Wie die Polizei mitteilte, ..." (as the police announced) and "..., wie das geht" (how it works)
        // end in their verb like any dependent clause.
        const bool subordinate = ClauseStartHasFeature(cf, true, true) ||
                                 WordInList(cf, u"<als3><wie5>"_tags) ||
                                 (WordIs(cf, u","_s) && WordInList(cf + 1, u"<als3><wie5>"_tags)) || joined;
        previousSubordinate = subordinate;
        const int v = firstOfClasses(*this, cf, cl, verbs);
        if (v >= 0 && v <= 1 && IsPoliteImperative(v)) continue; // "Schließen Sie ...": no subject to follow
        // 1. A verb before its pronoun subject.
        if (!question && v >= 0 && WordInList(v + 1, u"<ich><du><er><wir>"_tags) && IsInNounGroup(v + 1) &&
            GroupKindIs(v + 1, KindSubject)) {
            moveVerbAfterSubject(*this, v, v + 1, cl, -1, true);
            continue;
        }
        // 2. A subordinate clause.
        // A question word opening the question itself opens no subordinate clause.
        if (question && (!subordinate || cf == 0)) continue;
        if (subordinate) {
            const int sub = skipClauseOpening(*this, cf, true);
            if (v < 0 || sub > cl) continue;
            const bool verbLast = v == cl || (WordIs(v + 1, u","_s) && v + 1 == cl) ||
                                  (sub < v && WordIs(v + 1, u","_s) &&
                                   WordInList(v + 2, german::InfinitiveOpeners()));
            if (isSubjectStart(*this, sub) && verbLast) {
                moveVerbAfterSubject(*this, v, sub, cl, -1, WordCategoryIs(sub, CatPronoun));
            } else if (joined && verbLast) {
                // Sharing the subject of the clause before ("dass er müde ist und morgen nach Hause fährt"):
                // the verb right behind "und".
                bool subject = false;
                for (int k = cf; k <= cl && !subject; ++k)
                    subject = IsInNounGroup(k) && GroupKindInSet(k, GroupKindSetOf({KindSubject, KindSubjectSDz}));
                const int to = WordIs(cf, u","_s) ? cf + 2 : cf + 1;
                if (!subject && to < v) moveGroupTo(*this, wordOrNull(*this, v), to);
            }
            continue;
        }
        // 3. A main clause: the verb after the opening material goes behind the subject.
        if (question) continue;
        // The rest of a main clause whose subject a relative clause followed ("Der Junge, der dort steht,
        // ist mein Bruder"): its verb already stands behind the subject.
        if (WordIs(cf, u","_s) && cf > 0) {
            const int previous = GetClauseFirst(cf - 1);
            const int r = WordIs(previous, u","_s) ? previous + 1 : previous;
            const int pronoun = WordCategoryIs(r, CatPreposition) ? r + 1 : r;
            if (previous > 0 && WordIs(previous, u","_s) &&
                BaseFormInList(pronoun, u"<der4><deren4><dessen4><denen4><welcher>"_tags) &&
                WordClassInSet(cf + 1, german::FiniteVerbClasses()) && IsInNounGroup(previous - 1) &&
                GetClauseFirst(previous - 1) == 0 && !WordClassInSet(0, german::FiniteVerbClasses()))
                continue;
        }
        const int g = skipClauseOpening(*this, cf, false);
        if (g > cl || !IsVerbForm(g, false)) continue;
        if (IsLaterPoliteImperative(g)) continue; // "..., leeren Sie den Cache": no subject to follow
        if (BaseFormInList(g, u"<sagen><antworten><fragen>"_tags) && WordIs(g - 1, u","_s)) continue;
        if (v >= 0 && WordIs(v - 1, u"hier"_s)) continue;
        if (v >= 0 && WordIs(v, u"mag"_s) && IsInSubjectGroup(v + 1, true)) continue;
        int p = afterGroup(*this, g);
        int pronoun = -1;
        if ((WordInList(p, u"<mich><dich><sich><uns><euch>"_tags) &&
             ((IsInNounGroup(p) && GroupKindIs(p, KindObject)) || WordClassIs(p, ClassNoOutput))) ||
            (WordInList(p, u"<mir><mich><dir><dich><ihm><ihn><uns><euch><ihnen><Ihnen>"_tags) &&
             IsInNounGroup(p) &&
             GroupKindInSet(p, GroupKindSetOf({KindObject, KindObjectPronounCD, KindFirstObject})))) {
            pronoun = p;
            p = afterGroup(*this, p);
        }
        p = SkipAdverbs(p, false);
        if (IsValidIndex(p)) p = FindChainedGroup(p);
        if (p > cl) continue;
        // "Heute ist Montag", "Heute ist mein Geburtstag": a day adverb, "sein" and a noun group that ends
        // the clause keep their order (today is Monday); the noun says what the day is. So do "jetzt", "da"
        // and "dort" (now is your chance, there is the bus).
        if (g == cf + 1 &&
            WordInList(cf, u"<heute><morgen><gestern><übermorgen><vorgestern><jetzt><da><dort>"_tags, true) &&
            BaseFormInList(g, u"<sein><sein1>"_tags)) {
            const int last = IsInNounGroup(p) && GetGroupFirst(p) == p ? GetGroupLast(p) : p;
            if ((IsInNounGroup(p) || WordClassInSet(p, german::NounClasses())) &&
                (last == cl || (last + 1 == cl && WordInList(cl, u"<.><!>"_tags))))
                continue;
        }
        if (isSubjectStart(*this, p)) {
            moveVerbAfterSubject(*this, g, p, cl, pronoun, false);
            continue;
        }
        // For English, a subject behind phrases with a preposition and adverbs ("Am Montag fielen in der
        // Stadt die Ampeln aus") comes before them, then the verb behind it: on Monday the traffic lights
        // failed in the town; no inversion after a fronted adverbial.
        if (TargetLanguage == LanguageEnglish && pronoun < 0) {
            int k = p;
            for (int guard = 0; guard <= cl && k <= cl && !isSubjectStart(*this, k); ++guard) {
                if (IsPrepositionBeforeGroup(k, false) && IsInPrepositionalGroup(k + 1))
                    k = afterGroup(*this, k + 1);
                else if (WordCategoryIs(k, CatAdverb) && !IsWordInGroup(k))
                    ++k;
                else
                    break;
            }
            if (k > p && k <= cl && isSubjectStart(*this, k) &&
                !WordInList(afterGroup(*this, k), u"<und><oder>"_tags)) {
                moveGroupTo(*this, words->GetWord(k), p);
                // The phrases now behind the subject stay behind the verb: the subject is taken as it stands.
                moveVerbAfterSubject(*this, g, p, cl, pronoun, true);
                continue;
            }
        }
        if (IsInNounGroup(p) && GroupKindIs(p, KindObject)) {
            for (int k = p + 1; k <= cl; ++k)
                if (isSubjectStart(*this, k)) {
                    words->GetWord(k)->AddDebugMarker(u"[fo+subj+gnb]"_s);
                    moveVerbAfterSubject(*this, g, k, cl, pronoun, false);
                    break;
                }
        }
    }
    // 4. A sentence of infinitives without a verb or subject, its steps joined by "und", "oder" or commas:
    // each infinitive goes first in its step.
    if (question) return;
    const int count = words->GetCount();
    if (count == 0 || !WordClassInSet(count - 1, wideInfinitives())) return;
    for (TClauseWalk clause(*this); clause.Next();) {
        const int cf = std::max(clause.First, 0);
        if (firstOfClasses(*this, cf, clause.Last, german::VerbFormClasses()) >= 0 ||
            FindClauseSubjectDe(cf, true, false) >= 0)
            return;
        if (cf > 0 && !WordClassInSet(cf - 1, wideInfinitives())) return;
    }
    for (int p = 0, guard = 0; p < count && guard <= count; ++guard) {
        int e = -1;
        for (int k = p; k < count; ++k)
            if (WordClassInSet(k, wideInfinitives()) &&
                (k == count - 1 || WordInList(k + 1, u"<und><oder><,>"_tags))) {
                e = k;
                break;
            }
        if (e < 0) break;
        TBaseExprWord* infinitive = words->GetWord(e);
        moveWordTo(*this, infinitive, WordIs(p, u"nicht"_s) ? p + 1 : p);
        p = e + 2;
    }
}

// ---- ReorderVerbComplements: participles, infinitives and separated parts next to their verb ----

namespace {

// The step's sentence-specific repairs (rules 5 and 6 of the verb complements): a clause-final verb after
// a pronoun subject, the "Fed" subject with "entschlossen", and "wollen" + "abschirmen"; a verb after a
// comma before its one-word subject. All of them are kept together here.
bool moveClauseFinalVerb(TExpressionDe& s, int cf, int cl, int a, int i) {
    TExprWordsDe* words = s.GetWords();
    if (a == cl && (i == a || i == a - 1)) {
        const int subject = s.FindClauseSubjectDe(cf, true, false);
        const int m = subject >= 0 && subject >= cf && subject <= cl ? s.GetGroupLast(subject) : -1;
        if (m >= 0 && m <= a - 2) {
            const bool near = !s.WordClassInSet(a - 1, wideInfinitives()) &&
                              !s.WordClassInSet(i - 1, wideInfinitives()) && a - m < 7;
            const bool wollen = s.WordIs(a, u"wollen"_s) && s.WordIs(i, u"abschirmen"_s);
            bool subjectFits = s.BaseFormInList(m, u"<Ich><ich><du><Du><er><man><wir>"_tags) || s.WordIs(m, u"Fed"_s);
            if (!subjectFits && s.WordInList(m, u"<Sie><sie>"_tags, false, true)) {
                bool other = false;
                for (int k = cf; k <= cl && !other; ++k) {
                    if (s.InSameGroup(k, m) || !s.IsNounGroupFirst(k)) continue;
                    other = s.GroupKindInSet(k, GroupKindSetOf({KindSubject, KindSD})) ||
                            s.NounGroupCaseMatches(k, u"15"_s, true, false);
                }
                subjectFits = !other;
            }
            if ((near || wollen) && s.ClauseStartHasFeature(cf, true, true) && subjectFits) {
                TBaseExprWord* verb = words->GetWord(a);
                TBaseExprWord* complement = i < a ? words->GetWord(i) : nullptr;
                TBaseExprWord* mWord = words->GetWord(m);
                if (complement) moveWordTo(s, complement, indexOf(s, mWord) + 1);
                moveWordTo(s, verb, indexOf(s, mWord) + 1);
                if (s.WordIs(indexOf(s, mWord), u"Fed"_s)) {
                    const int from = indexOf(s, mWord);
                    for (int k = from + 1; k <= from + 6 && k < words->GetCount(); ++k)
                        if (s.WordIs(k, u"entschlossen"_s)) {
                            moveWordTo(s, words->GetWord(k), afterGroup(s, indexOf(s, mWord)));
                            break;
                        }
                }
                return true;
            }
        }
    }
    if (a == i && a >= 0 && s.WordIs(a - 1, u","_s) && s.IsOneWordGroup(a) && s.IsInVerbGroup(a)) {
        TBaseExprWord* verb = words->GetWord(a);
        if (isSubjectStart(s, a + 1) && s.IsOneWordNounGroup(a + 1) &&
            s.WordHasFeature(a + 1, FeatTownName)) {
            moveWordTo(s, verb, afterGroup(s, a + 1));
            return true;
        }
        if (isSubjectStart(s, a + 2) && s.IsOneWordNounGroup(a + 2) &&
            s.WordHasFeature(a + 2, FeatTownName) &&
            s.WordInList(a + 1, u"<sich><mir><mich><dir><dich><uns><euch>"_tags) &&
            !words->GetWord(a + 1)->ProducesOutput) {
            moveGroupTo(s, words->GetWord(a + 2), a);
            return true;
        }
    }
    return false;
}

// English order in a subordinate clause: the verbs that end it ("dass Krähen bis vier zählen können", "wenn
// das Gerät von fremden Personen geöffnet wurde") go right behind the subject that opens it, the finite
// verb first (that crows can count up to four, if the device was opened by strangers). Only where the
// subject stands right behind the conjunction and the verbs end the clause side by side; a "worden" the
// passive perfect put before its participle stays there.
void moveFinalVerbsBehindSubject(TExpressionDe& s, int cf, int cl) {
    TExprWordsDe* words = s.GetWords();
    const int opener = s.WordIs(cf, u","_s) ? cf + 1 : cf;
    if (!s.IsValidIndex(opener)) return;
    // A dependent question opened by a question phrase of "wie" ("wie viel", "wie lange", "wie oft") is
    // verb-final as a clause of a conjunction is: "Ich weiß nicht, wie viel ich dir noch schulde" how much I
    // still owe you.
    const bool howQuestion = s.WordIs(cf, u","_s) && s.WordCategoryIs(opener, CatLocution) &&
                             words->GetWord(opener)->Text.startsWith(u"wie "_s, Qt::CaseInsensitive);
    if (!howQuestion &&
        (!s.WordHasFeature(opener, FeatVerbFinalClauseStart) || !s.WordCategoryIs(opener, CatConjunction)))
        return;
    int end = cl;
    while (end > opener &&
           (s.WordInList(end, u"<,><.><!><?><;><:>"_tags) || !words->GetWord(end)->ProducesOutput))
        --end;
    const TWordClassSet& verbs = german::ClauseVerbWords();
    int start = end;
    while (start - 1 > opener && (s.WordClassInSet(start - 1, verbs) || s.WordIs(start - 1, u"worden"_s)))
        --start;
    if (start > end || !(s.WordClassInSet(end, verbs) || s.WordIs(end, u"worden"_s))) return;
    const bool germanOrder = s.WordClassInSet(end, german::FiniteVerbClasses());
    if (!germanOrder && !s.WordClassInSet(start, german::FiniteVerbClasses())) return;
    // Phrases with a preposition and adverbs before the subject keep their place in front of it ("dass bei
    // der Wahl Fehler gemacht worden sind" that at the election mistakes have been made).
    int subject = opener + 1;
    // The noun a question phrase of amount asks about belongs to it ("wie viele Einwohner die Schweiz hat").
    if (howQuestion && s.WordInList(opener, u"<wie viel><wie viele>"_tags, true) &&
        s.IsInNounGroup(subject) && !s.IsInPrepositionalGroup(subject) &&
        s.WordCategoryIs(s.GetGroupLast(subject), CatNoun))
        subject = afterGroup(s, subject);
    while (subject < start && !s.WordClassInSet(subject, verbs) &&
           (s.IsInPrepositionalGroup(subject) || s.WordCategoryIs(subject, CatPreposition) ||
            (s.WordCategoryIs(subject, CatAdverb) && !s.IsWordInGroup(subject)))) {
        if (s.IsInPrepositionalGroup(subject))
            subject = afterGroup(s, subject);
        else
            ++subject;
    }
    if (!s.IsInNounGroup(subject) || !s.GroupKindIs(subject, KindSubject) ||
        s.GetGroupFirst(subject) != subject)
        return;
    int after = afterGroup(s, subject);
    // Coordinated subjects ("dass Anna und Tom heute kommen") are passed as one.
    while (after + 1 < start && s.WordInList(after, u"<und><oder><sowie>"_tags) &&
           s.IsInNounGroup(after + 1) && s.GetGroupFirst(after + 1) == after + 1)
        after = afterGroup(s, after + 1);
    // Verbs right behind the subject are in place unless they stand in German order ("gebaut worden ist").
    if (after > start || (after == start && (!germanOrder || start == end))) return;
    // A copula alone leaves its predicate to the copula's own rule ("ob das Ei noch frisch ist").
    if (start == end && s.BaseFormInList(end, u"<sein><sein1><werden><werden2><bleiben>"_tags)) return;
    for (int k = after; k < start; ++k)
        if (s.WordClassInSet(k, verbs) || s.WordIs(k, u","_s)) return; // another verb or clause in between
    // German order is the reverse of the English one: the finite verb at the end comes first. A run the
    // verb complements put in order already keeps it.
    std::vector<TBaseExprWord*> run;
    if (germanOrder)
        for (int k = end; k >= start; --k)
            run.push_back(words->GetWord(k));
    else
        for (int k = start; k <= end; ++k)
            run.push_back(words->GetWord(k));
    // Focus and frequency adverbs right behind the subject stay before the full verb: behind the first
    // verb of several ("dass Kosten nur erstattet werden können" costs can only be refunded), before a verb
    // alone ("weil er oft liest" because he often reads).
    int adverbsEnd = after;
    while (adverbsEnd < start && !s.IsWordInGroup(adverbsEnd) && s.WordCategoryIs(adverbsEnd, CatAdverb) &&
           s.WordInList(adverbsEnd,
                        u"<nur><auch><oft><immer><nie><niemals><schon><bereits><noch><selten>"
                        u"<meist><meistens><häufig><fast><kaum><gerade><sogar><wirklich>"_tags,
                        true))
        ++adverbsEnd;
    const int adverbs = adverbsEnd - after;
    // Such an adverb behind an object pronoun goes before the verb alone too ("wie viel ich dir noch
    // schulde" how much I still owe you).
    std::vector<TBaseExprWord*> laterAdverbs;
    if (run.size() == 1)
        for (int k = adverbsEnd; k < start; ++k)
            if (!s.IsWordInGroup(k) && s.WordCategoryIs(k, CatAdverb) &&
                s.WordInList(k, u"<noch><oft><immer><nie><niemals><schon><bereits><selten><kaum>"_tags, true))
                laterAdverbs.push_back(words->GetWord(k));
    for (TBaseExprWord* w : laterAdverbs) {
        const int from = indexOf(s, w);
        if (from != adverbsEnd) words->MoveWord(from, adverbsEnd, true, true);
        ++adverbsEnd;
    }
    int to = run.size() == 1 ? adverbsEnd : after;
    for (TBaseExprWord* w : run) {
        const int from = indexOf(s, w);
        if (from != to) words->MoveWord(from, to, true, true);
        to = indexOf(s, w) + 1;
        if (w == run.front() && run.size() > 1) to += adverbs; // the rest behind the adverbs
    }
    // "worden" before its participle again: "has been opened".
    for (int k = after; k + 1 < to && k + 1 < words->GetCount(); ++k)
        if (s.WordIs(k + 1, u"worden"_s) && s.WordClassIs(k, ClassDeWerdenPassiveParticiple) &&
            !words->GetWord(k + 1)->FixedRendering.isEmpty())
            words->MoveWord(k + 1, k, true, true);
}

// English order: the direct object straight behind its verb, the phrases of manner, place and time with a
// preposition and the adverbs that stood between them behind it ("Die Firma streicht im Winter viele
// Verbindungen" the company cancels many connections in the winter). Only an object that ends its clause
// moves: a phrase behind it may be its attribute.
void moveObjectBehindVerb(TExpressionDe& s, int cf, int cl) {
    TExprWordsDe* words = s.GetWords();
    const TWordClassSet& verbs = german::ClauseVerbWords();
    for (int v = std::max(cf, 0); v < cl; ++v) {
        if (!s.WordClassInSet(v, verbs) || s.WordClassInSet(v + 1, verbs)) continue;
        // Only whole phrases with a preposition and a noun lie between (not "um 2,3" of "um 2,3 Prozent").
        int k = v + 1;
        bool between = false;
        for (int guard = 0; guard <= cl && k <= cl; ++guard) {
            if (!s.IsPrepositionBeforeGroup(k, false) || !s.IsInPrepositionalGroup(k + 1)) break;
            const int last = s.GetGroupLast(k + 1);
            if (!s.WordCategoryIs(last, CatNoun)) {
                between = false;
                break;
            }
            k = last + 1;
            between = true;
        }
        if (!between || k > cl || !s.IsInNounGroup(k) || s.GetGroupFirst(k) != k ||
            !s.GroupKindIs(k, KindObject) || !s.WordCategoryIs(s.GetGroupLast(k), CatNoun))
            continue;
        // The object ends the clause (a phrase behind it may be its attribute); a length of time is no
        // object.
        int after = afterGroup(s, k);
        // Coordinated objects move together ("alle Folien und Sicherungen").
        while (after + 1 <= cl && s.WordInList(after, u"<und><oder>"_tags) && s.IsInNounGroup(after + 1) &&
               s.GetGroupFirst(after + 1) == after + 1 && s.GroupKindIs(after + 1, KindObject))
            after = afterGroup(s, after + 1);
        if (!(after > cl || s.WordInList(after, u"<.><!><?><;>"_tags))) continue;
        if (s.WordInList(s.GetGroupLast(k), german::TimeNouns())) continue;
        words->MoveWordRange(k, after - 1, v + 1);
        return;
    }
}

// Rule 3 of the verb complements: the dependent verb j (and a second word) goes right behind the verb a.
// The first place at or after q (and before end) that is not a written negation: "nicht", "nie",
// "niemals", and "noch" or "gar" before "nicht". Negations another rule renders with the verb are silent.
int behindWrittenNegation(TExpressionDe& s, int q, int end) {
    while (q < end && s.WordInList(q, u"<nicht><nie><niemals><noch nicht><noch><gar>"_tags, true) &&
           !s.IsWordInGroup(q) && s.GetWords()->GetWord(q)->ProducesOutput &&
           (!s.WordInList(q, u"<noch><gar>"_tags, true) || s.WordIs(q + 1, u"nicht"_s, true)))
        ++q;
    return q;
}

void moveComplementsBehindVerb(TExpressionDe& s, int cf, int cl, int a, int i) {
    TExprWordsDe* words = s.GetWords();
    if (s.WordHasFeature(a, FeatGermanModal) && s.FindWordInRange(a + 1, i - 1, u"<,>"_s) >= 0)
        return;
    TBaseExprWord* verb = words->GetWord(a);
    TBaseExprWord* original = words->GetWord(i);
    const int i2 = s.FindClauseVerbComplement(cf, german::VerbFormClasses(), i + 1, true);
    TBaseExprWord* second = i2 > i && i2 <= cl ? words->GetWord(i2) : nullptr;
    int j = i;
    const int count = words->GetCount();
    for (int guard = 0; guard <= count; ++guard) {
        const int av = indexOf(s, verb);
        int q = av + 1;
        // In a question the verb opens ("Kannst du mir helfen?") the subject after it stays in front.
        if ((s.WordIs(av, u"mag"_s) || s.SentenceEndContains(u"?"_s)) && isSubjectStart(s, av + 1))
            q = afterGroup(s, av + 1);
        TBaseExprWord* jWord = words->GetWord(j);
        TBaseExprWord* tWord = nullptr;
        const int last = s.GetClauseLast(av);
        if (s.WordHasFeature(av, FeatGermanModal) && s.WordHasFeature(j, FeatPerfOper) &&
            s.WordHasFeature(j, FeatGermanModalInfinitive) && s.WordHasFeature(j - 1, FeatPerfTense)) {
            tWord = words->GetWord(j - 1);
        } else if (j > av && j < last && (s.VoiceIs(j, 2) || s.VoiceIs(j, 3)) && s.VoiceIs(j + 1, 1)) {
            tWord = jWord;
            jWord = words->GetWord(j + 1);
        } else if (av == 0 && s.GetClauseLast(0) == count - 1 && s.FindWordInSentence(u"<und><oder><,>"_s) < 0 &&
                   s.VoiceIs(j, 1) && s.VoiceIs(j - 1, 2)) {
            bool between = false;
            for (int k = av + 1; k < j - 1 && !between; ++k)
                between = s.VoiceIs(k, 2);
            if (!between) tWord = words->GetWord(j - 1);
        }
        if (jWord != original) {
            const int jx = indexOf(s, jWord);
            for (int k = jx - 1; k > av; --k)
                if (s.WordInList(k, u"<und><oder>"_tags)) {
                    q = k + 1;
                    break;
                }
        }
        const int jx = indexOf(s, jWord);
        // Focus and frequency adverbs right behind a modal stay before its infinitive ("können nur warten"
        // can only wait, "muss immer arbeiten" must always work).
        if (s.WordHasFeature(av, FeatGermanModal))
            while (q < jx && s.WordInList(q, u"<nur><auch><noch><schon><immer><nie><oft><wirklich><bitte>"_tags, true))
                ++q;
        // A negation still written stays before the verb that comes behind it: "wird nicht gebaut" is not
        // built, "wird noch nicht gebaut" is not yet built.
        q = behindWrittenNegation(s, q, jx);
        // Whether a further infinitive is joined by "und"/"oder", judged before anything moves.
        TBaseExprWord* nextInfinitive = nullptr;
        if (s.WordInList(jx + 1, u"<und><oder>"_tags)) {
            const int k = s.FindWordClassInSet(jx + 2, wideInfinitives(), false, true);
            if (s.IsValidIndex(k) && k <= s.GetClauseLast(jx)) nextInfinitive = words->GetWord(k);
        }
        moveWordTo(s, jWord, q);
        if (tWord) moveWordTo(s, tWord, indexOf(s, jWord) + 1);
        if (second && second != jWord && second != tWord &&
            s.GroupHasFlag(indexOf(s, second), GFlagJoinedParticiple)) {
            const int sx = indexOf(s, second);
            const int nj = indexOf(s, jWord);
            if (sx > nj) {
                const int mark = s.FindWordWithFeatures(sx - 1, FeatureSetOf({FeatVerbFieldBreak}), true);
                if (s.IsValidIndex(mark) && mark > indexOf(s, verb) && mark > nj) moveWordTo(s, second, mark + 1);
            }
        }
        if (!nextInfinitive) break;
        j = indexOf(s, nextInfinitive);
        original = nextInfinitive;
    }
}

} // namespace

void TExpressionDe::ReorderVerbComplements() {
    if (!Settings().DeChangeOrder) return;
    TExprWordsDe* words = GetWords();
    const TWordClassSet& verbs = german::VerbFormClasses();
    for (TClauseWalk clause(*this); clause.Next();) {
        int cf = clause.First, cl = clause.Last;
        const int a = firstOfClasses(*this, cf, cl, verbs);
        const int i = FindClauseVerbComplement(cf, verbs, -1, true);
        const int p = i >= 0 && VoiceIs(i, 1) ? FindPassiveParticiple(i, german::PassiveParticiples()) : -1;
        bool moved = false;
        // 1. A relative passive clause: ", das von ... <participle> wurde".
        if (i >= 0 && WordIs(cf, u","_s) && WordIs(cf + 1, u"das"_s) && BaseFormIs(cf + 1, u"der4"_s) &&
            WordInList(cf + 2, u"<von><von2>"_tags) && IsInPrepositionalGroup(cf + 3) && GetGroupLast(cf + 3) == i - 1 &&
            a == i + 1 && VoiceIs(i, 2) && WordInList(a, u"<wurde><wird>"_tags)) {
            TBaseExprWord* verb = words->GetWord(a);
            TBaseExprWord* participle = words->GetWord(i);
            moveWordTo(*this, verb, cf + 2);
            moveWordTo(*this, participle, indexOf(*this, verb) + 1);
            moved = true;
        }
        // 2. A relative clause ending in "entstehen".
        if (!moved && a >= 0 && a == i && WordIs(cf, u","_s) && WordIs(cf + 1, u"das"_s) &&
            BaseFormIs(a, u"entstehen"_s) && (a == cl || (WordIs(a + 1, u","_s) && a + 1 == cl))) {
            moveWordTo(*this, words->GetWord(a), cf + 2);
            moved = true;
        }
        // 3. The dependent verb behind its verb.
        if (!moved && a >= 0 && i >= 0 && a < i && i <= cl) {
            moveComplementsBehindVerb(*this, cf, cl, a, i);
            moved = true;
        }
        // 4. The passive participle behind its verb.
        if (!moved && a >= 0 && p >= 0 && a < p && p <= cl && FindWordInRange(a + 1, p - 1, u"<als><als2>"_s) < 0) {
            // In a question the subject after the opening verb stays in front of the participle: "Wird
            // die Rechnung bezahlt?" is the bill paid?
            int to = a + 1;
            if (SentenceEndContains(u"?"_s) && isSubjectStart(*this, a + 1) && afterGroup(*this, a + 1) <= p)
                to = afterGroup(*this, a + 1);
            to = behindWrittenNegation(*this, to, p);
            moveWordTo(*this, words->GetWord(p), to);
            moved = true;
        }
        // 5, 6. Clause-final verbs.
        if (!moved && a >= 0 && i >= 0) moveClauseFinalVerb(*this, cf, cl, a, i);
        if (TargetLanguage == LanguageEnglish) {
            moveFinalVerbsBehindSubject(*this, cf, cl);
            moveObjectBehindVerb(*this, cf, GetClauseLast(cf));
        }

        // zu-infinitives go behind "um", "ohne", "statt", or behind "brauchen"/"versuchen".
        const int first = cf;
        const int last = GetClauseLast(cf);
        std::vector<TBaseExprWord*> infinitives;
        for (int k = first; k <= last; ++k)
            if (WordClassIs(k, ClassDeOneWordZuInfinitive) ||
                (WordClassIs(k, ClassDeInfinitiveWithZu) && WordIs(k - 1, u"zu"_s)))
                infinitives.push_back(words->GetWord(k));
        for (TBaseExprWord* infinitive : infinitives) {
            const int j = indexOf(*this, infinitive);
            const int verb = firstOfClasses(*this, first, last, verbs);
            int opener = -1, q = -1;
            GetInfinitiveClause(j, opener, q);
            int behind = -1;
            if (opener >= first && opener <= last && WordInList(opener, german::InfinitiveOpeners()))
                behind = opener;
            else if (verb >= 0 && verb < j && BaseFormInList(verb, u"<brauchen><versuchen>"_tags))
                behind = verb;
            if (behind < 0) continue;
            TBaseExprWord* zu = WordIs(j - 1, u"zu"_s) ? words->GetWord(j - 1) : nullptr;
            const int from = zu ? j - 1 : j;
            if (from == behind + 1) continue;
            if (zu)
                words->MoveWordRange(from, j, behind + 1);
            else
                moveWordTo(*this, infinitive, behind + 1);
            // The comma the infinitive was moved across no longer separates anything.
            const int after = indexOf(*this, infinitive) + 1;
            if (behind == verb && after < from + 2) silenceComma(*this, after);
        }
    }
    ApplyEnglishClauseRules();
}

// ---- FrontZuInfinitives: a zu-infinitive goes before its objects ----

void TExpressionDe::FrontZuInfinitives() {
    if (!targetIn(*this, {LanguageEnglish, LanguageFrench, LanguageItalian, LanguageSpanish, LanguagePortuguese}))
        return;
    TExprWordsDe* words = GetWords();
    int lastMoved = -1;
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordClassInSet(i, german::ZuInfinitiveClasses())) continue;
        const bool beforeAndOr = WordInList(i + 1, u"<und><oder>"_tags);
        if (!IsClauseEnd(i) && !beforeAndOr) continue;
        int c = -1;
        if (WordHasFeature(i, FeatPerfOper)) {
            const int k = WordIs(i - 1, u"zu"_s) ? i - 2 : i - 1;
            if (WordHasFeature(k, FeatPerfTense)) c = k;
        }
        int j = i;
        while (j - 1 >= 0 && j - 1 > lastMoved &&
               !(WordIs(j - 1, u","_s) &&
                 !GroupKindInSet(j, GroupKindSetOf({KindCoordinatedPrepositional, KindCoordinatedObject}))) &&
               !IsClauseEnd(j - 1) && !WordClassInSet(j - 1, verbClassesTo150()))
            --j;
        const bool atComma = WordIs(j - 1, u","_s);
        const bool atQuote = j == 0 && AfterCommaQuote;
        const bool atMoved = lastMoved >= 0 && j - 1 == lastMoved && WordInList(j, u"<und><oder>"_tags);
        if (!atComma && !atQuote && !(lastMoved >= 0 && j - 1 == lastMoved)) {
            if (beforeAndOr) lastMoved = i + 1;
            continue;
        }
        if (atComma) silenceComma(*this, j - 1);
        if (atMoved) ++j;
        // "nie" opening the clause stays before its infinitive: "nie wieder zu lügen" never to lie again.
        if (j < i && WordInList(j, u"<nie><niemals>"_tags, true) && !IsWordInGroup(j)) ++j;
        TBaseExprWord* infinitive = words->GetWord(i);
        TBaseExprWord* participle = c >= 0 ? words->GetWord(c) : nullptr;
        const int oldPlace = i;
        if (participle) moveWordTo(*this, participle, j);
        moveWordTo(*this, infinitive, j);
        if (WordIs(oldPlace, u"zu"_s) && indexOf(*this, infinitive) != oldPlace)
            moveWordTo(*this, words->GetWord(oldPlace), indexOf(*this, infinitive));
        if (beforeAndOr) lastMoved = oldPlace + 1;
        i = oldPlace;
    }
}

// ---- MoveDativePronounAfterVerb: a dative pronoun before the subject goes behind the verb ----

void TExpressionDe::MoveDativePronounAfterVerb() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordCategoryIs(i, CatPronoun) || !IsInNounGroup(i) || !GroupKindIs(i, KindFirstObject)) continue;
        const int subject = afterGroup(*this, i);
        if (!IsInSubjectGroup(subject, true)) continue;
        const int verb = afterGroup(*this, subject);
        if (!IsInVerbGroup(verb)) continue;
        TBaseExprWord* pronoun = words->GetWord(i);
        moveGroupTo(*this, pronoun, afterGroup(*this, verb));
        i = GetGroupLast(indexOf(*this, pronoun));
    }
}

// ---- MarkModalWithoutSubject: the test marker of a modal infinitive without a subject ----

void TExpressionDe::MarkModalWithoutSubject() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordHasFeature(i, FeatGermanModalInfinitive) || IsClauseEnd(i) || !WordHasFeature(i + 1, FeatGermanModal))
            continue;
        const int found = FindFeaturesBackward(i, FeatureSetOf({FeatVerbFinalClauseStart}));
        if (IsValidIndex(found) && found >= GetClauseFirst(i)) continue;
        words->GetWord(i)->AddDebugMarker(u"[CZAS+MODAL_NOSUB]"_s);
    }
}

// ---- JoinSplitGroups: a noun group split by the verb is joined again ----

void TExpressionDe::JoinSplitGroups() {
    if (!targetIn(*this, {LanguageEnglish, LanguageFrench, LanguageItalian, LanguageSpanish, LanguagePortuguese}))
        return;
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsNounGroupLast(i) || !GroupHasFlag(i, GFlagChainContinuesLater)) continue;
        const int a = FindChainedGroup(i);
        if (a <= i + 1 || !IsInNounGroup(a)) continue;
        TBaseExprWord* end = words->GetWord(i);
        TBaseExprWord* continuation = words->GetWord(a);
        const int c = GetGroupFirst(a);
        TBaseExprWord* moved = nullptr;
        if (IsAdjectival(c) && GetGroupLast(c) > c) {
            TBaseExprWord* adjective = words->GetWord(c);
            adjective->AddFeature(FeatMovedByRule);
            adjective->AddFeature(FeatKeptInPlace);
            TBaseExprWord* rest = words->GetWord(c + 1);
            moveWordTo(*this, adjective, afterGroup(*this, c + 1));
            continuation = rest;
            moved = adjective;
        }
        const int from = indexOf(*this, end) + 1;
        const int to = GetGroupFirst(indexOf(*this, continuation)) - 1;
        // The phrases of a participle or adjective put behind its noun follow it, as an English relative
        // clause would: "der im Garten spielende Junge" the boy playing in the garden, "das von meinem Vater
        // gebaute Haus" the house built by my father.
        const int after = moved && TargetLanguage == LanguageEnglish
                              ? indexOf(*this, moved) + 1
                              : afterGroup(*this, indexOf(*this, continuation));
        if (from <= to) words->MoveWordRange(from, to, after);
        i = indexOf(*this, end);
    }
}

} // namespace wf
