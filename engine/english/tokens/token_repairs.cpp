// The early token repairs of the English analysis: capitals that mark no name, weekday and month
// abbreviations, numbered items, the person of reflexive pronouns, numbers joined to units, multi-word
// tokens the context rules out, and the contracted "'s" and "'d".

#include "engine/english/analysis.h"

#include "dictionary/grammar/word_types.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"
#include "foundation/text/text_primitives.h"

#include <algorithm>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

const TTagList UnitNouns{
    u"<year><month><week><day><hour><minute><second><dollar><penny><cent><colour><color><mile><foot><acre><"
    u"yard>"
    u"<inch><centimeter><centimetre><meter><metre><kilometer><kilometre><kilogram><kilogramme><gram><gramme>"
    u"<tonne><bit><kilobyte><byte><megabyte><gigabyte><terabyte><point><track><storey><story><degree><page>"
    u"<mile><tuple><liter><litre><speed><word><line><gallon><figure><digit><pound>"};
// The classes of the noun after a number and its unit ("a 5 day trip"), asked before the unit itself.
const TWordClassSet NounsAfterUnit = WordClassSetOf(
    {ClassEnNounSingular, ClassEnNounPlural, ClassEnCollectiveNoun, ClassEnPluralNominal,
     ClassEnNeuterNominal, ClassEnPluralNominalGenitive, ClassEnGenitiveNoun, ClassEnGenitivePlural});
const TTagList CapitalizedCommonWords{
    u"<Aides><Job><Main><Even><Major><Assumption><First><Brown><Labour><Diet><Black><Commission><House>"};
const TTagList KeptPhrases{u"<in order to><in order not to><for a long time><in no way>"};
const TTagList AdverbialPhrases{u"<in short><in full><of old><on the whole><for good><in the open><at all>"};
// Everyday adjectives that keep their own rendering before a person ("old man": der alte Mann, not der
// Greis; "little boy": der kleine Junge, not der Kleine; "young lady": die junge Dame, not das Fräulein).
const TTagList PlainPersonAdjectives{u"<old><young><little><nice>"};
const TTagList CompassPhrases{
    u"<north of><east of><west of><south of><north-east of><south-east of><north-west of><south-west of>"
    u"<northeast of><southeast of><northwest of><southwest of>"};
// Classes of the past forms after "'s" and "'d" that make them "has" and "had".
const TWordClassSet HasHadPastClasses =
    WordClassSetOf({ClassEnNounOrEdForm, ClassEnNounOrPastParticiple, ClassEnNounOrFiniteOrParticiple,
                    ClassEnNounOrBaseOrParticiple, ClassEnEdForm, ClassEnPastParticiple,
                    ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});
const TWordClassSet PerfectClasses =
    WordClassSetOf({ClassEnNounOrEdForm, ClassEnNounOrPastParticiple, ClassEnEdForm, ClassEnPastParticiple});
const TTagList TokenRepairsFrequencyAdverbs{u"<now><always><never><sometimes><ever><hardly ever>"};

// Renderings of unit nouns in Polish number-unit compounds.
struct UnitRendering {
    const char16_t* Unit;
    const char16_t* Rendering;
};
constexpr UnitRendering PolishUnitRenderings[] = {
    {u"speed", u"bieg *11"}, {u"word", u"wyraz *11"}, {u"figure", u"cyfra *2"},  {u"second", u"sekunda *2"},
    {u"bit", u"bit *11"},    {u"yard", u"jard *1"},   {u"page", u"stronica *2"},
};

// German renderings of a unit after a number and a hyphen ("5-day" is "5-tägig").
struct GermanUnitRendering {
    const char16_t* Unit;
    const char16_t* Rendering;
};
constexpr GermanUnitRendering GermanUnitRenderings[] = {
    {u"day", u"tägig *7"},
    {u"month", u"monatlich *7"},
    {u"year", u"jährig *7"},
};

bool startsWithCapital(const QString& text) {
    return !text.isEmpty() && text.front().isUpper();
}

QString lastPart(const QString& text) {
    return text.section(u' ', -1, -1, QString::SectionSkipEmpty);
}

