// The first German passes: what a capital letter means for each word, contracted prepositions split into
// preposition and article, and the readings of articles, possessives, personal pronouns and numerals.

#include "engine/german/expression.h"

#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/german/common/case_codes.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"
#include "morphology/german_word_lists.h"

#include <utility>

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

// A word whose capital letter the tokeniser left open (the lower-case form may be meant).
// Entry options 1 and 6: a nominalised verb form; option 6 alone marks it for the English article.
constexpr quint32 EntryOptionsNominalizedVerb =
    (1u << EntryOptionFromVerb) | (1u << EntryOptionNominalizedVerb);

const TTagList ContractedPrepositions{
    u"<beim><hinterm><überm><unterm><vorm><zum><am><im><vom><ans><aufs>"
    u"<durchs><fürs><hinters><ins><übers><ums><unters><vors><zur><hintern>"};

// The article a contracted preposition holds, and whether the preposition ends in "n" ("am" -> "an").
struct Contraction {
    QString article;
    bool addN = false;
};

Contraction contractionOf(const QString& text) {
    if (IsWordInTagList(text, u"<beim><hinterm><überm><unterm><vorm><zum>"_tags, false, false)) return {u"dem"_s};
    if (text == u"hintern"_s) return {u"den"_s};
    if (IsWordInTagList(text, u"<am><im><vom>"_tags, false, false)) return {u"dem"_s, true};
    if (text == u"zur"_s) return {u"der"_s};
    return {u"das"_s};
}

bool isDoubleQuoteEnd(const QString& before) {
    return before.endsWith(u'"') || before.endsWith(u'\u00BB');
}

// The word's text replaced and looked up again (a word without readings gets a guessed class).
void relookUp(TBaseExprWord* word, const QString& text) {
    word->Meanings.Clear();
    // The new first reading gives the class: "Ich" opening a sentence is the pronoun, not the noun.
    word->ReadingChosen = 0;
    word->Text = text;
    word->BaseForm.clear();
    if (!word->LookUpText()) word->SetWordClass(ClassNotSet);
    if (word->BaseForm.isEmpty()) word->BaseForm = text;
}

// Words that follow an imperative opening a sentence and never a noun subject ("Mach dir ...", "Schalte
// den Fernseher aus"): a German statement has its verb second.
const TTagList ImperativeFollowers{
    u"<dir><mir><mich><dich><uns><euch><den><dem><einen><einem><doch><mal><bitte><ihn><ihm><es>"};

// The sentence's first word read in lower case when that reading is a verb; otherwise its readings stay.
bool tryImperativeReading(TExpressionDe& s, TBaseExprWord* word) {
    const QString original = word->Text;
    relookUp(word, LowerText(original, LanguageGerman));
    if (s.WordCategoryIs(0, CatVerb)) return true;
    relookUp(word, original);
    return false;
}

// The sentence's first word read in lower case as its preposition; otherwise its readings stay.
bool tryPrepositionReading(TExpressionDe& s, TBaseExprWord* word) {
    const QString original = word->Text;
    relookUp(word, LowerText(original, LanguageGerman));
    TMeanings& meanings = word->Meanings;
    for (int m = 0; m < meanings.GetCount(); ++m)
        if (meanings.GetItem(m).Category == CatPreposition && s.ChooseMeaningOfClass(0, meanings.GetItem(m).WordClass))
            return true;
    relookUp(word, original);
    return false;
}

} // namespace

