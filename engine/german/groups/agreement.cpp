// Agreement in German noun groups: the case-gender code on which a determiner, an adjective and a noun
// agree, and the choice among the noun's readings of those whose gender and declension fit.

#include "engine/german/common/case_codes.h"
#include "engine/german/expression.h"
#include "engine/german/common/sets.h"
#include "foundation/language/recognisers.h"
#include "foundation/text/text_lists.h"

#include <string>

namespace wf {

using namespace Qt::StringLiterals;
using german::Ending;

namespace {

// Each bit is shifted by the value of its Ending, as in bitOf, so one row can accept several
// endings: BitE | BitEn serves both "-e" and "-en". The two places have to keep the same shift.
enum EndingBit : unsigned {
    BitE = 1u << int(Ending::E),
    BitEn = 1u << int(Ending::En),
    BitEr = 1u << int(Ending::Er),
    BitEs = 1u << int(Ending::Es),
};

// One entry of the determiner + adjective tables: within a determiner group and gender (0: any), the
// determiner's text (groups read by text) or classes (groups read by base form) and the endings.
struct DeterminerRow {
    // Rows are compared with the group first, so a text or class may appear under several groups
    // with different codes.
    int group;
    // Compared for equality in rowCode: 0 answers only a lookup that asks for 0, as the lettered
    // table's does. In the gender table 1, 2 and 3 are masculine, feminine and neuter ("der" with
    // "-e" gives 1 under gender 1, and 1m in the lettered table); the rows for 4 give plural
    // digits only.
    int gender;
    // Null makes the row match by class. A row with a text ignores the class columns completely.
    const char16_t* text;
    TWordClass class1; // {} where the row reads the text
    TWordClass class2; // {}: none
    // A mask of EndingBit values; the row fits if the ending asked for is one of them.
    unsigned endings;
    // Digits 1 to 4 are nominative, genitive, dative and accusative singular, 5 to 8 the same
    // cases in the plural: "des" gives 2, "den" before a masculine 47. In lettered codes a gender
    // letter belongs to the digits before it, so "23f6" is feminine genitive or dative, or
    // genitive plural of any gender.
    const char16_t* code;
};

// The determiner groups, in their order of testing: the first two by the determiner's text, the
// others by its base form.
enum DeterminerGroup {
    // Counting starts at 1 because determinerGroupOf returns 0 for no group and its callers test
    // the group as a truth value. GroupEinige and GroupBeide have no table rows and are answered
    // by codeByTextEnding.
    GroupDefinite = 1,
    GroupIndefinite,
    GroupPossessive,
    GroupDieser,
    GroupWelcher,
    GroupDerjenige,
    GroupJeder,
    GroupIrgendein,
    GroupEinige,
    GroupBeide,
};

// This list and the next are asked with the word as it stands in the sentence, so every inflected
// form has to be listed.
const TTagList DefiniteList{u"<der><die><das><des><dem><den>"};
const TTagList IndefiniteList{u"<ein><eine><einer><eines><einem><einen>"};
// From here on the lists are asked with the base form, so one entry covers all inflections. "kein"
// is here because it declines like "mein".
const TTagList PossessiveList{u"<mein><dein><sein><unser><euer><ihr><Ihr><kein>"};
const TTagList DieserList{u"<dieser><jener><aller><alle>"};
// The entries of two words serve determiners whose base form is itself written as two words.
const TTagList DerjenigeList{u"<derjenige><derselbe><der eine><dieser selbe><jener selbe>"};
const TTagList IrgendeinList{u"<irgendein><welch ein><solch ein><manch ein><ein solcher>"};
// These differ from BeideList in the adjective that follows a form in "-e": "einige neue" but
// "beide neuen". That is why the two lists are separate groups.
const TTagList EinigeList{u"<einige><etliche><mehrere><wenige><sämtliche><viele>"};
const TTagList BeideList{u"<beide><zweier><dreier>"};

// Determiner + adjective for a noun of one gender (plain codes); read with the adjective's ending or
// with the ending of a nominalised noun class.
const DeterminerRow GenderRows[] = {
    {GroupDefinite, 1, u"der", {}, {}, BitE, u"1"},
    {GroupDefinite, 1, u"der", {}, {}, BitEn, u"6"},
    {GroupDefinite, 1, u"des", {}, {}, BitEn, u"2"},
    {GroupDefinite, 1, u"dem", {}, {}, BitEn, u"3"},
    {GroupDefinite, 1, u"den", {}, {}, BitEn, u"47"},
    {GroupDefinite, 1, u"die", {}, {}, BitEn, u"58"},
    {GroupDefinite, 2, u"die", {}, {}, BitE, u"14"},
    {GroupDefinite, 2, u"die", {}, {}, BitEn, u"58"},
    {GroupDefinite, 2, u"der", {}, {}, BitEn, u"236"},
    {GroupDefinite, 2, u"den", {}, {}, BitEn, u"7"},
    {GroupDefinite, 3, u"das", {}, {}, BitE, u"14"},
    {GroupDefinite, 3, u"des", {}, {}, BitEn, u"2"},
    {GroupDefinite, 3, u"dem", {}, {}, BitEn, u"3"},
    {GroupDefinite, 3, u"die", {}, {}, BitEn, u"58"},
    {GroupDefinite, 3, u"der", {}, {}, BitEn, u"6"},
    {GroupDefinite, 3, u"den", {}, {}, BitEn, u"7"},
    {GroupDefinite, 4, u"die", {}, {}, BitEn, u"58"},
    {GroupDefinite, 4, u"der", {}, {}, BitEn, u"6"},
    {GroupDefinite, 4, u"den", {}, {}, BitEn, u"7"},

    {GroupIndefinite, 1, u"ein", {}, {}, BitEr, u"1"},
    {GroupIndefinite, 1, u"eines", {}, {}, BitEn, u"2"},
    {GroupIndefinite, 1, u"einem", {}, {}, BitEn, u"3"},
    {GroupIndefinite, 1, u"einen", {}, {}, BitEn, u"4"},
    {GroupIndefinite, 2, u"eine", {}, {}, BitE, u"14"},
    {GroupIndefinite, 2, u"einer", {}, {}, BitEn, u"23"},
    {GroupIndefinite, 3, u"ein", {}, {}, BitEs, u"14"},
    {GroupIndefinite, 3, u"eines", {}, {}, BitEn, u"2"},
    {GroupIndefinite, 3, u"einem", {}, {}, BitEn, u"3"},

    {GroupPossessive, 1, nullptr, ClassDePossessive, {}, BitEr, u"1"},
    {GroupPossessive, 1, nullptr, ClassDePossessiveEs, {}, BitEn, u"2"},
    {GroupPossessive, 1, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},
    {GroupPossessive, 1, nullptr, ClassDeDeterminerEn, {}, BitEn, u"47"},
    {GroupPossessive, 1, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupPossessive, 1, nullptr, ClassDePossessiveEr, {}, BitEn, u"6"},
    {GroupPossessive, 2, nullptr, ClassDeDeterminerEn, {}, BitEn, u"7"},
    {GroupPossessive, 2, nullptr, ClassDeDeterminerE, {}, BitE, u"14"},
    {GroupPossessive, 2, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupPossessive, 2, nullptr, ClassDePossessiveEr, {}, BitEn, u"236"},
    {GroupPossessive, 3, nullptr, ClassDePossessive, {}, BitEs, u"14"},
    {GroupPossessive, 3, nullptr, ClassDePossessiveEs, {}, BitEn, u"2"},
    {GroupPossessive, 3, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},
    {GroupPossessive, 3, nullptr, ClassDeDeterminerEn, {}, BitEn, u"7"},
    {GroupPossessive, 3, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupPossessive, 3, nullptr, ClassDePossessiveEr, {}, BitEn, u"6"},
    {GroupPossessive, 4, nullptr, ClassDeDeterminerEn, {}, BitEn, u"7"},
    {GroupPossessive, 4, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupPossessive, 4, nullptr, ClassDePossessiveEr, {}, BitEn, u"6"},

    {GroupDieser, 1, nullptr, ClassDeDeterminerEr, ClassDeQuantifierEr, BitE, u"1"},
    {GroupDieser, 1, nullptr, ClassDeDeterminerEr, ClassDeQuantifierEr, BitEn, u"6"},
    {GroupDieser, 1, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2"},
    {GroupDieser, 1, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},
    {GroupDieser, 1, nullptr, ClassDeDeterminerEn, {}, BitEn, u"47"},
    {GroupDieser, 1, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupDieser, 2, nullptr, ClassDeDeterminerEr, ClassDeQuantifierEr, BitEn, u"236"},
    {GroupDieser, 2, nullptr, ClassDeDeterminerEn, {}, BitEn, u"7"},
    {GroupDieser, 2, nullptr, ClassDeDeterminerE, {}, BitE, u"14"},
    {GroupDieser, 2, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupDieser, 3, nullptr, ClassDeNeuterNominativeAccusativeDeterminer, {}, BitEs, u"14"},
    {GroupDieser, 3, nullptr, ClassDeDeterminerEr, ClassDeQuantifierEr, BitEn, u"6"},
    {GroupDieser, 3, nullptr, ClassDeDeterminerEs, {}, BitE, u"14"},
    {GroupDieser, 3, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2"},
    {GroupDieser, 3, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},
    {GroupDieser, 3, nullptr, ClassDeDeterminerEn, {}, BitEn, u"7"},
    {GroupDieser, 3, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupDieser, 4, nullptr, ClassDeDeterminerEr, ClassDeQuantifierEr, BitEn, u"6"},
    {GroupDieser, 4, nullptr, ClassDeDeterminerEn, {}, BitEn, u"7"},
    {GroupDieser, 4, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},

    {GroupWelcher, 1, nullptr, ClassDeDeterminerEr, {}, BitE, u"1"},
    {GroupWelcher, 1, nullptr, ClassDeDeterminerEr, {}, BitEn, u"6"},
    {GroupWelcher, 1, nullptr, ClassDeDeterminerEr, {}, BitEr, u"6"},
    {GroupWelcher, 1, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2"},
    {GroupWelcher, 1, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},
    {GroupWelcher, 1, nullptr, ClassDeDeterminerEn, {}, BitEn, u"47"},
    {GroupWelcher, 1, nullptr, ClassDeDeterminerE, {}, BitE | BitEn, u"58"},
    {GroupWelcher, 2, nullptr, ClassDeDeterminerEr, {}, BitEn, u"236"},
    {GroupWelcher, 2, nullptr, ClassDeDeterminerEr, {}, BitEr, u"6"},
    {GroupWelcher, 2, nullptr, ClassDeDeterminerEn, {}, BitEn, u"7"},
    {GroupWelcher, 2, nullptr, ClassDeDeterminerE, {}, BitE, u"1458"},
    {GroupWelcher, 2, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupWelcher, 3, nullptr, ClassDeDeterminerEr, {}, BitEn | BitEr, u"6"},
    {GroupWelcher, 3, nullptr, ClassDeDeterminerEs, {}, BitE, u"14"},
    {GroupWelcher, 3, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2"},
    {GroupWelcher, 3, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},
    {GroupWelcher, 3, nullptr, ClassDeDeterminerEn, {}, BitEn, u"7"},
    {GroupWelcher, 3, nullptr, ClassDeDeterminerE, {}, BitE | BitEn, u"58"},
    {GroupWelcher, 4, nullptr, ClassDeDeterminerEr, {}, BitEn | BitEr, u"6"},
    {GroupWelcher, 4, nullptr, ClassDeDeterminerEn, {}, BitEn, u"7"},
    {GroupWelcher, 4, nullptr, ClassDeDeterminerE, {}, BitE | BitEn, u"58"},

    {GroupDerjenige, 1, nullptr, ClassDeMasculineNominativeDeterminer, {}, BitE, u"1"},
    {GroupDerjenige, 1, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2"},
    {GroupDerjenige, 1, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},
    {GroupDerjenige, 1, nullptr, ClassDeDeterminerEn, {}, BitEn, u"47"},
    {GroupDerjenige, 1, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupDerjenige, 1, nullptr, ClassDePossessiveEr, {}, BitEn, u"6"},
    {GroupDerjenige, 2, nullptr, ClassDeSingularDeterminerE, {}, BitE, u"14"},
    {GroupDerjenige, 2, nullptr, ClassDePossessiveEr, {}, BitEn, u"236"},
    {GroupDerjenige, 2, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupDerjenige, 2, nullptr, ClassDeDeterminerEn, {}, BitEn, u"7"},
    {GroupDerjenige, 3, nullptr, ClassDeNeuterNominativeAccusativeDeterminer, {}, BitE, u"14"},
    {GroupDerjenige, 3, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2"},
    {GroupDerjenige, 3, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},
    {GroupDerjenige, 3, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupDerjenige, 3, nullptr, ClassDePossessiveEr, {}, BitEn, u"6"},
    {GroupDerjenige, 3, nullptr, ClassDeDeterminerEn, {}, BitEn, u"47"},
    {GroupDerjenige, 4, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupDerjenige, 4, nullptr, ClassDePossessiveEr, {}, BitEn, u"6"},
    {GroupDerjenige, 4, nullptr, ClassDeDeterminerEn, {}, BitEn, u"7"},

    {GroupJeder, 1, nullptr, ClassDeSingularDeterminerEr, {}, BitE, u"1"},
    {GroupJeder, 1, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2"},
    {GroupJeder, 1, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},
    {GroupJeder, 1, nullptr, ClassDeSingularDeterminerEn, {}, BitEn, u"4"},
    {GroupJeder, 2, nullptr, ClassDeSingularDeterminerE, {}, BitE, u"14"},
    {GroupJeder, 2, nullptr, ClassDeSingularDeterminerEr, {}, BitEn, u"23"},
    {GroupJeder, 3, nullptr, ClassDeDeterminerEs, {}, BitE, u"14"},
    {GroupJeder, 3, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2"},
    {GroupJeder, 3, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},

    {GroupIrgendein, 1, nullptr, ClassDePossessive, ClassDeMasculineNominativeDeterminer, BitEr, u"1"},
    {GroupIrgendein, 1, nullptr, ClassDePossessiveEr, ClassDeDeterminerEs, BitEn, u"2"},
    {GroupIrgendein, 1, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},
    {GroupIrgendein, 1, nullptr, ClassDeSingularDeterminerEn, {}, BitEn, u"4"},
    {GroupIrgendein, 2, nullptr, ClassDeSingularDeterminerE, {}, BitE, u"14"},
    {GroupIrgendein, 2, nullptr, ClassDeFeminineGenitiveDativeDeterminer, {}, BitEn, u"23"},
    {GroupIrgendein, 3, nullptr, ClassDePossessive, ClassDeNeuterNominativeAccusativeDeterminer, BitEs,
     u"14"},
    {GroupIrgendein, 3, nullptr, ClassDePossessiveEr, ClassDeDeterminerEs, BitEn, u"2"},
    {GroupIrgendein, 3, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3"},
};

// Determiner + adjective without a noun (lettered codes).
const DeterminerRow LetteredRows[] = {
    {GroupDefinite, 0, u"der", {}, {}, BitE, u"1m"},
    {GroupDefinite, 0, u"der", {}, {}, BitEn, u"23f6"},
    {GroupDefinite, 0, u"die", {}, {}, BitE, u"14f"},
    {GroupDefinite, 0, u"die", {}, {}, BitEn, u"58"},
    {GroupDefinite, 0, u"das", {}, {}, BitE, u"14n"},
    {GroupDefinite, 0, u"des", {}, {}, BitEn, u"2m2n"},
    {GroupDefinite, 0, u"dem", {}, {}, BitEn, u"3m3n"},
    {GroupDefinite, 0, u"den", {}, {}, BitEn, u"4m7"},

    {GroupIndefinite, 0, u"ein", {}, {}, BitEr, u"1m"},
    {GroupIndefinite, 0, u"ein", {}, {}, BitEs, u"14n"},
    {GroupIndefinite, 0, u"einer", {}, {}, BitEn, u"23f"},
    {GroupIndefinite, 0, u"eine", {}, {}, BitE, u"14f"},
    {GroupIndefinite, 0, u"eines", {}, {}, BitEn, u"2m2n"},
    {GroupIndefinite, 0, u"einem", {}, {}, BitEn, u"3m3n"},
    {GroupIndefinite, 0, u"einen", {}, {}, BitEn, u"4m"},

    {GroupPossessive, 0, nullptr, ClassDePossessive, {}, BitEr, u"1m"},
    {GroupPossessive, 0, nullptr, ClassDePossessive, {}, BitEs, u"14n"},
    {GroupPossessive, 0, nullptr, ClassDeDeterminerE, {}, BitE, u"14f"},
    {GroupPossessive, 0, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupPossessive, 0, nullptr, ClassDePossessiveEr, {}, BitEn, u"23f6"},
    {GroupPossessive, 0, nullptr, ClassDePossessiveEs, {}, BitEn, u"2m2n"},
    {GroupPossessive, 0, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3m3n"},
    {GroupPossessive, 0, nullptr, ClassDeDeterminerEn, {}, BitEn, u"4m7"},

    {GroupDieser, 0, nullptr, ClassDeDeterminerEr, ClassDeQuantifierEr, BitE, u"1m"},
    {GroupDieser, 0, nullptr, ClassDeDeterminerEr, ClassDeQuantifierEr, BitEn, u"23f6"},
    {GroupDieser, 0, nullptr, ClassDeDeterminerE, {}, BitE, u"14f"},
    {GroupDieser, 0, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupDieser, 0, nullptr, ClassDeDeterminerEs, {}, BitE, u"14n"},
    {GroupDieser, 0, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2m2n"},
    {GroupDieser, 0, nullptr, ClassDeNeuterNominativeAccusativeDeterminer, {}, BitE, u"14n"},
    {GroupDieser, 0, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3m3n"},
    {GroupDieser, 0, nullptr, ClassDeDeterminerEn, {}, BitEn, u"4m7"},

    {GroupWelcher, 0, nullptr, ClassDeDeterminerEr, {}, BitE, u"1m"},
    {GroupWelcher, 0, nullptr, ClassDeDeterminerEr, {}, BitEn, u"23f6"},
    {GroupWelcher, 0, nullptr, ClassDeDeterminerEr, {}, BitEr, u"6"},
    {GroupWelcher, 0, nullptr, ClassDeDeterminerE, {}, BitE, u"14f58"},
    {GroupWelcher, 0, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupWelcher, 0, nullptr, ClassDeDeterminerEs, {}, BitE, u"14n"},
    {GroupWelcher, 0, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2m2n"},
    {GroupWelcher, 0, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3m3n"},
    {GroupWelcher, 0, nullptr, ClassDeDeterminerEn, {}, BitEn, u"4m7"},

    {GroupDerjenige, 0, nullptr, ClassDeMasculineNominativeDeterminer, {}, BitE, u"1m"},
    {GroupDerjenige, 0, nullptr, ClassDePossessiveEr, {}, BitEn, u"23f6"},
    {GroupDerjenige, 0, nullptr, ClassDeSingularDeterminerE, {}, BitE, u"14f"},
    {GroupDerjenige, 0, nullptr, ClassDeDeterminerE, {}, BitEn, u"58"},
    {GroupDerjenige, 0, nullptr, ClassDeDeterminerEs, {}, BitE, u"14n"},
    {GroupDerjenige, 0, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2m2n"},
    {GroupDerjenige, 0, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3m3n"},
    {GroupDerjenige, 0, nullptr, ClassDeDeterminerEn, {}, BitEn, u"4m7"},

    {GroupJeder, 0, nullptr, ClassDeSingularDeterminerEr, {}, BitE, u"1m"},
    {GroupJeder, 0, nullptr, ClassDeSingularDeterminerEr, {}, BitEn, u"23f"},
    {GroupJeder, 0, nullptr, ClassDeSingularDeterminerE, {}, BitE, u"14f"},
    {GroupJeder, 0, nullptr, ClassDeDeterminerEs, {}, BitE, u"14n"},
    {GroupJeder, 0, nullptr, ClassDeDeterminerEs, {}, BitEn, u"2m2n"},
    {GroupJeder, 0, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3m3n"},
    {GroupJeder, 0, nullptr, ClassDeSingularDeterminerEn, {}, BitEn, u"4m"},

    {GroupIrgendein, 0, nullptr, ClassDePossessive, {}, BitEr, u"1m"},
    {GroupIrgendein, 0, nullptr, ClassDePossessive, {}, BitEs, u"14n"},
    {GroupIrgendein, 0, nullptr, ClassDeMasculineNominativeDeterminer, {}, BitEr, u"1m"},
    {GroupIrgendein, 0, nullptr, ClassDeNeuterNominativeAccusativeDeterminer, {}, BitEs, u"14n"},
    {GroupIrgendein, 0, nullptr, ClassDeSingularDeterminerE, {}, BitE, u"14f"},
    {GroupIrgendein, 0, nullptr, ClassDeFeminineGenitiveDativeDeterminer, {}, BitEn, u"23f"},
    {GroupIrgendein, 0, nullptr, ClassDePossessiveEr, ClassDeDeterminerEs, BitEn, u"2m2n"},
    {GroupIrgendein, 0, nullptr, ClassDeDeterminerEm, {}, BitEn, u"3m3n"},
    {GroupIrgendein, 0, nullptr, ClassDeSingularDeterminerEn, {}, BitEn, u"4m"},
};

// (The lists are prepared once: a word is asked against their index.)
bool holdsText(const QString& text, const TTagList& list) {
    return list.Contains(text);
}

// A code of the static tables, without a copy.
QString rawCode(const char16_t* code) {
    // The string refers to the literal's own memory, which is allowed because literals live as
    // long as the program; a temporary buffer must not be passed. If a caller changes the result,
    // Qt makes a copy first, so the table stays as it is. The length leaves out the closing zero.
    return QString::fromRawData(reinterpret_cast<const QChar*>(code), qsizetype(std::char_traits<char16_t>::length(code)));
}

// Ending::None gives an empty mask, which meets no row's endings, so a word without a recognised
// ending finds no code in the tables.
unsigned bitOf(Ending ending) { return ending == Ending::None ? 0u : 1u << int(ending); }

// The determiner group of a determiner (0 for none); withWelcher reads "welcher" with the group of
// "solcher" (the lettered table does, the gender table does not).
int determinerGroupOf(const QString& text, const QString& base, bool withWelcher) {
    // The first list that holds the word wins. The articles are tested by text before any base
    // form is looked at, so "einer" is read as the indefinite article whatever base form it has.
    if (holdsText(text, DefiniteList)) return GroupDefinite;
    if (holdsText(text, IndefiniteList)) return GroupIndefinite;
    if (holdsText(base, PossessiveList)) return GroupPossessive;
    if (holdsText(base, DieserList)) return GroupDieser;
    // With withWelcher false, "welcher" passes this test unmatched and ends with group 0, unless a
    // later list holds it; "solcher" and "mancher" get the group either way.
    if (holdsText(base, withWelcher ? u"<welcher><irgendwelcher><solcher><mancher>"_tags
                                 : u"<irgendwelcher><solcher><mancher>"_tags))
        return GroupWelcher;
    if (holdsText(base, DerjenigeList)) return GroupDerjenige;
    if (base == u"jeder"_s) return GroupJeder;
    if (holdsText(base, IrgendeinList)) return GroupIrgendein;
    if (holdsText(base, EinigeList)) return GroupEinige;
    if (holdsText(base, BeideList)) return GroupBeide;
    return 0;
}

// The groups read by the determiner's text ending: "e", "er", "en".
QString codeByTextEnding(int group, const QString& text, Ending ending) {
    const bool e = ending == Ending::E, en = ending == Ending::En, er = ending == Ending::Er;
    if (text.endsWith(u"e")) {
        // Only after a form in "-e" does the group matter: "einige" wants "-e" on the adjective,
        // "beide" wants "-en", and both then give nominative or accusative plural. The opposite
        // pairings give an empty code.
        if ((group == GroupEinige && e) || (group == GroupBeide && en)) return u"58"_s;
    } else if (text.endsWith(u"er")) {
        // Genitive plural, with a strong or a weak adjective: "einiger neuer" and "beider neuen"
        // both give 6.
        if (en || er) return u"6"_s;
    } else if (text.endsWith(u"en")) {
        if (en) return u"7"_s;
    }
    // No agreement, either because the determiner has another ending or because the adjective's
    // ending does not fit it.
    return QString();
}

QString numeralDeterminerCode(TWordClass d, Ending ending) {
    // For these two classes the code comes from the ending of the following word alone, since the
    // determiner's own form is not looked at: "-e" gives 58, "-er" 6, "-en" 7, another ending
    // nothing.
    if (d == ClassDeNumeralLikeDeterminer || d == ClassDePluralNumeralLike) {
        if (ending == Ending::E) return u"58"_s;
        if (ending == Ending::Er) return u"6"_s;
        if (ending == Ending::En) return u"7"_s;
        return QString();
    }
    // From here on the ending is not read, so these classes do not narrow the case by the word
    // that follows.
    if (d == ClassDeOrdinalNumeral) return german::CodeAllCases;
    if (d == ClassDeCardinalOne) return u"1234"_s;
    // This general test comes last so that the classes above keep their own answers even if they
    // are also in the numeral set. The remaining numerals allow every plural case.
    if (InSet(german::NumeralClasses(), d)) return german::CodePlural;
    return QString();
}

// The table's length is a template parameter, so the same search serves both tables and needs no
// end marker.
template <std::size_t N>
QString rowCode(const DeterminerRow (&rows)[N], int group, int gender, TWordClass d, const QString& text,
                Ending ending) {
    const unsigned bit = bitOf(ending);
    // The first fitting row wins and its code is returned whole; rows are not added up. In the
    // gender table "der" with "-en" gives 6 for gender 1 but 236 for gender 2, because only the
    // feminine also has "der" in the singular genitive and dative.
    for (const DeterminerRow& row : rows) {
        if (row.group != group || row.gender != gender || !(row.endings & bit)) continue;
        // The row's text decides which test is used. An unset second class is left out explicitly,
        // so that a determiner whose own class is unset does not match every row with a single
        // class.
        if (row.text ? text == QStringView(row.text)
                     : (d == row.class1 || (row.class2 != ClassNotSet && d == row.class2)))
            return rawCode(row.code);
    }
    return QString();
}

// A determiner as the tables read it: class, text and base form without homograph digits, group.
struct DeterminerKey {
    // The class is kept beside the text because some groups are looked up by one and some by the
    // other; numerals, which have no group, need it too.
    TWordClass d;
    // Homograph digits are removed, since the rows and lists hold plain words and a text with a
    // digit would equal none of them.
    QString text;
    int group;
};

DeterminerKey determinerKey(TWordClass d, const QString& baseForm, const QString& determinerText) {
    // Nothing here depends on the noun, so callers build the key once and ask it again for every
    // meaning of the noun.
    DeterminerKey key{d, german::WithoutHomographDigits(determinerText), 0};
    // The false keeps "welcher" out of its group for the gender table.
    key.group = determinerGroupOf(key.text, german::WithoutHomographDigits(baseForm), false);
    return key;
}

// Determiner + ending for one gender (1-4).
QString determinerEndingCode(const DeterminerKey& key, Ending ending, int gender) {
    // The guard matters for the branches that do not look at gender: without it "einige" or a
    // numeral would return a code even for a noun reading with no usable gender.
    if (gender < 1 || gender > 4) return QString();
    // These groups have to be taken before the table search, where they have no rows and would
    // come out empty.
    if (key.group == GroupEinige || key.group == GroupBeide) return codeByTextEnding(key.group, key.text, ending);
    if (key.group) return rowCode(GenderRows, key.group, gender, key.d, key.text, ending);
    const TWordClass d = key.d;
    // Reached only with group 0. The range test depends on the order of the class values, so a
    // class put between the two bounds would be let in here; numeralDeterminerCode then decides
    // whether it has an answer.
    if (InSet(german::NumeralClasses(), d) ||
        (d >= ClassDeNumeralLikeDeterminer && d <= ClassDePluralNumeralLike))
        return numeralDeterminerCode(d, ending);
    return QString();
}

} // namespace

QString TExpressionDe::DeterminerAdjectiveGenderCodes(TWordClass d, TWordClass adjectiveClass,
                                                      const QString& baseForm, const QString& text,
                                                      int gender) {
    // The gender is given by the caller, so the code has no letters. The adjective counts only
    // through the ending that its class stands for.
    return determinerEndingCode(determinerKey(d, baseForm, text), german::EndingOfClass(adjectiveClass), gender);
}

QString TExpressionDe::DeterminerNominalCodes(TWordClass d, TWordClass nounClass, const QString& baseForm,
                                              const QString& text, int gender) {
    // A nominalised adjective is read as if it were the adjective itself: its noun class supplies
    // the ending, so "der" with a masculine in "-e", as in "der Alte", gives 1.
    return determinerEndingCode(determinerKey(d, baseForm, text), german::EndingOfNominalClass(nounClass), gender);
}

QString TExpressionDe::DeterminerAdjectiveCodes(int r, int q) {
    // Here r is the determiner and q the adjective, and both have to be valid indexes. As no noun
    // fixes the gender, the answer carries it as letters: "der" with an adjective in "-en" gives
    // 23f6.
    TExprWordDe* determiner = GetWords()->GetWord(r);
    const TWordClass d = determiner->WordClass;
    const QString text = german::WithoutHomographDigits(determiner->Text);
    const QString base = german::WithoutHomographDigits(determiner->BaseForm);
    const Ending ending = german::EndingOfClass(GetWords()->GetWord(q)->WordClass);
    // Unlike the gender lookups, this one takes "welcher" into its group.
    const int group = determinerGroupOf(text, base, true);
    if (group == GroupEinige || group == GroupBeide) return codeByTextEnding(group, text, ending);
    if (group) return rowCode(LetteredRows, group, 0, d, text, ending);
    // Numerals are recognised here by the word's category, not by its class as in
    // determinerEndingCode, and only when no group was found.
    if (WordCategoryIs(r, CatNumeral)) return numeralDeterminerCode(determiner->WordClass, ending);
    return QString();
}

// Brings the word's meanings into line with the set of indexes found to agree. An empty set
// changes nothing: no priority is touched and no meaning is moved.
void TExpressionDe::PreferMeaningsOfIndexes(int i, const german::TMeaningIndexSet& indexes) {
    if (!IsValidIndex(i)) return;
    TExprWordDe* word = GetWords()->GetWord(i);
    TMeanings& meanings = word->Meanings;
    // The index set is used for 256 entries, so meanings from index 256 on are neither read nor
    // changed here.
    const int count = qMin(meanings.GetCount(), 256);
    german::TMeaningIndexSet preferred;
    for (int k = 0; k < count; ++k)
        if (meanings.GetItem(k).IsPreferred()) preferred.set(std::size_t(k));
    // Tells apart two cases. If a preferred meaning is among the agreeing ones, the existing
    // preference is only narrowed; otherwise the agreeing meanings are raised.
    const bool shared = (preferred & indexes).any();
    int chosen = -1;
    for (int k = 0; k < count; ++k) {
        TMeaning& m = meanings.GetItem(k);
        const bool inSet = indexes.test(std::size_t(k));
        // Preferred meanings outside the set fall back to normal priority, those inside keep
        // theirs, and the first of them is chosen. Agreeing meanings that were not preferred stay
        // as they are.
        if (shared) {
            if (inSet && m.IsPreferred() && chosen < 0)
                chosen = k;
            else if (!inSet && m.IsPreferred())
                m.Priority = PriorityNormal;
        } else if (inSet) {
            // The first agreeing meaning is raised whatever its priority; later ones only if they
            // were not below normal. With the set {1, 3}, meaning 1 is raised and chosen, while
            // meaning 3, if its priority is below PriorityNormal, stays down. The test therefore
            // has to come before chosen is set.
            if (!(chosen >= 0 && m.Priority < PriorityNormal)) m.Priority = PriorityUser;
            if (chosen < 0) chosen = k;
        }
    }
    // Covers both -1, nothing chosen, and 0, where the chosen meaning is already in front; in both
    // cases the word keeps its class and genders.
    if (chosen <= 0) return;
    // The word then takes its class and gender from the meaning that has come to the front, so the
    // two have to be updated together with the move.
    meanings.Move(chosen, 0);
    const TMeaning& front = meanings.GetItem(0);
    const int gender = front.Gender;
    word->SetWordClass(front.WordClass);
    // Only a gender that fits the set's range replaces the old ones. With any other value the word
    // keeps the genders it had, although its class has changed.
    if (gender >= 0 && gender <= 255) {
        word->Genders.reset();
        IncludeInSet(word->Genders, gender);
    }
}

// The shared core of the noun checks: for each noun meaning it asks modifiers for the cases
// allowed by the words before the noun, keeps those the noun's own form allows, and returns the
// union over all meanings. An empty result means that no meaning agrees. With flag the findings
// are also written into the noun; without it nothing is changed.
template <class ModifiersCode>
QString TExpressionDe::NounAgreementCodes(int a, bool flag, bool currencyPlural, ModifiersCode modifiers) {
    TExprWordDe* noun = GetWords()->GetWord(a);
    TMeanings& meanings = noun->Meanings;
    QString result;
    german::TMeaningIndexSet agreeing;
    const int count = meanings.GetCount();
    for (int k = 0; k < count; ++k) {
        TMeaning& m = meanings.GetItem(k);
        // Other meanings add nothing to the result and keep their CaseDigits, but the loop index
        // still counts them, as the index set refers to positions in the full list.
        if (!InSet(german::NounClasses(), m.WordClass)) continue;
        QString code;
        if (german::IsNominalizedNounClass(m.WordClass)) {
            // The code is taken as it comes, without meeting it with a noun declension. The true
            // lets a caller read the ending from the noun's class instead.
            code = modifiers(m, true);
        } else {
            QString nounCode = DeclensionCodes(m.WordClass, m.Gender, noun->Text);
            // After a number a currency noun often keeps its singular form, as in "zehn Euro".
            // Adding the plural cases keeps the plural digits of the numeral from being lost in
            // the meeting below.
            if (currencyPlural) nounCode = AddCharsToSet(nounCode, german::CodePlural, false);
            // Keeps the cases that both sides allow: if the words before give 236 and the noun's
            // form allows 1234, then 2 and 3 remain.
            code = CharsOfSetIn(modifiers(m, false), nounCode);
        }
        if (flag) {
            // Stored even when empty, so a meaning that does not agree loses digits left from an
            // earlier call. The index set takes no index above 255; such a meaning still counts in
            // the result.
            m.CaseDigits = code;
            if (!code.isEmpty() && k < 256) agreeing.set(std::size_t(k));
        }
        result = AddCharsToSet(result, code, false);
    }
    // This has to wait until the loop is over, because it may move a meaning to the front, which
    // would shift the indexes still being collected.
    if (flag) PreferMeaningsOfIndexes(a, agreeing);
    return result;
}

QString TExpressionDe::ModifierNounCodes(int q, int a, bool flag) {
    // A guessed noun's meanings are not consulted; the cases then come from the modifier alone,
    // read as a strong adjective.
    if (GetWords()->GetWord(a)->Guessed) {
        const QString code = StrongAdjectiveCodes(q);
        if (flag) PreferMeaningsOfIndexes(a, {});
        return code;
    }
    TExprWordDe* modifier = GetWords()->GetWord(q);
    const TWordClass modifierClass = modifier->WordClass;
    const QString modifierText = modifier->Text;
    // The modifier's class and text stay fixed while the gender changes with each noun meaning, so
    // the same word can allow different cases for different meanings. A nominalised noun gets no
    // special treatment here.
    return NounAgreementCodes(a, flag, false, [&](const TMeaning& m, bool) {
        return DeclensionCodes(modifierClass, m.Gender, modifierText);
    });
}

QString TExpressionDe::DeterminerNounCodes(int q, int a, bool flag) {
    TExprWordDe* noun = GetWords()->GetWord(a);
    // Dates are handled like guessed nouns: the determiner alone decides, and the noun's own
    // declension is not asked.
    if (noun->Guessed || WordHasFeature(a, FeatDate)) {
        const QString code = DeterminerCodes(q, false);
        if (flag) PreferMeaningsOfIndexes(a, {});
        return code;
    }
    TExprWordDe* determiner = GetWords()->GetWord(q);
    const TWordClass d = determiner->WordClass;
    const QString text = determiner->Text, base = determiner->BaseForm;
    // Both conditions are needed: a currency noun after an article gets no added plural cases.
    const bool currency = WordCategoryIs(q, CatNumeral) && BaseFormInKnownCategory(a, KnownCurrency);
    const DeterminerKey key = determinerKey(d, base, text);
    return NounAgreementCodes(a, flag, currency, [&](const TMeaning& m, bool nominal) {
        // Before a nominalised adjective the determiner and the noun's ending are looked up
        // together: "der" with "-en" and gender 2 gives 236. Before an ordinary noun only the
        // determiner's declension is taken, and NounAgreementCodes meets it with the noun's.
        return nominal ? determinerEndingCode(key, german::EndingOfNominalClass(m.WordClass), m.Gender)
                       : DeclensionCodes(d, m.Gender, text);
    });
}

QString TExpressionDe::DeterminerAdjectiveNounCodes(int r, int q, bool flag, int a) {
    // Without a known noun there is no gender to look up, so the lettered table answers and the
    // result may carry gender letters.
    if (GetWords()->GetWord(a)->Guessed) {
        const QString code = DeterminerAdjectiveCodes(r, q);
        if (flag) PreferMeaningsOfIndexes(a, {});
        return code;
    }
    TExprWordDe* determiner = GetWords()->GetWord(r);
    const TWordClass d = determiner->WordClass;
    const TWordClass adjectiveClass = GetWords()->GetWord(q)->WordClass;
    const DeterminerKey key = determinerKey(d, determiner->BaseForm, determiner->Text);
    const Ending ending = german::EndingOfClass(adjectiveClass);
    // Determiner and adjective are looked up as a pair for the gender of each meaning. For "den"
    // with an adjective in "-en" and a masculine noun the pair gives 47; if the noun's form allows
    // only 134, the result is 4.
    return NounAgreementCodes(a, flag, false,
                              [&](const TMeaning& m, bool) { return determinerEndingCode(key, ending, m.Gender); });
}

QString TExpressionDe::AgreementCodes(int a, TWordClass wordClass, int c) {
    // Here c is the noun, and wordClass is used in place of the class word a has now, so a caller
    // can try out a reading before setting it.
    if (GetWords()->GetWord(c)->Guessed) return StrongAdjectiveCodesOfClass(wordClass);
    const QString text = GetWords()->GetWord(a)->Text;
    // The false for flag makes this a pure question: the noun's meanings, their order and their
    // digits stay as they were.
    return NounAgreementCodes(c, false, false,
                              [&](const TMeaning& m, bool) { return DeclensionCodes(wordClass, m.Gender, text); });
}

} // namespace wf
