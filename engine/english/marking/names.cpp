// Persons, titles and names: newspaper names joined with their "The", person, thing, title, first-name
// and surname marks from the word lists and the name categories, officials, and the joining of titles
// and first names with the surname that follows (a surname is kept as written).

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/io/data_table.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/text_primitives.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// Male is 0, so zero is a real gender here. "No gender yet" has to be negative, which is why the
// joining code tests for g < 0 and the rank words are reset to -1.
constexpr int GenderMale = 0;
constexpr int GenderFemale = 3;
// Capitalised other words from this share of the sentence on make it a headline: nothing is joined.
constexpr double HeadlineShare = 0.4;

// These words lose their person and title marks at the end of MarkPersonsAndNames, because "the
// general" alone is no name. JoinTitlesAndNames gives the title mark back when a name follows.
const TTagList RankWords{u"<General><Major><general><major><host>"};
const TTagList AfterNameWords{u"<junior><jr><jr.><senior><sr><sr.>"};

// A word list of the names table ("<item><item>...").
QString nameList(const QString& key) {
    // The table is read once, on the first call, and kept for all later keys. A row with fewer
    // than two columns is skipped, and a key that is not found gives an empty string without any
    // error.
    static const QList<QStringList> rows = ReadDataTable(u":/engine_english/name_lists.tsv"_s);
    for (const QStringList& row : rows)
        if (row.size() >= 2 && row.at(0) == key) return row.at(1);
    return QString();
}

// The members are initialised in the order they are declared, and later ones are built from
// earlier ones. The plain strings must therefore stay above AllTitles and above the indexed lists.
struct NameLists {
    QString Persons = nameList(u"persons"_s);
    QString Things = nameList(u"things"_s);
    QString MaleTitles = nameList(u"male titles"_s);
    QString FemaleTitles = nameList(u"female titles"_s);
    // Plain concatenation is enough because each tag carries its own brackets: "<a><b>" and "<c>"
    // give "<a><b><c>", with no separator needed.
    QString AllTitles = MaleTitles + FemaleTitles;
    QString Newspapers = nameList(u"newspapers"_s);
    // The lists every word of every sentence is tested against, with their own index.
    TTagList PersonList{Persons};
    TTagList ThingList{Things};
    TTagList AllTitleList{AllTitles};
    TTagList MaleTitleList{MaleTitles};
    TTagList FemaleTitleList{FemaleTitles};
};

const NameLists& lists() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it through a whole pass.
    static const NameLists loaded;
    return loaded;
}

QString asWritten(const TBaseExprWord* w) {
    // The source token comes first because Text may have been rewritten by earlier steps.
    // SurfaceText is the second choice and Text the last, used only when both others are empty.
    if (!w->SourceToken.isEmpty()) return w->SourceToken;
    return w->SurfaceText.isEmpty() ? w->Text : w->SurfaceText;
}

bool startsUpperOrAllUpper(const QString& text) {
    return StartsWithUpper(text) || IsUpperText(text);
}

// A joined surname keeps its written form when its capital marks it as a name.
void keepSurnameAsWritten(TBaseExprWord* w) {
    const QString& text = w->Text;
    const bool upper = startsUpperOrAllUpper(text);
    // One sign of a name is enough: a capital mark, an upper-case original, or a capitalised text
    // whose base form or translation is lower case. "Baker" with the base form "baker" is kept as
    // "Baker", while a text with none of these signs is left to normal translation.
    const bool keep = w->CapitalizedMark || w->HadUpperCase() || (upper && StartsWithLower(w->BaseForm)) ||
                      (StartsWithUpper(text) && StartsWithLower(w->GetMainTranslation()));
    // A text that lost its capital is capitalised again; one that still has it is taken unchanged,
    // so an all-capitals surname stays in capitals.
    if (keep) w->FixedRendering = upper ? text : CapitalizeText(text, false);
}

} // namespace

