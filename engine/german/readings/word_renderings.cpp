// Renderings that depend on a word's neighbours ("wohl", "-jährig", "rund", "gleich", "früh", the
// relative "der" after a person), whether an uninflected adjective is used as an adverb or
// predicatively, and the Polish conditional of "als ob".

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_match.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

// Walks the words of an analysed German sentence and settles readings that a word cannot settle
// alone, by testing its neighbours, its clause's verb and its noun group. Results are written back
// onto the words and groups as replaced translations, features, base forms, target forms or a
// target case, so the order of the passes matters. The adverbial mark set by MarkAdjectiveUse is a
// condition for "gleich" in ChooseAdverbRenderings, which therefore has to run later.
// RenderAlsObConditional relies on clause-start marks, so the clause openers must be marked before
// it.
constexpr int VerbFormConditional = 11;

// Used twice in MarkAdjectiveUse: these words become adverbs before an adjective or participle,
// and they keep that mark where other words with the same alternative class lose it again.
const TTagList AdverbialAdjectives{u"<leise><kerzengerade><nahe><schgnurgerade><schnurgerade><teilweise>"};
const TTagList Copulas{u"<sein><sein1><werden><werden1><werden2><bleiben><scheinen>"};
// The wider list decides for adjectives, the narrower Copulas for present participles. After
// "klingen" an adjective is therefore predicative but a present participle is adverbial.
const TTagList CopulasAndNaming{
    u"<sein><sein1><werden><werden1><werden2><bleiben><scheinen><heissen><heißen><nennen><machen>"
    u"<schmecken><riechen><klingen><aussehen><wirken>"}; // the senses: "schmeckt gut" tastes good
    
    const TWordClassSet& BeforeAdjectiveOrVerb() {
        static const TWordClassSet set =
            ClassRanges({{ClassDeAdjective, ClassDeIndeclinableAdjective},
                         {ClassDePresentParticiple, ClassDeLastPastParticipleClass},
                         {ClassDeZuParticipleE, ClassDeZuParticipleEmOrPrefixKey},
                         {ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple}}) |
            AdverbClasses();
        return set;
    }

    } // namespace
    
    void TExpressionDe::ChooseWordRenderings() {
    TExprWordsDe* words = GetWords();
    // Exceptions to BeforeAdjectiveOrVerb: a numeral or article after "wohl" does not block the
    // new translation, even if its class is also in that set.
    static const TWordClassSet notBeforeWohl =
        ClassRanges({{ClassDeCardinalNumeral, ClassDePluralNumeralLike},
                     {ClassDeIndefiniteArticle, ClassDeDefiniteArticle}});
    // The branches look for "wohl", "rund" and "auch" by the word's text and for "jährig", "Jährig",
    // "lassen1", "in1" and "zählen" by its base form: a word whose text and base form start with none of
    // their first letters is none of them.
    const auto mayBeLookedFor = [](const TExprWordDe* w) {
        // Each letter stands for a branch below: w, r, a for the texts, j, J, l, i, z for the base
        // forms. A new branch needs its first letter here, or its words are skipped before they
        // reach it.
        return (!w->Text.isEmpty() && textmatch::hasChar(u"wra", std::as_const(w->Text).front())) ||
               (!w->BaseForm.isEmpty() && textmatch::hasChar(u"jJliz", std::as_const(w->BaseForm).front()));
    };
    for (int i = 0; i < words->GetCount(); ++i) {
    TExprWordDe* w = words->GetWord(i);
    if (!mayBeLookedFor(w)) continue;
    if (WordIs(i, u"wohl"_s)) {
    const int v = FindClauseVerbComplement(i, VerbForms(), -1, true);
    if (WordClassInSet(i + 1, BeforeAdjectiveOrVerb()) && !WordClassInSet(i + 1, notBeforeWohl)) continue;
    // Without a clause verb, with "fühlen" ("sich wohl fühlen") or after "recht", the word means
    // well rather than perhaps, so its translation stays.
    if (v < 0 || BaseFormIs(v, u"fühlen"_s) || WordIs(i - 1, u"recht"_s)) continue;
    if (TargetLanguage == LanguagePolish)
    w->ReplaceTranslations(u"chyba"_s, true);
    else if (TargetLanguage == LanguageEnglish)
    w->ReplaceTranslations(u"perhaps"_s, true);
    } else if (BaseFormIs(i, u"jährig"_s) || BaseFormIs(i, u"Jährig"_s)) {
    // The index is tested first because i - 1 and i - 2 fall below zero at the start of the
    // sentence.
    const auto above1 = [words, this](int k) {
    return IsValidIndex(k) && words->GetWord(k)->GetNumberValue() > 1;
    };
            // For the words "3", "-", "jährig" at 0, 1, 2 the hyphen is at 1 and above1(0) holds,
            // since 3 > 1. With "1" in front it fails, but a word carrying FeatNumberEndingHyphen
            // passes whatever its value.
            const bool afterNumber = WordHasFeature(i - 1, FeatNumberEndingHyphen) || above1(i - 1) ||
                                     (WordIs(i - 1, u"-"_s) && above1(i - 2));
            if (!afterNumber) continue;
            if (TargetLanguage == LanguagePolish) {
                w->ReplaceTranslations(u"letni *5"_s, true);
            } else if (TargetLanguage == LanguageEnglish) {
                w->ReplaceTranslations(u"year-old"_s, true);
            } else if (TargetLanguage == LanguageItalian) {
                w->ReplaceTranslations(u"anni"_s, true);
                // Finds the number again, past a separate hyphen: for "3", "-", "jährig" it is
                // word 0, not word 1. The number gets the "di" in front, to give "di 3 anni".
                const int number = WordIs(i - 1, u"-"_s) ? i - 2 : i - 1;
                if (!IsValidIndex(number)) continue;
                TExprWordDe* n = words->GetWord(number);
                n->RuleList1.prepend(u"di"_s);
                n->AddFeature(FeatPrepositionInRuleList);
            }
        } else if (BaseFormIs(i, u"lassen1"_s)) {
            TGroupTypeSet nounGroups;
            nounGroups.set(GroupTypeNoun);
            const int s = FindGroupByKindNearby(i, nounGroups, GroupKindSetOf({KindSubject}), false, true);
            const int o = FindGroupByKindNearby(i, nounGroups, GroupKindSetOf({KindObject}), false, true);
            // Both groups must lie in the clause of the verb. The object's group is read only
            // after this test.
            if (!InClauseOf(s, i) || !InClauseOf(o, i)) continue;
            TBaseExprGroup* g = words->GetWord(o)->GetGroup();
            // A target case that is already set wins, and so does a CaseText holding either of the
            // two digits; only an undecided object becomes dative.
            if (g->TargetCase == CaseNone && !g->CaseText.contains(u'1') && !g->CaseText.contains(u'5'))
                g->TargetCase = CaseDative;
        } else if (WordIs(i, u"rund"_s) && WordCategoryIs(i + 1, CatNumeral)) {
            // The base form is set by hand only when the look-up under "rund1" fails. "gerade1"
            // and "gerade2" are handled the same way in MarkAdjectiveUse.
            if (!LookUpWordAs(i, u"rund1"_s, QString(), ClassNotSet)) w->BaseForm = u"rund1"_s;
        } else if (BaseFormIs(i, u"in1"_s)) {
            // The head is tested, not the next word: in "in einem Jahr" the next word is "einem"
            // and the head "Jahr".
            const int head = GetNounGroupHead(i + 1);
            const int v = FindClassWithFeatures(i, VerbForms(), FeatureSet());
            if (TargetLanguage == LanguagePolish && BaseFormIs(head, u"Jahr"_s) &&
                VerbCodeInSet(v, CodeSetOf({1, 8})))
                w->ReplaceTranslations(u"za *75 $4"_s, true);
        } else if (WordIs(i, u"auch"_s) && WordIs(i - 1, u"als"_s)) {
            // In "sowohl A als auch B" with "auch" at 3, the search covers words 0 to 1, leaving
            // out "als" at 2. The comma feature goes on "als", the translation on "auch".
            if (TargetLanguage == LanguagePolish && FindWordInRange(GetClauseFirst(i), i - 2, u"<sowohl>"_s) >= 0) {
                words->GetWord(i - 1)->AddFeature(FeatCommaClauseStart);
                w->ReplaceTranslations(u"też *6"_s, true);
            }
        } else if (BaseFormIs(i, u"zählen"_s) && TargetLanguage == LanguagePolish) {
            int c0 = -1, c1 = -1;
            GetClauseBounds(i, c0, c1);
            bool object = false;
            for (int k = c0; k <= c1; ++k)
                if (IsInNounGroup(k) && GroupKindIs(k, KindObject)) object = true;
            const int s = FindClauseSubjectDe(i, true, false);
            const int zu = FindWordInRange(c0, c1, u"<zu>"_s);
            // Picks the sense of belonging to a group, as in "das zählt zu den Aufgaben": no
            // object anywhere in the clause, a subject that is not a person, and a "zu" that is a
            // preposition before a group.
            if (!object && s >= 0 && !WordHasFeature(GetNounGroupHead(s), FeatPerson) && zu >= 0 &&
                IsPrepositionBeforeGroup(zu, false))
                w->ReplaceTranslations(u"zaliczać *8 się *51"_s, true);
        }
    }
}