// A token of digits ("5", "12").
bool isNumberToken(const QString& text) {
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

void TExpressionEn::FixEarlyCapitalsAndAbbreviations() {
    TBaseExprWords* words = GetWords();
    // "... at 8 °C.", "... press Ctrl+Z." end the sentence: the letter read as an initial took the full stop
    // with it.
    if (const int last = words->GetCount() - 1; last >= 1) {
        TBaseExprWord* unit = words->GetWord(last);
        const TBaseExprWord* before = words->GetWord(last - 1);
        const bool degree = unit->LeadingText.contains(u'°') || before->Text.endsWith(u'°') ||
                            words->GetBeforeAfter(last).Before.contains(u'°') ||
                            words->GetBeforeAfter(last - 1).After.contains(u'°') ||
                            unit->SourceToken.contains(u'°');
        // A letter glued to the word before it by a sign ("Ctrl+Z.") is no initial of a name either.
        const QString between = words->GetBeforeAfter(last - 1).After + words->GetBeforeAfter(last).Before;
        const bool glued = !between.isEmpty() && !between.contains(u' ');
        // "..., and so am I.", "He is older than I.": the pronoun "I" ends the sentence after a word that is
        // no name.
        const bool pronounI = unit->Text == u"I."_s && !before->Text.isEmpty() &&
                              !before->Text.at(0).isUpper() && !before->HasFeature(FeatFirstName);
        if (unit->HasFeature(FeatInitial) &&
            ((degree && (unit->Text == u"C."_s || unit->Text == u"F."_s)) || glued || pronounI) &&
            !words->TextAfter.contains(u'.')) {
            const QString letter = unit->Text.left(1);
            words->TextAfter.prepend(u'.');
            if (pronounI) {
                unit->FixedRendering.clear();
                unit->ExcludeFeature(FeatInitial);
                SetWordText(last, letter, false);
            } else {
                unit->AssignText(letter);
                unit->FixedRendering = letter;
                unit->ExcludeFeature(FeatInitial);
            }
        }
    }
    if (AfterCommaQuote && IsValidIndex(0) && words->GetWord(0)->SentenceStart && WordIs(0, u"I"_s))
        words->GetWord(0)->SentenceStart = 0;
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (WordIs(i, u"a"_s, true) && w->CapitalizedMark &&
            WordInList(i - 1, u"<group><influenza><hepatitis>"_tags, true)) {
            w->FixedRendering = u"A"_s;
            w->AssignText(u"A"_s);
            w->SetWordClass(ClassEnNounSingular);
        }
        if (TargetLanguage == LanguagePolish &&
            (w->WordClass == ClassEnDefiniteArticle || w->WordClass == ClassEnIndefiniteArticle))
            w->ProducesOutput = 0;
        const QString written = !w->SourceToken.isEmpty()
                                    ? w->SourceToken
                                    : (w->SurfaceText.isEmpty() ? w->Text : w->SurfaceText);
        if (WordIs(i, u"lives"_s)) {
            w->SetWordClass(ClassEnPluralNounOrThirdPerson);
        } else if (written == u"IT"_s && (i == 0 || words->GetWord(i - 1)->HadUpperCase()) &&
                   (i + 1 >= words->GetCount() || words->GetWord(i + 1)->HadUpperCase())) {
            w->SetText(u"it"_s);
            words->GetWord(i)->UpperCaseMark = 1;
        }
        // A weekday abbreviation before a month abbreviation (the last word has none after it: its
        // categories are not looked up).
        w = words->GetWord(i);
        const bool capital = w->CapitalizedMark || w->SentenceStart;
        if (IsValidIndex(i + 1) &&
            (BaseFormInCategory(i, u"weekdayshort$"_s) ||
             (capital && WordInList(i, u"<wed><sun>"_tags, true))) &&
            BaseFormInCategory(i + 1, u"monthnameshort$"_s)) {
            if (WordIs(i, u"wed"_s, true) || WordIs(i, u"sun"_s, true)) {
                const QString text = WordIs(i, u"wed"_s, true) ? u"Wed1"_s : u"Sun1"_s;
                SetWordText(i, text, false);
                words->GetWord(i)->CapitalizedMark = 0;
            }
            if (WordIs(i + 1, u"Jan"_s)) {
                SetWordText(i + 1, u"Jan1"_s, false);
                words->GetWord(i + 1)->CapitalizedMark = 0;
            }
        }
        // A numbered item: "table 5".
        if (IsCardinalNumber(i) && WordClassAllowsCategory(i - 1, CatNoun) &&
            BaseFormInList(i - 1, u"<table><unit><lesson><figure>"_tags)) {
            words->GetWord(i)->AddFeature(FeatNumberOfItem);
            words->GetWord(i)->AddFeature(FeatKeptInPlace);
            TBaseExprWord* noun = words->GetWord(i - 1);
            noun->AddFeature(FeatConditionPrep);
            noun->SetWordClass(ClassOfReading(noun->WordClass, CatNoun, SourceLanguage));
            noun->AddFeature(FeatKeptInPlace);
        }
    }
}

void TExpressionEn::ResolveCapitalizedHomographs() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (BaseFormInList(i, CapitalizedCommonWords) && (i == 0 || w->SentenceStart)) {
            const quint8 sentenceStart = w->SentenceStart;
            SetWordText(i, w->Text.toLower(), false);
            TBaseExprWord* again = words->GetWord(i);
            again->SentenceStart = sentenceStart;
            if (!sentenceStart) again->CapitalizedMark = 1;
        } else if (WordIs(i, u"had"_s) && IsCardinalNumber(i - 1) && !WordHasFeature(i - 1, FeatNumberLike)) {
            w->SetWordClass(ClassEnPastForm);
        } else if (w->HasFeature(FeatCurrencyAmount) &&
                   WordInList(i + 1, u"<million><billion><trillion>"_tags)) {
            w->SetWordClass(ClassEnNumeral);
        } else if ((WordIs(i, u"Black"_s) || w->SourceToken == u"Black"_s) &&
                   BaseFormInCategory(i + 1, u"weekday$"_s)) {
            SetWordText(i, u"black"_s, false);
            words->GetWord(i)->CapitalizedMark = 1;
            words->GetWord(i + 1)->CapitalizedMark = 1;
        } else if (w->HasFeature(FeatRomanNumeral) && i > 0 && words->GetWord(i - 1)->WasCapitalized()) {
            w->AddFeature(FeatProductCode);
            w->ExcludeFeature(FeatNumberLike);
            w->ExcludeFeature(FeatOrdinal);
            w->SetWordClass(ClassEnNounSingular);
        } else if (WordIs(i, u"visit"_s) && WordHasFeature(i + 1, FeatAddressToken)) {
            w->SetWordClass(ClassEnVerbBase);
        }
    }
}

void TExpressionEn::SetReflexivePronounPerson() {
    static const struct {
        QStringView Text;
        int Person;
    } persons[] = {{u"myself", 1},     {u"yourself", 2},  {u"thyself", 2}, {u"himself", 3},
                   {u"herself", 3},    {u"itself", 3},    {u"oneself", 3}, {u"ourselves", 4},
                   {u"yourselves", 5}, {u"themselves", 6}};
    // The texts above as one list: a word in it, ignoring case, is one of them.
    static const TTagList anyPerson{
        u"<myself><yourself><thyself><himself><herself><itself><oneself><ourselves>"
        u"<yourselves><themselves>"};
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordInList(i, anyPerson, true)) continue;
        for (const auto& p : persons)
            if (WordIs(i, p.Text, true)) words->GetWord(i)->PersonNumber = p.Person;
    }
}

