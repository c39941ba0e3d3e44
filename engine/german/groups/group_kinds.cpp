// Subject and object kinds of German noun groups. German marks subject and objects by case, and one form
// often fits several cases ("die Frau" nominative or accusative); the kinds come first from each group's
// case code and are then settled clause by clause from the verb's person and the other groups. Also
// coordinated prepositional groups, the invisible partitive preposition and the number of a relative
// "die".

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/sentences/sentence_state.h"
#include "foundation/language/case_codes.h"
#include "foundation/text/text_match.h"

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

// A code that holds both letters in the other order fails: for low '1' and high '4', "14" passes
// and "41" does not. Since firstLow must be at least 0, a missing high letter, found at a negative
// place, can't pass either.
bool german::CaseCodeHasPair(const QString& code, QChar low, QChar high) {
    // Both letters, the low one first (by their first places in the code).
    if (low == high) return false;
    const qsizetype firstLow = textmatch::charIndex(code, low);
    return firstLow >= 0 && textmatch::charIndex(code, high) > firstLow;
}

namespace {

// The digits of a code, each once, in order (genders dropped).
bool hasDigit(const QString& code, QChar digit) {
    return textmatch::hasChar(code, digit);
}

// The kind a noun group takes from its case code alone; KindNone when none applies.
TGroupKind kindFromCode(const QString& code) {
    const bool n1 = hasDigit(code, u'1'), n5 = hasDigit(code, u'5');
    const bool a4 = hasDigit(code, u'4'), a8 = hasDigit(code, u'8');
    if ((n1 || n5) && !a4 && !a8) return KindSubject;
    if (CaseCodeHasPair(code, u'1', u'4') || CaseCodeHasPair(code, u'5', u'8')) return KindSD;
    if (CaseCodeHasPair(code, u'3', u'4') || CaseCodeHasPair(code, u'7', u'8')) return KindObjectPronounCD;
    if (CaseCodeHasPair(code, u'2', u'3') || CaseCodeHasPair(code, u'6', u'7')) return KindGC;
    if (!n1 && !n5 && (a4 || a8)) return KindObject;
    if (hasDigit(code, u'3') || hasDigit(code, u'7')) return KindFirstObject;
    if (hasDigit(code, u'2') || hasDigit(code, u'6')) return KindAttribute;
    return KindNone;
}

} // namespace

// Works left to right on a noun group that stands one connecting word after a prepositional group.
// The group takes the case the two have in common and is marked as governed by the same
// preposition, although none stands before it. Neither the group nor the connecting word may open
// a clause, since the preposition doesn't reach across that border.
void TExpressionDe::JoinCoordinatedPrepositionalGroups() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsNounGroupFirst(i) || !WordInList(i - 1, u"<,><und><oder><sowie>"_tags)) continue;
        if (WordHasFeature(i, FeatClauseStart) || WordHasFeature(i - 1, FeatClauseStart)) continue;
        if (!IsInPrepositionalGroup(i - 2)) continue;
        TBaseExprGroup* p = words->GetWord(i - 2)->GetGroup();
        // A group joined below carries this flag. After a comma it may be continued only if a
        // comma also stood before it, or before its own preposition. So a list goes on from comma
        // to comma, but a member joined by "und" isn't extended by a later comma.
        if (WordIs(i - 1, u","_s) && p->HasFlag(GFlagGermanCommaEnclosed)) {
            int before = p->First - 1;
            if (WordCategoryIs(before, CatPreposition)) --before;
            if (!WordIs(before, u","_s)) continue;
        }
        TBaseExprGroup* g = words->GetWord(i)->GetGroup();
        // Coordinated nouns share the case, not the gender: P's genders are left out.
        const QString code = IntersectCaseCodes(g->CaseText, AddPairedCaseCodes(DigitsOf(p->CaseText)));
        // No case in common means no coordination; nothing has been written to the group yet, so
        // it keeps its kind and code.
        if (code.isEmpty()) continue;
        g->SetKind(KindCoordinatedPrepositional);
        g->CaseText = code;
        g->IncludeFlag(GFlagGermanCommaEnclosed);
        g->IncludeFlag(GFlagChainCase1);
    }
}