// ---- MarkAdjectiveUse ----

bool TExpressionDe::IsAdjectiveUseCandidate(int i) {
    if (!IsValidIndex(i)) return false;
    TExprWordDe* w = GetWords()->GetWord(i);
    static const TWordClassSet plainAdjectives =
        DeClassSetOf({ClassDeAdjective, ClassDeComparative, ClassDeSuperlative});
    // The alternative class counts too, so a word whose main class is something else can still be
    // a candidate. Such words are treated again at the end of the branch chain in
    // MarkAdjectiveUse.
    const bool adjective = WordClassInSet(i, plainAdjectives) || AltWordClassIs(i, ClassDePositiveOrEForm);
    const bool capital = !w->Text.isEmpty() && std::as_const(w->Text).front().isUpper();
    // A word already marked adverbial is no candidate, so the branch chain does not decide it a
    // second time.
    return adjective && !w->HasFeature(FeatSplitPart) && !w->HasFeature(FeatGermanAdverbialUse) &&
           !GroupKindIs(i, KindPredicative) && !capital;
}

// The first fitting branch decides, and adverbial use is the fallback, so the order of the
// branches is part of the rule. Groups are cleaned up in a second loop, and a third, for Polish,
// looks at the translations of the words marked adverbial.
void TExpressionDe::MarkAdjectiveUse() {
    TExprWordsDe* words = GetWords();
    // A next word of these classes rules out only the AdverbialAdjectives branch; the later
    // branches still test the word.
    static const TWordClassSet notModified =
        DeClassSetOf({ClassDeAdjectiveE, ClassDePositiveOrEForm, ClassDeComparativeE, ClassDeSuperlativeE,
                      ClassDePastSingularOpen, ClassDePastSubjunctiveSingularOpen, ClassDePresentParticipleE,
                      ClassDePastParticipleE, ClassDeZuParticipleE});
    static const TWordClassSet participleClasses =
        DeClassSetOf({ClassDePastParticiple, ClassDeZuParticiple, ClassDeWerdenPassiveParticiple,
                      ClassDeStatePassiveParticiple});
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if (IsAdjectiveUseCandidate(i)) {
            // May be negative when no verb is found, so each branch that uses it tests v >= 0
            // first.
            const int v = FindClauseVerbComplement(i, FiniteForms(), -1, true);
            if (WordIs(i, u"lange"_s) && IsOneWordNounGroup(i)) {
                w->AddFeature(FeatGermanAdverbialUse);
            } else if (WordInList(i, AdverbialAdjectives) &&
                       WordClassInSet(i + 1, german::AdjectiveOrParticipleClasses()) &&
                       !WordClassInSet(i + 1, notModified)) {
                w->AddFeature(FeatGermanAdverbialUse);
            } else if (WordIs(i, u"ganz"_s) && WordClassInSet(i + 1, NounClasses())) {
                // In "ganz Europa" the word belongs to the noun: it becomes an adjective by
                // category and gets neither use mark here.
                w->Category = CatAdjective;
            } else if (WordIs(i + 1, u"wie6"_s)) {
                // The compared word of "so groß wie": an adjective after a copula, else an adverb.
                w->AddFeature(v >= 0 && BaseFormInList(v, CopulasAndNaming) ? FeatPredicativeUse
                                                                            : FeatGermanAdverbialUse);
            } else if (WordInList(i + 1, u"<sein><gewesen><werden><geworden><bleiben><geblieben>"_tags) &&
                       !WordCategoryIs(i + 1, CatNoun)) {
                // Before the copula of a composite tense the adjective is its predicate: "wäre einfacher
                // gewesen" would have been simpler, "muss krank gewesen sein" must have been ill.
                w->AddFeature(FeatPredicativeUse);
            } else if (WordClassInSet(i + 1, BeforeAdjectiveOrVerb())) {
                // Has to come before the copula test: in "ist schnell gelaufen" the clause verb is
                // "sein", yet "schnell" belongs to the participle. It has to come after the
                // "gewesen" test, or "krank gewesen" would be read as an adverb with a participle.
                w->AddFeature(FeatGermanAdverbialUse);
            } else if (v >= 0 && BaseFormInList(v, CopulasAndNaming)) {
                w->AddFeature(FeatPredicativeUse);
                // In "wie schnell er müde ist" the verb is at 4 and "schnell" at 1. The loop finds
                // the candidate "müde" at 3, which is the real predicate, so "schnell" becomes an
                // adverb. In "wie schön ist er" nothing lies between adjective and verb, and the
                // predicative mark stays.
                if (WordInList(i - 1, u"<wie><wie3><wie5><wie4>"_tags))
                    for (int k = i + 1; k < v; ++k)
                        if (IsAdjectiveUseCandidate(k)) {
                            w->AddFeature(FeatGermanAdverbialUse);
                            w->ExcludeFeature(FeatPredicativeUse);
                            break;
                        }
            } else if (v >= 0 && BaseFormIs(v, u"halten"_s) && WordIs(i - 1, u"für"_s)) {
                w->AddFeature(FeatPredicativeUse);
            } else if (WordIs(i, u"gelegen"_s) && WordIs(i + 1, u","_s)) {
                w->AddFeature(FeatPredicativeUse);
            } else {
                w->AddFeature(FeatGermanAdverbialUse);
            }
            if (WordIs(i, u"gerade"_s)) {
                if (w->HasFeature(FeatPredicativeUse)) {
                    if (!LookUpWordAs(i, u"gerade1"_s, QString(), ClassNotSet)) w->BaseForm = u"gerade1"_s;
                } else if (w->HasFeature(FeatGermanAdverbialUse)) {
                    w->AddFeature(FeatAdverbialReading);
                    if (!LookUpWordAs(i, u"gerade2"_s, QString(), ClassNotSet)) w->BaseForm = u"gerade2"_s;
                }
            } else if (AltWordClassIs(i, ClassDePositiveOrEForm) && !WordInList(i, AdverbialAdjectives)) {
                // Takes back an adverbial mark given above, including the fallback one, so such a
                // word may end with neither mark. A predicative mark is not touched, and "gerade"
                // does not get here.
                w->ExcludeFeature(FeatGermanAdverbialUse);
            }
        } else if (WordClassInSet(i, participleClasses)) {
            w->AddFeature(FeatPredicativeUse);
        } else if (WordClassIs(i, ClassDePresentParticiple)) {
            // Unlike the participles above, which are predicative whatever the verb, a present
            // participle needs a copula; without one it is an adverb.
            const int v = FindClauseVerbComplement(i, FiniteForms(), -1, true);
            w->AddFeature(v >= 0 && BaseFormInList(v, Copulas) ? FeatPredicativeUse : FeatGermanAdverbialUse);
        }
    }
    // An adverb forms no noun group of its own. This waits until the loop above has settled the
    // marks, since some are taken back there.
    for (int i = 0; i < words->GetCount(); ++i)
        if (WordHasFeature(i, FeatGermanAdverbialUse) && IsOneWordNounGroup(i)) words->DeleteGroupOfWord(i);
    // Everything below is for Polish only; steps for other target languages must come before this
    // line.
    if (TargetLanguage != LanguagePolish) return;
    static const TWordClassSet participles =
        ClassRanges({{ClassDePastParticiple, ClassDeLastPastParticipleClass},
                     {ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple}});
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if (!w->HasFeature(FeatGermanAdverbialUse) || (w->Meanings.GetWordClasses(false, false) & participles).none())
            continue;
        QString main;
        w->GetMainTranslation(true, main);
        // Looks for Polish participle endings: "zmęczony" ends in "ony" and gets the adverbial
        // reading, "otwarty" matches neither ending and is left alone.
        if (main.endsWith(u"any"_s) || main.endsWith(u"ony"_s)) w->AddFeature(FeatAdverbialReading);
    }
}

