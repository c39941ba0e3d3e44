// Where subordinate clauses begin, the existential "es gibt" / "es gab" (and "es gebe" / "es gäbe"), and
// the reading of each ambiguous verb form: finite verb of a person, infinitive, participle or adjective.
// German verb forms are highly ambiguous ("machen" infinitive or plural, "gemacht" participle or
// adjective, the -t forms second plural or third singular); the group passes rest on the classes
// chosen here.

#include "engine/german/expression.h"

#include "engine/german/common/english_target.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/language_table.h"
#include "morphology/english_comparison.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

// Words that open a subordinate clause (exact case; the old spelling "worinn" is kept on purpose).
const TTagList ClauseOpeners{
    u"<wer><was><wem><wen><wo><wohin><wann><wieso><warum><woran><worauf><woraus><worinn><womit><wobei>"
    u"<wodurch><wofür><wogegen><worin><wonach><worüber><worunter><wovon><wovor><wozu><wohinter><daß>"
    u"<dass><indessen><wohingegen><solange als><wenn><nachdem><sobald><seitdem><bevor><ehe><indem>"
    u"<indem daß><dadurch daß><ohne daß><wie wenn><als wenn><als ob><je nachdem><inwiefern><sofern>"
    u"<insofern><weil><zumal da><falls><wofern><obgleich><obwohl><wenn auch><wenn schon><wiewohl>"
    u"<auf daß>"};
const TTagList EsGibtVerbs{u"<gibt><gab><gebe><gäbe>"};
const TTagList EsGibtPhrases{u"<es gibt><es gab><gibt es><gab es>"};
const TTagList IhrPronouns{u"<ihr>"};

const TWordClassSet& DuAgreeing() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDePresentSecondSingular, ClassDeThirdSingular, ClassDeTForm,
                      ClassDeParticipleOrTForm, ClassDePastDu, ClassDePresentSubjunctiveOnlyDu,
                      ClassDePastSubjunctiveDu, ClassDePastSubjunctiveOnlyDu, ClassDeImperativeSingular});
    return set;
}

const TWordClassSet& VerbsAndInfinitives() {
    static const TWordClassSet set = ClassRanges({{ClassDeInfinitiveBeforeModal, ClassDeInfinitiveWithZu}});
    return set;
}

// The opening of a quotation or a quotation mark in the text between two words.
} // namespace

void TExpressionDe::MarkClauseStarts() {
    TExprWordsDe* words = GetWords();
    const int count = words->GetCount();
    for (int i = 0; i < count; ++i) {
        const bool relative = BaseFormIs(i, u"der4"_s);
        const bool commaBetweenVerbs = WordIs(i, u","_s) && WordClassInSet(i - 1, VerbsAndInfinitives()) &&
                                       IsValidIndex(FindWordClassInSet(i - 2, VerbForms(), true, false)) &&
                                       IsValidIndex(FindWordClassInSet(i + 1, VerbForms(), false, false));
        const bool opener = WordInList(i, ClauseOpeners);
        const bool damit = WordIs(i, u"damit"_s) && WordIs(i - 1, u","_s);
        const bool comparison =
            WordInList(i, u"<wie><als>"_tags) && WordIs(i - 1, u","_s) && WordClassInSet(i + 1, VerbForms());
        if (!relative && !commaBetweenVerbs && !opener && !damit && !comparison) continue;
        int start = i;
        if (WordCategoryIs(i - 1, CatPreposition)) start = i - 1;
        const int marked = IsAndOrComma(start - 1) ? start - 1 : start;
        words->GetWord(marked)->AddFeature(FeatClauseStart);
    }
}

void TExpressionDe::MarkEsGibt() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"es"_s)) continue;
        int j = -1;
        if (WordInList(i - 1, EsGibtVerbs)) {
            j = i - 1;
        } else {
            for (int k = i + 1; IsValidIndex(k) && !WordHasFeature(k, FeatClauseStart); ++k)
                if (WordInList(k, EsGibtVerbs)) {
                    j = k;
                    break;
                }
        }
        if (j < 0) continue;
        TExprWordDe* es = words->GetWord(i);
        TExprWordDe* verb = words->GetWord(j);
        if (WordInList(j, u"<gebe><gäbe>"_tags)) {
            // "ich gebe es", "gäbe ich es": the verb has its own subject.
            if (WordIs(j < i ? j - 1 : j + 1, u"ich"_s)) continue;
            if (TargetLanguage == LanguagePolish) {
                verb->ReplaceTranslations(u"być *8"_s, true);
            } else if (TargetLanguage == LanguageEnglish) {
                es->ReplaceTranslations(u"there *5"_s, true);
                verb->ReplaceTranslations(u"be *8"_s, true);
            }
            verb->AddFeature(FeatEsGibt);
            continue;
        }
        SetWordText(i, u"es "_s + verb->Text);
        es = words->GetWord(i);
        es->AddFeature(FeatEsGibt);
        verb->SetWordClass(ClassNoOutput);
        verb->ProducesOutput = 0;
    }
    for (int i = 0; i < words->GetCount(); ++i)
        if (WordInList(i, EsGibtPhrases)) words->GetWord(i)->AddFeature(FeatEsGibt);
}