void TExpressionEn::JoinNewspaperTitles() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // The capital is the one written in the source: the normaliser may keep "The" as it stood.
        const bool capital = w->CapitalizedMark || StartsWithUpper(asWritten(w));
        // At the start of a sentence the capital of "The" proves nothing, so the article is left
        // alone there. The last word is skipped too, since a title must follow.
        if (i == 0 || w->SentenceStart || !capital || !WordIs(i, u"the"_s, true) || !IsValidIndex(i + 1))
            continue;
        TBaseExprWord* name = words->GetWord(i + 1);
        if (!IsWordInTagList(asWritten(name), lists().Newspapers, false, false)) continue;
        // The article and the title count towards the length but not towards the capitals. With 10
        // words, 4 other capitalised ones give 0.4 and block the joining, while 3 give 0.3 and
        // allow it. The count is at least 2 here, so the division is defined.
        const int count = words->GetCount();
        int capitals = 0;
        for (int j = 0; j < count; ++j)
            if (j != i && j != i + 1 && StartsWithUpper(asWritten(words->GetWord(j)))) ++capitals;
        if (double(capitals) / double(count) >= HeadlineShare) continue;
        w->ProducesOutput = 0;
        const QString joined = asWritten(w) + u' ' + asWritten(name);
        // The joined word takes over the article's start position, so that it still covers the
        // source text from "The" onwards once the article is deleted.
        const int start = w->StartPos;
        name->SetText(joined);
        name->FixedRendering = joined;
        name->StartPos = start;
        name->SetWordClass(ClassEnNounSingular);
        name->AddFeature(FeatProperName);
        words->DeleteWord(i); // i now holds the joined name; the loop goes on after it
    }
}

namespace {

// The categories MarkPersonsAndNames asks about, by their bit in the answer for PersonCategories.
enum PersonCategory {
    // The values count up from 0 and serve as bit numbers, so a new category must be added at the
    // same place here and in PersonCategories.
    MonthNameCategory,
    MaleNameCategory,
    FemaleNameCategory,
    NameCategory,
    LastNameCategory,
    FullNameCategory,
    TitleCategory,
    WeekdayCategory,
    MeasureCategory,
    GeoNameCategory,
    LandCategory,
    HumanCategory,
    HalfSbCategory,
    ProfessionCategory,
    LanguageCategory
};
// Entry n answers bit n: "weekday$" is entry 7, as WeekdayCategory is 7. Reordering one side alone
// would silently give words the wrong marks.
const QString PersonCategories[] = {u"monthname$"_s, u"malename$"_s,   u"femalename$"_s, u"name$"_s,
                                    u"lastname$"_s,  u"fullname$"_s,   u"title$"_s,      u"weekday$"_s,
                                    u"measure$"_s,   u"geoname$"_s,    u"land$"_s,       u"human$"_s,
                                    u"halfsb$"_s,    u"profession$"_s, u"language$"_s};

} // namespace

