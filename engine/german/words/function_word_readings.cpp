// Readings of function words the dictionaries built from the open lexicon leave wrong: the declined forms
// of the possessives, demonstratives and "jeder" and the object forms of the personal pronouns, which the
// lexicon gives only under their base forms, and function words whose spelling is also the bare
// imperative of a rare verb ("weil" of "weilen").

#include "engine/german/expression.h"

#include "engine/german/common/english_target.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// A declined determiner: the stem its forms are built on and the entry it is read under.
struct DeterminerStem {
    QStringView Stem;
    QStringView Entry;
    bool Possessive; // declined like "mein"; else like "dieser"
};

constexpr DeterminerStem DeterminerStems[] = {
    {u"mein", u"mein", true},      {u"dein", u"dein", true},      {u"sein", u"sein2", true},
    {u"unser", u"unser", true},    {u"unsr", u"unser", true},     {u"euer", u"euer", true},
    {u"eur", u"euer", true},       {u"ihr", u"ihr3", true},       {u"kein", u"kein", true},
    {u"dies", u"dieser", false},   {u"jen", u"jener", false},     {u"jed", u"jeder", false},
    {u"welch", u"welcher", false}, {u"solch", u"solcher", false}, {u"all", u"alle", false},
    {u"beid", u"beide", false},    {u"mehrer", u"mehrere", false},
};

// The determiner class of a form by its ending ("" for the bare possessive); ClassNotSet when the ending
// makes no determiner of that stem.
TWordClass determinerClass(const DeterminerStem& stem, QStringView ending) {
    const bool jeder = stem.Entry == u"jeder"_s;
    if (ending.isEmpty())
        return stem.Possessive && stem.Stem != u"unsr"_s && stem.Stem != u"eur"_s
                   ? TWordClass(ClassDePossessive)
                   : TWordClass(ClassNotSet);
    if (ending == u"e"_s) return jeder ? ClassDeSingularDeterminerE : ClassDeDeterminerE;
    if (ending == u"en"_s) return jeder ? ClassDeSingularDeterminerEn : ClassDeDeterminerEn;
    if (ending == u"em"_s) return ClassDeDeterminerEm;
    if (ending == u"er"_s)
        return stem.Possessive ? ClassDePossessiveEr
               : jeder         ? ClassDeSingularDeterminerEr
                               : ClassDeDeterminerEr;
    if (ending == u"es"_s) return stem.Possessive ? ClassDePossessiveEs : ClassDeDeterminerEs;
    return ClassNotSet;
}

// The object forms of the personal pronouns with their classes (dative 233, dative or accusative 234,
// accusative 235); ClassNotSet for any other text.
TWordClass objectPronounClass(const QString& text) {
    if (u"<mir><dir><ihm><ihnen><Ihnen>"_tags.Contains(text)) return ClassDePronounDative;
    if (u"<sich><uns><euch>"_tags.Contains(text)) return ClassDePronounDativeOrAccusative;
    if (u"<mich><dich><ihn>"_tags.Contains(text)) return ClassDePronounAccusative;
    return ClassNotSet;
}

// Word classes of the entries that a bare imperative of a rare verb hides ("weil", "schon", "mal").
bool isFunctionWordCategory(TCategory category) {
    return category == CatAdverb || category == CatPreposition || category == CatConjunction ||
           category == CatPronoun || category == CatDeterminer || category == CatParticle ||
           category == CatNumeral || category == CatInterjection;
}

bool isDeterminerClass(TWordClass wordClass) {
    return InSet(german::NumeralClasses(), wordClass) || InSet(german::DeterminerClasses(), wordClass);
}

} // namespace

