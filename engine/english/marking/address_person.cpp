// The person, gender and number of "you" by the form of address the user chose for the target language:
// "du" is second singular, "ihr" second plural, "Sie" third plural, and so on for every target. In a
// plural context ("all of you", "you all") the singular choices turn plural.
//
// German "du", the option's first choice, is also where the user made no choice of his own; there the
// sentence decides (when the run allows it): a letter to Mr or Mrs X, a courtesy title or an instruction
// text ("Click OK", "Do not open the device") and a software text address their reader as "Sie"; a first
// name, a family word or a request for the speaker ("call me") keeps "du".

#include "engine/splitting/text_subject.h"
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
        {TargetFrench,
         &TTransOptions::EnPronounYouEnFr,
         {SecondSingular, SecondPlural},
         {SecondPlural, SecondPlural}},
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

// Courtesy titles of a formally addressed person (or of a person spoken of in a formal text).
const TTagList AddressTitles{
    u"<mr><mr.><mrs><mrs.><ms><ms.><dr><dr.><prof><prof.><professor><sir><madam><gentlemen>"};
// Words of a familiar talk: endearments, family words said to someone, greetings among friends.
const TTagList FamiliarWords{u"<darling><sweetheart><sweetie><honey><mum><mummy><mom><mommy><dad><daddy>"
                             u"<grandma><granny><grandpa><grandad><kids><guys><mate><buddy><dude><hi><hey>"};
// Words of business correspondence, customer service and program texts, which address their reader as "Sie"
// ("Thank you for your prompt reply", "Are you sure you want to delete this folder?").
const TTagList FormalContextWords{
    u"<application><invoice><customer><customers><client><clients><reply><enquiry><inquiry><account>"
    u"<password><folder><file><files><device><settings><installation><delivery><booking><reservation><"
    u"payment>"
    u"<contract><appointment><quotation><purchase><refund><subscription><update><download><selection>"
    u"<department><company><position><vacancy><proposal><attachment><attached><sincerely><regards><regret>"
    u"<grateful><kindly><hesitate><confirm><confirmation><inconvenience><enclosed><queries><matter>"
    // letters of offices, landlords and insurers, terms of contracts, program windows and menus
    u"<session><menu><privacy><consent><consumer><terms><liability><claim><landlord><tenant><documents>"
    u"<interview><informed><requested><proposed><correspondence><tax><statutory><passengers><reception>"
    u"<luggage><belongings><declare><saved><unsaved><window>"};
// The speaker as the object of a request ("call me", "keep it for me", "let us know").
const TTagList SpeakerObjects{u"<me><myself><us><ourselves>"};
// Words before an imperative that leave it an imperative.
const TTagList BeforeImperative{u"<please><kindly><always><never><just><simply><first><now><then>"};
// Openers of a fronted phrase or clause after which an instruction's imperative follows its comma.
const TTagList FrontedOpeners{u"<to><before><after><when><once><if><for><in><on><during><while>"};

const TTagList YouPronouns{u"<you><thou><you1><you2><thee>"};
const TTagList PluralBeforeOf{u"<one><all><all2><both><both2><each and every one>"};
const TTagList PluralAfter{u"<all><all2><both><both2>"};

} // namespace

int TExpressionEn::YouChoice(quint8 TTransOptions::*option) {
    const TSettingsSnapshot& settings = Settings();
    const int choice = settings.*option;
    if (option == &TTransOptions::EnPronounYouEnDe && choice == 0 && TargetLanguage == TargetGerman &&
        settings.YouByContextEnDe && IsFormalAddress())
        return 2;
    return choice;
}

bool TExpressionEn::IsFormalAddress() {
    if (m_formalAddress >= 0) return m_formalAddress != 0;
    const int count = GetWords()->GetCount();
    bool title = false;
    bool familiar = false;
    bool speaker = false;
    bool business = false;
    for (int i = 0; i < count; ++i) {
        if (WordInList(i, AddressTitles, true)) title = true;
        if (WordInList(i, FormalContextWords, true)) business = true;
        // "order" as the noun of a purchase ("your order"), not the verb ("Let's order a pizza").
        if (WordIs(i, u"order"_s, true) && WordInList(i - 1, u"<your><the><our><an><a><this>"_tags, true))
            business = true;
        if (WordInList(i, FamiliarWords, true)) familiar = true;
        if (WordInList(i, SpeakerObjects, true) || WordHasFeature(i, FeatFirstName)) speaker = true;
    }
    // A first name spoken to at the start ("John, open the window", "Dear Anna, ...") is a familiar address.
    for (int i = 0; i <= 1 && i + 1 < count; ++i)
        if (WordHasFeature(i, FeatFirstName) && WordIs(i + 1, u","_s)) familiar = true;
    // The imperative that opens the sentence or follows a fronted phrase's comma.
    auto isInstruction = [&](int k) {
        while (k < count && WordInList(k, BeforeImperative, true))
            ++k;
        if (WordIs(k, u"do"_s, true) && WordIs(k + 1, u"not"_s, true)) k += 2;
        if (k >= count) return false;
        // "Let the dough rise" asks the reader; "let us", "let me" speak of the speakers.
        if (WordIs(k, u"let"_s, true)) return !WordInList(k + 1, u"<us><me><'s>"_tags, true);
        const TExprWordEn* en = EnglishWord(k);
        if (en && en->AuxiliaryMark != 0) return false;
        const TWordClass cls = wordClassOf(k);
        return (cls == ClassEnVerbBase || cls == ClassEnVerbBaseOrPresent) &&
               !WordInList(k + 1, YouPronouns, true);
    };
    bool instruction = isInstruction(0);
    if (!instruction && WordInList(0, FrontedOpeners, true))
        for (int i = 1; i < count; ++i)
            if (WordIs(i, u","_s)) {
                instruction = isInstruction(i + 1);
                break;
            }
    // A software text (detected or set as computing) addresses its reader as "Sie" throughout.
    const bool software = Settings().ChosenTopicCodes.test(std::size_t(SubjectFieldComputing));
    bool formal = !familiar && (title || business || software || (instruction && !speaker));
    // A text that addressed its reader as "Sie" goes on doing so ("An update is available. Would you like to
    // install it now?").
    if (!formal && !familiar)
        if (auto* previous = dynamic_cast<TExpressionEn*>(GetPrevious());
            previous && previous->IsFormalAddress())
            formal = true;
    m_formalAddress = formal ? 1 : 0;
    return formal;
}

void TExpressionEn::SetYouPersonFromOptions() {
    TBaseExprWords* words = GetWords();
    const AddressPersons* table = addressPersonsFor(TargetLanguage);
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsInNounGroup(i) || !WordInList(i, YouPronouns)) continue;
        TBaseExprWord* w = words->GetWord(i);
        const bool plural =
            (WordInList(i - 2, PluralBeforeOf) && WordIs(i - 1, u"of"_s)) ||
            (WordInList(i + 1, PluralAfter) && IsNounGroupLast(i + 1) && InSameGroup(i, i + 1)) ||
            AddressesSeveral();
        if (plural) w->AddFeature(FeatPluralYou);
        const int last = GetGroupLast(i);
        if (table) {
            const int choice = YouChoice(table->Choice);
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
