// Names, titles and what a word denotes by the pair's category dictionaries: persons, first names and
// surnames (a first name and the surname after it form one name run, the surname kept as written and
// remembered for the rest of the text), titles, months, weekdays, times, countries and cities; no name
// reading after an article where a common noun is read too ("das Essen"), and a lone first name kept as
// the name ("Ich sehe Karin").

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/sentences/expressions.h"
#include "foundation/base/flat_cache_table.h"
#include "foundation/text/text_hash.h"
#include "foundation/text/text_lists.h"

#include <array>
#include <iterator>
#include <memory>
#include <span>

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

// Forms of address before a surname, and academic titles that may stand between them.
const TTagList PersonTitles{u"<Frau><Herr><Herrn>"};
const TTagList AcademicTitles{u"<Dr.><Dr><Prof.><Prof><Professor><Doktor>"};

bool isDeterminerOrArticleClass(TWordClass wordClass) {
    return InSet(german::NumeralClasses(), wordClass) || InSet(german::DeterminerClasses(), wordClass);
}

// Every subentry of the reading is coded as a phrase or name, not as a word class of its own.
bool isNameReading(TMeaning& meaning, int language) {
    const TTransDictionarySubentries& subs = meaning.Entry.Subentries;
    if (subs.Count() == 0) return false;
    for (int s = 0; s < subs.Count(); ++s)
        if (SubentryCategory(*subs.Items(s), language) != CatLocution) return false;
    return true;
}
// Adjectives, participles, numerals and determiners.
bool isModifierClass(TWordClass c) {
    static const TWordClassSet modifiers = german::AdjectiveOrParticipleClasses() |
                                           german::PlainOrPassiveParticiples() | german::NumeralClasses() |
                                           german::DeterminerClasses();
    return InSet(modifiers, c);
}

using NameCategory = TExpressionDe::KnownCategory;
constexpr NameCategory MaleName = TExpressionDe::KnownMaleName;
constexpr NameCategory FemaleName = TExpressionDe::KnownFemaleName;
constexpr NameCategory NoName = TExpressionDe::KnownNoName;
constexpr NameCategory Title = TExpressionDe::KnownTitle;
constexpr NameCategory Human = TExpressionDe::KnownHuman;
constexpr NameCategory Month = TExpressionDe::KnownMonth;
constexpr NameCategory Weekday = TExpressionDe::KnownWeekday;
constexpr NameCategory Time = TExpressionDe::KnownTime;
constexpr NameCategory Country = TExpressionDe::KnownCountry;
constexpr NameCategory City = TExpressionDe::KnownCity;

// The names of the known categories, by KnownCategory; the first NameCategoryCount are the ones
// MarkNameCategory asks about, answered all at once.
const QString KnownCategoryNames[] = {
    u"malename$"_s, u"femalename$"_s, u"noname$"_s,         u"title$"_s,       u"human$"_s,     u"month$"_s,
    u"weekday$"_s,  u"time$"_s,       u"country$"_s,        u"city$"_s,        u"continent$"_s, u"landthe$"_s,
    u"company$"_s,  u"currency$"_s,   u"measurekitchen$"_s, u"destination$"_s, u"onweekday$"_s};
static_assert(std::size(KnownCategoryNames) == TExpressionDe::KnownCategoryCount);
static_assert(2 * TExpressionDe::KnownCategoryCount <= 64);
constexpr int NameCategoryCount = 10;
const std::span<const QString> NameCategoryNames(KnownCategoryNames, NameCategoryCount);

const QString& nameCategoryName(NameCategory category) {
    return KnownCategoryNames[category];
}

} // namespace

// The answers of the category dictionaries to the known categories' questions during a run, per text: two
// bits per category, asked and answered yes. Every word asks up to ten of them, one after the other, and a
// text comes back again and again; the dictionaries do not change during a run. The entries of the last
// two texts asked about (a word asks about its base form and its text, a pass about one word's base form
// several times) are found again without a look at the hash.
struct TNameCategoryMemo {
    struct Entry {
        QString Text;
        quint64* Bits = nullptr;
    };
    const TDictionariesSubset* Subset = nullptr;
    // (Its entries stay where they are while others are entered.)
    TFlatCacheTable<QString, quint64> Answers;
    std::array<Entry, 2> Recent;
    int Next = 0;
};

namespace {

// TextInCategory (text, the category's name) through the run's memo.
class NameCategoryQuestions {
public:
    explicit NameCategoryQuestions(TExpressionDe& s) : m_s(s) {}