void TExpressionDe::ChooseAdverbRenderings() {
    TExprWordsDe* words = GetWords();
    // The branches look for "gleich", "früh" and "ein paar" by the word's text and, for English, for "der4"
    // by its base form: a word starting with none of their first letters is none of them.
    const bool english = TargetLanguage == LanguageEnglish;
    // The letters stand for "gleich", "früh" and "ein paar"; a new branch needs its own here. Base
    // forms in "d" are let through for English alone, because only that language has a "der4"
    // branch.
    const auto mayBeLookedFor = [english](const TExprWordDe* w) {
        return (!w->Text.isEmpty() && textmatch::hasChar(u"gfe", std::as_const(w->Text).front())) ||
               (english && std::as_const(w->BaseForm).startsWith(u'd'));
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if (!mayBeLookedFor(w)) continue;
        if (WordIs(i, u"gleich"_s)) {
            const int v = FindClauseVerbComplement(i, VerbForms(), -1, true);
            // With "sein" or "werden", in the future, or without the adverbial mark, "gleich"
            // keeps the translation it has.
            if (v < 0 || BaseFormInList(v, u"<sein><werden>"_tags) || words->GetWord(v)->FormCode == TenseFuture ||
                !w->HasFeature(FeatGermanAdverbialUse))
                continue;
            if (TargetLanguage == LanguagePolish)
                w->ReplaceTranslations(u"zaraz"_s, true);
            else if (TargetLanguage == LanguageEnglish)
                w->ReplaceTranslations(u"in a moment"_s, true);
        } else if (WordIs(i, u"früh"_s) && BaseFormInKnownCategory(i - 1, KnownWeekday)) {
            if (TargetLanguage == LanguagePolish)
                w->ReplaceTranslations(u"rano *6"_s, true);
            else if (TargetLanguage == LanguageEnglish)
                w->ReplaceTranslations(u"morning"_s, true);
        } else if (WordIs(i, u"ein paar"_s) && WordInKnownCategory(i + 1, KnownCurrency)) {
            // "ein paar" is a single word here, so the currency is the very next one and is put in
            // the plural, as in "ein paar Euro".
            if (TargetLanguage == LanguagePolish || TargetLanguage == LanguageEnglish)
                words->GetWord(i + 1)->TargetNumber = 2;
        } else if (TargetLanguage == LanguageEnglish && BaseFormIs(i, u"der4"_s)) {
            // Looks for the nearest group to the left. In "der Mann, der kommt" the relative is
            // word 3; k starts at the comma, 2, which is in no group, and stops at "Mann", 1. Its
            // head is a person, so the relative becomes "who".
            int k = IsWordInGroup(i) ? GetGroupFirst(i) - 1 : i - 1;
            while (k >= 0 && !IsWordInGroup(k))
                --k;
            if (!IsInNounGroup(k) || !WordHasFeature(GetNounGroupHead(k), FeatPerson)) continue;
            w->ReplaceTranslations(u"who"_s, true);
            w->AddFeature(FeatPerson);
            if (IsWordInGroup(i)) w->GetGroup()->IncludeFlag(GFlagChainGender1);
        }
    }
}