// ---- ResolveVerbForms ----

void TExpressionDe::ChooseHeissenReading(int i) {
    TExprWordDe* word = GetWords()->GetWord(i);
    if (!WordClassIs(i + 1, ClassDeNounPluralDative)) return;
    const int adjective = word->FindMeaningOfCategory(CatAdjective, false);
    if (adjective >= 0) {
        if (adjective > 0) word->Meanings.Move(adjective, 0);
        const TMeaning& front = word->Meanings.GetItem(0);
        word->BaseForm = front.BaseForm;
        word->SetWordClass(front.WordClass);
    }
    for (int m = 0; m < word->Meanings.GetCount(); ++m)
        if (InSet(VerbForms(), word->Meanings.GetItem(m).WordClass))
            word->Meanings.GetItem(m).Priority = PriorityNormal;
}

void TExpressionDe::SetThirdPersonPresent(int i) {
    if (!WordClassIs(i, ClassDeThirdSingular)) return;
    TExprWordDe* word = GetWords()->GetWord(i);
    word->FormCode = TensePresent;
    word->PersonNumber = PronounIsSubjectOf(i, DuPronoun(), DuAgreeing()) ? 2 : 3;
}

namespace {

// One of the three "ihr" readings of a t-form: "ihr" is the subject (no "Sie" before), or "euch" after
// a form opening the sentence (or after "und"/"oder" opening it).
bool ihrReading(TExpressionDe& s, int i) {
    TBaseExprWords* words = s.GetWords();
    if (s.PronounIsSubjectOf(i, IhrPronouns, TWordClassSet()) && !s.WordInList(i - 1, u"<Sie><sie>"_tags))
        return true;
    if (words->WordAt(i)->SentenceStart && s.WordIs(i + 1, u"euch"_s)) return true;
    return s.IsValidIndex(i - 1) && words->WordAt(i - 1)->SentenceStart &&
           s.WordInList(i - 1, u"<und><oder>"_tags) && s.WordIs(i + 1, u"euch"_s);
}

} // namespace

void TExpressionDe::ChoosePersonOfTForm(int i) {
    if (!IsValidIndex(i)) return;
    TExprWordDe* word = GetWords()->GetWord(i);
    if (PronounIsSubjectOf(i, DuPronoun(), DuAgreeing())) {
        word->SetWordClass(ClassDePresentSecondSingular);
    } else if (ihrReading(*this, i)) {
        word->SetWordClass(ClassDeThirdOrIhr);
    } else {
        word->SetWordClass(ClassDeThirdSingular);
        SetThirdPersonPresent(i);
    }
}

void TExpressionDe::RejectIhrReading(int i) {
    if (!IsValidIndex(i) || ihrReading(*this, i)) return;
    GetWords()->GetWord(i)->SetWordClass(ClassDeThirdSingularOnly);
}