    bool Ask(const QString& text, NameCategory category) {
        if (!m_s.Owner || !m_s.Owner->NameCategories)
            return m_s.TextInCategory(text, nameCategoryName(category));
        quint64& bits = entryFor(text);
        const quint64 asked = quint64(1) << (2 * int(category));
        const quint64 yes = asked << 1;
        if (!(bits & asked)) {
            if (int(category) < NameCategoryCount)
                bits |= nameAnswers(text);
            else
                bits |= asked | (m_s.TextInCategory(text, nameCategoryName(category)) ? yes : 0);
        }
        return bits & yes;
    }

    // The answers for every name category about the text at once, as the memo keeps them (NameAnswer reads
    // one).
    quint64 NameAnswers(const QString& text) {
        if (!m_s.Owner || !m_s.Owner->NameCategories) return nameAnswers(text);
        quint64& bits = entryFor(text);
        if (!(bits & 1)) bits |= nameAnswers(text);
        return bits;
    }
    static bool NameAnswer(quint64 answers, NameCategory category) {
        return (answers >> (2 * int(category) + 1)) & 1;
    }

private:
    // The memo's bits for every name category at once: the dictionaries look the text up once for all of
    // them (and need not keep a text the run's memo keeps).
    quint64 nameAnswers(const QString& text) {
        const quint64 in = m_s.TextCategories(text, NameCategoryNames, m_s.Owner != nullptr);
        quint64 bits = 0;
        for (int k = 0; k < NameCategoryCount; ++k)
            bits |= (quint64(1) << (2 * k)) | (((in >> k) & 1) ? quint64(2) << (2 * k) : 0);
        return bits;
    }

    quint64& entryFor(const QString& text) {
        std::shared_ptr<TNameCategoryMemo>& memo = m_s.Owner->NameCategories->Memo;
        if (!memo) memo = std::make_shared<TNameCategoryMemo>();
        if (memo->Subset != m_s.Subset) {
            memo->Answers.Clear();
            memo->Recent = {};
            memo->Subset = m_s.Subset;
        }
        for (TNameCategoryMemo::Entry& entry : memo->Recent)
            if (entry.Bits && sameText(entry.Text, text)) return *entry.Bits;
        // The older entry makes room.
        TNameCategoryMemo::Entry& entry = memo->Recent[memo->Next];
        memo->Next ^= 1;
        entry.Text = text;
        const std::size_t hash = QuickTextHash(text);
        quint64* bits = memo->Answers.Find(hash, [&](const QString& kept) { return kept == text; });
        entry.Bits = bits ? bits : &memo->Answers.Add(hash, text, quint64(0));
        return *entry.Bits;
    }

    // A text shares its letters with the copy taken of it until either changes.
    static bool sameText(const QString& kept, const QString& text) {
        return (kept.constData() == text.constData() && kept.size() == text.size()) || kept == text;
    }

    TExpressionDe& m_s;
};

} // namespace

bool TExpressionDe::TextInKnownCategory(const QString& text, KnownCategory category) {
    return NameCategoryQuestions(*this).Ask(text, category);
}

bool TExpressionDe::BaseFormInKnownCategory(int i, KnownCategory category) {
    return IsValidIndex(i) && TextInKnownCategory(GetWords()->GetWord(i)->BaseForm, category);
}

bool TExpressionDe::WordInKnownCategory(int i, KnownCategory category) {
    return IsValidIndex(i) && TextInKnownCategory(GetWords()->GetWord(i)->Text, category);
}

