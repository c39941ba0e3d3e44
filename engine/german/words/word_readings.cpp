// Readings of single words and short word pairs settled before the noun groups: comparatives after
// "immer" and "um so", short verb forms without their final "e", suspended compounds ("Ein- und
// Ausgang"), word-form repairs, numbered homographs and verb features, and adjective readings of
// participle-like forms.

#include "engine/german/expression.h"

#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/german/common/english_target.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "morphology/german_adjective.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

const TTagList BareInfinitiveVerbs{
    u"<wollen><wollen1><sollen><dürfen><können><müssen><mögen><werden><bleiben><lassen><fühlen><hören>"
    u"<sehen><spüren><machen><finden><gehen><fahren><kommen><lernen><lehren><helfen>"};
const TTagList GermanAdjectiveForms{u"<Deutsche><Deutsches><Deutschen><Deutscher><Deutschem>"};
const TTagList ModalVerbs{u"<wollen><wollen1><sollen><dürfen><können><müssen><mögen>"};

TWordClassSet classRange(TDeClass first, TDeClass last) {
    return DeClassRange(first, last);
}

} // namespace

void TExpressionDe::MarkImmerUmSo() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (words->GetWord(i)->DerivedValue != DegreeComparative) continue;
        if (WordIs(i - 1, u"immer"_s)) {
            LookUpWordAs(i - 1, u"immer1"_s, QString(), ClassNotSet);
        } else if (WordIs(i - 2, u"um"_s) && WordIs(i - 1, u"so"_s)) {
            words->GetWord(i - 1)->Text = u"um so"_s;
            LookUpWordAs(i - 1, u"um so1"_s, QString(), ClassNotSet);
            words->DeleteWord(i - 2);
            --i;
        }
    }
}

void TExpressionDe::TryShortFormE() {
    if (!Settings().DeShortFormE) return;
    TExprWordsDe* words = GetWords();
    const TWordClassSet anyClass = classRange(ClassDeNounSingularNominative, ClassDeLocution);
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (word->Meanings.GetCount() > 0 || word->Text.isEmpty() || word->Text.endsWith(u'e', Qt::CaseInsensitive))
            continue;
        LookUpAsReferenceForm(word->Text + u'e', i, anyClass, ClassNotSet, ClassNotSet, 0, FeatureSet());
    }
}

void TExpressionDe::MarkSuspendedCompounds() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordClassInSet(i, german::NounClasses()) || !WordIs(i - 1, u"und"_s)) continue;
        int j = i - 2;
        if (!IsValidIndex(j)) continue;
        const QString& text = words->GetWord(j)->Text;
        if (WordIs(j, u"-"_s)) {
            if (!WordClassInSet(i - 3, german::NounClasses())) continue;
            j = i - 3;
        } else if (!text.endsWith(u'-')) {
            continue;
        }
        words->GetWord(j)->AddFeature(FeatSplitFirstPart);
        for (int k = j; k <= i; ++k) {
            TExprWordDe* part = words->GetWord(k);
            part->AddFeature(FeatKeptInPlace);
            part->AddFeature(FeatSplitPart);
            if (part->Text == u"-"_s) part->FixedRendering = u" "_s;
        }
        words->GetWord(i)->AddFeature(FeatSplitLastPart);
    }
}

void TExpressionDe::AdjustWordForms() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        // 1. A class-14 form before a noun that is the undeclined adjective in -er ("Berliner Luft").
        if (word->WordClass == ClassDeNounOrErAdjective && WordClassInSet(i + 1, german::NounClasses()) &&
            word->Meanings.FindGrammarCode(CatAdjective) == u"78"_s &&
            !ChooseMeaningOfClass(i, ClassDeIndeclinableAdjective)) {
            const int noun = word->Meanings.FindClassInSet(DeClassSetOf({ClassDeNounOrErAdjective}), 0);
            if (noun >= 0) {
                if (noun > 0) word->Meanings.Move(noun, 0);
                TMeaning& m = word->Meanings.GetItem(0);
                m.WordClass = ClassDeIndeclinableAdjective;
                m.Category = CatAdjective;
            }
            word->SetWordClass(ClassDeIndeclinableAdjective);
        }
        // 2. An imperative written with a capital is read again as written (no quote before it).
        if (word->WordClass == ClassDeImperativeSingular &&
            (word->CapitalizedMark || word->TitleCaseMark || word->UpperCaseMark)) {
            const QString between = words->GetBeforeAfter(i - 1).GetAfter() + words->GetBeforeAfter(i).GetBefore();
            bool quoted = false;
            for (QChar c : u"\"»„“"_s)
                quoted = quoted || between.contains(c);
            if (!quoted) {
                QString written = word->Text;
                if (word->UpperCaseMark)
                    written = written.toUpper();
                else if (!written.isEmpty())
                    written[0] = written.front().toUpper();
                word->Reset(written);
            }
        }
        // 3. A hyphen inside a joined run prints as a blank.
        if (word->HasFeature(FeatSplitPart) && !word->HasFeature(FeatSplitLastPart) &&
            words->GetBeforeAfter(i).GetAfter() == u"-"_s && word->Meanings.GetCount() > 0)
            words->GetBeforeAfter(i).SetAfter(u" "_s);
    }
}