namespace {

// The finite or participle reading of a 121/131 (or 123/133) form by its neighbours; true for the
// participle. adjectiveClasses are the classes after which the word reads as a participle.
bool participleReading(TExpressionDe& s, int i, const TWordClassSet& adjectiveClasses, bool reportedSpeech) {
    TBaseExprWords* words = s.GetWords();
    static const TWordClassSet determiners =
        ClassRanges({{ClassDeCardinalNumeral, ClassDePluralNumeralLike},
                     {ClassDeIndefiniteArticle, ClassDeDefiniteArticle}});
    static const TWordClassSet finiteAfterComma =
        ClassRanges({{ClassDeInfinitive, ClassDePastSingular},
                     {ClassDePastDu, ClassDePastSubjunctiveSingular},
                     {ClassDePastSubjunctiveDu, ClassDePresentSubjunctiveOrImperative},
                     {ClassDeImperativeSingular, ClassDeImperativeSingular}});
    static const TWordClassSet beforeParticiple =
        ClassRanges({{ClassDeCardinalNumeral, ClassDePluralNumeralLike},
                     {ClassDeIndefiniteArticle, ClassDeDefiniteArticle},
                     {ClassDeInfinitive, ClassDePresentSubjunctiveOrImperative},
                     {ClassDeImperativeSingular, ClassDeImperativeSingular}});
    static const TWordClassSet afterParticiple =
        ClassRanges({{ClassDeNounSingularNominative, ClassDeLastNounClass},
                     {ClassDeInfinitive, ClassDePresentSubjunctiveOrImperative},
                     {ClassDeImperativeSingular, ClassDeImperativeSingular}});
    TBaseExprWord* word = words->WordAt(i);
    if (word->CapitalizedMark) return true;
    if (reportedSpeech && s.WordIs(i - 1, u","_s) && i >= 2) {
        const QString between =
            words->GetBeforeAfter(i - 2).GetAfter() + words->GetBeforeAfter(i - 1).GetBefore();
        const TBaseExprWord* next = s.IsValidIndex(i + 1) ? words->WordAt(i + 1) : nullptr;
        if (HasQuotationMark(between) && s.BaseFormInList(i, ReportingVerbs()) && next &&
            !next->Text.isEmpty() && std::as_const(next->Text).front().isUpper())
            return false;
    }
    if (s.IsLastWord(i) || s.WordHasFeature(i + 1, FeatClauseStart)) return false;
    if (s.WordIs(i + 1, u","_s) && s.WordClassInSet(i + 2, finiteAfterComma)) return false;
    if (s.WordClassInSet(i + 1, determiners)) return false;
    if (s.WordClassInSet(i + 1, adjectiveClasses) ||
        (s.WordInList(i + 1, AndOrComma()) && s.WordClassInSet(i + 2, adjectiveClasses)))
        return true;
    if (s.WordClassInSet(i - 1, beforeParticiple) || s.WordClassInSet(i + 1, afterParticiple)) return true;
    return false;
}

} // namespace

namespace {

// Conjunctions that open a subordinate clause in front of the main clause.
const QString& FrontedSubordinators() {
    static const QString list = u"<wenn><weil><da><als><obwohl><nachdem><bevor><falls><sobald><solange><seit>"
                                u"<seitdem><während><ob>"_s;
    return list;
}

} // namespace

// Word i stands second in a statement, right behind an article and its capitalised noun or behind a
// pronoun that opens it, has a finite reading and no other word up to the comma has one.
bool TExpressionDe::secondPlaceFinite(int i) {
    TExprWordsDe* words = GetWords();
    const bool second =
        (i == 2 && WordInList(0, GermanArticleForms(), true) && !words->GetWord(1)->Text.isEmpty() &&
         std::as_const(words->GetWord(1)->Text).front().isUpper()) ||
        (i == 1 && WordInList(0, u"<ich><du><er><sie><es><wir><ihr><mir><dir><ihm><uns><euch><ihnen>"_tags, true));
    if (!second || SentenceEndContains(u"?"_s)) return false;
    const TWordClassSet finite = words->GetWord(i)->Meanings.GetWordClasses(false, false) & german::FiniteVerbClasses();
    if (finite.none()) return false;
    for (int k = i + 1; IsValidIndex(k) && !WordIs(k, u","_s); ++k)
        if ((words->GetWord(k)->Meanings.GetWordClasses(false, false) & german::FiniteVerbClasses()).any())
            return false;
    return true;
}

// A participle the lexicon also holds as an adjective rendered with a negation of its own ("gestattet"
// unforbidden, "verheiratet" undivorced) is only the verb's participle: "ist nicht gestattet" is not
// permitted, never "not unforbidden".
void TExpressionDe::DropSelfNegatingAdjectives() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        TMeanings& meanings = word->Meanings;
        if (!meanings.HasClassInSet(ParticipleOrFinite()) &&
            !meanings.HasClassInSet(DeClassSetOf({ClassDePastParticiple})))
            continue;
        const int adjective = meanings.FindClassInSet(DeClassSetOf({ClassDeAdjective}), 0);
        if (adjective < 0) continue;
        // The adjective's rendering read in front, then put back where it stood.
        if (adjective > 0) meanings.Move(adjective, 0);
        QString main;
        word->GetMainTranslation(true, main);
        if (!german::RenderingNegatesItself(word->Text, main)) {
            if (adjective > 0) meanings.Move(0, adjective + 1);
            continue;
        }
        meanings.Delete(0);
        if (word->WordClass == ClassDeAdjective) ChooseMeaningOfClass(i, meanings.GetItem(0).WordClass);
    }
}