void TExpressionDe::MarkNameCategory(int a) {
    if (!IsValidIndex(a)) return;
    TExprWordDe* word = GetWords()->GetWord(a);
    // The word before (the first word has none: what a fresh word answers, without fetching and resetting
    // the list's placeholder once a sentence).
    TExprWordDe* previous = a > 0 ? GetWords()->GetWord(a - 1) : nullptr;
    const TWordClass previousClass = previous ? previous->WordClass : TWordClass(ClassNotSet);
    const bool previousTitle = previous && previous->HasFeature(FeatTitle);
    NameCategoryQuestions ask(*this);
    // 1. "Mark" before a capitalised word, not after a modifier: the first name.
    if (word->Text == u"Mark"_s && !isModifierClass(previousClass) && IsValidIndex(a + 1) &&
        StartsUpper(GetWords()->GetWord(a + 1)->Text)) {
        word->SetWordClass(ClassDeNounSingular);
        for (int m = 0; m < word->Meanings.GetCount(); ++m)
            if (m == 0) word->Meanings.GetItem(m).Gender = 1;
        word->Genders.reset();
        IncludeInSet(word->Genders, 1);
        word->FixedRendering = u"Mark"_s;
        word->AddFeature(FeatPerson);
        word->AddFeature(FeatFirstName);
    }
    // 2. The first that applies.
    const quint64 base = ask.NameAnswers(word->BaseForm);
    const auto baseIn = [base](NameCategory category) {
        return NameCategoryQuestions::NameAnswer(base, category);
    };
    if (baseIn(MaleName) || baseIn(FemaleName) || word->IsFirstNameEntry()) {
        if (!baseIn(NoName)) {
            word->AddFeature(FeatPerson);
            word->AddFeature(FeatFirstName);
        }
    } else if (baseIn(Title)) {
        word->AddFeature(FeatPerson);
        word->AddFeature(FeatTitle);
    } else if (baseIn(Human)) {
        word->AddFeature(FeatPerson);
    } else if (previousTitle && StartsUpper(word->Text) && !word->HasFeature(FeatTitle) &&
               !word->HasFeature(FeatFirstName)) {
        word->AddFeature(FeatPerson);
        word->AddFeature(FeatLastName);
        word->Translate = 0;
        word->AddFeature(FeatKeptUntranslated);
    } else if (baseIn(Month)) {
        word->AddFeature(FeatMonthName);
        word->AddFeature(FeatTimeExpression);
    } else if (baseIn(Weekday)) {
        word->AddFeature(FeatDayName);
        word->AddFeature(FeatTimeExpression);
    } else if (baseIn(Time)) {
        word->AddFeature(FeatTimeExpression);
    } else if (!InSet(german::AdjectiveOrParticipleClasses(), previousClass) &&
               !WordCategoryInSet(a - 1, CategorySetOf({CatAdjective, CatDeterminer, CatNumeral})) &&
               ask.Ask(word->Text, Country)) {
        // The readings as they stand at the start; each match goes to the front in turn.
        std::vector<const TMeaning*> matches;
        for (int m = 0; m < word->Meanings.GetCount(); ++m)
            if (word->Meanings.GetItem(m).BaseForm == word->Text) matches.push_back(&word->Meanings.GetItem(m));
        for (const TMeaning* match : matches)
            for (int m = 0; m < word->Meanings.GetCount(); ++m)
                if (&word->Meanings.GetItem(m) == match) {
                    word->SelectMeaning(m, false);
                    break;
                }
        for (int m = 1; m < word->Meanings.GetCount(); ++m)
            word->Meanings.GetItem(m).Priority = PriorityNormal;
    } else if (IsWordInTagList(word->Text, u"<er><sie><Sie><ihm><ihn><wir><ihr><uns><euch><jemand>"_tags,
                               false, false) ||
               IsWordInTagList(word->BaseForm, u"<er><sie><Sie><ihm><ihn><wir><ihr><uns><euch><jemand>"_tags,
                               false, false)) {
        word->AddFeature(FeatPerson);
    } else if (word->Text == u"etwas"_s) {
        word->AddFeature(FeatThing);
    } else if (baseIn(City)) {
        word->AddFeature(FeatTownName);
        word->AddFeature(FeatProperName);
    }
}

void TExpressionDe::MarkNameCategories() {
    for (int i = 0; i < GetWords()->GetCount(); ++i)
        MarkNameCategory(i);
    MarkGenitiveNames();
}

// A first name with the genitive -s before a capitalised noun is its owner, written with English "'s":
// "Tims Katze" Tim's cat, "Katrins Abschiedsfeier" Katrin's leaving party. Only a word the lexicon does not
// know as written (a name in its own right, "Klaus", stays), whose stem is a first name.
void TExpressionDe::MarkGenitiveNames() {
    if (TargetLanguage != LanguageEnglish) return;
    TExprWordsDe* words = GetWords();
    NameCategoryQuestions ask(*this);
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        const QString& text = word->Text;
        if (text.size() < 4 || !text.endsWith(u's') || !StartsUpper(text) ||
            word->HasFeature(FeatFirstName) || !StartsUpper(words->GetWord(i + 1)->Text) ||
            !word->FixedRendering.isEmpty())
            continue;
        bool known = false;
        for (int m = 0; m < word->Meanings.GetCount() && !known; ++m)
            known = word->Meanings.GetItem(m).BaseForm.compare(text, Qt::CaseInsensitive) == 0 &&
                    word->Meanings.GetItem(m).Category != CatNone;
        if (known && !word->Guessed) continue;
        const QString stem = text.chopped(1);
        const quint64 answers = ask.NameAnswers(stem);
        if (!NameCategoryQuestions::NameAnswer(answers, MaleName) &&
            !NameCategoryQuestions::NameAnswer(answers, FemaleName))
            continue;
        // It opens the noun's group as a possessive does ("seine Katze").
        word->FixedRendering = stem + u"'s"_s;
        word->SetWordClass(ClassDePossessive);
        word->Category = CatDeterminer;
    }
}

