// Participle or finite form: forms such as "gehört" or "gefallen" read as a past participle or as a
// finite verb by their context once the auxiliaries are composed; a participle coordinated with an
// earlier governed one takes its codes; and the reading not chosen is kept as the word's alternative.

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/text/text_lists.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

const TTagList ObjectPronouns{u"<sich><ich><mir><mich><du><dir><dich><ihm><ihn><ihr><wir><uns><euch>"};
const TTagList DativeOrAccusativeCodes{u"<3><4><34><7><8><78>"};
const TTagList GenitiveCodes{u"<2><6><26>"};

QString groupCaseText(TExpressionDe& s, int i) {
    if (!s.IsInNounGroup(i)) return QString();
    return s.GetWords()->WordAt(i)->GetGroup()->CaseText;
}

// The first word of the clause of i, other than i, whose class is in FIN2; -1 when none.
int otherFiniteInClause(TExpressionDe& s, int i) {
    int first = -1, last = -1;
    s.GetClauseBounds(i, first, last);
    for (int j = first; j <= last; ++j)
        if (j != i && s.WordClassInSet(j, FiniteOrInfinitive())) return j;
    return -1;
}

// A form the lexicon also reads as a manner adverb ("reserviert" reservedly, "verschlossen"): its adjective
// describes a person's manner ("aloof"), while after the copula it is the verb's participle (reserved).
bool hasAdverbReading(TExprWordDe& word) {
    for (int m = 0; m < word.Meanings.GetCount(); ++m)
        if (word.Meanings.GetItem(m).Category == CatAdverb) return true;
    return false;
}

// Rule 3.7: the subject before or the object after decides for the finite reading.
bool subjectOrObjectMakesFinite(TExpressionDe& s, int i) {
    int first = -1, last = -1;
    s.GetClauseBounds(i, first, last);
    int g = i - 1;
    for (int guard = 0; guard <= s.GetWords()->GetCount() && s.IsValidIndex(g); ++guard) {
        if (!s.IsInNounGroup(g) || !IsWordInTagList(groupCaseText(s, g), GenitiveCodes, false, false)) break;
        g = s.GetGroupFirst(g) - 1;
    }
    g = s.SkipAdverbialPhrases(g, true);
    if (g >= first && g <= last && s.IsInNounGroup(g) && !s.IsInPrepositionalGroup(g) &&
        s.NounGroupCaseMatches(g, u"1"_s, true, false) && otherFiniteInClause(s, i) < 0)
        return true;
    int h = s.SkipAdverbs(i + 1, false);
    if (s.IsInPrepositionalGroup(h + 1)) h = s.SkipAdverbs(s.GetGroupLast(h + 1) + 1, false);
    if (h >= first && h <= last && !s.ClauseStartHasFeature(i, true, true) && s.IsInNounGroup(h) &&
        !s.IsInPrepositionalGroup(h) && s.NounGroupCaseMatches(h, u"48"_s, true, false))
        return true;
    const int before = s.SkipAdverbs(i - 1, true);
    if (!s.IsInPrepositionalGroup(before)) return false;
    for (int k = i + 1; k <= last; ++k)
        if (s.IsInNounGroup(k) && !s.IsInPrepositionalGroup(k) && groupCaseText(s, k) == u"1"_s) return true;
    return false;
}

// The nearest FIN word from i on in the direction, stopping at a conjunction or a comma.
int nearestFinite(TExpressionDe& s, int i, bool backward) {
    for (int k = i; s.IsValidIndex(k); k += backward ? -1 : 1) {
        if (s.WordClassInSet(k, UnambiguousFinite())) return k;
        if (s.WordCategoryIs(k, CatConjunction) || s.WordIs(k, u","_s)) return -1;
    }
    return -1;
}