// Turns "einer" + genitive plural into "einer" + "praep1" + prepositional group. The case digits
// must be exactly "6": a group still at "16" is passed over, and MarkGenitivePluralGroups is what
// narrows "16" to "6" after several of these words.
void TExpressionDe::InsertPartitivePreposition() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsOneWordNounGroup(i) ||
            !WordInList(i, u"<einer><einem><eine><einen><eines><wenige><viele><zwei><drei><kein>"_tags))
            continue;
        if (!IsInNounGroup(i + 1) || DigitsOf(words->GetWord(i + 1)->GetGroup()->CaseText) != u"6"_s)
            continue;
        // Set before the insertion, so the flag stays on the first group even when InsertWord
        // refuses.
        words->GetWord(i)->GetGroup()->IncludeFlag(GFlagChainGender2);
        if (!words->InsertWord(i + 1, u"praep1"_s, QString(), false, false, false)) continue;
        // The insertion has moved the genitive group from i + 1 to i + 2, hence the new lookup.
        if (IsInNounGroup(i + 2)) {
            TBaseExprGroup* g = words->GetWord(i + 2)->GetGroup();
            g->SetKind(KindPrepositional);
            g->CaseText = u"6"_s;
        }
        ++i; // on after the inserted word
    }
}

// The verb found from "die" decides the number: "die Frau, die singt" gives "14", "die Leute, die
// singen" gives "58". Both codes keep nominative and accusative open, so the choice between
// subject and object is left to AssignSubjectAndObjectKinds.
void TExpressionDe::SetRelativeDieNumber() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"die"_s) || !BaseFormIs(i, u"der4"_s) || WordCategoryIs(i - 1, CatPreposition))
            continue;
        if (!IsWordInGroup(i)) continue;
        const int v = FindClassWithFeatures(i, FiniteForms(), FeatureSet());
        TBaseExprGroup* g = words->GetWord(i)->GetGroup();
        g->Gender = GenderFeminine;
        // Plural needs a verb class that is third plural and not also third singular. An ambiguous
        // verb, or none at all (v < 0), leads to the singular code.
        if (v >= 0 && !WordClassInSet(v, ThirdSingularFormsNoSubjunctiveI()) &&
            WordClassInSet(v, ThirdPluralForms())) {
            g->CaseText = u"58"_s;
            g->Number = NumberPlural;
        } else {
            g->CaseText = u"14"_s;
        }
    }
}

// "der Lehrer" can be nominative singular or genitive plural, code "16". Directly after a noun or
// a word such as "einer" or "viele" only the genitive reading is kept: in "viele der Lehrer" the
// code becomes "6". One-word groups are left alone, as they have no article to show the case.
void TExpressionDe::MarkGenitivePluralGroups() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsNounGroupFirst(i)) continue;
        TBaseExprGroup* g = words->GetWord(i)->GetGroup();
        if (g->Last == g->First || DigitsOf(g->CaseText) != u"16"_s) continue;
        if (WordClassInSet(i - 1, NounClasses()) ||
            WordInList(i - 1, u"<einer><eine><eines><eins><manche><viele>"_tags))
            g->CaseText = u"6"_s;
    }
}

// ---- AssignSubjectAndObjectKinds ----

namespace {

// Settles the kinds in passes that build on each other: a first kind from each case code, then
// subject against object clause by clause, then predicate nouns among the objects, and last the
// guessed names behind subjects. The kinds stored on the groups are the state the passes share, so
// the order of the passes matters. It holds references to the expression and its words and must
// not outlive them.
class KindAssigner {
public:
    explicit KindAssigner(TExpressionDe& s) : s(s), words(*s.GetWords()) {}