void TExpressionDe::AddDeutschReading(TExprWordDe* word) {
    // "Deutsche" ... before a noun is the adjective ("deutsche Bücher" written with a capital, "die
    // Deutsche Bahn"), whatever noun readings the form has.
    if (Subset && Subset->MainDictionary) {
        TDictFindOptions request;
        InitFindOptions(u"deutsch"_s, false, request);
        const TTransDictionaryEntry* entry = Subset->MainDictionary->Find(request)
                                                 ? word->ParsedEntry(Subset->MainDictionary.get(), request.Index)
                                                 : nullptr;
        if (entry) {
            TMeaning& meaning = word->Meanings.GetItem(word->Meanings.Add());
            meaning.Entry.Assign(*entry);
            meaning.Entry.Headword = entry->Headword;
            meaning.Entry.DeleteHiddenMeanings();
            meaning.Entry.DeleteMarkedMeanings();
            meaning.EntryIndex = request.Index;
            meaning.DictionaryKind = DictKindMain;
            meaning.BaseForm = u"deutsch"_s;
            meaning.Category = CatAdjective;
            static const std::pair<const char16_t*, TDeClass> classes[] = {
                {u"Deutsche", ClassDeAdjectiveE},
                {u"Deutschen", ClassDeAdjectiveEn},
                {u"Deutscher", ClassDeAdjectiveEr},
                {u"Deutsches", ClassDeAdjectiveEs},
                {u"Deutschem", ClassDeAdjectiveEm}};
            for (const auto& [form, wordClass] : classes)
                if (word->Text == QStringView(form)) meaning.WordClass = wordClass;
        }
    }
    const int adjective = word->FindMeaningOfCategory(CatAdjective, false);
    if (adjective >= 0) word->SelectMeaning(adjective, false);
}