// The participle (170) or finite reading of a participle-like form by its context; ClassNotSet when
// undecided.
TWordClass decideParticipleOrFinite(TExpressionDe& s, int i) {
    TExprWordDe* word = s.GetWords()->GetWord(i);
    const TWordClass finite = s.FiniteClassOfParticiple(i);
    int first = -1, last = -1;
    s.GetClauseBounds(i, first, last);
    // 1. Coordinated with an earlier governed participle.
    if (s.IsClauseEnd(i)) {
        const int d = s.FindWordClassInSet(i - 1, VerbFormsAndParticiples(), true, false);
        if (s.IsValidIndex(d) && d > first && s.WordClassInSet(d, german::PlainOrPassiveParticiples()) &&
            s.WordHasFeature(d, FeatPerfTense) && s.WordInList(d + 1, u"<und><oder>"_tags))
            return s.GetWords()->GetWord(d)->WordClass;
    }
    // 2. With bleiben.
    if (s.FindVerbWithBaseFormNear(i - 1, VerbForms(), false, u"<bleiben>"_s) >= 0)
        return ClassDePastParticiple;
    // 2a. Opening its clause right before a subject pronoun: the finite verb of an inverted clause
    // ("Wenn Sie ... verkaufen, bekommen Sie Geld", "Bekommen Sie Geld?").
    if ((i == 0 || i == first || s.WordIs(i - 1, u","_s)) &&
        s.WordInList(i + 1, u"<ich><du><er><sie><es><wir><ihr><Sie><man>"_tags, true))
        return finite;
    // 2a'. Right behind the comma that closes a verb-final clause opening the sentence, its finite verb last:
    // the finite verb of the main clause, which stands first ("Wer zu spät kommt, verpasst den Anfang").
    if (i >= 3 && s.WordIs(i - 1, u","_s) && s.WordHasFeature(0, FeatVerbFinalClauseStart) &&
        s.WordClassInSet(i - 2, german::FiniteVerbClasses())) {
        bool comma = false;
        for (int k = 1; k < i - 1 && !comma; ++k)
            comma = s.WordIs(k, u","_s);
        if (!comma) return finite;
    }
    // 2b. The only verb of a subordinate clause, at its end, with a subject before it: the finite verb
    // ("wenn er seinen Flug storniert", "weil er das Auto repariert"); a participle would need its
    // auxiliary in the clause.
    {
        // The clause may not be closed yet: it runs from the comma before to the comma after.
        int end = i + 1;
        while (s.IsValidIndex(end) && end <= last && s.WordInList(end, u"<.><!><?>"_tags))
            ++end;
        const bool atEnd = !s.IsValidIndex(end) || end > last || s.WordIs(end, u","_s);
        int from = i - 1;
        while (from > first && !s.WordIs(from, u","_s))
            --from;
        int opener = s.WordIs(from, u","_s) ? from + 1 : from;
        // A clause joined by "und" or "oder" to a subordinate clause is one too ("weil ich arbeite und Papa
        // das Auto repariert").
        for (int k = i - 1; k > opener; --k) {
            if (!s.WordInList(k, u"<und><oder>"_tags)) continue;
            bool verbBefore = false;
            for (int j = opener + 1; j < k && !verbBefore; ++j)
                verbBefore = s.WordClassInSet(j, VerbForms()) || s.WordClassInSet(j, ParticipleOrFinite());
            if (verbBefore && s.WordClassInSet(k - 1, VerbForms())) {
                for (int j = k + 1; j < i; ++j)
                    if (s.WordClassInSet(j, VerbForms())) verbBefore = false;
                if (verbBefore) {
                    if (!(opener == first && s.ClauseStartHasFeature(i, true, true)) &&
                        !s.WordInList(opener, u"<weil><wenn><dass><daß><ob><als><da><obwohl><nachdem><bevor><falls>"
                                              u"<sobald><solange><seit><seitdem><bis><damit><indem><sodass>"_tags,
                                      true))
                        break;
                    opener = k;
                    from = k;
                }
            }
            break;
        }
        const bool subordinate = s.WordIs(opener, u"und"_s) || s.WordIs(opener, u"oder"_s) ||
            (from == first && s.ClauseStartHasFeature(i, true, true)) ||
            s.WordInList(opener, u"<weil><wenn><dass><daß><ob><als><da><obwohl><nachdem><bevor><falls><sobald>"
                                 u"<solange><seit><seitdem><bis><damit><indem><sodass>"_tags,
                         true);
        bool otherVerb = false, subject = false;
        for (int k = opener + 1; subordinate && k < i; ++k) {
            otherVerb = otherVerb || s.WordClassInSet(k, VerbForms()) || s.WordClassInSet(k, ParticipleOrFinite());
            subject = subject || (s.IsInNounGroup(k) && !s.IsInPrepositionalGroup(k) &&
                                  (s.WordInList(k, u"<ich><du><er><sie><es><wir><ihr><Sie><man>"_tags, true) ||
                                   s.NounGroupCaseMatches(k, u"1"_s, true, false)));
        }
        if (subordinate && atEnd && !otherVerb && subject) return finite;
    }
    // 2c. The second place of a statement, right behind the noun group that opens it, with no other verb
    // up to the next comma: the finite verb ("Er behauptet, er sei ..."); a participle there would need
    // its auxiliary in the clause.
    if (!s.SentenceEndContains(u"?"_s) && i > 0 && s.IsInNounGroup(i - 1) && !s.IsInPrepositionalGroup(i - 1)) {
        int from = i - 1;
        while (from > 0 && !s.WordIs(from - 1, u","_s))
            --from;
        const int opener = s.GetGroupFirst(i - 1);
        bool otherVerb = false;
        for (int k = from; s.IsValidIndex(k) && !otherVerb && (k < i || !s.WordIs(k, u","_s)); ++k)
            otherVerb =
                k != i && (s.WordClassInSet(k, VerbForms()) || s.WordClassInSet(k, ParticipleOrFinite()) ||
                           s.WordClassIs(k, ClassDePastParticiple));
        if (opener == from && !otherVerb && s.NounGroupCaseMatches(i - 1, u"15"_s, true, false) &&
            !s.WordCategoryIs(from, CatConjunction))
            return finite;
    }
    // 3. Forms in -t.
    if (word->Text.endsWith(u't')) {
        if (s.WordClassInSet(i + 1, UnambiguousFinite())) return ClassDePastParticiple;
        int before = i - 1;
        while (s.IsValidIndex(before) && s.WordInList(before, ObjectPronouns))
            --before;
        if (s.WordClassInSet(before, UnambiguousFinite())) return ClassDePastParticiple;
        if (s.WordIs(i + 1, u"sich"_s)) return finite;
        if (s.WordClassInSet(i + 1, ClassRanges({{ClassDePersonalPronoun, ClassDeLastPronounClass}})) &&
            IsWordInTagList(groupCaseText(s, i + 1), DativeOrAccusativeCodes, false, false))
            return finite;
        if (s.WordIs(i - 1, u","_s) && i >= 2) {
            TBaseExprWords* words = s.GetWords();
            const QString between =
                words->GetBeforeAfter(i - 2).GetAfter() + words->GetBeforeAfter(i - 1).GetBefore();
            if (HasQuotationMark(between) && s.BaseFormInList(i, ReportingVerbs())) return finite;
        }
        if (!s.IsTransitiveVerbEntry(i) && otherFiniteInClause(s, i) < 0) return finite;
        if (subjectOrObjectMakesFinite(s, i)) return finite;
    }
    // 4. The rest of the context.
    if (s.FindVerbOfClassNear(i, ClassRanges({{ClassDePresentFirstSingular, ClassDePresentSecondSingular}}),
                              false) >= 0)
        return ClassDePastParticiple;
    if ((s.IsLastWord(i) || s.WordHasFeature(i + 1, FeatClauseStart)) &&
        (s.ClauseStartHasFeature(i, true, true) || s.FindVerbOfClassNear(i, VerbForms(), false) < 0))
        return finite;
    bool otherVerb = false;
    for (int k = 0; k < s.GetWords()->GetCount() && !otherVerb; ++k)
        otherVerb = k != i && s.WordClassInSet(k, VerbForms());
    if (!otherVerb) return finite;
    if (s.IsTransitiveVerbEntry(i)) return ClassDePastParticiple;
    int f = nearestFinite(s, i - 1, true);
    if (f < 0) f = nearestFinite(s, i + 1, false);
    if (f >= 0) {
        word->AddDebugMarker(u"[1FO]"_s);
        return ClassDePastParticiple;
    }
    return finite;
}