bool TExpressionDe::NominalizeVerbForm(int i) {
    if (!IsValidIndex(i)) return false;
    TExprWordDe* word = GetWords()->GetWord(i);
    if (word->SentenceStart ||
        !(word->WordClass == ClassDeInfinitive || word->WordClass == ClassDeInfinitiveOrParticiple))
        return false;
    // An infinitive the dictionaries know only in lower case was looked up so and lost its capital mark:
    // the capital as written still makes it the noun after an article or a contracted preposition ("das
    // Fotografieren", "beim Aufräumen"); not a label in quotes, nor "zum" + infinitive of purpose ("Zum
    // Entkalken" to descale).
    const bool writtenCapital =
        !word->SourceToken.isEmpty() && std::as_const(word->SourceToken).front().isUpper() &&
        !WordIs(i - 2, u"zu"_s, true) && !WordIs(i - 1, u"zum"_s, true) &&
        (WordInList(i - 1, u"<das><dem><des><ein><kein><beim><vom><im><ins><am><fürs><durchs><ums>"_tags,
                    true) ||
         WordCategoryIs(i - 1, CatAdjective) || WordCategoryIs(i - 1, CatDeterminer) ||
         (WordInList(i - 1, u"<und><oder><sowie>"_tags) && WordClassIs(i - 2, ClassDeNominalizedVerb)));
    if (!word->CapitalizedMark && !word->UpperCaseMark && !writtenCapital) return false;
    word->SetWordClass(ClassDeNominalizedVerb);
    word->CapitalizedMark = 0;
    word->AddEntryOptions(EntryOptionsNominalizedVerb);
    for (int m = 0; m < word->Meanings.GetCount(); ++m) {
        TMeaning& meaning = word->Meanings.GetItem(m);
        if (meaning.WordClass != ClassDeInfinitive && meaning.WordClass != ClassDeInfinitiveOrParticiple)
            continue;
        meaning.WordClass = ClassDeNominalizedVerb;
        meaning.Category = CatNoun;
        meaning.Gender = 3;
    }
    return true;
}

bool TExpressionDe::LowerCaseFormKnown(const QString& lowered, bool sentenceStart) {
    if (!Subset) return false;
    if (Subset->ReferenceDictionary) {
        TDictFindOptions request;
        InitFindOptionsFromSettings(SourceLanguage, lowered, sentenceStart, Settings(), false, request);
        if (Subset->ReferenceDictionary->Find(request)) return true;
    }
    if (Subset->MainDictionary) {
        TDictFindOptions request;
        InitFindOptionsFromSettings(SourceLanguage, lowered, sentenceStart, Settings(), false, request);
        if (Subset->MainDictionary->Find(request)) return true;
    }
    return false;
}

bool TExpressionDe::pluralAfterNeuterSingular(int i) {
    if (TargetLanguage != LanguageEnglish || !IsValidIndex(i) || i == 0) return false;
    if (!WordInList(i - 1, u"<beim><vom><im>"_tags, true)) return false;
    TExprWordDe* word = GetWords()->GetWord(i);
    if (word->Text.size() < 5 || !word->Text.endsWith(u"en"_s) ||
        !std::as_const(word->Text).front().isUpper())
        return false;
    bool plural = false;
    for (int m = 0; m < word->Meanings.GetCount(); ++m) {
        const TMeaning& meaning = word->Meanings.GetItem(m);
        if (meaning.Category != CatNoun) return false;
        // A masculine or neuter singular noun of its own ("im Wagen", "beim Essen") is read as it is.
        if (meaning.BaseForm == word->Text && meaning.Gender != GenderFeminine) return false;
        plural = true;
    }
    return plural && LowerCaseFormKnown(LowerText(word->Text, LanguageGerman), false);
}

void TExpressionDe::MarkInfinitiveNoun(int i) {
    // The dictionary may hold a nominalised infinitive as a neuter noun of its own ("Laufen" "running"):
    // then the verb reading never comes up and the word would keep an English article. A neuter noun
    // whose lower-case form is an infinitive and whose first English rendering is an -ing form is read
    // as the nominalised verb ("das Laufen" "running"); a noun with a rendering of its own ("das Essen"
    // "food") is not. The noun may come after another noun's form of the same letters ("Parken" the
    // dative plural of "Park"): then a neuter singular article or contraction before it decides ("das
    // Parken", "beim Parken").
    if (TargetLanguage != LanguageEnglish || !Subset || !Subset->ReferenceDictionary || !IsValidIndex(i))
        return;
    TExprWordDe* word = GetWords()->GetWord(i);
    if (word->Meanings.GetCount() == 0 || word->HasEntryOption(EntryOptionNominalizedVerb)) return;
    if (word->Text.size() < 4 || !std::as_const(word->Text).front().isUpper() || !word->Text.endsWith(u'n')) return;
    static const TTagList neuterSingular{
        u"<das><dem><des><beim><vom><zum><im><ins><ans><aufs><fürs><durchs><ums>"};
    const TMeaning* noun = nullptr;
    for (int m = 0; m < word->Meanings.GetCount() && !noun; ++m) {
        const TMeaning& meaning = word->Meanings.GetItem(m);
        if (m > 0 && (meaning.BaseForm != word->Text || !WordInList(i - 1, neuterSingular, true))) continue;
        if (meaning.Category == CatNoun && meaning.Gender == GenderNeuter) noun = &meaning;
    }
    if (!noun || noun->Entry.Subentries.Count() == 0) return;
    const TTransDictionarySubentry* sub = noun->Entry.Subentries.Items(0);
    if (sub->Meanings.Count() == 0) return;
    const QString rendering = sub->Meanings.Items(0)->TranslationsText().simplified();
    if (rendering.size() < 5 || rendering.contains(u' ') || !rendering.endsWith(u"ing"_s)) return;
    TDictFindOptions request;
    InitFindOptionsFromSettings(SourceLanguage, LowerText(word->Text, LanguageGerman), false, Settings(), false,
                                request);
    TTransReferenceDictionary& reference = *Subset->ReferenceDictionary;
    if (!reference.Find(request) || !reference.References) return;
    for (int r = 0; r < reference.References->Count(); ++r) {
        if (WordClassFromCode(reference.References->Items(r)->WordClass) != ClassDeInfinitive) continue;
        word->IncludeEntryOption(EntryOptionNominalizedVerb);
        return;
    }
}