void TExpressionDe::MarkWordReadings() {
    TExprWordsDe* words = GetWords();
    static const TWordClassSet attributeClasses = [] {
        TWordClassSet set = classRange(ClassDeAdjective, ClassDeIndeclinableAdjective) |
                            classRange(ClassDePresentParticiple, ClassDeLastPresentParticipleClass) |
                            classRange(ClassDePastParticipleE, ClassDeLastPastParticipleClass) |
                            classRange(ClassDeZuParticipleE, ClassDeZuParticipleEmOrPrefixKey) |
                            classRange(ClassDeCardinalNumeral, ClassDePluralNumeralLike) |
                            DeClassSetOf({ClassDeIndefiniteArticle, ClassDeDefiniteArticle});
        return set;
    }();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        const TWordClass c = word->WordClass;
        // 1.
        if (c == ClassDePositiveOrEForm || c == ClassDePastSingularOpen ||
            c == ClassDePastSubjunctiveSingularOpen)
            word->AltWordClass = word->WordClass;
        // 2. The first that applies.
        if (word->Text == u"ihr"_s || (word->Text == u"Ihr"_s && word->SentenceStart)) {
            if (WordCategoryIs(i - 1, CatPreposition)) {
                const QString& cases = words->GetWord(i - 1)->CaseCodes;
                const bool dative = cases.contains(u'3'), accusative = cases.contains(u'4');
                QString text = word->Text;
                if (dative && !accusative) {
                    text = u"ihr6"_s;
                } else if (accusative && !dative) {
                    text = u"ihr3"_s;
                } else if (dative && accusative) {
                    TExprWordDe* next = words->GetWord(i + 1);
                    const bool neuterAccusative = WordClassInSet(i + 1, german::NounClasses()) &&
                                                  InSet(next->Genders, 3) && NounClassCodes(i + 1).contains(u'4');
                    text = neuterAccusative ||
                                   WordClassInSet(
                                       i + 1, DeClassSetOf({ClassDeAdjectiveEs, ClassDeComparativeEs,
                                                            ClassDeSuperlativeEs, ClassDePresentParticipleEs,
                                                            ClassDePastParticipleEs, ClassDeZuParticipleEs}))
                               ? u"ihr3"_s
                               : u"ihr6"_s;
                }
                if (word->SentenceStart && IsWordInTagList(text, u"<ihr3><ihr7>"_tags, false, false)) text = u"Ihr8"_s;
                if (text != word->Text) {
                    LookUpWordAs(i, text, QString(), ClassNotSet);
                    word->Text = text;
                }
            }
            word->SetWordClass(ClassDePossessive);
        } else if (word->Text == u"nach"_s) {
            TExprWordDe* next = words->GetWord(i + 1);
            QString reading;
            if (next->HasFeature(FeatTownName) || next->HasFeature(FeatPlaceName)) {
                reading = u"nach6"_s;
                word->AddFeature(FeatNoGovernmentLookup);
            } else if (WordClassInSet(i + 1, german::NounClasses()) || next->CapitalizedMark ||
                       next->UpperCaseMark ||
                       (!next->Text.isEmpty() && std::as_const(next->Text).front().isUpper())) {
                reading = u"nach1"_s;
            } else if (WordClassInSet(i + 1, attributeClasses)) {
                reading = u"nach2"_s;
            } else if (WordClassInSet(i - 1, german::NounClasses())) {
                reading = u"nach3"_s;
            } else if (words->GetCount() == 1) {
                reading = u"nach5"_s;
            } else {
                reading = u"nach4"_s;
            }
            LookUpWordAs(i, reading, QString(), ClassNotSet);
            word->BaseForm = reading;
        } else if (word->Text == u"lange"_s && WordClassInSet(i + 1, german::NounClasses())) {
            if (!AgreementCodes(i, ClassDeAdjectiveE, i + 1).isEmpty() &&
                ChooseMeaningOfClass(i, ClassDeAdjectiveE))
                for (int m = 1; m < word->Meanings.GetCount(); ++m)
                    word->Meanings.GetItem(m).Priority = PriorityNormal;
        } else if (word->Text == u"mal"_s) {
            if (TargetLanguage == LanguagePolish && !word->Parts) word->ProducesOutput = 0;
        } else if (IsWordInTagList(word->Text, GermanAdjectiveForms, false, false) &&
                   WordClassInSet(i + 1, german::NounClasses())) {
            AddDeutschReading(word);
        }
        // 3-4. Verb features.
        if (WordClassInSet(i, german::VerbFormClasses())) {
            if (BaseFormInList(i, BareInfinitiveVerbs)) word->AddFeature(FeatBzuLabel);
            if (BaseFormInList(i, ModalVerbs)) word->AddFeature(FeatGermanModal);
        }
        // The infinitive (not for "sein"), the finite forms and the zu-infinitives: 100-150.
        const TWordClass k = word->WordClass;
        const bool finiteOrInfinitive = k >= ClassDeInfinitive && k <= ClassDeInfinitiveWithZu;
        if (BaseFormIs(i, u"haben"_s) && finiteOrInfinitive)
            word->AddFeature(FeatHabLabel);
        else if (BaseFormInList(i, u"<sein><sein1>"_tags) && finiteOrInfinitive && k != ClassDeInfinitive)
            word->AddFeature(FeatSeiLabel);
        else if (BaseFormInList(i, u"<werden><werden1>"_tags) && finiteOrInfinitive)
            word->AddFeature(FeatWerLabel);
    }
    PreferHeadwordNounReadings();
    PreferModalOverAdverb();
    ReadPoliteRequests();
}