void TExpressionDe::MarkPersonNames() {
    TExprWordsDe* words = GetWords();
    auto declinedLikeGenitiveOrPlural = [&](int k) {
        const QString code = NounClassCodes(k);
        return !code.isEmpty() && (code.front() == u'2' || code.front() == u'5' || code.front() == u'6');
    };
    auto keepAsSurname = [&](int k) {
        TExprWordDe* w = words->GetWord(k);
        w->AddFeature(FeatLastName);
        w->Translate = 0;
        w->AddFeature(FeatProperName);
        if (Owner) Owner->Names.AddCount(w->SourceToken.isEmpty() ? w->Text : w->SourceToken, qMax(1, EndOffset));
    };
    // The capitalised word after "Frau" or "Herr" (and an academic title) is a surname, kept as written:
    // "Frau Lange", "Herr Dr. Wagner", "Herrn Müller". Not after an article ("die Frau Lehrer ...").
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!WordInList(i, PersonTitles) || !StartsUpper(words->GetWord(i)->Text)) continue;
        if (i > 0 && isDeterminerOrArticleClass(words->GetWord(i - 1)->WordClass)) continue;
        int j = i + 1;
        while (IsValidIndex(j) && WordInList(j, AcademicTitles)) ++j;
        if (!IsValidIndex(j)) continue;
        // Capitalised as written (the lookup may have lowered "Lange" to the adverb's "lange").
        const auto capitalised = [&](int k) {
            const TExprWordDe* w = words->GetWord(k);
            return StartsUpper(w->Text) || w->CapitalizedMark || StartsUpper(w->SourceToken);
        };
        // A first name with a capitalised word after it opens a full name, which the loop below keeps.
        const bool fullName =
            WordHasFeature(j, FeatFirstName) && IsValidIndex(j + 1) && capitalised(j + 1);
        if (!capitalised(j) || fullName || WordInList(j, u"<.><,><!><?>"_tags)) continue;
        keepAsSurname(j);
        words->GetWord(j)->AddFeature(FeatKeptUntranslated);
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* first = words->GetWord(i);
        if (!first->HasFeature(FeatFirstName) || declinedLikeGenitiveOrPlural(i)) {
            MarkRecurringName(i);
            continue;
        }
        // a. Further first names, then "v."
        int a = i + 1;
        while (WordHasFeature(a, FeatFirstName) && !declinedLikeGenitiveOrPlural(a))
            ++a;
        const int j = WordIs(a, u"v."_s) ? a + 1 : a;
        if (!IsValidIndex(j)) continue;
        TExprWordDe* surname = words->GetWord(j);
        // b. A capitalised word there is the surname.
        if (!StartsUpper(surname->Text) && !surname->CapitalizedMark) continue;
        int last = j;
        keepAsSurname(j);
        if (surname->HasFeature(FeatSplitPart)) {
            surname->ExcludeFeature(FeatSplitFirstPart);
            last = GetCompoundLast(j);
            if (last != j) keepAsSurname(last);
        } else {
            surname->AddFeature(FeatSplitLastPart);
        }
        surname->AddFeature(FeatKeptUntranslated);
        // c. The first name's gender for the surname.
        int gender = -1;
        if (first->Meanings.GetCount() > 0) {
            gender = first->Meanings.GetItem(0).Gender;
        } else {
            if (first->HasFeature(FeatMaleFirstName)) gender = 1;
            if (first->HasFeature(FeatFemaleFirstName)) gender = 2;
        }
        if (gender > 0)
            for (int k = last; k >= j; --k) {
                TExprWordDe* w = words->GetWord(k);
                if (w->Meanings.GetCount() > 0) w->Meanings.GetItem(0).Gender = gender;
                w->Genders.reset();
                IncludeInSet(w->Genders, gender);
            }
        // d. One name run from the first name to the surname.
        for (int k = j; k >= i; --k) {
            words->GetWord(k)->AddFeature(FeatKeptInPlace);
            words->GetWord(k)->AddFeature(FeatSplitPart);
        }
        first->AddFeature(FeatSplitFirstPart);
        // e. First names that are also words.
        if (IsWordInTagList(first->Text, u"<Erlangen><Erika><Wagner><Ernst><Horst>"_tags, false, false) &&
            !WordClassInSet(i - 1, DeClassSetOf({ClassDeIndefiniteArticle, ClassDeDefiniteArticle}))) {
            first->Translate = 0;
            first->AddFeature(FeatProperName);
        }
    }
}