void TExpressionDe::ReadDeclinedFunctionWords() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        // A capitalised "Ihr..." inside the sentence is the polite form, left to the rules of "Ihr".
        if (!word->SentenceStart && textmatch::hasPrefix(word->Text, u"Ihr") &&
            word->WordClass == ClassDePossessive) {
            // Its declined forms keep the polite reading but take the class of their ending, so that
            // "Ihren Flug" is an accusative, not the subject ("Wenn Sie Ihren Flug stornieren").
            const TWordClass c = determinerClass(DeterminerStems[7], QStringView(word->Text).mid(3));
            if (c != ClassNotSet && c != ClassDePossessive && word->WordClass == ClassDePossessive) {
                for (int m = 0; m < word->Meanings.GetCount(); ++m)
                    if (word->Meanings.GetItem(m).WordClass == ClassDePossessive)
                        word->Meanings.GetItem(m).WordClass = c;
                word->SetWordClass(c);
            }
            continue;
        }
        if (isDeterminerClass(word->WordClass)) continue;
        // A function word whose spelling is also the bare imperative of a rare verb ("weil" of "weilen",
        // "schon" of "schonen", "mal" of "malen") is the function word, unless the sentence is a command.
        // "mein" so read is the pronoun; before a noun it is still the possessive, read below.
        if (readAsFunctionWord(i) && word->WordClass != ClassDePersonalPronoun) continue;
        // The object forms of the personal pronouns.
        if (word->WordClass == ClassDePersonalPronoun) {
            if (const TWordClass c = objectPronounClass(word->Text); c != ClassNotSet) {
                for (int m = 0; m < word->Meanings.GetCount(); ++m) {
                    TMeaning& meaning = word->Meanings.GetItem(m);
                    if (meaning.WordClass == ClassDePersonalPronoun) meaning.WordClass = c;
                }
                word->SetWordClass(c);
                continue;
            }
        }
        // A declined possessive or demonstrative before its noun or adjective. A capitalised "Ihr..."
        // inside the sentence is the polite form, left to the rules of "Ihr".
        if (!IsValidIndex(i + 1)) continue;
        // Only before a noun, an adjective or a comparison form (1-90).
        const TWordClass next = words->GetWord(i + 1)->WordClass;
        if (!InSet(german::NounClasses(), next) && !InSet(german::AdjectiveClasses(), next)) continue;
        if (!word->SentenceStart && textmatch::hasPrefix(word->Text, u"Ihr")) continue;
        const QString text = LowerText(word->Text, LanguageGerman);
        for (const DeterminerStem& stem : DeterminerStems) {
            if (!textmatch::hasPrefix(text, stem.Stem)) continue;
            const QStringView ending = QStringView(text).mid(stem.Stem.size());
            // "alle", "beide", "mehrere" and their "-en" before a noun ("alle Teile"); "alles", "allem"
            // keep their own readings.
            if ((stem.Stem == u"all"_s || stem.Stem == u"beid"_s || stem.Stem == u"mehrer"_s) &&
                ending != u"e"_s && ending != u"en"_s)
                continue;
            const TWordClass c = determinerClass(stem, ending);
            if (c == ClassNotSet) continue;
            // "sein" alone stays with its own rule (the verb or "sein2").
            if (text == u"sein"_s) break;
            LookUpWordAs(i, stem.Entry.toString(), text, c);
            break;
        }
    }
}

bool TExpressionDe::readAsFunctionWord(int i) {
    TExprWordDe* word = GetWords()->GetWord(i);
    // In an exclamation the bare imperative is the verb ("Mal!") unless a verb opens the sentence before it
    // ("Komm doch mal vorbei!": the particle).
    if (word->WordClass != ClassDeImperativeSingular) return false;
    if (SentenceEndContains(u"!"_s) && (i == 0 || !german::IsAnyVerbForm(*this, 0))) return false;
    const QString text = LowerText(word->Text, LanguageGerman);
    int chosen = -1;
    for (int m = 0; m < word->Meanings.GetCount() && chosen < 0; ++m) {
        TMeaning& meaning = word->Meanings.GetItem(m);
        if (meaning.BaseForm == text && isFunctionWordCategory(meaning.Category)) chosen = m;
    }
    if (chosen < 0) return false;
    const TWordClass wordClass = word->Meanings.GetItem(chosen).WordClass;
    for (int m = word->Meanings.GetCount() - 1; m >= 0; --m)
        if (word->Meanings.GetItem(m).WordClass == ClassDeImperativeSingular) word->Meanings.Delete(m);
    ChooseMeaningOfClass(i, wordClass);
    return true;
}

} // namespace wf