void TExpressionEn::JoinNumberUnitCompounds() {
    TBaseExprWords* words = GetWords();
    const bool polish = TargetLanguage == LanguagePolish;
    const bool german = TargetLanguage == LanguageGerman;
    const auto isNumber = [](TBaseExprWord* w) {
        return w->Meanings.FindGrammarCode(CatDeterminer) == u"55"_s || w->HasFeature(FeatNumberLike);
    };
    // The hyphen between a number and its unit: written when the number is a token of digits.
    const auto treatHyphen = [polish](TBaseExprWord* number, TBaseExprWord* hyphen) {
        if (number->HasFeature(FeatNumberLike)) {
            hyphen->ProducesOutput = 1;
            hyphen->Translate = 0;
            hyphen->FixedRendering = u"-"_s;
        } else if (!polish) {
            hyphen->FixedRendering = u" "_s;
        } else {
            hyphen->FixedRendering.clear();
            hyphen->ProducesOutput = 0;
            hyphen->AddFeature(FeatJoinedCompoundPart);
        }
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // The two words after it, fetched only where a branch reads them: past the end of the list every
        // fetch resets the placeholder word, which is not free.
        const auto next = [words, i] { return words->GetWord(i + 1); };
        const auto third = [words, i] { return words->GetWord(i + 2); };
        // "a 43-year-old man": the age is the German "43-jährig", its "old" says nothing more.
        const bool ageOld = german && w->HasFeature(FeatSplitFirstPart) && WordIs(i + 1, u"-"_s) &&
                            WordIs(i + 2, u"year"_s, true) && WordIs(i + 3, u"old"_s, true) &&
                            words->GetWord(i + 3)->HasFeature(FeatSplitLastPart) && isNumber(w);
        if (ageOld) {
            words->GetWord(i + 3)->ProducesOutput = 0;
            third()->AddFeature(FeatSplitLastPart);
        }
        if (w->HasFeature(FeatSplitFirstPart) && WordIs(i + 1, u"-"_s) &&
            third()->HasFeature(FeatSplitLastPart) && WordInList(i + 2, UnitNouns, true) && isNumber(w)) {
            // A. Number, hyphen and unit: "5-day".
            treatHyphen(w, next());
            w->AddFeature(FeatNoPolishNumberForm);
            third()->AddFeature(FeatUnitAfterNumber);
            if (polish) {
                w->AddFeature(FeatJoinedCompoundPart);
                third()->SetWordClass(ClassEnModifier);
                third()->AddFeature(FeatJoinedCompoundPart);
            } else if (TargetLanguage >= TargetFrench && TargetLanguage <= TargetPortuguese) {
                if (IsNumberAboveOne(i)) third()->TargetNumber = 2;
            } else if (german) {
                for (const auto& r : GermanUnitRenderings) {
                    if (!WordIs(i + 2, QStringView(r.Unit), true)) continue;
                    third()->SetWordClass(ClassEnModifier);
                    third()->ReplaceTranslations(QString::fromUtf16(r.Rendering), true);
                }
                if (!w->HasFeature(FeatNumberLike)) {
                    next()->FixedRendering.clear();
                    next()->ProducesOutput = 0;
                    next()->AddFeature(FeatJoinedCompoundPart);
                }
            }
        } else if (w->Parts && w->Parts->GetCount() == 2 && WordInList(i, UnitNouns, true) &&
                   w->Parts->GetWord(1)->IsText(u"-"_s) && isNumber(w->Parts->GetWord(0))) {
            // B. A unit written with its number as one token.
            TBaseExprWord* number = w->Parts->GetWord(0);
            number->AddFeature(FeatJoinedCompoundPart);
            number->AddFeature(FeatNoPolishNumberForm);
            treatHyphen(number, w->Parts->GetWord(1));
            if (polish) {
                w->SetWordClass(ClassEnModifier);
                w->AddFeature(FeatJoinedCompoundPart);
                number->AddFeature(FeatJoinedCompoundPart);
            }
        } else if (WordClassInSet(i + 2, NounsAfterUnit) && WordInList(i + 1, UnitNouns, true) &&
                   w->Meanings.FindGrammarCode(CatDeterminer) == u"55"_s) {
            // C. Number, unit and noun.
            w->AddFeature(FeatSplitPart);
            w->AddFeature(FeatSplitFirstPart);
            next()->AddFeature(FeatSplitPart);
            next()->AddFeature(FeatSplitLastPart);
            next()->AddFeature(FeatUnitAfterNumber);
            if (polish) {
                w->AddFeature(FeatJoinedCompoundPart);
                next()->AddFeature(FeatJoinedCompoundPart);
                words->GetBeforeAfter(i).After.clear();
                words->GetBeforeAfter(i + 1).Before.clear();
                next()->SetWordClass(ClassEnModifier);
            }
        } else if (w->HasFeature(FeatSplitFirstPart) && WordIs(i + 1, u"-"_s)) {
            // D. Another compound with a hyphen.
            if (!german) {
                const bool adjectives = w->Category == CatAdjective && third()->Category == CatAdjective;
                const bool bothGuessed = w->Guessed && third()->Guessed;
                if (!adjectives && !bothGuessed) next()->ProducesOutput = 0;
            }
            if (third()->HasFeature(FeatSplitLastPart)) {
                if (WordIs(i, u"second"_s, true) &&
                    WordClassInSet(
                        i + 2, WordClassSetOf({ClassEnAdjective, ClassEnComparative, ClassEnSuperlative}))) {
                    w->SetWordClass(ClassEnAdjective);
                } else if (WordInList(i + 2, u"<covered><run>"_tags, true)) {
                    if (w->Category == CatUndecided && WordClassAllowsCategory(i, CatNoun))
                        w->SetWordClass(ClassOfReading(w->WordClass, CatNoun, SourceLanguage));
                    if (w->Category == CatNoun) third()->SetWordClass(ClassEnPastParticiple);
                }
            }
        }
        // E. Polish renderings of units in compounds.
        if (polish && w->HasFeature(FeatJoinedCompoundPart) && w->HasFeature(FeatSplitLastPart))
            for (const auto& r : PolishUnitRenderings)
                if (WordIs(i, QStringView(r.Unit), true))
                    w->ReplaceTranslations(QString::fromUtf16(r.Rendering), true);
    }
}

