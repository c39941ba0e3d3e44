// Readings the dictionaries built from the open lexicon leave wrong: the declined forms of the
// possessives, demonstratives and "jeder" and the object forms of the personal pronouns, which the
// lexicon gives only under their base forms, and the bare place names it lists beside common nouns of
// the same spelling ("das Essen", "der Zug").

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"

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
    {u"welch", u"welcher", false}, {u"solch", u"solcher", false},
};

// The determiner class of a form by its ending ("" for the bare possessive); 0 when the ending makes no
// determiner of that stem.
int determinerClass(const DeterminerStem& stem, QStringView ending) {
    const bool jeder = stem.Entry == u"jeder";
    if (ending.isEmpty()) return stem.Possessive && stem.Stem != u"unsr" && stem.Stem != u"eur" ? 210 : 0;
    if (ending == u"e") return jeder ? 216 : 215;
    if (ending == u"en") return jeder ? 219 : 218;
    if (ending == u"em") return 225;
    if (ending == u"er") return stem.Possessive ? 220 : jeder ? 214 : 211;
    if (ending == u"es") return stem.Possessive ? 222 : 223;
    return 0;
}

// The object forms of the personal pronouns with their classes (dative 233, dative or accusative 234,
// accusative 235).
int objectPronounClass(const QString& text) {
    static const QString dative = u"<mir><dir><ihm><ihnen><Ihnen>"_s;
    static const QString both = u"<sich><uns><euch>"_s;
    static const QString accusative = u"<mich><dich><ihn>"_s;
    if (IsWordInTagList(text, dative, false, false)) return 233;
    if (IsWordInTagList(text, both, false, false)) return 234;
    if (IsWordInTagList(text, accusative, false, false)) return 235;
    return 0;
}

constexpr int ClassImperativeSingular = 149;

// Word classes of the entries that a bare imperative of a rare verb hides ("weil", "schon", "mal").
bool isFunctionWordCategory(int category) {
    return category == CatAdverb || category == CatPreposition || category == CatConjunction ||
           category == CatPronoun || category == CatDeterminer || category == CatParticle ||
           category == CatNumeral || category == CatInterjection;
}

bool isDeterminerClass(int c) {
    return (c >= 201 && c <= 230) || c == 246 || c == 247;
}

// Every subentry of the reading is coded as a phrase or name, not as a word class of its own.
bool isNameReading(TMeaning& meaning, int language) {
    const TTransDictionarySubentries& subs = meaning.Entry.Subentries;
    if (subs.Count() == 0) return false;
    for (int s = 0; s < subs.Count(); ++s)
        if (subs.Items(s)->WordClass(language) != CatLocution) return false;
    return true;
}

} // namespace

void TExpressionDe::ReadDeclinedFunctionWords() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (isDeterminerClass(word->WordClass)) continue;
        // A function word whose spelling is also the bare imperative of a rare verb ("weil" of "weilen",
        // "schon" of "schonen", "mal" of "malen") is the function word, unless the sentence is a command.
        if (readAsFunctionWord(i)) continue;
        // The object forms of the personal pronouns.
        if (word->WordClass == 231) {
            if (const int c = objectPronounClass(word->Text); c > 0) {
                for (int m = 0; m < word->Meanings.GetCount(); ++m) {
                    TMeaning& meaning = word->Meanings.GetItem(m);
                    if (meaning.WordClass == 231) meaning.WordClass = c;
                }
                word->SetWordClass(c);
                continue;
            }
        }
        // A declined possessive or demonstrative before its noun or adjective. A capitalised "Ihr..."
        // inside the sentence is the polite form, left to the rules of "Ihr".
        if (!IsValidIndex(i + 1)) continue;
        const int next = words->GetWord(i + 1)->WordClass;
        if (next < 1 || next > 90) continue;
        if (!word->SentenceStart && word->Text.startsWith(u"Ihr")) continue;
        const QString text = LowerText(word->Text, LanguageGerman);
        for (const DeterminerStem& stem : DeterminerStems) {
            if (!text.startsWith(stem.Stem)) continue;
            const int c = determinerClass(stem, QStringView(text).mid(stem.Stem.size()));
            if (c == 0) continue;
            // "sein" alone stays with its own rule (the verb or "sein2").
            if (text == u"sein") break;
            LookUpWordAs(i, stem.Entry.toString(), text, c);
            break;
        }
    }
}

bool TExpressionDe::readAsFunctionWord(int i) {
    TExprWordDe* word = GetWords()->GetWord(i);
    if (word->WordClass != ClassImperativeSingular || SentenceEndContains(u"!"_s)) return false;
    const QString text = LowerText(word->Text, LanguageGerman);
    int chosen = -1;
    for (int m = 0; m < word->Meanings.GetCount() && chosen < 0; ++m) {
        TMeaning& meaning = word->Meanings.GetItem(m);
        if (meaning.BaseForm == text && isFunctionWordCategory(meaning.Category)) chosen = m;
    }
    if (chosen < 0) return false;
    const int wordClass = word->Meanings.GetItem(chosen).WordClass;
    for (int m = word->Meanings.GetCount() - 1; m >= 0; --m)
        if (word->Meanings.GetItem(m).WordClass == ClassImperativeSingular) word->Meanings.Delete(m);
    ChooseMeaningOfClass(i, wordClass);
    return true;
}