void TExpressionDe::ResolveVerbForms() {
    TExprWordsDe* words = GetWords();
    static const TWordClassSet lassenClasses =
        ClassRanges({{ClassDeDependentInfinitive, ClassDeLastVerbClass}});
    static const TWordClassSet lassenLate =
        ClassRanges({{ClassDeDependentInfinitive, ClassDeDependentInfinitive},
                     {ClassDeOneWordZuInfinitive, ClassDeOneWordZuInfinitive},
                     {ClassDeInfinitiveWithZu, ClassDeLastVerbClass}});
    static const TWordClassSet infinitives = DeClassSetOf({ClassDeInfinitive, ClassDeInfinitiveOrParticiple});
    static const TWordClassSet nearVerbs = ClassRanges({{ClassDeInfinitive, ClassDeInfinitiveWithZu}});
    static const TWordClassSet adjectives121 =
        DeClassSetOf({ClassDeAdjectiveE, ClassDePositiveOrEForm, ClassDeComparativeE, ClassDeSuperlativeE,
                      ClassDePastSingularOpen, ClassDePastSubjunctiveSingularOpen, ClassDePresentParticipleE,
                      ClassDePastParticipleE, ClassDeZuParticipleE});
    static const TWordClassSet adjectives123 =
        DeClassSetOf({ClassDeAdjectiveEn, ClassDeComparativeEn, ClassDeSuperlativeEn,
                      ClassDePresentParticipleEn, ClassDePastParticipleEn, ClassDeZuParticipleEn});
    static const TWordClassSet participleClasses =
        DeClassSetOf({ClassDeParticipleOrTForm, ClassDeParticipleOrIhr, ClassDeParticipleOrPastPlural,
                      ClassDeParticipleOrPastSubjunctive});
    static const TWordClassSet nounOr52 = ClassRanges(
        {{ClassDeNounSingularNominative, ClassDeLastNounClass}, {ClassDeAdjectiveEn, ClassDeAdjectiveEn}});
    static const TWordClassSet marked =
        ClassRanges({{ClassDeInfinitiveBeforeModal, ClassDeInfinitiveWithZu}});
    DropSelfNegatingAdjectives();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        const TWordClassSet classes = word->Meanings.GetWordClasses(true, true);
        // Part A.
        if (WordIs(i, u"heißen"_s)) {
            ChooseHeissenReading(i);
        } else if (WordIs(i, u"verschieden"_s)) {
            ChooseMeaningOfClass(i, ClassDeAdjective);
        } else if (InSet(classes, ClassDeAdjective) && InSet(classes, ClassDeInfinitiveOrParticiple)) {
            ChooseMeaningOfClass(i, ClassDeInfinitiveOrParticiple);
        } else if (classes == DeClassSetOf({ClassDeThirdOrIhr, ClassDeParticipleOrIhr})) {
            word->SetWordClass(ClassDeParticipleOrIhr);
        }
        // Behind the comma that closes a fronted subordinate clause the main clause opens with its finite
        // verb ("Wenn man einen Stein wirft, breiten sich die Wellen aus"), not an adjective.
        if (i >= 3 && WordIs(i - 1, u","_s) && !InSet(german::FiniteVerbClasses(), word->WordClass) &&
            !WordClassInSet(i + 1, german::NounClasses()) && WordInList(0, FrontedSubordinators(), true)) {
            bool commaBefore = false;
            for (int k = 1; k < i - 1 && !commaBefore; ++k)
                commaBefore = WordIs(k, u","_s);
            TWordClassSet finite = word->Meanings.GetWordClasses(false, false) & german::FiniteVerbClasses();
            // A modal has no imperative: "Wenn Sie möchten, können Sie ..." you can, never "be able to".
            if (WordHasFeature(i, FeatGermanModal) || BaseFormInList(i, german::ModalsProper()))
                ExcludeFromSet(finite, ClassDeImperativeSingular);
            if (!commaBefore && finite.any()) word->ChooseMeaningOfClass(finite, false);
        }
        // Part B.
        const TWordClass k = word->WordClass;
        const TWordClassSet all = word->Meanings.GetWordClasses(false, false);
        if (BaseFormIs(i, u"lassen"_s) && InSet(lassenClasses, k)) {
            const int form = FindClassBeforeOrAfter(i, infinitives);
            if (form >= 0 && (InSet(VerbForms(), k) || (InSet(lassenLate, k) && form < i)))
                ReplaceReadingByEntry(i, u"lassen1"_s);
        } else if (k == ClassDeThirdOrIhr) {
            RejectIhrReading(i);
        } else if (k == ClassDeTForm) {
            ChoosePersonOfTForm(i);
        } else if (InSet(all, ClassDeAdjective) && InSet(all, ClassDePastParticiple) &&
                   secondPlaceFinite(i)) {
            // "Die Schuhe gefallen mir": the finite verb behind its subject, no adjective.
            ChooseMeaningOfClassSet(i, all & german::FiniteVerbClasses());
        } else if (InSet(all, ClassDeAdjective) && InSet(all, ClassDePastParticiple)) {
            int v = FindVerbOfClassNear(i, nearVerbs, true);
            // A word this pass reads as an adverb only later ("Warum hast du so lange gebraucht?": "lange" is
            // also a form of "langen") is no second finite verb: a main clause has one, its first.
            if (v >= 0 && v < i && WordClassInSet(v, german::FiniteVerbClasses())) {
                int k = v;
                while (k > 0 && !WordHasFeature(k, FeatClauseStart) && !WordIs(k - 1, u","_s))
                    --k;
                for (; k < v; ++k)
                    if (WordClassInSet(k, german::FiniteVerbClasses())) {
                        v = k;
                        break;
                    }
            }
            TWordClass chosen = ClassDeAdjective;
            // Behind "sein" the participle of a verb whose first subentry takes "sein" among the form's
            // readings ("Wir sind aus dem Zug gefallen": of "fallen", not the adjective nor "gefallen"
            // please).
            int seinVerb = -1;
            if (WordHasFeature(v, FeatSeiLabel) && !VerbCodeEndsInSO(i))
                for (int m = 0; m < word->Meanings.GetCount() && seinVerb < 0; ++m) {
                    const TMeaning& reading = word->Meanings.GetItem(m);
                    if (reading.WordClass != ClassDePastParticiple) continue;
                    const TTransDictionarySubentry* sub = reading.Entry.Subentries.Items(0);
                    if (sub &&
                        (sub->Code.endsWith(u's') || sub->Code.endsWith(u'o') || sub->Label == u"*s"_s))
                        seinVerb = m;
                }
            if (seinVerb >= 0) {
                word->SelectMeaning(seinVerb, false);
                continue;
            }
            if (VerbCodeEndsInSO(i)) {
                if (WordHasFeature(v, FeatSeiLabel)) chosen = ClassDePastParticiple;
            } else if (WordHasFeature(v, FeatHabLabel) || WordHasFeature(v, FeatWerLabel) ||
                       WordIs(i + 1, u"worden"_s)) {
                chosen = ClassDePastParticiple;
            }
            ChooseMeaningOfClass(i, chosen);
        } else if (k == ClassDeInfinitiveOrParticiple) {
            if (WordIs(i - 1, u"zu"_s)) {
                word->SetWordClass(ClassDeInfinitive);
            } else if (WordInList(i + 1, u"<haben><sein>"_tags)) {
                word->SetWordClass(ClassDePastParticiple);
            } else if (WordIs(i + 1, u"werden"_s)) {
                word->SetWordClass(IsTransitiveVerbEntry(i) ? ClassDePastParticiple : ClassDeInfinitive);
            }
        } else if (k == ClassDePastSingularOpen || k == ClassDePastSubjunctiveSingularOpen) {
            if (participleReading(*this, i, adjectives121, true)) {
                if (!ChooseMeaningOfClass(i, ClassDeAdjective)) word->SetWordClass(ClassDePastParticipleE);
            } else {
                word->SetWordClass(k == ClassDePastSingularOpen ? ClassDePastSingular
                                                                : ClassDePastSubjunctiveSingular);
            }
        } else if (k == ClassDePastPluralOpen || k == ClassDePastSubjunctivePluralOpen) {
            if (participleReading(*this, i, adjectives123, false)) {
                if (!ChooseMeaningOfClass(i, ClassDeAdjectiveEn)) word->SetWordClass(ClassDePastParticipleEn);
            } else {
                word->SetWordClass(k == ClassDePastPluralOpen ? ClassDePastPlural
                                                              : ClassDePastSubjunctivePlural);
            }
        } else if ((all & participleClasses).any() && InSet(all, ClassDeAdjective)) {
            ChooseMeaningOfClassSet(i, participleClasses);
        } else {
            const bool plain = !word->CapitalizedMark && !word->TitleCaseMark && !word->UpperCaseMark;
            const bool reichenOrLieben = WordInList(i, u"<reichen><lieben>"_tags) && plain;
            if (!reichenOrLieben) {
                if (InSet(all, ClassDeAdjectiveEn) && InSet(all, ClassDePastSubjunctivePluralOpen) &&
                    WordIs(i - 1, u"dann"_s) && WordCategoryIs(i + 1, CatDeterminer))
                    ChooseMeaningOfClass(i, ClassDePastSubjunctivePluralOpen);
            } else if (WordClassInSet(i + 1, nounOr52) ||
                       (IsAndOrComma(i + 1) && WordClassInSet(i + 2, nounOr52))) {
                ChooseMeaningOfClass(i, ClassDeAdjectiveEn);
            } else {
                word->ChooseMeaningOfClass(marked, false);
            }
        }
    }
    static const TWordClassSet gehoerteClasses =
        ClassRanges({{ClassDePastParticiple, ClassDeLastPastParticipleClass},
                     {ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple}});
    static const TWordClassSet markedClasses =
        DeClassSetOf({ClassDeParticipleOrTForm, ClassDeParticipleOrIhr, ClassDeInfinitiveOrParticiple,
                      ClassDePastSingularOpen, ClassDeParticipleOrPastPlural,
                      ClassDePastSubjunctiveSingularOpen, ClassDeParticipleOrPastSubjunctive});
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        // "Wem gehört das?": after "wem" the verb of owning, not the participle of "hören".
        if (WordIs(i, u"gehört"_s) && WordIs(i - 1, u"wem"_s, true)) {
            for (int m = 0; m < word->Meanings.GetCount(); ++m) {
                TMeaning& meaning = word->Meanings.GetItem(m);
                if (meaning.BaseForm != u"gehören"_s) continue;
                meaning.Priority = PriorityPreferred;
                if (m > 0) word->Meanings.Move(m, 0);
                word->BaseForm = word->Meanings.GetItem(0).BaseForm;
                word->SetWordClass(word->Meanings.GetItem(0).WordClass);
                break;
            }
        }
        if (WordInList(i, u"<gehörte><gehörten>"_tags) && WordClassInSet(i, gehoerteClasses)) {
            for (int m = 0; m < word->Meanings.GetCount(); ++m) {
                TMeaning& meaning = word->Meanings.GetItem(m);
                if (meaning.BaseForm != u"hören"_s) continue;
                meaning.Priority = PriorityPreferred;
                if (m > 0) word->Meanings.Move(m, 0);
                word->BaseForm = meaning.BaseForm;
                word->SetWordClass(word->Meanings.GetItem(0).WordClass);
                break;
            }
        }
        if (WordClassInSet(i, markedClasses))
            word->AddDebugMarker(u"[CZASSYNK:%1]"_s.arg(ClassCode(word->WordClass)));
    }
    PreferAdverbAfterFiniteVerb();
    PreferInfinitiveAfterModal();
}