void TExpressionEn::SplitLooseFixedPhrases() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (!textmatch::hasChar(w->Text, u' ') || WordInList(i, KeptPhrases, true)) continue;
        TBaseExprWord* next = words->GetWord(i + 1);
        auto* nextEn = EnglishWord(i + 1);
        const QString last = lastPart(w->Text);
        bool split = false;
        if (WordInList(i, AdverbialPhrases, true) || w->WordClass == ClassFixedPhrase) {
            split = next->Category == CatNoun || WordInList(i + 1, u"<skrot1><skrot2>"_tags) ||
                    (WordClassAllowsCategory(i + 1, CatNoun) && nextEn &&
                     nextEn->GetPrimaryCategory() == CatNoun) ||
                    (next->Category == CatAdjective && startsWithCapital(last)) ||
                    (WordClassAllowsCategory(i + 1, CatAdjective) && nextEn &&
                     nextEn->GetPrimaryCategory() == CatAdjective &&
                     (startsWithCapital(last) || startsWithCapital(next->Text)));
        }
        if (!split) {
            const bool clauseMiddle = i > 0 && !WordIs(i - 1, u","_s);
            split =
                (WordIs(i, u"but for"_s, true) && WordIs(i - 1, u","_s)) ||
                (WordIs(i, u"that of"_s, true) &&
                 (WordClassAllowsCategory(i - 1, CatPreposition) ||
                  words->GetWord(i - 1)->Meanings.HasClassInSet(WordClassSetOf({ClassEnPreposition})))) ||
                (WordIs(i + 1, u"-"_s) && TextInCategory(last, u"language$"_s) &&
                 WordInCategory(i + 2, u"language$"_s)) ||
                (WordIs(i, u"like that"_s, true) && WordInList(i - 1, u"<would><I>"_tags)) ||
                (WordIs(i, u"like this"_s, true) &&
                 (WordInList(i - 1, u"<I><you><we><they>"_tags, true) ||
                  (WordIs(i - 1, u"not"_s, true) && WordIs(i - 2, u"do"_s, true)))) ||
                (WordInList(i, CompassPhrases, true) && (WordInList(i - 1, u"<a><the>"_tags, true) ||
                                                         WordClassInSet(i - 1, DeterminersAndAdjectives))) ||
                (WordIs(i, u"no matter"_s, true) && !WordInList(i + 1, WhWords, true)) ||
                // "in all rooms", "in all our letters", "in all the shops": "all" is the determiner of the
                // group after it; "in all" on its own ("ten people in all") stays the total (insgesamt).
                (WordIs(i, u"in all"_s, true) && IsValidIndex(i + 1) && !WordIs(i + 1, u"there"_s, true) &&
                 (next->HasMeaningOfCategory(CatNoun) || next->HasMeaningOfCategory(CatAdjective) ||
                  next->HasMeaningOfCategory(CatDeterminer) || next->HasMeaningOfCategory(CatNumeral) ||
                  isNumberToken(next->Text))) ||
                // "will not sign", "did you not sign": after a modal or do (and its pronoun subject in a
                // question) the "not" negates the verb, no "not sign" noun.
                (w->Text.startsWith(u"not "_s, Qt::CaseInsensitive) &&
                 (WordInList(i - 1, ModalDoWillList, true) ||
                  (WordInList(i - 1, u"<I><you><he><she><it><we><they>"_tags, true) &&
                   WordInList(i - 2, ModalDoWillList, true)))) ||
                // "my first day at school" is the first of the days, not a first day at work ("Einstand").
                WordInList(i, u"<first day>"_tags, true) ||
                // "the car which is red", "the hotel, which is near": the relative clause, not "nämlich".
                // "Which is better?" asks.
                (WordInList(i, u"<which is><which are><which was><which were>"_tags, true) &&
                 ((i > 0 &&
                   (WordIs(i - 1, u","_s) || words->GetWord(i - 1)->HasMeaningOfCategory(CatNoun))) ||
                  (i == 0 && SentenceEndContains(u"?"_s)))) ||
                (WordIs(i, u"now that"_s, true) && (clauseMiddle || BaseFormIs(i + 1, u"be"_s))) ||
                // "house number 5": the number names the house, "number" goes with its numeral.
                (last.compare(u"number"_s, Qt::CaseInsensitive) == 0 && isNumberToken(next->Text)) ||
                // "From which city ...?", "in what way": "which" or "what" before a noun is its determiner,
                // no pronominal adverb of the preposition ("wovon", "worin").
                (IsWordInTagList(last, u"<which><what>"_tags, true, false) && IsValidIndex(i + 1) &&
                 !startsWithCapital(next->Text) &&
                 (next->HasMeaningOfCategory(CatNoun) || next->HasMeaningOfCategory(CatAdjective)) &&
                 !next->HasMeaningOfCategory(CatPronoun) && (i == 0 || !next->HasMeaningOfCategory(CatVerb)));
        }
        if (!split && w->Category == CatNoun) {
            // A plain adjective before a person noun is no lexicalised noun of its own.
            const QString base = w->BaseForm.isEmpty() ? w->Text : w->BaseForm;
            const QStringList parts = base.split(u' ', Qt::SkipEmptyParts);
            split = parts.size() == 2 && IsWordInTagList(parts[0], PlainPersonAdjectives, true, false) &&
                    TextInCategory(parts[1], u"human$"_s);
            // "a new car" is ein neues Auto, not the trade word "Neuwagen"; "old car" likewise.
            if (!split && parts.size() == 2 && IsWordInTagList(parts[0], u"<new><old>"_tags, true, false))
                split = TextInCategory(parts[1], u"vehiclein$"_s);
            // "Reading books is fun", "Reading books in bed is fun": a plural noun after an -ing word before
            // a singular verb (an adverbial between) is the object of a gerund, not the plural of the
            // compound ("reading book").
            const QString surface = w->Text.toLower();
            if (!split && parts.size() == 2 && parts[0].endsWith(u"ing"_s) && surface.endsWith(u's') &&
                !surface.endsWith(u"ss"_s) && surface != base.toLower())
                split =
                    WordInList(SkipAdverbials(i + 1),
                               u"<is><was><has><makes><takes><helps><costs><needs><can><keeps>"_tags, true);
        }
        // "Does this bus stop at the station?", "Does your dog bite?": after an opening "do" of a question
        // the last part of a lexicon compound that is the question's subject is its verb, when no verb
        // follows it.
        if (!split && w->Category == CatNoun && SentenceEndContains(u"?"_s)) {
            const QStringList parts = w->Text.split(u' ', Qt::SkipEmptyParts);
            int d = i - 1;
            if (d >= 0 &&
                (WordInList(d, u"<the><this><that><my><your><his><her><its><our><their><a><an>"_tags, true)))
                --d;
            const bool openingDo = d >= 0 && WordInList(d, u"<do><does><did>"_tags, true) &&
                                   (d == 0 || WordInList(d - 1, u"<,><and><but><so>"_tags, true));
            const bool verbAfter = IsValidIndex(i + 1) &&
                                   words->GetWord(i + 1)->HasMeaningOfCategory(CatVerb) &&
                                   !words->GetWord(i + 1)->HasMeaningOfCategory(CatPreposition);
            if (openingDo && parts.size() == 2 && !verbAfter) {
                const int last_ = words->SplitAtSpaces(i);
                TBaseExprWord* verb = last_ > i ? words->GetWord(last_) : nullptr;
                if (verb && verb->ChooseMeaningOfCategory(CatVerb)) {
                    verb->Category = CatVerb;
                    verb->AddFeature(FeatClassDecidedByRule);
                }
                if (last_ > i) i = last_;
                continue;
            }
        }
        // "to come" after a noun is the lexicon's adjective ("the years to come"); after a pronoun or a verb
        // it is the infinitive ("I told you to come", "I want you to come").
        if (!split && WordIs(i, u"to come"_s, true) && i > 0)
            split = words->GetWord(i - 1)->Category != CatNoun &&
                    !WordClassInSet(i - 1, WordClassSetOf({ClassEnNounSingular, ClassEnNounPlural}));
        if (!split) continue;
        w->AddFeature(FeatOutsideIdioms);
        const int last_ = words->SplitAtSpaces(i);
        if (last_ > i) i = last_;
    }
}