// Each word goes through one chain of tests in which the first match wins, so the order of the
// branches is the order of precedence. The title, first-name and surname marks set here are what
// JoinTitlesAndNames looks for.
void TExpressionEn::MarkPersonsAndNames() {
    TBaseExprWords* words = GetWords();
    const bool polish = TargetLanguage == TargetPolish;
    const NameLists& names = lists();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // This must come before the tests below: it can replace the word's text and base form by
        // the written name, and the lists and the cached categories are looked up from those.
        KeepFirstNameAsWritten(i);
        // The word's categories, asked all at once on the first question (its base form stays as it is
        // while they are asked).
        bool asked = false;
        quint64 categories = 0;
        const auto in = [&](PersonCategory category) {
            if (!asked) {
                categories = BaseFormCategories(i, PersonCategories);
                asked = true;
            }
            return ((categories >> category) & 1) != 0;
        };
        auto add = [&](std::initializer_list<TFeature> features) {
            w->IncludeFeatures(FeatureSetOf(features));
        };
        // Only Polish gets a gender from the lists; for other target languages TargetGender keeps
        // the value it had.
        auto polishGender = [&](int gender) {
            if (polish) w->TargetGender = gender;
        };
        // A month that is also a first name ("August", "June") beside a day or a year, or after a
        // preposition of time, is the month.
        const auto digits = [&](int k) {
            // Only the first and last characters are checked, so "12" and "1,000" pass but "5th"
            // does not. A neighbour outside the sentence counts as no number.
            if (!IsValidIndex(k)) return false;
            const QString& t = words->GetWord(k)->Text;
            return !t.isEmpty() && t.front().isDigit() && t.back().isDigit();
        };
        // Asked of a month only: most words reach the categories below anyway.
        const auto monthBeside = [&] {
            return digits(i - 1) || digits(i + 1) ||
                   WordInList(i - 1, u"<in><until><till><since><by><from><of><early><late><mid><before>"
                                     u"<after><during><next><last><this><every>"_tags);
        };
        // AllTitles is the male titles' text followed by the female ones': a word in either list is in it,
        // so that one look-up turns away the word that is no title.
        int allTitles = -1; // -1: not asked yet
        const auto inAllTitles = [&] {
            if (allTitles < 0) allTitles = WordInList(i, names.AllTitleList) ? 1 : 0;
            return allTitles == 1;
        };
        // Tested ahead of the name categories so that "August 12" and "in June" become months.
        // Without such a neighbour the word goes on down the chain and may still be taken as a
        // first name.
        if (in(MonthNameCategory) && monthBeside()) {
            add({FeatMonthName});
        } else if (BaseFormInList(i, names.PersonList)) {
            add({FeatPerson});
            if (WordInList(i, names.AllTitleList)) add({FeatTitle});
        } else if (BaseFormInList(i, names.ThingList)) {
            add({FeatThing});
        } else if (inAllTitles() && WordInList(i, names.MaleTitleList)) {
            add({FeatPerson, FeatTitle});
            polishGender(GenderMale);
        } else if (inAllTitles() && WordInList(i, names.FemaleTitleList)) {
            add({FeatPerson, FeatTitle});
            polishGender(GenderFemale);
        } else if (WordHasFeature(i, FeatMaleFirstName) || in(MaleNameCategory)) {
            // A name found in both the male and the female category ends here and is marked male,
            // because this branch comes first. A name known only to the general category further
            // down gets no gender.
            add({FeatPerson, FeatFirstName, FeatMaleFirstName});
            polishGender(GenderMale);
        } else if (WordHasFeature(i, FeatFemaleFirstName) || in(FemaleNameCategory)) {
            add({FeatPerson, FeatFirstName, FeatFemaleFirstName});
            polishGender(GenderFemale);
        } else if (WordHasFeature(i, FeatFirstName) || in(NameCategory)) {
            add({FeatPerson, FeatFirstName});
        } else if (in(LastNameCategory)) {
            add({FeatPerson, FeatLastName});
        } else if (in(FullNameCategory)) {
            add({FeatPerson, FeatNameRelated});
        } else if (in(TitleCategory)) {
            add({FeatPerson, FeatTitle});
        } else if (in(MonthNameCategory)) {
            // Reached by a month with no date or time word beside it that matched nothing above,
            // so a month that is no first name is still marked when it stands alone.
            add({FeatMonthName});
        } else if (in(WeekdayCategory)) {
            add({FeatDayName});
        } else if (in(MeasureCategory)) {
            add({FeatMeasureUnit});
        } else if (in(GeoNameCategory)) {
            add({FeatPlaceName});
            if (in(LandCategory)) add({FeatCountryName});
        } else {
            // Unlike the chain above, these tests do not exclude each other: a word can be a
            // person, a profession and a language at once, and the language test may then take the
            // person mark back.
            if (in(HumanCategory) || in(HalfSbCategory)) add({FeatPerson});
            if (in(ProfessionCategory)) add({FeatPerson, FeatTitle});
            // A plural is left out so that a word for the people themselves, such as "Germans",
            // keeps its person mark.
            if (in(LanguageCategory) && w->WordClass != ClassEnNounPlural) {
                w->ExcludeFeature(FeatPerson);
                add({FeatNationalityWord});
                // In "Polish-German" the pair is made on reaching "German", when "Polish" already
                // has its mark from two steps earlier. In a chain of three the middle word is by
                // then a split part, so the third does not pair with it again.
                if (!WordHasFeature(i, FeatSplitPart) && WordIs(i - 1, u"-"_s) &&
                    WordHasFeature(i - 2, FeatNationalityWord) && !WordHasFeature(i - 2, FeatSplitPart)) {
                    words->GetWord(i - 2)->IncludeFeatures(FeatureSetOf({FeatSplitPart, FeatSplitFirstPart}));
                    words->GetWord(i - 1)->AddFeature(FeatSplitPart);
                    add({FeatSplitPart, FeatSplitLastPart});
                }
                // This also holds for a pair marked just above, so the hyphen is set to be output
                // and the first part joined in the same step.
                if (WordHasFeature(i, FeatSplitLastPart) && WordIs(i - 1, u"-"_s) &&
                    WordHasFeature(i - 2, FeatSplitFirstPart) && WordHasFeature(i - 2, FeatNationalityWord)) {
                    words->GetWord(i - 1)->ProducesOutput = 1;
                    words->GetWord(i - 2)->AddFeature(FeatJoinedCompoundPart);
                }
            }
        }
        // Runs after the chain so that it can undo whatever the chain has set for these words,
        // including the gender.
        if (WordInList(i, RankWords)) {
            w->ExcludeFeatures(FeatureSetOf({FeatPerson, FeatTitle}));
            w->TargetGender = -1;
        }
    }
}