void TExpressionDe::PreferAdjectiveClasses() {
    // A participle's own class and the adjective class it prefers, in order.
    static const std::pair<TDeClass, TDeClass> pairs[] = {
        {ClassDePresentParticiple, ClassDeAdjective},
        {ClassDePastParticipleE, ClassDeAdjectiveE},
        {ClassDePastParticipleEn, ClassDeAdjectiveEn},
        {ClassDePastParticipleEr, ClassDeComparativeOrErForm},
        {ClassDePastParticipleEr, ClassDeAdjectiveEr},
        {ClassDePastParticipleEs, ClassDeAdjectiveEs},
        {ClassDePastParticipleEm, ClassDeAdjectiveEm},
        {ClassDePresentParticipleE, ClassDeAdjectiveE},
        {ClassDePresentParticipleEn, ClassDeAdjectiveEn},
        {ClassDePresentParticipleEr, ClassDeComparativeOrErForm},
        {ClassDePresentParticipleEr, ClassDeAdjectiveEr},
        {ClassDePresentParticipleEs, ClassDeAdjectiveEs},
        {ClassDePresentParticipleEm, ClassDeAdjectiveEm},
        {ClassDePresentParticiple, ClassDeComparative},
        {ClassDePastParticipleE, ClassDeComparativeE},
        {ClassDePastParticipleEn, ClassDeComparativeEn},
        {ClassDePastParticipleEr, ClassDeComparativeOrErFormSpare},
        {ClassDePastParticipleEr, ClassDeComparativeEr},
        {ClassDePastParticipleEs, ClassDeComparativeEs},
        {ClassDePastParticipleEm, ClassDeComparativeEm},
        {ClassDePresentParticipleE, ClassDeComparativeE},
        {ClassDePresentParticipleEn, ClassDeComparativeEn},
        {ClassDePresentParticipleEr, ClassDeComparativeOrErFormSpare},
        {ClassDePresentParticipleEr, ClassDeComparativeEr},
        {ClassDePresentParticipleEs, ClassDeComparativeEs},
        {ClassDePresentParticipleEm, ClassDeComparativeEm},
        // The superlative "größte" is first of all the declined form before a noun ("die größte Stadt").
        {ClassDeSuperlative, ClassDeSuperlativeE},
    };
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        const TWordClassSet classes = word->Meanings.GetWordClasses(true, false);
        for (const auto& [own, adjective] : pairs) {
            if (word->WordClass != own || !InSet(classes, adjective)) continue;
            ChooseMeaningOfClass(i, adjective);
            break;
        }
        // A preposition of its own headword before a declined form of another word's adjective ("wegen"
        // because of, not a form of "weg" lost): the preposition goes first, unless an article, a
        // determiner or another adjective stands before it ("in einer halben Stunde").
        TMeanings& meanings = word->Meanings;
        if (meanings.GetCount() < 2 || meanings.GetItem(0).Category != CatAdjective ||
            WordCategoryInSet(i - 1, CategorySetOf({CatDeterminer, CatAdjective, CatNumeral, CatPronoun})) ||
            meanings.GetItem(0).BaseForm.compare(word->Text, Qt::CaseInsensitive) == 0)
            continue;
        for (int m = 1; m < meanings.GetCount(); ++m) {
            const TMeaning& meaning = meanings.GetItem(m);
            const QString& base = meaning.BaseForm.isEmpty() ? meaning.Entry.Headword : meaning.BaseForm;
            if (meaning.Category == CatPreposition && base.compare(word->Text, Qt::CaseInsensitive) == 0) {
                ChooseMeaningOfClass(i, meaning.WordClass);
                break;
            }
        }
    }
}