    void run() {
        kindsFromCodes();
        // Assigning kinds changes neither the words' categories nor their texts: the sentence's first
        // subordinating conjunction is found once, not again for every group of every clause.
        firstSubordinator = -1;
        for (int k = 0; s.IsValidIndex(k) && firstSubordinator < 0; ++k)
            if (s.WordCategoryIs(k, CatConjunction) && !s.WordInList(k, u"<und><aber><jedoch><oder><,>"_tags))
                firstSubordinator = k;
        // Each clause starts right after the last word of the one before, so the loop advances
        // only because GetClauseLast gives a word at or after f.
        for (int f = 0; s.IsValidIndex(f); f = s.GetClauseLast(f) + 1)
            settleClause(f, s.GetClauseLast(f));
        // A pass of its own after all clauses are settled, because it works on the KindObject that
        // settleClause hands out and looks for objects from the start of the sentence.
        for (int f = 0; s.IsValidIndex(f); f = s.GetClauseLast(f) + 1)
            predicateNouns(f, s.GetClauseLast(f));
        joinGuessedNames();
    }

private:
    // The word must be in a group: callers test the group or take the index from groupStarts
    // before they use the result.
    TBaseExprGroup* group(int i) { return words.GetWord(i)->GetGroup(); }
    // The first words of the noun groups from first to last.
    std::vector<int> groupStarts(int first, int last) {
        // The list is a snapshot of word indexes. It stays valid while only kinds change;
        // joinGuessedNames, which alters the groups themselves, walks the words instead.
        std::vector<int> out;
        for (int i = first; i <= last; ++i)
            if (s.IsNounGroupFirst(i)) out.push_back(i);
        return out;
    }
    QString code(int i) { return group(i)->CaseText; }
    // The trace names, at a group's first word, the rule that gave it its function (the first that fits).
    void fired(int word, QStringView rule) {
        if (TracingRules()) TraceRule(u"AssignSubjectAndObjectKinds", s, word, rule);
    }

    void kindsFromCodes();
    void settleClause(int f, int l);
    void predicateNouns(int f, int l);
    void joinGuessedNames();
    bool joinedToSubject(int j, int f, int l);
    void relativeDie(int f, int l, int v);