// ---- ResolveContractions ----

void TExpressionEn::attachPossessive(int i) {
    TBaseExprWords* words = GetWords();
    const int c = i - 1;
    TBaseExprWord* owner = words->GetWord(c);
    const bool pronounWithEnding = owner->Category == CatPronoun &&
                                   (owner->Text.endsWith(u"body"_s) || owner->Text.endsWith(u"one"_s) ||
                                    owner->Text.endsWith(u"thing"_s) || owner->Text.endsWith(u" else"_s));
    const bool plainWord = !owner->Guessed && !owner->HasMeaningOfCategory(CatNoun) &&
                           !WordInList(c,
                                       u"<other><any other><no other><one another><another><each other><next>"
                                       u"<today>"_tags,
                                       true) &&
                           !pronounWithEnding && !owner->Text.contains(u' ');
    owner->TakeSubExpressions(words->GetWord(i));
    if (plainWord) {
        if (owner->WordClass == ClassEnPluralNominal)
            owner->SetWordClass(ClassEnPluralNominalGenitive);
        else if (owner->WordClass == ClassEnIngForm)
            owner->SetWordClass(ClassEnNeuterNominal);
        else
            owner->Reset(owner->Text + u"'s"_s);
    } else {
        const quint8 guessed = owner->Guessed;
        // A capitalised owner inside the sentence is a name ("I saw Smith's car": Smiths Auto, not the
        // smith's) when the dictionary read it as a lower-case common noun; an all-capital one may be an
        // abbreviation and keeps its noun reading, a word always written capitalised (Europe, Monday) too.
        const QString written = owner->SourceToken.isEmpty()
                                    ? (owner->SurfaceText.isEmpty() ? owner->Text : owner->SurfaceText)
                                    : owner->SourceToken;
        const bool capital = owner->CapitalizedMark != 0 || StartsWithUpper(written);
        // At the sentence's start only a known surname counts ("Smith's car is red").
        const bool inside = c > 0 && !owner->SentenceStart;
        const bool knownSurname = TextInCategory(CapitalizeText(owner->Text, false), u"lastname$"_s);
        const bool writtenName =
            (inside || knownSurname) && capital && owner->UpperCaseMark == 0 && !IsUpperText(written) &&
            StartsWithLower(owner->Text) && !owner->Text.contains(u' ') && !guessed &&
            !WordInList(c - 1, u"<the><a><an><this><that><his><her><my><your><our><their><its>"_tags, true);
        if (writtenName) {
            owner->SetWordClass(ClassEnGenitiveNoun);
            owner->IncludeFeatures(FeatureSetOf({FeatPerson, FeatLastName}));
            owner->FixedRendering = CapitalizeText(owner->Text, false);
        } else if (WordIs(c, u"will"_s, true)) {
            SetWordText(c, u"will2"_s, false);
        } else if (WordIs(c, u"like"_s, true)) {
            // The noun "like" ("his likes") is like4; like1 is the verb.
            SetWordText(c, u"like4"_s, false);
        } else if (WordInList(c, ModalNouns, true)) {
            SetWordText(c, owner->Text + u"1"_s, false);
        } else {
            owner->ChooseMeaningOfCategory(CatNoun);
        }
        owner = words->GetWord(c);
        if (writtenName) {
            words->DeleteWord(i);
            return;
        }
        const TWordClass noun = ClassOfReading(owner->WordClass, CatNoun, SourceLanguage);
        owner->SetWordClass(WordClassFromCode(ClassCode(noun) & 0xFFFF) == ClassEnNounPlural
                                ? ClassEnGenitivePlural
                                : ClassEnGenitiveNoun);
        owner->Guessed = guessed;
    }
    words->DeleteWord(i);
}

