// The forms of address and the pronoun renderings of the English analysis: "you" and "your" take the form
// the user chose for the target language (familiar, plural, polite), object pronouns and a few others
// take their target base forms, and "about" before an indirect question or at a clause end gets the
// German pronominal adverb ("darüber", "davon") or the Romance "de"/"di".
//
// Only renderings change here; the target generators inflect the base forms by the codes after "*".

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_match.h"

#include <array>
#include <optional>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

constexpr int PolishGenderNonPersonal = 4;  // the group gender of Polish "to" for "these are"

const TTagList YouWords{u"<you><you1><you2><thou>"};
const TTagList YourWords{u"<your><yours><thy><thine>"};
const TTagList AboutQuestionWords{u"<whether><when><where><how>"};

// One choice of an address option: the plural and the singular rendering (the same text when the choice
// has no number), or none at all (a value the option does not offer).
struct AddressChoice {
    const char16_t* Plural = nullptr;
    const char16_t* Singular = nullptr;
};

constexpr int AddressChoiceCount = 8;
using AddressChoices = std::array<AddressChoice, AddressChoiceCount>;
using PossessiveChoices = std::array<const char16_t*, AddressChoiceCount>;

// The forms of address of one target: the option that chooses, the option that asks for capitals (none
// for the targets without one), the renderings of "you" and of "your" by the option's value, and the
// reflexive possessive.
struct AddressTable {
    int Target;
    quint8 TTransOptions::*Choice;
    bool TTransOptions::*Capitals;
    AddressChoices You;
    PossessiveChoices Your;
    const char16_t* OwnPossessive;
};

constexpr AddressChoice same(const char16_t* text) {
    return {text, text};
}

const std::array<AddressTable, 6>& addressTables() {
    static const std::array<AddressTable, 6> tables = {{
        {TargetPolish,
         &TTransOptions::EnPronounYouEnPl,
         &TTransOptions::PlTyWyZWielkiejXxPl,
         {{{u"wy *51", u"ty *51"},
           {u"wy *51", u"ty *51"},
           same(u"wy *51"),
           {u"Panowie *40", u"Pan *01"},
           {u"Panie *41", u"Pani *2o"},
           same(u"Panowie *40"),
           same(u"Panie *41"),
           same(u"Państwo *40")}},
         {u"twój *52", u"twój *52", u"wasz *52", u"Pański *5", u"Pani *7", u"Panów *7", u"Pań *7",
          u"Państwa *7"},
         u"swój *52"},
        {TargetGerman,
         &TTransOptions::EnPronounYouEnDe,
         &TTransOptions::DeDuIhrCapitalizeXxDe,
         {{{u"ihr *60a", u"du *60"}, same(u"ihr *60a"), same(u"Sie *60b")}},
         {u"dein *60", u"euer *7", u"Ihr *7"},
         u"sein *60"},
        {TargetFrench,
         &TTransOptions::EnPronounYouEnFr,
         nullptr,
         {{{u"vous *90", u"tu *90"}, same(u"vous *90")}},
         {u"ton *96", u"votre *96"},
         u"son *96"},
        {TargetItalian,
         &TTransOptions::EnPronounYouEnIt,
         nullptr,
         {{{u"voi *90", u"tu *90"}, same(u"voi *90"), {u"Loro *90", u"Lei *90"}, same(u"Loro *90")}},
         {u"tuo *96", u"vostro *96", u"suo *96", u"suo *96"},
         u"suo *96"},
        {TargetSpanish,
         &TTransOptions::EnPronounYouEnEs,
         nullptr,
         {{{u"vosotros *90", u"tú *90"},
           same(u"vosotros *90"),
           same(u"vosotras *90"),
           {u"Ustedes *90", u"Usted *90"},
           same(u"Ustedes *90")}},
         {u"tu *96", u"vuestro *96", u"vuestro *96", u"su *96", u"su *96"},
         u"su *96"},
        {TargetPortuguese,
         &TTransOptions::EnPronounYouEnPt,
         nullptr,
         {{{u"você *90", u"tu *90"}, same(u"você *90"), same(u"vocês *90")}},
         {u"teu *96", u"vosso *96", u"seu *96"},
         u"seu *96"},
    }};
    return tables;
}