    TExpressionDe& s;
    TExprWordsDe& words;
    int firstSubordinator = -1;
};

// Overwrites the kind of a group unless an earlier step has fixed it. Prepositional groups keep
// theirs except after "als" or "wie", where the case code is read again. A code that yields
// KindNone leaves the kind as it was.
void KindAssigner::kindsFromCodes() {
    for (int i : groupStarts(0, words.GetCount() - 1)) {
        TBaseExprGroup* g = group(i);
        const bool prepositional = g->Kind == KindPrepositional || g->Kind == KindCoordinatedPrepositional;
        if (prepositional && !s.WordInList(i - 1, u"<als><wie>"_tags)) continue;
        if (g->HasFlag(GFlagChainContinuesLater) || g->Kind == KindNoClauseRole || g->Kind == KindObject ||
            g->Kind == KindPredicative)
            continue;
        TGroupKind kind = KindNone;
        // Only "ihrer" standing alone is taken as an attribute; as the first word of a longer
        // group it leaves the decision to the group's case code.
        if (s.WordInList(i, u"<ihrer><Ihrer>"_tags) && g->First == g->Last)
            kind = KindAttribute;
        else if (s.WordInList(i, u"<ihr5><ihr0>"_tags) || s.BaseFormInList(i, u"<ihr5><ihr0>"_tags))
            kind = KindSD;
        else
            kind = kindFromCode(g->CaseText);
        if (kind != KindNone) {
            g->SetKind(kind);
            fired(i, u"the kind its case code gives");
        }
        // An infinitive clause has no nominative subject of its own, so a group still open between
        // the two cases can only be the object. It is settled here and settleClause no longer sees
        // it as KindSD.
        if ((g->Kind == KindNoFunction || g->Kind == KindSD) && s.InInfinitiveClause(i)) {
            g->SetKind(KindObject);
            fired(i, u"a nominative or accusative in an infinitive clause: the object");
        }
    }
}

// Looks exactly one connecting word to either side and stays within the clause f to l. The
// neighbour must already have KindSubject, so the result depends on what has been settled before
// the call.
bool KindAssigner::joinedToSubject(int j, int f, int l) {
    const int a = group(j)->First, b = group(j)->Last;
    if (s.IsAndOrComma(b + 1) && b + 2 <= l && s.GroupKindIs(b + 2, KindSubject)) return true;
    return s.IsAndOrComma(a - 1) && a - 2 >= f && s.GroupKindIs(a - 2, KindSubject);
}

// Settles "die" before the general choice, which would otherwise take it as the first possible
// nominative. In "die Frau, die die Kinder sehen" the verb is plural (person 6) and "die Kinder"
// has "58", while the antecedent "die Frau" is singular: "die" can't be the subject and becomes
// the object. The mirror case is "die Kinder, die die Frau sieht".
void KindAssigner::relativeDie(int f, int l, int v) {
    if (v < 0) return;
    const int person = words.GetWord(v)->PersonNumber;
    if (person != 3 && person != 6) return;
    for (int i = f; i <= l; ++i) {
        if (!s.WordIs(i, u"die"_s) || !s.BaseFormIs(i, u"der4"_s) || s.WordCategoryIs(i - 1, CatPreposition))
            continue;
        int found = -1;
        // Takes the first open group after "die" whose number fits the verb; that is the possible
        // real subject.
        for (int j : groupStarts(i + 1, l)) {
            if (!s.GroupKindIs(j, KindSD)) continue;
            const QString c = code(j);
            if (person == 3 ? (hasDigit(c, u'1') || hasDigit(c, u'4'))
                            : (hasDigit(c, u'5') || hasDigit(c, u'8'))) {
                found = j;
                break;
            }
        }
        if (found < 0 || !s.IsWordInGroup(i)) continue;
        // The nearest noun group before "die" counts as antecedent, and the search may run back
        // past the start of the clause. A guessed word is not relied on for its number.
        int antecedent = s.GetGroupFirst(i) - 1;
        while (s.IsValidIndex(antecedent) && !s.IsInNounGroup(antecedent))
            --antecedent;
        if (!s.IsValidIndex(antecedent) || words.GetWord(antecedent)->Guessed) continue;
        const QString a = code(antecedent);
        const QString c = code(found);
        // The first character of the antecedent's code stands for its number. A code opening with
        // another character, '6' for instance, counts as neither, and "die" stays open.
        const bool singularAntecedent = !a.isEmpty() && textmatch::hasChar(u"1234", a.front());
        const bool pluralAntecedent = !a.isEmpty() && textmatch::hasChar(u"5478", a.front());
        if ((singularAntecedent && (hasDigit(c, u'5') || hasDigit(c, u'8'))) ||
            (!singularAntecedent && pluralAntecedent && (hasDigit(c, u'1') || hasDigit(c, u'4')))) {
            group(i)->SetKind(KindObject);
            fired(i,
                  u"relative 'die' whose number the antecedent and the verb's subject differ in: the object");
        }
    }
}

// Two ways through: with a certain subject, each open group (KindSD) is settled at once and the
// method returns; without one, the open groups are weighed from left to right against the verb's
// person, position and coordination. The group picked as candidate s0 usually keeps KindSD.
void KindAssigner::settleClause(int f, int l) {
    int subject = -1;
    for (int j = f; j <= l && subject < 0; ++j)
        if (s.GroupKindIs(j, KindSubject)) subject = j;
    const int v = s.FindClassWithFeatures(f, FiniteForms(), FeatureSet());
    // Forms such as "was" or "ihr" may have been given KindSubject wrongly. If the verb doesn't
    // agree, the clause is handled as having no certain subject, though the group's own kind stays
    // unchanged.
    if (subject >= 0 && v >= 0 &&
        s.WordInList(subject, u"<was><wer><ich><du><wir><ihr><ihr1><ihr2><ihr5>"_tags) &&
        !s.VerbAgreesWithSubject(v, subject))
        subject = -1;
    if (subject >= 0) {
        for (int j : groupStarts(f, l)) {
            if (!s.GroupKindIs(j, KindSD)) continue;
            if (v < 0) {
                group(j)->SetKind(KindSubject);
                fired(j, u"a subject and no finite verb: a subject too");
            } else if (joinedToSubject(j, f, l)) {
                group(j)->SetKind(KindSE);
                fired(j, u"the clause has its subject: joined to it, a subject too");
            } else {
                group(j)->SetKind(KindObject);
                fired(j, u"the clause has its subject: the object");
            }
        }
        return;
    }
    relativeDie(f, l, v);
    const int person = v >= 0 ? words.GetWord(v)->PersonNumber : 0;
    int s0 = -1;
    bool defaultChoice = false;
    const std::vector<int> starts = groupStarts(f, l);
    for (size_t n = 0; n < starts.size(); ++n) {
        const int j = starts[n];
        if (!s.GroupKindIs(j, KindSD)) continue;
        TBaseExprGroup* g = group(j);
        const int before = g->First - 1;
        if (s.WordIs(before, u","_s) && s.WordClassIs(g->Last + 1, ClassDeInfinitiveWithZu)) {
            g->SetKind(KindObject);
            fired(j, u"after a comma, before a zu-infinitive: the object");
            continue;
        }
        if (s.WordClassInSet(v, DeClassSetOf({ClassDeOneWordZuInfinitive, ClassDeImperativeSingular}))) {
            g->SetKind(KindObject);
            fired(j, u"the verb is an imperative or a zu-infinitive: the object");
            continue;
        }
        // The verb form serves for both first person singular and imperative. A finite form as the
        // sentence's first word together with "!" at the end decides for the imperative, whose
        // open groups are objects.
        if (s.WordClassIs(v, ClassDeFirstSingularOrImperative) && s.WordClassInSet(0, FiniteForms()) &&
            s.SentenceEndContains(u"!"_s)) {
            g->SetKind(KindObject);
            words.GetWord(j)->AddDebugMarker(u"[103_D]"_s);
            fired(j, u"an imperative opening an exclamation: the object");
            continue;
        }
        if (v < 0) {
            g->SetKind(KindSubject);
            fired(j, u"no finite verb: the subject");
            continue;
        }
        if (joinedToSubject(j, f, l)) {
            g->SetKind(KindSE);
            fired(j, u"joined to the subject by 'und' or a comma: a subject too");
            continue;
        }
        // In "Der Mann kommt und liest die Zeitung", with the clauses divided between the verbs,
        // "liest" has no subject of its own. If the previous clause has its subject directly
        // before its verb, the group right after the second verb is the object, not a new subject.
        if (j == s.GetGroupLast(v) + 1 && s.WordInList(s.GetGroupFirst(v) - 1, u"<und><oder>"_tags)) {
            const int previousVerb = s.FindClassWithFeatures(f - 1, FiniteForms(), FeatureSet());
            if (s.IsInVerbGroup(previousVerb) &&
                s.IsInSubjectGroup(s.GetGroupFirst(previousVerb) - 1, false)) {
                g->SetKind(KindObject);
                fired(j, u"after a second verb that shares the previous subject: the object");
                continue;
            }
        }
        // With a third singular verb the candidate needs a '1' in its code. In "Die Kinder sieht
        // die Frau" the first group, "58", fails and ends as the object below, and "die Frau",
        // "14", becomes the candidate. Groups with FeatYear are never candidates.
        if (s0 < 0 && !(person == 3 && !hasDigit(g->CaseText, u'1')) && !s.WordHasFeature(j, FeatYear)) {
            // For a plural verb, a group whose digits are exactly "5" is a better subject than one
            // that may also be accusative, so the choice looks ahead before it settles on j.
            if (person == 6 && DigitsOf(g->CaseText) != u"5"_s) {
                // Past the groups coordinated with j, the first plural nominative of the clause.
                size_t m = n;
                bool ended = false;
                while (m + 1 < starts.size() && s.GroupKindIs(starts[m + 1], KindSD) &&
                       s.IsAndOrComma(starts[m + 1] - 1) && group(starts[m])->Last + 1 == starts[m + 1] - 1) {
                    ++m;
                    // A pure plural nominative inside j's own coordination means that j belongs to
                    // the subject itself, so no later group is sought.
                    if (DigitsOf(code(starts[m])) == u"5"_s) ended = true;
                }
                if (!ended)
                    for (size_t k = m + 1; k < starts.size() && s0 < 0; ++k)
                        if (s.GroupKindIs(starts[k], KindSD) && DigitsOf(code(starts[k])) == u"5"_s)
                            s0 = starts[k];
            }
            // Nothing better lies ahead, so j is the candidate. Its kind is not changed here;
            // defaultChoice only adds a debug marker to groups that are later made objects.
            if (s0 < 0) {
                s0 = j;
                defaultChoice = true;
                fired(j, u"the first group that can be the verb's nominative: the subject candidate");
            } else if (s0 != j) {
                g->SetKind(KindObject);
                fired(j, u"a later plural nominative is the subject of a plural verb: the object");
            }
            continue;
        }
        if (s.IsAndOrComma(before)) {
            // Walks back over connecting words, attributes, datives and prepositional groups to
            // the group that j is coordinated with. In "die Frau des Lehrers und die Tochter" it
            // passes "des Lehrers" and stops at "die Frau".
            int k = before - 1;
            while (s.IsValidIndex(k) && k >= f) {
                if (s.IsAndOrComma(k)) {
                    --k;
                } else if (s.IsWordInGroup(k) &&
                           s.GroupKindInSet(
                               k, GroupKindSetOf({KindSE, KindFirstObject, KindAttribute, KindGC}))) {
                    k = s.GetGroupFirst(k) - 1;
                } else if (s.IsInPrepositionalGroup(k)) {
                    k = s.GetGroupFirst(k) - 1;
                    if (s.WordCategoryIs(k, CatPreposition)) --k;
                } else {
                    break;
                }
            }
            if (s.GroupKindIs(k, KindSubject)) {
                g->SetKind(KindSubject);
                fired(j, u"coordinated with the subject: a subject too");
            } else if (s0 >= 0 && s.IsWordInGroup(k) && s.GetGroupFirst(k) == s0) {
                g->SetKind(KindSubject);
                fired(j, u"coordinated with the chosen subject: a subject too");
                // When the verb stands before the candidate and "und" or "oder" follows it
                // directly, the candidate is confirmed as KindSubject too. In the other cases s0
                // moves on to j, and the later tests measure against the newest member.
                const bool stays = v < s0 && s.GroupKindIs(s0, KindSD) &&
                                   s.WordInList(before, u"<und><oder>"_tags) && group(s0)->Last + 1 == before;
                if (stays)
                    group(s0)->SetKind(KindSubject);
                else
                    s0 = j;
            }
        }
        if (g->Kind == KindSD) {
            // The conjunction may stand anywhere before j in the sentence, not just in this
            // clause. In "dass die Frau die Zeitung liest" both groups rightly precede the verb,
            // so "die Zeitung" must skip the next rule and become the object.
            const bool subordinate = firstSubordinator >= 0 && firstSubordinator < j;
            if (s0 >= 0 && s0 < v && j < v && !subordinate) {
                g->SetKind(KindNoClauseRole);
                fired(j, u"a second group before the verb of a main clause: no role");
            }
            // A subject picked ahead of its turn also comes by here; the test against s0 keeps it
            // from being made an object.
            if (g->Kind == KindSD && j != s0) {
                g->SetKind(KindObject);
                if (defaultChoice) words.GetWord(j)->AddDebugMarker(u"[GN_SD>D2]"_s);
                fired(j, u"not the chosen subject: the object");
            }
        }
    }
}

// Corrects objects that settleClause assigned merely because the subject was taken. In "Die Frau
// ist die Ärztin" the second group comes here as KindObject and, able to be nominative, becomes
// KindM; a plain accusative "4" stays an object.
void KindAssigner::predicateNouns(int f, int l) {
    const int verb = s.FindClauseVerbComplement(f, FiniteForms(), -1, false);
    const bool copula = s.BaseFormInList(verb, u"<sein><sein1><werden><werden1><werden2><bleiben>"_tags);
    for (int j : groupStarts(f, l)) {
        if (!s.GroupKindIs(j, KindObject)) continue;
        const QString c = code(j);
        if (copula && (CaseCodeHasPair(c, u'1', u'4') || CaseCodeHasPair(c, u'5', u'8'))) {
            group(j)->SetKind(KindM);
            fired(j, u"a nominative after 'sein', 'werden' or 'bleiben': the predicate noun");
            continue;
        }
        if (!s.WordInList(j - 1, u"<als><als2><wie>"_tags) && !s.BaseFormInList(j - 1, u"<als2>"_tags)) continue;
        bool objectBefore = false;
        // Both searches cover the whole sentence, not the clause. "Er arbeitet als Lehrer" has no
        // object before and no verb after, so "Lehrer" loses its role; in "Er sieht die Frau als
        // Hilfe" the earlier object lets "Hilfe" stay an object.
        for (int k = 0; k < j && !objectBefore; ++k)
            objectBefore = s.GroupKindInSet(k, GroupKindSetOf({KindObject, KindCoordinatedObject}));
        bool verbAfter = false;
        for (int k = group(j)->Last + 1; s.IsValidIndex(k) && !verbAfter; ++k)
            verbAfter = s.IsInVerbGroup(k);
        if (!objectBefore && !verbAfter) {
            group(j)->SetKind(KindNoClauseRole);
            fired(j, u"'als' or 'wie' + group with no object before, no verb after: no role");
        }
    }
}

// Takes a guessed, capitalized one-word group into the subject directly before it. The enlarged
// group then ends at that word, so the next round can add a further name. Groups still at KindSD
// are not extended.
void KindAssigner::joinGuessedNames() {
    for (int i = 0; i < words.GetCount(); ++i) {
        if (!s.IsNounGroupLast(i) || !s.GroupKindIs(i, KindSubject)) continue;
        TExprWordDe* next = words.GetWord(i + 1);
        if (!s.IsOneWordNounGroup(i + 1) || !next->Guessed || !next->IsCapitalized()) continue;
        next->ExcludeFeature(FeatGroupHead);
        // The subject's group is fetched first and the name's own group deleted before the subject
        // is stretched over it, so that the word doesn't belong to two groups at once.
        TBaseExprGroup* subject = group(i);
        words.DeleteGroupOfWord(i + 1);
        subject->SetLast(i + 1);
    }
}

} // namespace

void TExpressionDe::AssignSubjectAndObjectKinds() {
    KindAssigner(*this).run();
}

// "was", "wen" ... opening a dependent clause whose own subject follows is the object: "Ich weiß nicht,
// was er will" what he wants (the verb goes behind "er", not behind "was").
void TExpressionDe::MarkInterrogativeObjects() {
    TExprWordsDe* words = GetWords();
    static const TTagList subjects{u"<ich><du><er><sie><wir><ihr><es><man>"};
    for (int i = 1; i + 2 < words->GetCount(); ++i) {
        if (!WordIs(i - 1, u","_s) || !WordInList(i, u"<was><wen>"_tags, true) || !IsInSubjectGroup(i, false))
            continue;
        // The pronoun right behind is what shows that the clause has another subject. Without it,
        // as in ", was passiert", "was" remains the subject.
        if (!WordInList(i + 1, subjects, true) || !IsInSubjectGroup(i + 1, false)) continue;
        words->GetWord(i)->GetGroup()->SetKind(KindObject);
    }
}

} // namespace wf