void TExpressionDe::SplitJoinedPrepositionArticles() {
    static const QString prepositions =
        u"<mit><von><zu><bei><aus><nach><seit><in><an><auf><für><durch><gegen><ohne><um><über><unter><vor>"
        u"<hinter><neben><zwischen>"_s;
    static const QString articles =
        u"<der><die><das><des><dem><den><ein><eine><einer><eines><einem><einen>"_s;
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        const QStringList parts = word->Text.split(u' ');
        if (parts.size() != 2 || !IsWordInTagList(parts.at(0), prepositions, true, false) ||
            !IsWordInTagList(parts.at(1), articles, true, false))
            continue;
        // Only before the noun or adjective of the group the article opens.
        const int next = words->GetWord(i + 1)->WordClass;
        if (next < 1 || next > 90) continue;
        const QString preposition =
            word->SentenceStart ? LowerText(parts.at(0), LanguageGerman) : parts.at(0);
        word->Meanings.Clear();
        word->ReadingChosen = 0;
        word->Text = preposition;
        word->BaseForm.clear();
        if (!word->LookUpText()) word->SetWordClass(-1);
        if (word->BaseForm.isEmpty()) word->BaseForm = preposition;
        if (words->InsertWord(i + 1, parts.at(1), QString(), false, false, false)) ++i;
    }
}

void TExpressionDe::DropNameReadingsAfterArticle() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (!word->HasFeature(FeatGroupHead) || !IsInNounGroup(i) || GetGroupFirst(i) == i) continue;
        if (!isDeterminerClass(words->GetWord(GetGroupFirst(i))->WordClass)) continue;
        TMeanings& meanings = word->Meanings;
        bool common = false;
        for (int m = 0; m < meanings.GetCount() && !common; ++m)
            common = meanings.GetItem(m).Category == CatNoun &&
                     !isNameReading(meanings.GetItem(m), SourceLanguage);
        if (!common) continue;
        for (int m = meanings.GetCount() - 1; m >= 0; --m)
            if (isNameReading(meanings.GetItem(m), SourceLanguage)) meanings.Delete(m);
    }
}

void TExpressionDe::RenderDestinationTo() {
    if (TargetLanguage != LanguageEnglish) return;
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!WordIs(i, u"in2"_s) || !IsInNounGroup(i + 1)) continue;
        bool destination = false;
        for (int k = i + 1; k <= GetGroupLast(i + 1) && !destination; ++k)
            destination =
                WordClassInSet(k, german::NounClasses()) && BaseFormInCategory(k, u"destination$"_s);
        if (destination) words->GetWord(i)->ReplaceTranslations(u"to"_s, true);
    }
}

void TExpressionDe::MoveDayAdverbsToClauseEnd() {
    if (TargetLanguage != LanguageEnglish) return;
    const bool question = SentenceEndContains(u"?"_s);
    TExprWordsDe* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        // "jetzt", "hier" and "dort" go behind an object too ("hat jetzt keine Zeit" has no time now, "gibt
        // es hier ein Restaurant" is there a restaurant here), but not across a phrase with a preposition.
        const bool nowOrPlace = WordInList(i, u"<jetzt><hier><dort>"_s, true);
        const bool esGibt = WordHasFeature(i - 1, german::FeatEsGibt) ||
                            WordInList(i - 1, u"<gibt es><gab es><es gibt><es gab>"_s, true);
        if (!(nowOrPlace || WordInList(i, u"<heute><morgen><gestern><übermorgen><vorgestern><morgens><abends>"
                                          u"<mittags><nachts><nachmittags><vormittags>"_s)) ||
            !WordCategoryIs(i, CatAdverb) || IsWordInGroup(i) ||
            (!WordClassInSet(i - 1, german::VerbFormClasses()) &&
             !WordClassInSet(i - 1, WordClassSetOf({98, 99, 115, 170, 197, 198})) && !(nowOrPlace && esGibt)))
            continue;
        if (question && !(nowOrPlace && esGibt)) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        while (last > i && WordInList(last, u"<.><!><?>"_s))
            --last;
        // Only across a complement that ends the clause: no verb and no comma after the adverb.
        bool plain = last > i;
        for (int k = i + 1; k <= last && plain; ++k)
            plain = !WordClassInSet(k, german::VerbFormClasses()) && !WordIs(k, u","_s) &&
                    !WordCategoryIs(k, CatConjunction) &&
                    !(nowOrPlace && (IsInPrepositionalGroup(k) || WordCategoryIs(k, CatPreposition) ||
                                     !(IsInNounGroup(k) || WordCategoryIs(k, CatDeterminer))));
        if (!plain) continue;
        words->MoveWord(i, last + 1, true, false);
    }
}

} // namespace wf