// Meanings of the base forms get the preferred priority; those of front go to the front (in order).
void preferMeanings(TExprWordDe* word, const QString& front, const QString& stay) {
    TMeanings& meanings = word->Meanings;
    int placed = 0;
    for (int m = 0; m < meanings.GetCount(); ++m) {
        TMeaning& meaning = meanings.GetItem(m);
        if (IsWordInTagList(meaning.BaseForm, front, false, false)) {
            meaning.Priority = PriorityPreferred;
            if (m != placed) meanings.Move(m, placed);
            ++placed;
        } else if (!stay.isEmpty() && IsWordInTagList(meaning.BaseForm, stay, false, false)) {
            meaning.Priority = PriorityPreferred;
        } else if (meaning.Priority > PriorityNormal) {
            meaning.Priority = PriorityNormal;
        }
    }
    if (placed > 0) word->BaseForm = meanings.GetItem(0).BaseForm;
}

} // namespace

namespace {

// The participle i governed by the infinitive "haben" of a modal's perfect in its clause: "muss es vergessen
// haben" must have forgotten it.
bool modalPerfectInfinitive(TExpressionDe& s, int i, int first, int last) {
    if (!s.WordHasFeature(i, FeatPerfTense)) return false;
    for (int j = i + 1; j <= last && j >= first; ++j)
        if (s.BaseFormIs(j, u"haben"_s) && s.WordClassInSet(j, InfinitiveLike()) &&
            s.WordHasFeature(j, FeatPerfOper))
            return true;
    return false;
}

} // namespace