// Inserting "the" moves "police" one place to the right, so the index is advanced with it;
// otherwise the loop would meet the same word again.
void TExpressionEn::MarkOfficials() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (WordCategoryIs(i, CatNoun) && BaseFormInList(i, u"<official>"_tags))
            words->GetWord(i)->AddFeature(FeatPerson);
        // "Police are searching ...": German names the institution with its article ("Die Polizei sucht").
        if (TargetLanguage == TargetGerman && WordIs(i, u"police"_s, true) && WordCategoryIs(i, CatNoun) &&
            IsOneWordGroup(i) && IsNounGroupFirst(i) &&
            words->InsertWord(i, u"the"_s, QString(), false, true, true))
            ++i;
    }
}

// Steps A to D run for each word from left to right, and marks set on a following word count when
// the loop gets there. In "Mr Baker junior", step A marks "Baker" as a surname while at "Mr", and
// step D then finds "junior" while at "Baker".
void TExpressionEn::JoinTitlesAndNames() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // A: a title or first name followed by a surname.
        if (IsInNounGroup(i) && (WordHasFeature(i, FeatTitle) || WordHasFeature(i, FeatFirstName)) &&
            w->WordClass != ClassEnGenitiveNoun) {
            // The gender carried along the name. It starts with the first word's and, while still
            // negative, is taken from the next title or first name that has one.
            int g = w->TargetGender;
            int j = i + 1;
            if (WordHasFeature(i, FeatTitle)) {
                // A capitalised "General" or "Major" right after another title is a title as well,
                // although the marking pass removed that mark from it.
                if (WordInList(i + 1, u"<general><major>"_tags) && IsValidIndex(i + 1) &&
                    words->GetWord(i + 1)->CapitalizedMark)
                    words->GetWord(i + 1)->AddFeature(FeatTitle);
                while (WordHasFeature(j, FeatTitle) && InSameGroup(i, j)) {
                    if (g < 0) g = words->GetWord(j)->TargetGender;
                    ++j;
                }
            }
            while (WordHasFeature(j, FeatFirstName) && InSameGroup(i, j)) {
                TBaseExprWord* first = words->GetWord(j);
                // A known gender overrules the first name's own: after a female title (3), a first
                // name marked male (0) becomes 3. Only with g below 0 does the first name supply
                // the gender.
                if (g >= 0)
                    first->TargetGender = g;
                else
                    g = first->TargetGender;
                ++j;
            }
            bool joined = false;
            if (IsValidIndex(j)) {
                TBaseExprWord* c = words->GetWord(j);
                const bool capital = StartsWithUpper(c->Text) || c->CapitalizedMark || IsUpperText(c->Text) ||
                                     c->HadUpperCase();
                // The candidate may be in the same group, in no group or alone in its own. A word
                // from a longer foreign group is not pulled out here. The capital alone is not
                // enough: "I" and other pronouns are refused.
                if ((InSameGroup(i, j) || !IsWordInGroup(j) || IsOneWordGroup(j)) && c->StartsWithLetter() &&
                    capital && !WordClassIs(j - 1, ClassEnGenitiveNoun) &&
                    !WordInList(j, u"<&><,><I>"_tags) && !WordCategoryIs(j, CatPronoun)) {
                    // The surname's own one-word group must go first, because the next line
                    // extends the title's group only over a word that is in no group.
                    DissolveOneWordNounGroup(j);
                    if (!IsWordInGroup(j) && IsInNounGroup(i)) w->GetGroup()->SetLast(j);
                    c = words->GetWord(j);
                    c->IncludeFeatures(FeatureSetOf({FeatPerson, FeatLastName}));
                    if (c->WordClass != ClassEnGenitiveNoun) c->SetWordClass(ClassEnNounSingular);
                    if (WordHasFeature(j, FeatGroupHead)) SetGroupHead(j, true);
                    if ((w->WordClass == ClassEnAdjective || w->WordClass == ClassEnModifier) &&
                        (w->AltWordClass == ClassEnNounOrAdjective ||
                         w->AltWordClass == ClassEnNounOrModifier)) {
                        // A title read as an adjective or modifier that could also be a noun is a
                        // noun before a surname. Its gender is worked out anew for that class, and
                        // used for the name only if none was found so far.
                        w->SetWordClass(ClassEnNounSingular);
                        w->TargetGender = w->GetTargetGender();
                        if (g < 0) g = w->TargetGender;
                    }
                    c->TargetGender = g;
                    // When the surname closes the group, the whole group takes the name's gender,
                    // and no word from the title to the surname stays a mere modifier.
                    if (IsNounGroupLast(j)) {
                        c->GetGroup()->Gender = g;
                        for (int k = j; k >= i; --k)
                            words->GetWord(k)->ExcludeFeature(FeatNounModifier);
                    }
                    joined = true;
                } else if (IsNounGroupLast(i) && IsNounGroupFirst(j) && !InSameGroup(i, j) &&
                           (StartsWithUpper(c->Text) || c->CapitalizedMark) &&
                           c->WordClass == ClassEnGenitiveNoun) {
                    // The surname opens a longer group of its own, as in "Peter" and "Baker's
                    // sister". The first name leaves its group and becomes the start of the other
                    // one, giving "Peter Baker's sister".
                    TBaseExprGroup* own = w->GetGroup();
                    TBaseExprGroup* next = c->GetGroup();
                    if (own->First == i && own->Last == i) {
                        // The new group starts where the old one stood, so it inherits the
                        // prepositional kind. This has to be copied before the old group is
                        // deleted.
                        if (IsInPrepositionalGroup(i)) next->SetKind(own->Kind);
                        words->DeleteGroupOfWord(i);
                    } else {
                        own->SetLast(i - 1);
                    }
                    c->IncludeFeatures(FeatureSetOf({FeatPerson, FeatLastName}));
                    c->TargetGender = g;
                    c->GetGroup()->SetFirst(i);
                    // The words before the surname take its genitive class and case, so that the
                    // whole name acts as the owner.
                    for (int k = i; k < j; ++k) {
                        TBaseExprWord* part = words->GetWord(k);
                        part->SetWordClass(c->WordClass);
                        part->AddFeature(FeatNameModifier);
                        part->RuleValue2 = CaseGenitive;
                    }
                    joined = true;
                }
            }
            if (joined) keepSurnameAsWritten(words->GetWord(j));
        } else {
            // B: initials, name parts and surnames after a female noun.
            TBaseExprWord* next = IsValidIndex(i + 1) ? words->GetWord(i + 1) : nullptr;
            const bool polishMaleSurname = TargetLanguage == TargetPolish &&
                                           WordHasFeature(i, FeatLastName) && w->TargetGender == GenderMale;
            if (WordHasFeature(i, FeatInitial) && next && StartsWithUpper(next->Text) &&
                WordHasFeature(i + 1, FeatNoReading) && !WordHasFeature(i + 1, FeatLastName) &&
                !WordCategoryIs(i + 1, CatPronoun)) {
                // An initial before a capitalised word without a reading makes that word the
                // surname, and the initial itself counts as the first name.
                w->IncludeFeatures(FeatureSetOf({FeatFirstName, FeatInitialAfterName}));
                next->IncludeFeatures(FeatureSetOf({FeatPerson, FeatLastName}));
                next->ExcludeFeature(FeatNounModifier);
            } else if (!polishMaleSurname) {
                if (WordHasFeature(i, FeatNameModifier) && WordHasFeature(i, FeatNoReading) &&
                    !WordHasFeature(i, FeatFirstName) && !WordHasFeature(i, FeatNameRelated) &&
                    w->IsCapitalized())
                    w->AddFeature(FeatLastName);
            } else if (IsValidIndex(i - 1) && StartsWithLower(words->GetWord(i - 1)->BaseForm) &&
                       words->GetWord(i - 1)->GetTargetGender() == GenderFemale) {
                // A Polish surname marked male follows an ordinary noun of female gender before
                // it, so its gender changes from 0 to 3.
                w->TargetGender = GenderFemale;
            }
        }
        // C: ranks before a name.
        if (WordInList(i, u"<river><host>"_tags) || WordInList(i, u"<General><Major>"_tags) ||
            (WordInList(i, u"<general><major><correspondent><cardinal>"_tags) &&
             (w->CapitalizedMark || w->SentenceStart))) {
            TBaseExprWord* next = IsValidIndex(i + 1) ? words->GetWord(i + 1) : nullptr;
            // The rank needs evidence of a name after it: a surname mark, a capitalised word
            // without a reading or, for "host" only, a first name.
            if (next && (WordHasFeature(i + 1, FeatLastName) ||
                         (StartsWithUpper(next->Text) && WordHasFeature(i + 1, FeatNoReading)) ||
                         (WordIs(i, u"host"_s) && WordHasFeature(i + 1, FeatFirstName)))) {
                w->SetWordClass(ClassEnNounSingular);
                w->IncludeFeatures(FeatureSetOf({FeatTitle, FeatNoModifierAgreement}));
                w->ExcludeFeature(FeatNounModifier);
                SetGroupHead(i, true);
                // Step A has already passed this rank before it got its title mark, so the surname
                // mark is set here directly. Step D relies on it at the next word.
                next->AddFeature(FeatLastName);
            }
        }
        // D: "junior" and "senior" after a name.
        if ((WordHasFeature(i, FeatLastName) || WordHasFeature(i, FeatNameRelated)) &&
            WordInList(i + 1, AfterNameWords)) {
            // If "junior" heads the shared group, the head moves back to the name. If it stands
            // alone in a group, that group is deleted before the name's group is extended over it.
            TBaseExprWord* after = words->GetWord(i + 1);
            if (InSameGroup(i, i + 1) && WordHasFeature(i + 1, FeatGroupHead)) {
                after->ExcludeFeature(FeatGroupHead);
                w->AddFeature(FeatGroupHead);
            } else if (IsNounGroupLast(i) && IsOneWordNounGroup(i + 1)) {
                after->ExcludeFeature(FeatGroupHead);
                words->DeleteGroupOfWord(i + 1);
                w->GetGroup()->SetLast(i + 1);
            }
            // Done whichever group case applied, even neither: the addition stays behind the name
            // and is treated as a noun.
            after->AddFeature(FeatKeptInPlace);
            after->SetWordClass(ClassEnNounSingular);
        }
    }
}

} // namespace wf