// A noun read both as its own headword and as a form of another headword ("Laden" the shop and the
// plural of "Lade") takes its own headword first: the groups choose the first reading that agrees, and
// preferred it stays the only one where both agree with the article. A headword used only in the plural
// comes after the plural of an ordinary noun ("Tage" periods, "Bücher" accounts: "Tagen" days, "Bücher"
// books) and is no headword of its own for the first rule, unless the category "pluralfirst$" lists it. A
// headword the lexicon knows from one or two renderings gives way to a form of a noun it knows well.
void TExpressionDe::PreferHeadwordNounReadings() {
    const auto pluralOnly = [](const TMeaning& meaning) {
        const TTransDictionarySubentry* first = meaning.Entry.Subentries.Items(0);
        return first && first->Code.startsWith(u'0');
    };
    // How much the lexicon says about a reading's headword: the renderings of all its subentries. A common
    // noun has many lines and renderings, a rare one a single line.
    const auto renderings = [](const TMeaning& meaning) {
        int count = 0;
        const TTransDictionarySubentries& subs = meaning.Entry.Subentries;
        for (int s = 0; s < subs.Count(); ++s)
            count += subs.Items(s)->Meanings.Count();
        return count;
    };
    // A name ("Polen" Poland, not the plural of "Pol") and a verb's noun ("das Drucken" printing, not the
    // dative plural of "Druck") are never the rare word.
    const auto nameOrVerbNoun = [](const TMeaning& meaning) {
        const TTransDictionarySubentry* sub = meaning.Entry.Subentries.Items(0);
        const TTransDictionaryMeaning* first = sub ? sub->Meanings.Items(0) : nullptr;
        if (!first || first->Translations.isEmpty() || first->Translations.first().isEmpty()) return false;
        const QString& text = first->Translations.first();
        return text.front().isUpper() || text.section(u'*', 0, 0).trimmed().endsWith(u"ing"_s);
    };
    const auto rareBeside = [&renderings, &nameOrVerbNoun](const TMeaning& own, const TMeaning& other) {
        if (nameOrVerbNoun(own)) return false;
        const int mine = renderings(own);
        return mine <= 2 && renderings(other) >= 3 * std::max(mine, 1);
    };
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        TMeanings& meanings = word->Meanings;
        int own = -1, other = -1, plural = -1, ordinary = -1;
        for (int m = 0; m < meanings.GetCount(); ++m) {
            const TMeaning& meaning = meanings.GetItem(m);
            if (!InSet(german::NounClasses(), meaning.WordClass)) continue;
            if (pluralOnly(meaning)) {
                if (plural < 0) plural = m;
                continue;
            }
            if (ordinary < 0) ordinary = m;
            // Texts of different lengths never compare equal; equal ones mostly agree letter for letter.
            const QString& base = meaning.BaseForm;
            const bool same = base.size() == word->Text.size() &&
                              (base == word->Text || base.compare(word->Text, Qt::CaseInsensitive) == 0);
            if (same && own < 0) own = m;
            if (!same && other < 0) other = m;
        }
        int chosen = -1, before = -1;
        if (plural >= 0 && ordinary >= 0 && TextInCategory(meanings.GetItem(plural).BaseForm, u"pluralfirst$"_s)) {
            // A headword of the plural listed as the everyday reading ("Daten" data, not dates; "Zeugen"
            // witnesses) goes first.
            chosen = plural;
            before = std::min(plural, ordinary);
        } else if (own >= 0 && other >= 0 && !rareBeside(meanings.GetItem(own), meanings.GetItem(other))) {
            chosen = own;
            before = std::min(own, other);
        } else if (own >= 0 && other >= 0) {
            // A rare headword that is also a form of a common noun ("Zwecke" a brad, the plural of "Zweck"
            // purpose) gives way to the common noun.
            chosen = other;
            before = std::min(own, other);
        } else if (plural >= 0 && ordinary >= 0) {
            chosen = ordinary;
            before = std::min(plural, ordinary);
        }
        if (chosen < 0) continue;
        if (meanings.GetItem(chosen).Priority < PriorityUser)
            meanings.GetItem(chosen).Priority = PriorityUser;
        if (chosen == before) continue;
        meanings.Move(chosen, before);
        if (before == 0) word->SetWordClass(meanings.GetItem(0).WordClass);
    }
}

// "soll", "sollst" read as the adverb "reportedly" of the lexicon are the modal verb: the adverb reading
// stands for the modal's sense, and the clause needs its finite verb. "bitte" beside "ich" is the verb
// "bitten" ("Ich bitte um Geduld", "Darum bitte ich Sie"), never "please".
void TExpressionDe::PreferModalOverAdverb() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (WordCategoryIs(i, CatAdverb) && WordIs(i, u"bitte"_s, true) &&
            (WordIs(i - 1, u"ich"_s, true) || WordIs(i + 1, u"ich"_s, true))) {
            TMeanings& meanings = words->GetWord(i)->Meanings;
            for (int m = 0; m < meanings.GetCount(); ++m)
                if (meanings.GetItem(m).Category == CatVerb && meanings.GetItem(m).BaseForm == u"bitten"_s) {
                    ChooseMeaningOfClass(i, meanings.GetItem(m).WordClass);
                    break;
                }
            continue;
        }
        if (!WordCategoryIs(i, CatAdverb) || !WordInList(i, u"<soll><sollst><sollt>"_tags, true)) continue;
        TMeanings& meanings = words->GetWord(i)->Meanings;
        for (int m = 0; m < meanings.GetCount(); ++m) {
            const TMeaning& meaning = meanings.GetItem(m);
            if (meaning.Category != CatVerb || !meaning.BaseForm.startsWith(u"sollen"_s)) continue;
            ChooseMeaningOfClass(i, meaning.WordClass);
            // The features the verb readings gave the other modal forms.
            words->GetWord(i)->AddFeature(FeatBzuLabel);
            words->GetWord(i)->AddFeature(FeatGermanModal);
            break;
        }
    }
}