void TExpressionDe::ResolveCapitalization() {
    TExprWordsDe* words = GetWords();
    // A sentence written in capitals ("ICH MUSS GEHEN") gives no noun its capital: each word was looked up
    // capitalised first. A word the dictionaries know in lower case is read so, unless an article,
    // determiner or preposition before it asks for a noun ("DIE STRASSE").
    int capitals = 0, others = 0;
    for (int i = 0; i < words->GetCount(); ++i) {
        const QString& surface = words->GetWord(i)->SourceToken;
        bool letters = false, lower = false;
        for (const QChar ch : surface) {
            letters = letters || ch.isLetter();
            lower = lower || ch.isLower();
        }
        if (!letters) continue;
        if (lower || surface.size() < 2)
            ++others;
        else
            ++capitals;
    }
    const bool inCapitals = capitals >= 2 && others == 0;
    for (int i = 0; i < words->GetCount() && inCapitals; ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (word->Text.isEmpty() || !std::as_const(word->Text).front().isUpper() || word->SourceToken.size() < 2) continue;
        static const TTagList nounOpeners{
            u"<der><die><das><dem><den><des><ein><eine><einen><einem><einer><eines><kein><keine><keinen>"
            u"<keinem><keiner><mein><meine><meinen><meinem><meiner><dein><deine><deinen><deinem><sein><seine>"
            u"<seinen><seinem><seiner><ihr><ihre><ihren><ihrem><ihrer><unser><unsere><unseren><unserem>"
            u"<dieser><diese><diesen><diesem><dieses><jeder><jede><jeden><jedem><jedes>"};
        if (i > 0 && (WordInList(i - 1, nounOpeners, true) || WordCategoryIs(i - 1, CatPreposition) ||
                      WordCategoryIs(i - 1, CatAdjective)))
            continue;
        const QString original = word->Text;
        const QString lowered = LowerText(original, LanguageGerman);
        // The polite "Sie", "Ihr" ... keep their capital.
        if (IsWordInTagList(lowered, u"<sie><ihr><ihnen><ihre><ihren><ihrem><ihrer><ihres>"_tags, false, false))
            continue;
        if (lowered == original || !LowerCaseFormKnown(lowered, i == 0)) continue;
        relookUp(word, lowered);
        // A finite verb stands first or second; further on the capital's noun stays ("ICH HABE HUNGER").
        if (i > 1 && word->Category == CatVerb && InSet(german::FiniteVerbClasses(), word->WordClass) &&
            !WordCategoryIs(i - 1, CatConjunction) && !WordIs(i - 1, u","_s))
            relookUp(word, original);
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        const QString before = words->GetBeforeAfter(i).GetBefore();
        if (!word->SentenceStart && !isDoubleQuoteEnd(before) && !WordHasFeature(i - 1, FeatNumberWithDot) &&
            !WordIs(i - 1, u"-"_s)) {
            // The polite possessive in any form before its noun ("Ihre Bestellung", "Ihren Ausweis").
            if (word->Text == u"Ihr"_s ||
                (IsWordInTagList(word->Text, u"<Ihre><Ihren><Ihrem><Ihrer><Ihres>"_tags, false, false) &&
                 IsValidIndex(i + 1) && !WordInList(i + 1, u"<,><.><!><?><;><:>"_tags))) {
                if (!ChooseMeaningOfClass(i, ClassDePossessive)) word->SetWordClass(ClassDePossessive);
            } else if (IsWordInTagList(word->Text, u"<Weißes><Weißem><Weißen><Weiße>"_tags, false, false) &&
                       BaseFormIs(i + 1, u"Haus"_s)) {
                relookUp(word, LowerFirstChar(word->Text));
                word->CapitalizedMark = 1;
            } else if (i > 1 && WordClassIs(i - 2, ClassDeNominalizedVerb) &&
                       WordInList(i - 1, u"<und><oder><sowie>"_tags) && word->Text.endsWith(u"en"_s) &&
                       LowerCaseFormKnown(LowerText(word->Text, LanguageGerman), false)) {
                // A second infinitive joined to a nominalised one is nominalised too, though it is also a
                // noun's plural ("das Fotografieren und Filmen" photographing and filming, not films).
                relookUp(word, LowerText(word->Text, LanguageGerman));
                if (!NominalizeVerbForm(i)) MarkInfinitiveNoun(i);
            } else if (pluralAfterNeuterSingular(i)) {
                // "beim Duschen": the contraction holds a singular "dem", so the word is not the plural of
                // "Dusche" but the nominalised infinitive (while showering).
                const QString original = word->Text;
                relookUp(word, LowerText(original, LanguageGerman));
                if (!NominalizeVerbForm(i)) {
                    relookUp(word, original);
                    MarkInfinitiveNoun(i);
                }
            } else if (!NominalizeVerbForm(i)) {
                MarkInfinitiveNoun(i);
            }
        } else if (WordIs(i - 1, u"-"_s)) {
            if (!word->Text.isEmpty() && std::as_const(word->Text).front().isUpper() &&
                german::GermanPrepositions().Contains(word->Text, true)) {
                relookUp(word, LowerText(word->Text, LanguageGerman));
                word->CapitalizedMark = 1;
                word->AddFeature(FeatClauseStart);
            }
        } else if (!word->Text.isEmpty() && std::as_const(word->Text).front().isUpper() &&
                   IsInFirstGermanWordList(word->Text)) {
            relookUp(word, LowerText(word->Text, LanguageGerman));
            if (!word->SentenceStart) {
                word->CapitalizedMark = 1;
                word->AddFeature(FeatClauseStart);
            }
        } else if (!word->Text.isEmpty() && std::as_const(word->Text).front().isUpper() &&
                   IsInSecondGermanWordList(word->Text)) {
            if (!WordCategoryIs(i + 1, CatVerb)) {
                relookUp(word, LowerText(word->Text, LanguageGerman));
                if (!word->SentenceStart) {
                    word->CapitalizedMark = 1;
                    word->AddFeature(FeatClauseStart);
                }
            }
        } else if (i == 0 && word->Text == u"Laut"_s && Subset &&
                   WordInList(
                       1, u"<einer><einem><eines><dem><der><des><den><Angaben><Berichten><Medienberichten>"
                          u"<Experten><Polizei><Umfragen>"_tags) &&
                   tryPrepositionReading(*this, word)) {
            // "Laut einer Studie": the preposition (according to), not the noun "sound".
        } else if (i == 0 && word->SentenceStart && Subset && !word->Text.isEmpty() &&
                   std::as_const(word->Text).front().isUpper() && WordInList(1, ImperativeFollowers, true) &&
                   !SentenceEndContains(u"?"_s) &&
                   LowerCaseFormKnown(LowerText(word->Text, LanguageGerman), true) &&
                   tryImperativeReading(*this, word)) {
            // "Mach dir keine Sorgen", "Schalte den Fernseher aus": the imperative, not the noun.
        } else if (word->HasFeature(FeatCapitalOpen) && Subset) {
            // Only a lower-case form the dictionaries know replaces the word's readings.
            const QString lowered = LowerText(word->Text, LanguageGerman);
            if (lowered != word->Text && LowerCaseFormKnown(lowered, word->SentenceStart != 0)) {
                relookUp(word, lowered);
                if (!word->SentenceStart) word->CapitalizedMark = 1;
            }
        }
        if (word->CapitalizedMark && WordHasFeature(i - 1, FeatNumberWithDot))
            word->AddFeature(FeatClauseStart);
    }
}