// A word that ends the clause of a finite modal with no infinitive of its own is that infinitive, not an
// adjective or adverb the lexicon also reads it as: "Du darfst das Zimmer nicht betreten" you must not enter
// the room, never "apologetically".
void TExpressionDe::PreferInfinitiveAfterModal() {
    TExprWordsDe* words = GetWords();
    const TWordClassSet& infinitives = german::AnyInfinitives();
    for (int i = 2; i < words->GetCount(); ++i) {
        if (!(WordCategoryIs(i, CatAdjective) || WordCategoryIs(i, CatAdverb))) continue;
        if (IsValidIndex(i + 1) && !WordInList(i + 1, u"<,><.><!><?><;><:>"_tags)) continue;
        TMeanings& meanings = words->GetWord(i)->Meanings;
        int infinitive = -1;
        for (int m = 0; m < meanings.GetCount() && infinitive < 0; ++m)
            if (meanings.GetItem(m).Category == CatVerb && InSet(infinitives, meanings.GetItem(m).WordClass))
                infinitive = m;
        if (infinitive < 0) continue;
        // The clause's finite verb before it is a modal, and no other verb form stands between them.
        int modal = -1;
        bool otherVerb = false;
        for (int k = i - 1; k >= 0 && modal < 0 && !otherVerb; --k) {
            if (german::IsClauseSeparator(*this, k) || WordIs(k, u","_s)) break;
            if (WordHasFeature(k, FeatGermanModal) && german::IsAnyVerbForm(*this, k))
                modal = k;
            else if (german::IsAnyVerbForm(*this, k))
                otherVerb = true;
        }
        if (modal < 0) continue;
        ChooseMeaningOfClass(i, meanings.GetItem(infinitive).WordClass);
    }
}