void TExpressionEn::ResolveContractions() {
    TBaseExprWords* words = GetWords();
    const auto blankBefore = [words](int i) {
        QString& before = words->GetBeforeAfter(i).Before;
        if (!before.endsWith(u' ')) before += u' ';
    };
    // "Not a single candidate won", "Not one person came": "not" before the article or "one" of the subject
    // that opens the clause negates that group: "no" ("Kein einziger Kandidat gewann").
    for (int i = 0; i + 2 < words->GetCount(); ++i) {
        if (!WordIs(i, u"not"_s, true) || !(i == 0 || WordInList(i - 1, u"<,><;><:>"_tags)) ||
            !WordInList(i + 1, u"<a><an><one>"_tags, true))
            continue;
        const bool single = WordIs(i + 2, u"single"_s, true);
        if (!single && !WordIs(i + 1, u"one"_s, true)) continue;
        const bool sentenceStart = words->GetWord(i)->SentenceStart;
        SetWordText(i + 1, sentenceStart ? u"No"_s : u"no"_s, false);
        if (single) words->GetWord(i + 2)->ReplaceTranslations(u"einzig *70"_s, false);
        words->DeleteWord(i);
        if (sentenceStart) words->GetWord(i)->SentenceStart = true;
    }
    // "Sorry I'm late", "Sorry we missed you": a "sorry" that opens the sentence right before the subject
    // pronoun of a clause says what it is sorry for, as "sorry that" does ("Entschuldigung, dass ich ...").
    if (TargetLanguage == TargetGerman && words->GetCount() > 3 && WordIs(0, u"sorry"_s, true) &&
        WordInList(1, u"<I><we>"_tags, true) &&
        words->InsertWord(1, u"that"_s, QString(), false, false, false))
        LookUpWordAs(1, u"that"_s, u"that"_s, ClassNotSet);
    // "Having finished the work, he went home": a perfect participle clause that opens the sentence tells
    // what was done before, by the subject of the main clause: "after" with that subject and "had" ("Nachdem
    // er die Arbeit beendet hatte, ging er nach Hause"). A subject pronoun is taken over; a plural noun
    // subject is taken up by "they".
    const TWordClassSet participleClasses = WordClassSetOf(
        {ClassEnPastParticiple, ClassEnEdForm, ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});
    if (TargetLanguage == TargetGerman && words->GetCount() > 4 && WordIs(0, u"having"_s, true) &&
        (words->GetWord(1)->Meanings.GetWordClasses(false, false) & participleClasses).any()) {
        int comma = 2;
        while (comma < words->GetCount() && !WordIs(comma, u","_s))
            ++comma;
        const int subject = comma + 1;
        // A plural noun subject ("the guests", "my parents", "the young players") is taken up by "they" in
        // the clause before it ("Nachdem sie ... hatten, gingen die Gäste").
        const auto pluralNounSubject = [&]() {
            static const TWordClassSet plurals =
                WordClassSetOf({ClassEnNounPlural, ClassEnPluralNounOrThirdPerson});
            int k = subject;
            if (WordInList(k,
                           u"<the><these><those><my><your><his><her><our><their><all><both><many><most>"
                           u"<some><several><both of the><all the>"_tags,
                           true))
                ++k;
            for (int adjectives = 0; adjectives < 2 && IsValidIndex(k + 1); ++adjectives) {
                TBaseExprWord* w = words->GetWord(k);
                if ((w->Meanings.GetWordClasses(false, false) & plurals).any() ||
                    !w->HasMeaningOfCategory(CatAdjective))
                    break;
                ++k;
            }
            if (k == subject || !IsValidIndex(k + 1)) return false;
            return (words->GetWord(k)->Meanings.GetWordClasses(false, false) & plurals).any() &&
                   words->GetWord(k + 1)->HasMeaningOfCategory(CatVerb);
        };
        const bool pronounSubject = WordInList(subject, u"<I><he><she><we><they><you><it>"_tags, true);
        if (subject + 1 < words->GetCount() && (pronounSubject || pluralNounSubject())) {
            const QString pronoun = !pronounSubject                  ? u"they"_s
                                    : WordIs(subject, u"I"_s, false) ? u"I"_s
                                                                     : wordOf(subject)->Text.toLower();
            SetWordText(0, u"had"_s, false);
            if (words->InsertWord(0, pronoun, QString(), false, false, true))
                LookUpWordAs(0, pronoun, pronoun, ClassNotSet);
            if (words->InsertWord(0, u"After"_s, QString(), false, false, true))
                LookUpWordAs(0, u"after"_s, u"After"_s, ClassNotSet);
            if (TExprWordEn* had = EnglishWord(2)) had->ComputeConjugationForm();
        }
    }
    if (TargetLanguage == TargetGerman) {
        rewriteAllOfPronoun();
        rewriteSoAuxiliarySubject();
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // "I've", "we'll", "you're": the split-off part written as a word of its own gets its blank ("Ich
        // habe").
        if (i > 0 && w->SourceToken.startsWith(u'\'') && WordInList(i, u"<have><will><are><am>"_tags, true))
            blankBefore(i);
        if (WordIs(i, u"skrot1"_s)) {
            if (WordIs(i + 1, u"been"_s, true)) {
                SetWordText(i, u"has"_s, false);
            } else if (WordInList(i - 1, u"<he><she><it><no one><nothing><everything>"_tags, true)) {
                const int b = WordIs(i + 1, u"even"_s, true) ? i + 2 : SkipAdverbials(i + 1);
                QString text = u"is"_s;
                if (WordClassInSet(b, HasHadPastClasses)) {
                    if (TExprWordEn* verb = EnglishWord(b)) verb->ComputeConjugationForm();
                    const TBaseExprWord* verb = words->GetWord(b);
                    if (WordInList(b, u"<called><named>"_tags, true))
                        text = u"is"_s;
                    else if (verb->HasFeature(FeatIntransitive) ||
                             (verb->HasFeature(FeatTransitive) && WordInList(i - 1, u"<he><she>"_tags, true)))
                        text = u"has"_s;
                }
                SetWordText(i, text, false);
            } else if ((WordIs(i - 1, u"everyone"_s, true) && WordInList(i + 1, u"<a><an>"_tags, true)) ||
                       WordInList(i - 1, u"<that><here><how><there><what><when><where><who><like that>"_tags,
                                  true)) {
                SetWordText(i, u"is"_s, false);
            } else if (WordIs(i - 1, u"let"_s, true)) {
                SetWordText(i, u"us"_s, false);
            } else if (i > 0) {
                // The "'s" of the word before; at the sentence start it stays as written.
                attachPossessive(i);
                --i;
                continue;
            }
            if (WordInList(i, u"<is><has>"_tags)) blankBefore(i);
        } else if (WordIs(i, u"skrot2"_s)) {
            QString text;
            if (isHadBetter(i))
                text = u"should"_s, readHadBetter(i);
            else if (WordClassInSet(i + 1, PerfectClasses))
                text = u"had"_s;
            else if (!WordInList(i + 1, TokenRepairsFrequencyAdverbs, true))
                text = u"would"_s;
            else
                text = WordClassInSet(i + 2, PerfectClasses) ? u"had"_s : u"would"_s;
            SetWordText(i, text, false);
            blankBefore(i);
        } else if (textmatch::hasChar(w->Text, u' ') && words->GetBeforeAfter(i).After == u"'"_s &&
                   w->WordClass == ClassEnNounPlural) {
            w->SetWordClass(ClassEnGenitivePlural);
            words->GetBeforeAfter(i).After.clear();
        } else if (WordIs(i, u"had"_s, true) && isHadBetter(i)) {
            SetWordText(i, u"should"_s, false);
            readHadBetter(i);
        }
    }
    if (TargetLanguage == TargetGerman) {
        rewriteFailToAsNegation();
        rewriteLeaveToAsLet();
    }
}