const AddressTable* addressTableFor(int target) {
    for (const AddressTable& table : addressTables())
        if (table.Target == target) return &table;
    return nullptr;
}

// The other pronouns by target: Polish, German, French, Italian, Spanish, Portuguese (null: unchanged).
struct PronounRow {
    QStringView Words;
    std::array<const char16_t*, 6> Renderings;
};

constexpr std::array<int, 6> PronounTargets = {TargetPolish,  TargetGerman,  TargetFrench,
                                               TargetItalian, TargetSpanish, TargetPortuguese};

constexpr std::array<PronounRow, 8> PronounRows = {{
    {u"<me>", {u"ja *51", u"ich *60", u"je *90", u"io *90", u"yo *90", u"eu *90"}},
    {u"<you2><thee>", {u"ty *51", u"du *60", u"tu *90", u"tu *90", u"tú *90", u"tu *90"}},
    {u"<him>", {u"on *51", u"er *60", u"il *90", u"egli *90", u"él *90", u"ele *90"}},
    {u"<her2>", {u"ona *51", u"sie *60a", u"elle *90", u"ella *90", u"ella *90", u"ela *90"}},
    {u"<it2>", {u"to *51", u"es *60", u"il *90", u"egli *90", u"él *90", u"ele *90"}},
    {u"<us>", {u"my *51", u"wir *60", u"nous *90", u"noi *90", u"nosotros *90", u"nós *90"}},
    {u"<them>", {u"oni *51", u"sie *60b", u"ils *90", u"essi *90", u"ellos *90", u"eles *90"}},
    {u"<whom>", {u"kto *51", u"wer *60", nullptr, nullptr, nullptr, nullptr}},
}};

const TTagList TheseThose{u"<these><those>"};
// The word lists of PronounRows one after the other: a word in none of them (a unit of a row's list is a
// unit of this text too) skips the rows with one indexed question.
constexpr QStringView AnyPronounRowText = u"<me><you2><thee><him><her2><it2><us><them><whom>";
const TTagList AnyPronounRowWords{AnyPronounRowText};

constexpr bool anyPronounRowTextJoinsTheRows() {
    qsizetype at = 0;
    for (const PronounRow& row : PronounRows) {
        for (qsizetype k = 0; k < row.Words.size(); ++k)
            if (at + k >= AnyPronounRowText.size() || AnyPronounRowText[at + k] != row.Words[k]) return false;
        at += row.Words.size();
    }
    return at == AnyPronounRowText.size();
}
static_assert(anyPronounRowTextJoinsTheRows());
// Every word ChoosePronounForms renders: the address words, "these", "those" and the rows' words.
const TTagList PronounFormWords{
    u"<you><you1><you2><thou><your><yours><thy><thine><these><those><me><you2><thee>"
    u"<him><her2><it2><us><them><whom>"};
constexpr QStringView PolishTheseWithBe = u"to *51";
constexpr QStringView PolishThese = u"ci *52";
constexpr QStringView GermanThese = u"diese *7";

std::optional<int> pronounColumn(int target) {
    for (int k = 0; k < int(PronounTargets.size()); ++k)
        if (PronounTargets[k] == target) return k;
    return std::nullopt;
}

} // namespace