// A sentence opened by a verb in -en, -ern or -eln with "Sie" behind it, or by "Bitte" and such a verb, is a request:
// the capitalised verb is the verb, not its noun ("Schließen Sie die Tür!"), and "bitte" is the adverb
// "please", not the noun.
void TExpressionDe::ReadPoliteRequests() {
    TExprWordsDe* words = GetWords();
    if (words->GetCount() < 3) return;
    const int v = WordIs(0, u"Bitte"_s) ? 1 : 0;
    if (v + 1 >= words->GetCount() || !WordIs(v + 1, u"Sie"_s) || !words->GetWord(v)->Text.endsWith(u'n'))
        return;
    if (!german::IsAnyVerbForm(*this, v)) {
        // The capitalised verb at the sentence start was read as its noun only ("das Schließen"): read it
        // again in small letters; without a verb reading it is read as written again.
        TExprWordDe* word = words->GetWord(v);
        const QString text = word->Text;
        const QString lowered = LowerText(text, LanguageGerman);
        if (!LowerCaseFormKnown(lowered, true)) return;
        const TWordClass wordClass = word->WordClass;
        if (!LookUpWordAs(v, lowered, text, ClassNotSet) ||
            !ChooseMeaningOfClassSet(v, german::VerbFormClasses())) {
            LookUpWordAs(v, text, QString(), ClassNotSet);
            if (!ChooseMeaningOfClass(v, wordClass) && word->Meanings.GetCount() > 0)
                word->SetWordClass(word->Meanings.GetItem(0).WordClass);
            return;
        }
    }
    if (v == 0 || !german::IsAnyVerbForm(*this, v)) return;
    const auto chooseAdverb = [&] {
        TMeanings& meanings = words->GetWord(0)->Meanings;
        for (int m = 0; m < meanings.GetCount(); ++m)
            if (meanings.GetItem(m).Category == CatAdverb)
                return ChooseMeaningOfClass(0, meanings.GetItem(m).WordClass);
        return false;
    };
    // Read as the noun only at the sentence start: read "bitte" again in small letters.
    if (!chooseAdverb() && (!LookUpWordAs(0, u"bitte"_s, u"Bitte"_s, ClassNotSet) || !chooseAdverb())) {
        LookUpWordAs(0, u"Bitte"_s, QString(), ClassNotSet);
        if (words->GetWord(0)->Meanings.GetCount() > 0)
            words->GetWord(0)->SetWordClass(words->GetWord(0)->Meanings.GetItem(0).WordClass);
    }
}

// "(Bitte) schließen Sie die Tür.", "Speichern Sie ...": a verb in -(e)n at the start of a statement with "Sie" behind it.
bool TExpressionDe::IsPoliteImperative(int v) {
    TExprWordsDe* words = GetWords();
    if (v < 0 || v > 1 || v + 1 >= words->GetCount() || SentenceEndContains(u"?"_s)) return false;
    if (v == 1 && !WordIs(0, u"Bitte"_s, true)) return false;
    return WordIs(v + 1, u"Sie"_s) && german::IsAnyVerbForm(*this, v) && words->GetWord(v)->Text.endsWith(u'n') &&
           !WordHasFeature(v, FeatGermanModal) &&
           !BaseFormInList(v, u"<sein><sein1><werden><werden1><werden2>"_tags);
}