// The verb right after word k ("to") in its plain form: the infinitive the "to" marks.
bool TExpressionEn::isPlainVerbAfter(int k) {
    static const TWordClassSet baseClasses = WordClassSetOf(
        {ClassEnVerbBase, ClassEnVerbBaseOrPresent, ClassEnNounOrVerb, ClassEnNounVerbOrAdjective,
         ClassEnNounModifierOrVerb, ClassEnNounVerbAdjectiveOrModifier, ClassEnNounOrBaseOrParticiple,
         ClassEnAdjectiveOrVerb, ClassEnModifierOrVerb, ClassEnAdjectiveModifierOrVerb,
         ClassEnFiniteOrParticiple});
    if (!IsValidIndex(k + 1)) return false;
    TBaseExprWord* w = GetWords()->GetWord(k + 1);
    if (!w->HasMeaningOfCategory(CatVerb)) return false;
    return InSet(baseClasses, w->WordClass) || (w->Meanings.GetWordClasses(false, false) & baseClasses).any();
}

// "fails to pay", "failed to agree", "may fail to start" say that it is not done: "does not pay", "did not
// agree", "may not start", which the negation passes render ("nicht bezahlt"), not the verb "ausfallen"
// with a purpose clause. "never fails to" (always does), "has failed to" (whose verb would need its
// participle) and a sentence opening with "Failed to" (a message with no subject) stay as they are.
void TExpressionEn::rewriteFailToAsNegation() {
    TBaseExprWords* words = GetWords();
    for (int i = 1; i + 2 < words->GetCount(); ++i) {
        if (!WordInList(i, u"<fail><fails><failed>"_tags, true) || !WordIs(i + 1, u"to"_s, true) ||
            !isPlainVerbAfter(i + 1))
            continue;
        const TBaseExprWord* before = words->GetWord(i - 1);
        if (before->Text.isEmpty() || !before->Text.front().isLetter() ||
            WordInList(
                i - 1,
                u"<never><not><hardly><rarely><seldom><to><have><has><had><having><is><are><was><were><"
                u"be><been><do><does><did>"_tags,
                true))
            continue;
        if (WordInList(i - 1, u"<can><will><would><should>"_tags, true)) {
            // "will fail to start": the modal keeps its place, "not" stands for "fail to". Other modals
            // change their sense with "not" ("may not" forbids, "could not" reads as the past).
            SetWordText(i + 1, u"not"_s, false);
            words->DeleteWord(i);
            continue;
        }
        if (WordInList(i - 1, ModalDoWillList, true)) continue;
        const QString text = words->GetWord(i)->Text.toLower();
        SetWordText(i, text == u"fails" ? u"does"_s : (text == u"failed" ? u"did"_s : u"do"_s), false);
        SetWordText(i + 1, u"not"_s, false);
    }
}

// "Leave the dough to rise", "leave it to cool": "leave" with an object and a "to" infinitive that ends
// the clause or goes on with a place or a time is letting it happen, "let" with the bare infinitive
// ("Lassen Sie den Teig gehen"). Only a request or the infinitive after a modal: "He left the room to find
// help" says why, and an infinitive with an object of its own ("leave the car to buy bread") too.
void TExpressionEn::rewriteLeaveToAsLet() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i + 3 < words->GetCount(); ++i) {
        if (!WordIs(i, u"leave"_s, true)) continue;
        if (i > 0 && !WordInList(i - 1, u"<please><then><and><,><;><:><now><just><simply>"_tags, true) &&
            !WordInList(i - 1, ModalDoWillList, true))
            continue;
        int to = -1;
        if (WordInList(i + 1, u"<it><them><him><her><me><us>"_tags, true)) {
            to = i + 2;
        } else if (WordInList(i + 1,
                              u"<the><a><an><your><my><our><his><her><their><its><this><these><those>"_tags,
                              true)) {
            for (int k = i + 2; k <= i + 4 && IsValidIndex(k); ++k) {
                if (WordIs(k, u"to"_s, true)) {
                    to = k > i + 2 ? k : -1;
                    break;
                }
                TBaseExprWord* w = words->GetWord(k);
                if (!w->HasMeaningOfCategory(CatNoun) && !w->HasMeaningOfCategory(CatAdjective)) break;
            }
        }
        if (to < 0 || !WordIs(to, u"to"_s, true) || !isPlainVerbAfter(to)) continue;
        const int after = to + 2;
        if (IsValidIndex(after)) {
            TBaseExprWord* w = words->GetWord(after);
            const bool closes = w->Text.isEmpty() || !w->Text.front().isLetter();
            if (!closes && !w->HasMeaningOfCategory(CatPreposition) && !w->HasMeaningOfCategory(CatAdverb) &&
                !w->HasMeaningOfCategory(CatAdjective))
                continue;
            if (WordInList(after, u"<the><a><an><it><them><him><her><me><us><you><your><my><our><this>"_tags,
                           true))
                continue;
        }
        SetWordText(i, u"let"_s, false);
        words->DeleteWord(to);
        words->GetWord(to)->ChooseMeaningOfClass(WordClassSetOf({ClassEnVerbBase}), false);
    }
}