void TExpressionDe::SplitContractedPrepositionsIn(TBaseExprWords& words) {
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord* word = words.GetWord(i);
        if (!IsWordInTagList(word->Text, ContractedPrepositions, false, false)) continue;
        const QString contracted = word->Text;
        const Contraction parts = contractionOf(contracted);
        QString preposition = contracted.left(contracted.size() - 1);
        if (parts.addN) preposition += u'n';
        if (auto* german = dynamic_cast<TExprWordDe*>(word)) german->ContractedForm = contracted;
        relookUp(word, preposition);
        if (!words.InsertWord(i + 1, parts.article, QString(), false, false, false)) continue;
        words.GetWord(i + 1)->AddFeature(FeatGermanArticleSplitOff);
        // The scan goes on with the inserted article.
    }
}

void TExpressionDe::SplitContractedPrepositions() {
    SplitContractedPrepositionsIn(*GetWords());
    // A phrase the lexicon holds as an adjective and that opens with a preposition ("von gestern"
    // old-fashioned, "von Dauer") right behind a noun is that noun's prepositional attribute: German writes
    // no adjective behind its noun ("die Folien von gestern" yesterday's slides, not "fuddy-duddily").
    TBaseExprWords* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->GetWord(i);
        if (!word->Text.contains(u' ') || word->Category != CatAdjective) continue;
        const QString first = word->Text.section(u' ', 0, 0);
        if (!IsWordInTagList(first, u"<von><aus><in><mit><ohne><zu><auf><an><vor><nach><über><unter>"_tags,
                             false, false))
            continue;
        TBaseExprWord* before = words->GetWord(i - 1);
        const bool noun = !before->SentenceStart && !before->Text.isEmpty() &&
                          std::as_const(before->Text).front().isUpper() &&
                          before->HasMeaningOfCategory(CatNoun);
        if (!noun) continue;
        i = words->SplitAtSpaces(i);
    }
    // The modal particle "ja" before a negation, which the lexicon holds as one phrase ("ja nicht" don't
    // you), is the particle and the negation: the particle's emphasis has no English word ("Das ist ja nicht
    // schlimm" that is not bad, "Vergiss ja nicht ..." do not forget), and the negation takes its place in
    // the clause as any "nicht" does.
    for (int i = 0; i < words->GetCount(); ++i) {
        const QString& text = words->GetWord(i)->Text;
        if (!text.contains(u' ')) continue;
        const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 2 && parts.at(0).compare(u"ja"_s, Qt::CaseInsensitive) == 0 &&
            IsWordInTagList(parts.at(1),
                            u"<nicht><nie><niemals><kein><keine><keinen><keinem><keiner><keines>"_tags, false,
                            false))
            i = words->SplitAtSpaces(i);
    }
}