// A polite request further on in a statement, "Sie" right behind its verb in -en: after "und" or "oder"
// behind a request ("Öffnen Sie das Menü und wählen Sie ..."), after the comma of a fronted dependent clause
// ("Wenn die App abstürzt, leeren Sie den Cache", "Um ein Konto anzulegen, tippen Sie ..."), after a fronted
// purpose ("Zum Entkalken füllen Sie ...") or a step adverb of instructions ("Anschließend drücken Sie ...").
bool TExpressionDe::IsLaterPoliteImperative(int v) {
    static const TTagList openers{u"<um><um2><wenn><falls><bevor><nachdem><sobald><damit><bei><bitte><sofern>"
                                  u"<soweit><solange><während>"};
    static const TTagList stepAdverbs{u"<anschließend><danach><dann><zuerst><zunächst><abschließend><dazu>"
                                      u"<hierzu><dafür><hierfür><nun><jetzt><daraufhin><zuletzt>"};
    TExprWordsDe* words = GetWords();
    if (v < 1 || v + 1 >= words->GetCount() || SentenceEndContains(u"?"_s)) return false;
    if (!WordIs(v + 1, u"Sie"_s) || !german::IsAnyVerbForm(*this, v) ||
        !words->GetWord(v)->Text.endsWith(u"en"_s) || WordHasFeature(v, FeatGermanModal) ||
        BaseFormInList(v, german::ModalsProper()) ||
        BaseFormInList(v, u"<sein><sein1><werden><werden1><werden2><haben>"_tags) ||
        // What befalls the reader is told, not asked: "Wenn Sie Ihr Auto verkaufen, bekommen Sie Geld".
        BaseFormInList(v, u"<bekommen><erhalten><sehen><finden><sparen><gewinnen><verlieren><brauchen>"
                          u"<benötigen><wissen><kennen><hören><bemerken><spüren><erfahren><verdienen>"_tags))
        return false;
    const bool request = IsPoliteImperative(0) || IsPoliteImperative(1);
    if (WordInList(v - 1, u"<und><oder>"_tags)) {
        if (request) return true;
        for (int k = 1; k + 1 < v - 1; ++k)
            if (IsLaterPoliteImperative(k)) return true;
        return false;
    }
    if (WordIs(v - 1, u","_s)) return request || WordInList(0, openers, true);
    // "Zum Entkalken füllen Sie ...", "Zur Reinigung verwenden Sie ...": the fronted purpose is one phrase.
    // The purpose is an action: a verb as a noun or a noun in -ung ("zum Entkalken", "zur Reinigung"), not
    // "zum Beispiel" or "zum Glück".
    if (WordInList(0, u"<zum><zur><zu>"_tags, true) && v <= 4) {
        for (int k = 1; k < v; ++k)
            if (WordIs(k, u","_s) || WordIs(k, u"zu"_s)) return false;
        const QString& action = words->GetWord(v - 1)->Text;
        return action.endsWith(u"en"_s) || action.endsWith(u"ung"_s);
    }
    return v == 1 && WordInList(0, stepAdverbs, true);
}

} // namespace wf

namespace wf {

void TExpressionDe::JoinAdjectiveNounEntries() {
    if (!Subset || !Subset->MainDictionary) return;
    TExprWordsDe* words = GetWords();
    static const TWordClassSet adjectives = [] {
        TWordClassSet set;
        for (auto [first, last] : {std::pair{50, 90}, {160, 169}, {171, 179}, {191, 195}})
            for (int c = first; c <= last; ++c)
                set.set(std::size_t(c));
        return set;
    }();
    constexpr int StrongDeclension = 0;
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordClassInSet(i, german::NounClasses()) || !WordClassInSet(i - 1, adjectives)) continue;
        TExprWordDe* noun = words->GetWord(i);
        TExprWordDe* adjective = words->GetWord(i - 1);
        for (int m = 0; m < noun->Meanings.GetCount(); ++m) {
            const TMeaning& meaning = noun->Meanings.GetItem(m);
            const QString declined = DeclineGermanAdjective(adjective->BaseForm, u"7"_s, 1, 1, meaning.Gender,
                                                            StrongDeclension, 0, false, false);
            if (declined.isEmpty()) continue;
            const QString headword = declined + u' ' + meaning.BaseForm;
            TDictFindOptions request;
            InitFindOptions(headword, false, request);
            auto* main = Subset->MainDictionary.get();
            if (!main->Find(request)) continue;
            const TTransDictionaryEntry* entry = noun->ParsedEntry(main, request.Index);
            if (!entry || TBaseExprWord::IsNoPriorityEntry(*entry)) continue;
            const TWordClass wordClass = meaning.WordClass;
            const QString joined = adjective->Text + u' ' + noun->Text;
            const int degree = adjective->DerivedValue;
            if (!LookUpWordAs(i, headword, QString(), ClassNotSet)) continue;
            noun->SetWordClass(wordClass);
            noun->DerivedValue = degree;
            noun->Text = joined;
            for (int k = 0; k < noun->Meanings.GetCount(); ++k)
                noun->Meanings.GetItem(k).WordClass = wordClass;
            words->DeleteWord(i - 1);
            --i;
            break;
        }
    }
}

} // namespace wf