void TExpressionDe::ResolveParticipleOrFinite() {
    TExprWordsDe* words = GetWords();
    static const TWordClassSet participleOrAdjective =
        DeClassSetOf({ClassDeParticipleOrTForm, ClassDeParticipleOrIhr, ClassDeParticipleOrPastPlural,
                      ClassDeParticipleOrPastSubjunctive});
    static const TWordClassSet participles = german::PlainOrPassiveParticiples();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (BaseFormIs(i, u"mögen"_s)) {
            if (word->FormCode == TenseSubjunctivePast) ReplaceReadingByEntry(i, u"mögen2"_s);
        } else if (WordClassInSet(i, ParticipleOrFinite())) {
            word->AltWordClass = word->WordClass;
            const TWordClass k = decideParticipleOrFinite(*this, i);
            if (k > ClassNoOutput) {
                word->SetWordClass(k);
                SetTenseFromVerbClass(i);
                if (k == ClassDeTForm)
                    ChoosePersonOfTForm(i);
                else if (k == ClassDeThirdOrIhr)
                    RejectIhrReading(i);
                SetTenseFromVerbClass(i);
            }
        } else if (WordInList(i, u"<gefallen><gehört><gefroren><geraten>"_tags) &&
                   WordClassInSet(i, DeClassSetOf({ClassDePastParticiple, ClassDeStatePassiveParticiple}))) {
            int first = -1, last = -1;
            GetClauseBounds(i, first, last);
            int d = -1;
            for (int j = first; j <= last && d < 0; ++j)
                if (WordClassInSet(j, FiniteForms())) d = j;
            if (BaseFormIs(d, u"haben"_s))
                preferMeanings(word, u"<gefallen><frieren><raten>"_s, u"<gehören><hören>"_s);
            else if (BaseFormInList(d, u"<sein><sein1>"_tags))
                preferMeanings(word, u"<fallen><hören>"_s, QString());
        } else if (word->WordClass == ClassDeThirdOrIhr) {
            SetTenseFromVerbClass(i);
        }
        // The adjective reading of a participle no haben or werden governs.
        const TWordClassSet classes = word->Meanings.GetWordClasses(true, false);
        if (!InSet(classes, ClassDeAdjective)) continue;
        const bool adjectiveOr115 = InSet(classes, ClassDeInfinitiveOrParticiple);
        if (!adjectiveOr115 && !(classes & participleOrAdjective).any()) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        const bool governed = word->HasFeature(FeatPerfTense);
        int d = -1;
        for (int j = first; j <= last && d < 0; ++j)
            if (WordClassInSet(j, FiniteOrInfinitive()) && (!governed || WordHasFeature(j, FeatPerfOper)))
                d = j;
        if (adjectiveOr115) {
            // The perfect infinitive after a modal ("muss es vergessen haben") keeps the participle.
            // The perfect of a verb that takes "sein", composed as a tense, keeps it too ("Wir sind aus dem
            // Zug gefallen" fell).
            const bool seinPerfect =
                governed && WordHasFeature(d, FeatSeiLabel) && WordHasFeature(d, FeatPerfOper);
            if (word->WordClass == ClassDePastParticiple && !WordHasFeature(d, FeatHabLabel) &&
                !WordHasFeature(d, FeatWerLabel) && !seinPerfect &&
                !modalPerfectInfinitive(*this, i, first, last))
                ChooseMeaningOfClass(i, ClassDeAdjective);
        } else if (WordClassInSet(i, participles) && !BaseFormInList(d, u"<haben><werden><werden1>"_tags) &&
                   !modalPerfectInfinitive(*this, i, first, last) &&
                   !(word->WordClass == ClassDeWerdenPassiveParticiple && word->Voice == VoicePassive) &&
                   !(word->Voice == VoiceStatePassive && hasAdverbReading(*word))) {
            // The participle of a passive that "worden" or a form of werden composed stays the verb
            // ("ist bezahlt worden" has been paid): only one no auxiliary governs is the adjective.
            ChooseMeaningOfClass(i, ClassDeAdjective);
        }
    }
}