// In Polish the personal ending of this conditional sits on the conjunction, not on the verb. So
// both are changed together: the conjunction takes the ending and the verb is switched to the
// conditional form.
void TExpressionDe::RenderAlsObConditional() {
    if (TargetLanguage != LanguagePolish) return;
    TExprWordsDe* words = GetWords();
    static const TWordClassSet finite = FiniteForms();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        // MarkClauseStart puts the mark on a comma when one stands before the opener, so both
        // places are checked.
        const bool opens = WordHasFeature(i, FeatClauseStart) || (WordIs(i - 1, u","_s) && WordHasFeature(i - 1, FeatClauseStart));
        if (WordInList(i, u"<als dass><als daß><als ob>"_tags) && opens) {
            const int v = FindClauseVerbComplement(i, finite, -1, false);
            QString suffix;
            if (WordIs(i + 1, u"ich"_s))
                suffix = u"m"_s;
            else if (WordIs(i + 1, u"du"_s))
                suffix = u"ś"_s;
            else if (WordIs(i + 1, u"wir"_s))
                suffix = u"śmy"_s;
            else if (WordIs(i + 1, u"ihr1"_s) || BaseFormIs(i + 1, u"ihr1"_s))
                suffix = u"ście"_s;
            // Only the word right after the conjunction is looked at. If it is not one of the four
            // pronouns, there is no ending to add and the verb keeps its form as well.
            if (suffix.isEmpty()) continue;
            if (v >= 0) words->GetWord(v)->TargetFormCode = VerbFormConditional;
            w->Suffix += suffix;
        } else if (WordInList(i, u"<als><als3><als4>"_tags) && WordIs(i - 1, u","_s) &&
                   (TenseInSet(i + 1, CodeSetOf({TenseSubjunctivePast, TenseSubjunctivePluperfect})) ||
                    (BaseFormInList(i + 1, u"<sein><sein1>"_tags) &&
                     TenseIs(i + 1, TenseSubjunctivePresent)))) {
            // Here the verb follows "als" directly, so the subject has to be searched for: in ",
            // als wäre ich krank" it is "ich", which gives "jak gdybym". "sein" also qualifies in
            // the present subjunctive, as in "als sei er krank".
            const int s = FindClauseSubjectDe(i, true, true);
            if (s < 0) continue;
            // Stands for every other subject. Unlike in the first branch, the verb then still
            // becomes conditional.
            QString rendering = u"jak gdyby"_s;
            if (WordIs(s, u"ich"_s))
                rendering = u"jak gdybym"_s;
            else if (WordIs(s, u"du"_s))
                rendering = u"jak gdybyś"_s;
            else if (WordIs(s, u"wir"_s))
                rendering = u"jak gdybyśmy"_s;
            else if (WordIs(s, u"ihr1"_s) || BaseFormIs(s, u"ihr1"_s))
                rendering = u"jak gdybyście"_s;
            w->FixedRendering = rendering;
            const int v = FindClauseVerbComplement(i, finite, -1, false);
            if (v >= 0) words->GetWord(v)->TargetFormCode = VerbFormConditional;
        }
    }
}

} // namespace wf