// "you" and "your" by the address option of the target, then the other pronouns.
void TExpressionEn::ChoosePronounForms() {
    TBaseExprWords* words = GetWords();
    const TSettingsSnapshot& options = Settings();
    const AddressTable* table = addressTableFor(TargetLanguage);
    const std::optional<int> column = pronounColumn(TargetLanguage);
    // A value that the option does not offer keeps the dictionary's rendering (a stored value is already
    // brought into range when it is loaded; a value set in code may still reach this pass).
    auto capitalise = [&](TBaseExprWord* w) {
        if (table && table->Capitals && options.*(table->Capitals)) w->CapitalizedMark = 1;
    };
    auto trace = [&](int i, QStringView rule, const char16_t* text) {
        if (TracingRules())
            TraceRule(u"ChoosePronounForms", *this, i,
                      rule.toString() + u": "_s + (text ? QString::fromUtf16(text) : u"the dictionary's"_s));
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // A word none of the lists below holds (and without a bracket, which could match a run of items)
        // keeps its rendering: one question instead of one per list.
        if (!WordInList(i, PronounFormWords) && !textmatch::hasChar(w->Text, u'<') &&
            !textmatch::hasChar(w->Text, u'>'))
            continue;
        if (WordInList(i, YouWords)) {
            if (!table) continue;
            const int choice = YouChoice(table->Choice);
            if (choice < AddressChoiceCount) {
                const AddressChoice& cell = table->You[choice];
                const char16_t* text = w->HasFeature(FeatPluralYou) ? cell.Plural : cell.Singular;
                if (text) w->ReplaceTranslations(QString::fromUtf16(text), false);
                trace(i,
                      w->HasFeature(FeatPluralYou) ? u"'you' to several, by the form of address"
                                                   : u"'you' to one, by the form of address",
                      text);
            }
            capitalise(w);
        } else if (WordInList(i, YourWords)) {
            if (!table) continue;
            const char16_t* text = nullptr;
            if (w->HasFeature(FeatReflexivePossessive)) {
                text = table->OwnPossessive;
            } else {
                int choice = YouChoice(table->Choice);
                // Several people addressed ("Kids, take your boots off"): the possessive of the choice whose
                // "you" is the plural of the chosen one (euer for dein).
                if (choice < AddressChoiceCount && AddressesSeveral()) {
                    const char16_t* plural = table->You[choice].Plural;
                    for (int k = choice + 1; k < AddressChoiceCount && plural; ++k)
                        if (table->You[k].Singular && std::u16string_view(table->You[k].Singular) == plural) {
                            choice = k;
                            break;
                        }
                }
                if (choice < AddressChoiceCount) text = table->Your[choice];
            }
            if (text) w->ReplaceTranslations(QString::fromUtf16(text), false);
            trace(i,
                  w->HasFeature(FeatReflexivePossessive) ? u"'your' of the subject's own"
                                                         : u"'your' by the form of address",
                  text);
            capitalise(w);
        } else if (column) {
            if (WordInList(i, TheseThose)) {
                if (TargetLanguage == TargetPolish) {
                    if (IsTheseThoseWithBe(i)) {
                        w->ReplaceTranslations(PolishTheseWithBe.toString(), true);
                        if (TBaseExprGroup* g = w->GetGroup()) g->Gender = PolishGenderNonPersonal;
                    } else {
                        w->ReplaceTranslations(PolishThese.toString(), false);
                    }
                } else if (TargetLanguage == TargetGerman) {
                    w->ReplaceTranslations(GermanThese.toString(), false);
                }
                continue;
            }
            if (!WordInList(i, AnyPronounRowWords)) continue;
            for (const PronounRow& row : PronounRows) {
                if (!WordInList(i, row.Words)) continue;
                const char16_t* text = row.Renderings[*column];
                // Italian "egli" only outside a prepositional group ("con esso" stays as the dictionary has
                // it).
                if (text && row.Words == u"<it2>" && TargetLanguage == TargetItalian &&
                    IsInPrepositionalGroup(i))
                    text = nullptr;
                if (text) w->ReplaceTranslations(QString::fromUtf16(text), false);
                trace(i, u"the pronoun's form for the target", text);
                break;
            }
        }
    }
}

// "about" at a clause end or before an indirect question.
void TExpressionEn::TranslateAbout() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (!WordIs(i, u"about"_s) || w->HasFeature(FeatRenderingFixedByRule) ||
            w->HasFeature(FeatTranslationSetByRule))
            continue;
        if (IsClauseEnd(i) && w->ProducesOutput && WordCategoryIs(i, CatPreposition)) {
            if (TargetLanguage == TargetGerman) w->ReplaceTranslations(u"darüber"_s, false);
        } else if (WordInList(i + 1, AboutQuestionWords)) {
            switch (TargetLanguage) {
            case TargetGerman: w->ReplaceTranslations(u"davon"_s, false); break;
            case TargetFrench:
            case TargetSpanish:
            case TargetPortuguese: w->ReplaceTranslations(u"de"_s, false); break;
            case TargetItalian: w->ReplaceTranslations(u"di"_s, false); break;
            default: break;
            }
        }
    }
}

} // namespace wf