// ---- JoinCoordinatedParticiples (run twice) ----

void TExpressionDe::JoinCoordinatedParticiples() {
    TExprWordsDe* words = GetWords();
    const auto takeCodes = [&](int from, int to) {
        TExprWordDe* source = words->GetWord(from);
        TExprWordDe* target = words->GetWord(to);
        target->AddFeature(FeatPerfTense);
        if (TBaseExprGroup* group = target->GetGroup(); words->IsRealGroup(group)) {
            group->IncludeFlag(GFlagJoinedParticiple);
            group->IncludeFlag(GFlagVerbChainPersonForm1);
        }
        target->FormCode = source->FormCode;
        target->PersonNumber = source->PersonNumber;
        target->Voice = source->Voice;
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordClassIs(i, ClassDePastParticiple) || WordHasFeature(i, FeatPerfTense)) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        const int c = FindWordClassInSet(i - 1, VerbFormsAndParticiples(), true, false);
        const int f = FindWordClassInSet(i + 1, VerbFormsAndParticiples(), false, false);
        if (!IsValidIndex(c) || c <= first || !WordClassIs(c, ClassDePastParticiple)) continue;
        if (WordHasFeature(c, FeatPerfTense) && WordInList(c + 1, u"<und><oder>"_tags) && IsClauseEnd(i) &&
            IsOneWordGroup(i)) {
            words->GetWord(c + 1)->AddFeature(FeatVerbFieldBreak);
            takeCodes(c, i);
        } else if (IsValidIndex(f) && f <= last && WordClassIs(f, ClassDePastParticiple) &&
                   WordHasFeature(c, FeatPerfTense) && WordIs(c + 1, u","_s) &&
                   WordInList(i + 1, u"<und><oder>"_tags) && IsClauseEnd(f) && IsOneWordGroup(i) &&
                   IsOneWordGroup(f)) {
            words->GetWord(c + 1)->AddFeature(FeatVerbFieldBreak);
            words->GetWord(i + 1)->AddFeature(FeatVerbFieldBreak);
            takeCodes(c, i);
            takeCodes(c, f);
        }
    }
}

void TExpressionDe::StoreAlternativeReading() {
    struct TAlternative {
        TDeClass WordClass, Finite;
        int Tense, Person;
    };
    static constexpr TAlternative table[] = {
        {ClassDeParticipleOrTForm, ClassDeTForm, TensePresent, 3},
        {ClassDeParticipleOrIhr, ClassDeThirdOrIhr, TensePresent, 3},
        {ClassDeInfinitiveOrParticiple, ClassDePluralPresent, TensePresent, 6},
        {ClassDeParticipleOrPastPlural, ClassDePastPlural, TensePast, 6},
        {ClassDeParticipleOrPastSubjunctive, ClassDePastSubjunctivePlural, TensePastOrSubjunctivePast, 6},
    };
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        for (const TAlternative& row : table) {
            if (word->AltWordClass != row.WordClass) continue;
            if (word->WordClass == ClassDePastParticiple) {
                word->AltWordClass = row.Finite;
                word->AltFormCode = row.Tense;
                word->AltPersonNumber = row.Person;
            } else {
                word->AltWordClass = ClassDePastParticiple;
                word->AltFormCode = TensePastParticiple;
            }
            break;
        }
    }
}

} // namespace wf