// "All of us were tired", "I invited all of them": "all" or "both" with "of" and a personal pronoun is the
// pronoun with "all" or "both" after it ("Wir alle waren müde", "Ich habe sie alle eingeladen"). Where it
// opens its clause the pronoun is the subject, else the object form the English wrote. Before a determiner
// the "of" goes: "all of the guests" as "all the guests".
void TExpressionEn::rewriteAllOfPronoun() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        int p = -1;
        if (WordInList(i, u"<all of><both of>"_tags, true))
            p = i + 1;
        else if (WordInList(i, u"<all><both>"_tags, true) && WordIs(i + 1, u"of"_s, true))
            p = i + 2;
        if (p < 0) continue;
        // "All of the guests", "both of my sisters": the determiner's group as after "all" alone ("Alle
        // Gäste").
        if (WordInList(p, u"<the><these><those><my><your><his><her><our><their>"_tags, true)) {
            const bool both = words->GetWord(i)->Text.startsWith(u"both"_s, Qt::CaseInsensitive);
            if (p == i + 2)
                words->DeleteWord(i + 1);
            else
                SetWordText(i, both ? u"both"_s : u"all"_s, false);
            continue;
        }
        if (!WordInList(p, u"<us><them><you>"_tags, true)) continue;
        // "all of them" before a noun or "of" is no pronoun phrase of its own ("all of them who ...").
        if (IsValidIndex(p + 1) && WordInList(p + 1, u"<of><who><that><which>"_tags, true)) continue;
        const bool both = words->GetWord(i)->Text.startsWith(u"both"_s, Qt::CaseInsensitive);
        const bool opens =
            i == 0 ||
            WordInList(i - 1, u"<,><;><:><and><but><or><that><because><when><if><while><as>"_tags, true);
        const QString written = words->GetWord(p)->Text.toLower();
        QString pronoun = written;
        if (opens) pronoun = written == u"us"_s ? u"we"_s : written == u"them"_s ? u"they"_s : written;
        SetWordText(p, both ? u"both"_s : u"all"_s, false);
        if (p == i + 2) words->DeleteWord(i + 1);
        SetWordText(i, pronoun, false);
        ++i;
    }
}

// "..., and so am I", "So do we", "so did my brother": "so" with an auxiliary before the subject that ends
// the clause says the same holds for that subject, German "ich auch", "mein Bruder auch": the subject with
// "too" in place of the three, the auxiliary left out.
void TExpressionEn::rewriteSoAuxiliarySubject() {
    TBaseExprWords* words = GetWords();
    static const TTagList auxiliaries{
        u"<am><is><are><was><were><do><does><did><have><has><had><can><could><will>"
        u"<would><shall><should><must><may><might>"};
    static const TTagList determiners{u"<my><your><his><her><our><their><the><this><that>"};
    static const TTagList pronouns{u"<I><we><you><he><she><they><it>"};
    for (int i = 0; i + 2 < words->GetCount(); ++i) {
        if (!WordIs(i, u"so"_s, true) || !WordInList(i + 1, auxiliaries, true)) continue;
        if (i > 0 && !WordInList(i - 1, u"<and><but>"_tags, true)) continue;
        // The subject runs to the end of the clause: a pronoun, or a determiner with up to two words.
        int end = i + 2;
        while (IsValidIndex(end) && !WordInList(end, u"<,><;><:><too>"_tags, true))
            ++end;
        const int length = end - (i + 2);
        const bool pronoun = length == 1 && (WordIs(i + 2, u"I"_s) || WordInList(i + 2, pronouns, true));
        if (!pronoun && !(length >= 2 && length <= 3 && WordInList(i + 2, determiners, true))) continue;
        const bool opens = words->GetWord(i)->SentenceStart;
        for (int k = 0; k < length; ++k) {
            const QString text = words->GetWord(i + 2 + k)->Text;
            SetWordText(i + k, text == u"I"_s || k > 0 ? text : text.toLower(), false);
        }
        SetWordText(i + length, u"too"_s, false);
        words->DeleteWord(i + length + 1);
        if (opens) words->GetWord(i)->SentenceStart = true;
        i += length;
    }
}

// The adverb "better" and the verb after "had better"; without an adverb reading of its own "better" is
// the adverb by its class.
void TExpressionEn::readHadBetter(int i) {
    TBaseExprWords* words = GetWords();
    TBaseExprWord* better = words->GetWord(i + 1);
    if (!better->ChooseMeaningOfCategory(CatAdverb)) {
        better->SetWordClass(ClassEnAdverb);
        if (TargetLanguage == TargetGerman) better->FixedRendering = u"besser"_s;
    }
    const int v = WordIs(i + 2, u"not"_s, true) ? i + 3 : i + 2;
    if (IsValidIndex(v)) words->GetWord(v)->ChooseMeaningOfClass(WordClassSetOf({ClassEnVerbBase}), false);
}

// "had better" (or "'d better") before a verb is advice, the modal "should" with "better" ("We'd better
// hurry": Wir sollten uns besser beeilen), not the past of "have" ("We had better luck").
bool TExpressionEn::isHadBetter(int i) {
    if (!WordIs(i + 1, u"better"_s, true)) return false;
    const int v = WordIs(i + 2, u"not"_s, true) ? i + 3 : i + 2;
    if (!IsValidIndex(v) || !WordClassAllowsCategory(v, CatVerb)) return false;
    const QString text = GetWords()->GetWord(v)->Text.toLower();
    if ((text.endsWith(u's') && !text.endsWith(u"ss"_s)) || text.endsWith(u"ed"_s)) return false;
    // "'d better" is advice; a written-out "had better" before a word that is a noun too is advice only when
    // the sentence or an object follows ("You had better hurry", not "We had better weather yesterday").
    if (WordIs(i, u"skrot2"_s)) return true;
    for (int k = v + 1; IsValidIndex(k); ++k)
        if (WordIs(k, u"than"_s, true)) return false;
    if (!GetWords()->GetWord(v)->HasMeaningOfCategory(CatNoun)) return true;
    const int n = v + 1;
    return !IsValidIndex(n) ||
           WordInList(n, u"<.><!><,><up><me><you><him><her><it><us><them><the><a><an><this><that>"_tags,
                      true);
}

} // namespace wf