// A word read as a finite verb that is also an adverb ("lange" of "langen") or adjective ("lang") is the
// adverb or adjective once its clause has a finite verb before it: a main clause has one finite verb.
void TExpressionDe::PreferAdverbAfterFiniteVerb() {
    TExprWordsDe* words = GetWords();
    const TWordClassSet& finite = german::FiniteVerbClasses();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordClassInSet(i, finite)) continue;
        // A form that is also the participle stays the verb when an auxiliary of a composite tense follows
        // it: "ist bezahlt worden" (has been paid), "soll bezahlt haben", "muss bezahlt werden".
        if (WordClassInSet(i, ParticipleOrFinite()) &&
            WordInList(i + 1, u"<worden><werden><haben><sein><gewesen><zu>"_tags))
            continue;
        TMeanings& meanings = words->GetWord(i)->Meanings;
        int adverb = -1;
        for (int m = 0; m < meanings.GetCount() && adverb < 0; ++m)
            if (meanings.GetItem(m).Category == CatAdverb) adverb = m;
        int adjective = -1;
        for (int m = 0; m < meanings.GetCount() && adjective < 0; ++m)
            if (meanings.GetItem(m).Category == CatAdjective) adjective = m;
        if (adverb < 0 && adjective < 0) continue;
        int verbBefore = -1;
        for (int k = i - 1; k >= 0 && verbBefore < 0; --k) {
            if (german::IsClauseSeparator(*this, k)) break;
            // "haben", "können" ... may still be read as the infinitive too ("wir haben lange gewartet").
            if (WordClassInSet(k, finite) ||
                (BaseFormInList(k, german::AuxiliaryVerbBases()) && WordClassInSet(k, german::VerbFormClasses())))
                verbBefore = k;
        }
        if (verbBefore < 0) continue;
        // After "haben" a form that is also the participle is the perfect's participle when no other verb
        // form follows in its clause ("hat sich entschieden" decided, not firmly; but "hat entschieden
        // abgelehnt" firmly refused).
        if (WordClassInSet(i, ParticipleOrFinite()) && BaseFormIs(verbBefore, u"haben"_s)) {
            bool later = false;
            for (int k = i + 1; IsValidIndex(k) && !german::IsClauseSeparator(*this, k) && !later; ++k)
                later = WordClassInSet(k, german::VerbFormClasses()) || WordClassIs(k, ClassDePastParticiple);
            if (!later) continue;
        }
        // Without an adverb, the adjective after a copula: "Der Weg ist lang" (long, not "lang" of
        // "langen"); after "hat" and "wurde" the word stays the participle it may be ("hat es vergessen",
        // "wurde geöffnet").
        if (adverb < 0 && !BaseFormInList(verbBefore, u"<sein><sein1><bleiben>"_tags)) continue;
        ChooseMeaningOfClass(i, meanings.GetItem(adverb >= 0 ? adverb : adjective).WordClass);
    }
    // A degree word inside a clause modifies an adverb or adjective, never a finite verb: "so lange gewartet
    // hatte" so long, "zu lange" too long, never "langen". Opening a clause "so" may stand before the verb
    // ("So sagte er"), unless another finite verb follows the pair; a form that is also the participle stays
    // the verb ("hat dich so überrascht").
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordClassInSet(i, finite) ||
            !WordInList(i - 1, u"<so><zu><sehr><ziemlich><allzu><viel><etwas>"_tags, true) ||
            WordClassInSet(i - 1, finite) || WordClassInSet(i, ParticipleOrFinite()))
            continue;
        // Opening a clause the pair is the adverbial before the verb in second place ("So lange ist das
        // nicht her").
        if ((i == 1 || german::IsClauseSeparator(*this, i - 2) || WordHasFeature(i - 1, FeatClauseStart)) &&
            !WordClassInSet(i + 1, finite))
            continue;
        TMeanings& meanings = words->GetWord(i)->Meanings;
        int adverb = -1;
        for (TCategory category : {CatAdverb, CatAdjective})
            for (int m = 0; m < meanings.GetCount() && adverb < 0; ++m)
                if (meanings.GetItem(m).Category == category) adverb = m;
        if (adverb >= 0) ChooseMeaningOfClass(i, meanings.GetItem(adverb).WordClass);
    }
    // A subordinate clause has one finite verb, at its end: a word before it read as a finite verb that is
    // also an adverb or adjective is that ("wenn es lange nicht benutzt wurde", "15 Minuten lang", never
    // "langen").
    for (int i = 2; i < words->GetCount(); ++i) {
        if (!WordClassInSet(i, finite)) continue;
        TMeanings& meanings = words->GetWord(i)->Meanings;
        int adverb = -1;
        for (TCategory category : {CatAdverb, CatAdjective})
            for (int m = 0; m < meanings.GetCount() && adverb < 0; ++m)
                if (meanings.GetItem(m).Category == category) adverb = m;
        if (adverb < 0) continue;
        int opener = -1;
        for (int k = i - 1; k >= 0 && opener < 0; --k) {
            if (WordInList(k, FrontedSubordinators(), true) && (k == 0 || WordIs(k - 1, u","_s)))
                opener = k;
            else if (WordIs(k, u","_s) || WordClassInSet(k, finite))
                break;
        }
        if (opener < 0) continue;
        int last = -1;
        for (int k = i + 1; IsValidIndex(k) && !WordInList(k, u"<,><.><!><?><;><:>"_tags); ++k)
            last = k;
        // The word right before the auxiliary is its participle or infinitive ("vergessen hatte").
        if (last > i + 1 && WordClassInSet(last, finite) &&
            BaseFormInList(last, german::AuxiliaryVerbBases()) && !WordClassInSet(i, ParticipleOrFinite()))
            ChooseMeaningOfClass(i, meanings.GetItem(adverb).WordClass);
    }
    // In a subordinate clause the copula comes last: a word read as a finite verb or an adverb right before
    // a finite "sein", "werden" or "bleiben" that ends the clause is the predicate ("wenn du fertig bist"
    // when you are finished, not "fertigen"; "wenn der Tank leer ist" is empty, not "inanely").
    for (int i = 1; i + 1 < words->GetCount(); ++i) {
        if (!(WordClassInSet(i, finite) || (WordCategoryIs(i, CatAdverb) && !IsWordInGroup(i))) ||
            !WordClassInSet(i + 1, finite) ||
            !BaseFormInList(i + 1, u"<sein><sein1><werden><werden1><bleiben>"_tags) ||
            !(IsValidIndex(i + 2) ? WordInList(i + 2, u"<,><.><!><?><;><und><oder>"_tags) : true))
            continue;
        TMeanings& meanings = words->GetWord(i)->Meanings;
        TWordClass chosen = ClassNotSet;
        const bool adverb = WordCategoryIs(i, CatAdverb);
        for (TCategory category : {CatAdjective, CatAdverb})
            for (int m = 0; m < meanings.GetCount() && chosen == ClassNotSet; ++m)
                if (meanings.GetItem(m).Category == category) chosen = meanings.GetItem(m).WordClass;
        if (chosen != ClassNotSet && !(adverb && words->GetWord(i)->WordClass == chosen))
            ChooseMeaningOfClass(i, chosen);
    }
    // A word read as a manner adverb that ends its clause right after a copula is the predicate adjective
    // when it has that reading: "Das Haus ist sauber" clean, not "cleanly".
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordCategoryIs(i, CatAdverb) || IsWordInGroup(i)) continue;
        if (IsValidIndex(i + 1) && !WordInList(i + 1, u"<.><!><?><,><;><und><oder>"_tags)) continue;
        int k = i - 1;
        // Degree words and other adverbs may stand between ("wird schnell leer" gets empty quickly, "ist
        // jetzt leer").
        while (k > 0 &&
               (WordInList(k, u"<sehr><so><zu><ganz><ziemlich><wirklich><nicht><immer><noch>"_tags, true) ||
                ((WordCategoryIs(k, CatAdverb) || WordCategoryIs(k, CatAdjective)) &&
                 !WordClassInSet(k, finite))))
            --k;
        // The subject may stand between an inverted copula and its predicate ("ist der Tank leer"): a few
        // words of a noun group (the groups are not formed yet).
        for (int steps = 0; steps < 4 && k > 1 && !WordClassInSet(k, finite) &&
                            (WordCategoryIs(k, CatNoun) || WordCategoryIs(k, CatDeterminer) ||
                             WordCategoryIs(k, CatPronoun));
             ++steps)
            --k;
        if (!WordClassInSet(k, finite) || !BaseFormInList(k, u"<sein><sein1><werden><werden1><bleiben>"_tags))
            continue;
        // Only where the two readings say the same ("sauber": clean, cleanly): "allein" stays "alone", not
        // the adjective "unescorted".
        TExprWordDe* w = words->GetWord(i);
        const auto mainText = [w] {
            QString main;
            w->GetMainTranslation(true, main);
            return main.section(u'*', 0, 0).replace(u'|', u' ').trimmed();
        };
        const QString adverbText = mainText();
        const TWordClass adverbClass = w->WordClass;
        TMeanings& meanings = w->Meanings;
        // A verb's participle after the copula is that participle, never an "-ly" adverb the lexicon also
        // has for it ("Der Tisch ist reserviert" reserved, not reservedly).
        int participle = -1;
        for (int m = 0; m < meanings.GetCount() && participle < 0 && adverbText.endsWith(u"ly"_s); ++m)
            if (meanings.GetItem(m).Category == CatVerb &&
                InSet(german::ParticipleLike8(), meanings.GetItem(m).WordClass))
                participle = m;
        if (participle >= 0) {
            ChooseMeaningOfClass(i, meanings.GetItem(participle).WordClass);
            continue;
        }
        for (int m = 0; m < meanings.GetCount(); ++m)
            if (meanings.GetItem(m).Category == CatAdjective) {
                ChooseMeaningOfClass(i, meanings.GetItem(m).WordClass);
                const QString adjectiveText = mainText();
                if (adjectiveText != adverbText && DeriveEnglishAdverb(adjectiveText) != adverbText &&
                    DeriveEnglishAdverb(adverbText) != adjectiveText)
                    ChooseMeaningOfClass(i, adverbClass);
                break;
            }
    }
}

} // namespace wf