void TExpressionDe::MarkArticlesAndNumerals() {
    SplitJoinedPrepositionArticles();
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        const QString text = word->Text;
        // 1-6: the first that applies.
        if (IsWordInTagList(text, u"<der><die><das><des><dem><den>"_tags, true, false)) {
            const QString lowered = LowerText(text, LanguageGerman);
            word->Text = lowered;
            LookUpWordAs(i, u"der"_s, lowered, ClassDeDefiniteArticle);
            word->SetWordClass(ClassDeDefiniteArticle);
            word->ProducesOutput = 0;
        } else if (IsWordInTagList(text, u"<ein><eine><einer><eines><einem><einen>"_tags, true, false)) {
            const QString lowered = LowerText(text, LanguageGerman);
            word->Text = lowered;
            LookUpWordAs(i, u"ein1"_s, lowered, ClassDeIndefiniteArticle);
            word->SetWordClass(ClassDeIndefiniteArticle);
            word->ProducesOutput = 0;
        } else if (text == u"ihr"_s) {
            if (!ChooseMeaningOfClass(i, ClassDePossessive)) word->SetWordClass(ClassDePossessive);
        } else if (text == u"sein"_s) {
            TExprWordDe* next = words->GetWord(i + 1);
            const bool nounWithNominative = InSet(german::NounClasses(), next->WordClass) &&
                                            next->Genders.any() && NounClassCodes(i + 1).contains(u'1');
            static const TWordClassSet strongErEs = DeClassSetOf(
                {ClassDeAdjectiveEr, ClassDeComparativeOrErForm, ClassDeComparativeEr, ClassDeSuperlativeEr,
                 ClassDePresentParticipleEr, ClassDePastParticipleEr, ClassDeZuParticipleEr,
                 ClassDeAdjectiveEs, ClassDeComparativeEs, ClassDeSuperlativeEs, ClassDePresentParticipleEs,
                 ClassDePastParticipleEs, ClassDeZuParticipleEs});
            if (IsValidIndex(i + 1) && (nounWithNominative || InSet(strongErEs, next->WordClass))) {
                LookUpWordAs(i, u"sein2"_s, QString(), ClassDePossessive);
                word->SetWordClass(ClassDePossessive);
            }
        } else if (text == u"sie"_s || text == u"Sie"_s) {
            if (!ChooseMeaningOfClass(i, ClassDePersonalSie)) word->SetWordClass(ClassDePersonalSie);
        } else if ((InSet(NumeralClasses(), word->WordClass) ||
                    InSet(DeterminerClasses(), word->WordClass)) &&
                   word->Meanings.FindGrammarCode(CatNumeral) == u"65"_s) {
            word->Category = CatNumeral;
        }
        // 6b. "einigen", "einiger", "einigem" before a noun or after a preposition, with no determiner before
        // them, are the quantifier "einige" ("nach einigen Tagen" after a few days), neither the adjective
        // "einig" united nor the verb "einigen" ("Wir einigen uns" stays the verb).
        if (IsWordInTagList(word->Text, u"<einigen><einiger><einigem><Einigen><Einiger><Einigem>"_tags, false, false) &&
            !WordCategoryIs(i - 1, CatDeterminer) &&
            ((i > 0 && WordCategoryIs(i - 1, CatPreposition)) || WordClassInSet(i + 1, german::NounClasses()))) {
            int quantifier = -1;
            for (int m = 0; m < word->Meanings.GetCount() && quantifier < 0; ++m)
                if (word->Meanings.GetItem(m).BaseForm == u"einige"_s) quantifier = m;
            if (quantifier >= 0) {
                for (int m = word->Meanings.GetCount() - 1; m >= 0; --m)
                    if (word->Meanings.GetItem(m).BaseForm != u"einige"_s) word->Meanings.Delete(m);
                word->SetWordClass(word->Meanings.GetItem(0).WordClass);
            }
        }
        // 6a. A number word that is also a verb form ("sieben" to sieve, "acht" of achten, "elf") is the
        // numeral after a preposition or before "Uhr" ("um sieben", "bis elf", "gegen acht Uhr").
        if (((i > 0 && WordCategoryIs(i - 1, CatPreposition)) || WordIs(i + 1, u"Uhr"_s)) &&
            IsWordInTagList(word->Text, u"<zwei><drei><vier><fünf><sechs><sieben><acht><neun><zehn><elf><zwölf>"_tags,
                            false, false) &&
            word->Category != CatNumeral) {
            const int numeral = word->FindMeaningOfCategory(CatNumeral, false);
            if (numeral >= 0) {
                if (numeral > 0) word->Meanings.Move(numeral, 0);
                for (int m = 1; m < word->Meanings.GetCount(); ++m)
                    word->Meanings.GetItem(m).Priority = PriorityNormal;
                word->SetWordClass(word->Meanings.GetItem(0).WordClass);
            }
        }
        // 7. Numerals and "Uhr".
        const bool numeral = InSet(german::NumeralClasses(), word->WordClass);
        if ((word->HasFeature(FeatClockTime) || IsWordInTagList(word->Text, u"<ein><zwei><drei>"_tags, false, false) ||
             numeral) &&
            WordIs(i + 1, u"Uhr"_s)) {
            word->SetWordClass(ClassDeCardinalOne);
            TExprWordDe* uhr = words->GetWord(i + 1);
            if (TargetLanguage == LanguagePolish)
                uhr->FixedRendering = u"godzina *2"_s;
            else if (TargetLanguage == LanguageEnglish)
                uhr->FixedRendering = u"o'clock"_s;
        } else if (numeral) {
            if (word->Text.endsWith(u'.') || BaseFormInCategory(i + 1, u"month$"_s))
                word->SetWordClass(ClassDeOrdinalNumeral);
            else if (word->Text == u"1"_s)
                word->SetWordClass(ClassDeCardinalOne);
        }
        // 7a. Colloquial "was" for "etwas" inside a clause ("Hast du schon was gegessen?", "Ich habe was
        // gefunden"): after a verb, a pronoun, an adverb or a particle, not before a subject or an article
        // that opens a clause of its own ("Weißt du was er meint"), not closing a question after its verb
        // ("Weißt du was?"; "Hast du noch was?" is anything).
        if (text == u"was"_s && i > 0 &&
            (WordCategoryInSet(i - 1, CategorySetOf({CatVerb, CatPronoun, CatAdverb, CatParticle})) ||
             WordClassInSet(i - 1, german::VerbForms())) &&
            !WordInList(i - 1, u"<nicht><so><das><alles><nichts><vieles><dem><etwas><wie><und><oder><aber>"
                               u"<sondern><denn><weil><ob><sonst>"_tags,
                        true) &&
            i + 1 < words->GetCount() &&
            !(WordInList(i + 1, u"<?><!>"_tags) &&
              !WordCategoryInSet(i - 1, CategorySetOf({CatAdverb, CatParticle}))) &&
            !WordInList(i + 1, u"<für><ich><du><er><sie><es><wir><ihr><man><Sie><der><die><das><den><dem>"
                               u"<des><ein><eine><einen><einem><einer><mein><meine><dein><deine><sein><seine>"
                               u"<ihre><unser><unsere><euer><eure>"_tags,
                        false)) {
            word->Text = u"etwas"_s;
            LookUpWordAs(i, u"etwas"_s, QString(), ClassNotSet);
        }
        // 8. Neuter pronouns.
        if (IsWordInTagList(word->Text, u"<was><es><etwas><das ist>"_tags, false, false)) {
            for (int m = 0; m < word->Meanings.GetCount(); ++m)
                word->Meanings.GetItem(m).Gender = 3;
            word->Genders.reset();
            IncludeInSet(word->Genders, 3);
        }
        // 9. "weiß" beside a subject pronoun is the verb.
        if (word->Text == u"weiß"_s && (WordInList(i - 1, u"<ich><er><sie><niemand><jemand>"_tags) ||
                                     WordInList(i + 1, u"<ich><er><sie><niemand><jemand>"_tags))) {
            const int verb = word->FindMeaningOfCategory(CatVerb, false);
            if (verb >= 0) {
                if (verb > 0) word->Meanings.Move(verb, 0);
                for (int m = 1; m < word->Meanings.GetCount(); ++m)
                    word->Meanings.GetItem(m).Priority = PriorityNormal;
                word->SetWordClass(word->Meanings.GetItem(0).WordClass);
            }
        }
        // 9a. Right after a preposition a word read as a finite verb that is also a pronoun or determiner is
        // the latter ("an allen Bahnhöfen", not a form of a verb "allen").
        if (i > 0 && WordCategoryIs(i - 1, CatPreposition) && WordClassInSet(i, german::FiniteVerbClasses()) &&
            !word->Text.isEmpty() && word->Text.at(0).isLower()) {
            int other = word->FindMeaningOfCategory(CatDeterminer, false);
            if (other < 0) other = word->FindMeaningOfCategory(CatPronoun, false);
            if (other >= 0) {
                if (other > 0) word->Meanings.Move(other, 0);
                for (int m = 1; m < word->Meanings.GetCount(); ++m)
                    word->Meanings.GetItem(m).Priority = PriorityNormal;
                word->SetWordClass(word->Meanings.GetItem(0).WordClass);
            }
        }
        // 9b. "Morgen" opening a statement right before its finite verb is the adverb ("Morgen kommt er"
        // tomorrow), not the noun "der Morgen"; so before a plural present written like the infinitive
        // with its pronoun behind it ("Morgen fahren wir").
        const auto pluralPresent = [&]() {
            return IsValidIndex(2) && WordClassIs(1, ClassDeInfinitive) &&
                   WordInList(2, u"<wir><sie><Sie>"_tags, true);
        };
        if (i == 0 && IsValidIndex(1) && WordIs(0, u"Morgen"_s) &&
            (WordClassInSet(1, german::FiniteVerbClasses()) || pluralPresent() ||
             (words->GetWord(1)->Meanings.GetWordClasses(false, false) & german::FiniteVerbClasses())
                 .any())) {
            const QString lowered = LowerText(word->Text, LanguageGerman);
            if (LookUpWordAs(0, lowered, word->Text, ClassNotSet)) word->SentenceStart = 1;
        }
        // 9c. A number word opening the sentence before its noun or adjective is the numeral ("Zwei Männer
        // kamen" two men), not the noun the capital reads as ("die Zwei", a deuce).
        if (i == 0 && IsValidIndex(1) &&
            IsWordInTagList(word->Text,
                            u"<Zwei><Drei><Vier><Fünf><Sechs><Sieben><Acht><Neun><Zehn><Elf><Zwölf><Zwanzig>"
                            u"<Dreißig><Hundert><Tausend>"_tags,
                            false, false) &&
            ((!words->GetWord(1)->Text.isEmpty() && words->GetWord(1)->Text.at(0).isUpper()) ||
             WordCategoryIs(1, CatAdjective))) {
            const QString lowered = LowerText(word->Text, LanguageGerman);
            if (LookUpWordAs(0, lowered, word->Text, ClassNotSet)) word->SentenceStart = 1;
            // The lower-case word is also the noun of the figure: its numeral reading counts the noun, so
            // that it joins its group ("Zwei Millionen Menschen" two million people).
            const int numeral = word->FindMeaningOfCategory(CatNumeral, false);
            if (numeral >= 0) {
                if (numeral > 0) word->Meanings.Move(numeral, 0);
                word->SetWordClass(word->Meanings.GetItem(0).WordClass);
                word->Category = CatNumeral;
            }
        }
        // 10. "Mann" after a numeral.
        if (word->Text == u"Mann"_s && InSet(german::NumeralClasses(), words->GetWord(i - 1)->WordClass)) {
            for (int m = 0; m < word->Meanings.GetCount(); ++m)
                if (word->Meanings.GetItem(m).WordClass == ClassDeNounLikeMann)
                    word->Meanings.GetItem(m).WordClass = ClassDeNominalizedVerb;
            if (word->WordClass == ClassDeNounLikeMann) word->SetWordClass(ClassDeNominalizedVerb);
        }
    }
    ReadDeclinedFunctionWords();
}