void TExpressionDe::UnmarkNamesAfterArticle() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (!word->HasFeature(FeatGroupHead) || !IsWordInGroup(i)) continue;
        if (!word->HasFeature(FeatFirstName) && !word->HasFeature(FeatLastName) && !word->HasFeature(FeatNameRelated))
            continue;
        if (!WordClassInSet(GetGroupFirst(i),
                            DeClassSetOf({ClassDeIndefiniteArticle, ClassDeDefiniteArticle})))
            continue;
        for (TFeature f : {FeatPerson, FeatFirstName, FeatMaleFirstName, FeatFemaleFirstName, FeatLastName,
                           FeatNameRelated})
            word->ExcludeFeature(f);
    }
    DropNameReadingsAfterArticle();
}

void TExpressionDe::DropNameReadingsAfterArticle() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (!word->HasFeature(FeatGroupHead) || !IsInNounGroup(i) || GetGroupFirst(i) == i) continue;
        if (!isDeterminerOrArticleClass(words->GetWord(GetGroupFirst(i))->WordClass)) continue;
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

// A first name alone in its group is the name, also where it is a word as well ("Ich sehe Karin",
// "Kai", "Horst"): a singular noun without an article is no count noun's ordinary use. For an English
// target, once the clause stands in English order.
void TExpressionDe::KeepLoneFirstNames() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        // (The word's own marks first, the group next, the categories last.)
        if (w->Text.isEmpty() || !std::as_const(w->Text).front().isUpper() ||
            !(WordCategoryIs(i, CatNoun) || w->Guessed) || WordCategoryIs(i - 1, CatDeterminer) ||
            !IsInNounGroup(i) || GetGroupFirst(i) != i || GetGroupLast(i) != i ||
            !(WordInKnownCategory(i, KnownMaleName) || WordInKnownCategory(i, KnownFemaleName)) ||
            BaseFormInKnownCategory(i, KnownMonth))
            continue;
        w->Translate = 0;
        w->AddFeature(FeatKeptUntranslated);
        w->AddFeature(FeatProperName);
    }
}

// English forms of address: "Frau Lange" Ms Lange, "Herr Özdemir" Mr Özdemir, "Herr Dr. Wagner" Dr Wagner
// (the title alone); and "Frau" and "Mann" after a possessive are the wife and the husband ("meine Frau"
// my wife, "ihr Mann" her husband).
void TExpressionDe::RenderFormsOfAddress() {
    if (!MayHoldWordOf(u"<Frau><Herr><Herrn><Mann><Mannes>"_ruleWords))
        return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (WordInList(i, PersonTitles)) {
            int j = i + 1;
            while (IsValidIndex(j) && WordInList(j, AcademicTitles)) ++j;
            if (!IsValidIndex(j) || !(WordHasFeature(j, FeatLastName) || WordHasFeature(j, FeatFirstName))) continue;
            TExprWordDe* title = words->GetWord(i);
            if (TExprWordDe* name = words->GetWord(j); !name->Text.isEmpty()) {
                QString written = name->SurfaceText.isEmpty() ? name->Text : name->SurfaceText;
                written[0] = written.front().toUpper();
                name->SurfaceText = written;
                for (int t = 0; t < name->Translations.GetCount(); ++t)
                    if (!name->Translations.GetItem(t).FixedText.isEmpty())
                        name->Translations.GetItem(t).FixedText = written;
            }
            if (j > i + 1) {
                title->ReplaceTranslations(QString(), true);
                title->ProducesOutput = 0;
                for (int k = i + 1; k < j; ++k)
                    if (WordInList(k, u"<Dr.><Dr>"_tags)) words->GetWord(k)->ReplaceTranslations(u"Dr"_s, true);
            } else {
                title->ReplaceTranslations(WordIs(i, u"Frau"_s) ? u"Ms"_s : u"Mr"_s, true);
            }
            title->SecondCategory = CatLocution;
            continue;
        }
    }
    static const TTagList& possessives =
        u"<mein><meine><meinen><meinem><meiner><dein><deine><deinen><deinem>"
        u"<deiner><sein><seine><seinen><seinem><seiner><ihr><ihre><ihren><ihrem>"
        u"<ihrer><Ihr><Ihre><Ihren><Ihrem><Ihrer><unser><unsere><euer><eure>"_tags;
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordInList(i - 1, possessives, true)) continue;
        if (WordIs(i, u"Frau"_s)) words->GetWord(i)->ReplaceTranslations(u"wife"_s, true);
        else if (WordInList(i, u"<Mann><Mannes>"_tags)) words->GetWord(i)->ReplaceTranslations(u"husband"_s, true);
    }
}

} // namespace wf
