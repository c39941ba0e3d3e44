// The person, gender and number of "you" by the form of address the user chose for the target language:
// "du" is second singular, "ihr" second plural, "Sie" third plural, and so on for every target. In a
// plural context ("all of you", "you all") the singular choices turn plural.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"

#include <array>
#include <optional>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Target person-number, group gender and group number of one choice.
struct AddressPerson {
    int Person;
    int Gender;
    int Number;
};

constexpr AddressPerson SecondSingular{2, 0, 1};
constexpr AddressPerson SecondSingularFemale{2, 3, 1};
constexpr AddressPerson SecondPlural{5, 0, 2};
constexpr AddressPerson SecondPluralFemale{5, 3, 2};
constexpr AddressPerson ThirdSingular{3, 0, 1};
constexpr AddressPerson ThirdSingularFemale{3, 3, 1};
constexpr AddressPerson ThirdPlural{6, 0, 2};
constexpr AddressPerson ThirdPluralFemale{6, 3, 2};

constexpr int ChoiceCount = 8;
using Choices = std::array<std::optional<AddressPerson>, ChoiceCount>;

// The choices of one target's address option in an ordinary and in a plural context; a value without
// an entry leaves the group as it is.
struct AddressPersons {
    int Target;
    quint8 TTransOptions::*Choice;
    Choices Ordinary;
    Choices Plural;
};

const std::array<AddressPersons, 6>& addressPersons() {
    static const std::array<AddressPersons, 6> tables = {{
        {TargetPolish,
         &TTransOptions::EnPronounYouEnPl,
         {SecondSingular, SecondSingularFemale, SecondPlural, ThirdSingular, ThirdSingularFemale, ThirdPlural,
          ThirdPluralFemale, ThirdPlural},
         {SecondPlural, SecondPluralFemale, SecondPlural, ThirdPlural, ThirdPluralFemale, ThirdPlural,
          ThirdPluralFemale, ThirdPlural}},
        {TargetGerman,
         &TTransOptions::EnPronounYouEnDe,
         {SecondSingular, SecondPlural, ThirdPlural},
         {SecondPlural, SecondPlural, ThirdPlural}},
        {TargetFrench, &TTransOptions::EnPronounYouEnFr, {SecondSingular, SecondPlural}, {SecondPlural, SecondPlural}},
        {TargetItalian,
         &TTransOptions::EnPronounYouEnIt,
         {SecondSingular, SecondPlural, ThirdSingular, ThirdPlural},
         {SecondPlural, SecondPlural, ThirdPlural, ThirdPlural}},
        {TargetSpanish,
         &TTransOptions::EnPronounYouEnEs,
         {SecondSingular, SecondPlural, SecondPluralFemale, ThirdSingular, ThirdPlural},
         {SecondPlural, SecondPlural, SecondPluralFemale, ThirdPlural, ThirdPlural}},
        {TargetPortuguese,
         &TTransOptions::EnPronounYouEnPt,
         {SecondSingular, SecondPlural, ThirdPlural},
         {SecondPlural, SecondPlural, ThirdPlural}},
    }};
    return tables;
}

const AddressPersons* addressPersonsFor(int target) {
    for (const AddressPersons& table : addressPersons())
        if (table.Target == target) return &table;
    return nullptr;
}

const QString YouPronouns = u"<you><thou><you1><you2><thee>"_s;
const QString PluralBeforeOf = u"<one><all><all2><both><both2><each and every one>"_s;
const QString PluralAfter = u"<all><all2><both><both2>"_s;

} // namespace

void TExpressionEn::SetYouPersonFromOptions() {
    TBaseExprWords* words = GetWords();
    const AddressPersons* table = addressPersonsFor(TargetLanguage);
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsInNounGroup(i) || !WordInList(i, YouPronouns)) continue;
        TBaseExprWord* w = words->GetWord(i);
        const bool plural = (WordInList(i - 2, PluralBeforeOf) && WordIs(i - 1, u"of"_s)) ||
                            (WordInList(i + 1, PluralAfter) && IsNounGroupLast(i + 1) && InSameGroup(i, i + 1));
        if (plural) w->AddFeature(FeatPluralYou);
        const int last = GetGroupLast(i);
        if (table) {
            const int choice = Settings().*(table->Choice);
            const Choices& choices = plural ? table->Plural : table->Ordinary;
            TBaseExprGroup* group = nounGroupOf(i);
            if (group && choice >= 0 && choice < ChoiceCount && choices[size_t(choice)]) {
                const AddressPerson& person = *choices[size_t(choice)];
                group->TargetPersonNumber = person.Person;
                group->Gender = person.Gender;
                group->Number = person.Number;
                w->TargetPersonNumber = person.Person;
            }
        }
        if (last > i) i = last;
    }
}

} // namespace wf