void TExpressionDe::SplitJoinedPrepositionArticles() {
    static const TTagList prepositions{
        u"<mit><von><zu><bei><aus><nach><seit><in><an><auf><für><durch><gegen><ohne><um><über><unter><vor>"
        u"<hinter><neben><zwischen>"};
    static const TTagList articles{u"<der><die><das><des><dem><den><ein><eine><einer><eines><einem><einen>"};
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        // Two parts: exactly one blank (most words have none and are passed over unsplit).
        const qsizetype blank = textmatch::charIndex(word->Text, u' ');
        if (blank < 0 || textmatch::charIndex(word->Text, u' ', blank + 1) >= 0) continue;
        const QStringList parts = word->Text.split(u' ');
        if (parts.size() != 2 || !IsWordInTagList(parts.at(0), prepositions, true, false) ||
            !IsWordInTagList(parts.at(1), articles, true, false))
            continue;
        // Only before the noun or adjective of the group the article opens.
        const TWordClass next = words->GetWord(i + 1)->WordClass;
        if (next < ClassDeNounSingularNominative || next > ClassDeIndeclinableAdjective) continue;
        const QString preposition =
            word->SentenceStart ? LowerText(parts.at(0), LanguageGerman) : parts.at(0);
        word->Meanings.Clear();
        word->ReadingChosen = 0;
        word->Text = preposition;
        word->BaseForm.clear();
        if (!word->LookUpText()) word->SetWordClass(ClassNotSet);
        if (word->BaseForm.isEmpty()) word->BaseForm = preposition;
        if (words->InsertWord(i + 1, parts.at(1), QString(), false, false, false)) ++i;
    }
}

} // namespace wf
