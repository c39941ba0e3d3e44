#pragma once

// Declension and comparison of German adjectives, also used for nouns declined like adjectives,
// participles used as adjectives and the pronoun-like words (dieser, jeder, mein, ...).
//
// An adjective code starts with "7"; its second character chooses the comparison: 1 irregular (gut),
// 2 with umlaut, 3 a stem whose final ß becomes ss before endings, 5 no comparison, 7 with and without
// umlaut, anything else regular. Code "8" is read as "7" after the endings er, es or e are removed from
// the lemma; code "74" marks an adjective of several words whose last word is declined.

#include "foundation/text/tag_list.h"

#include <QString>

#include <array>

namespace wf {

// The pronoun-like words that take their own declension table.
inline constexpr char16_t PronominalAdjectiveList[] =
    u"<aller><mein><dein><sein><ihr><Ihr><unser><euer><jeder><jener><dieser><solcher><welcher><kein>"
    u"<irgendein><irgendwelcher><beide><andere><einige><mehrere><viele><wenige><manche>";
// The same list prepared for look-ups (a hash, not a scan of the text).
inline const TTagList PronominalAdjectives{PronominalAdjectiveList};

struct AdjectiveForm {
    QString Main;
    QString Variant;
};

// Rows of the adjective paradigm.
enum AdjectiveRow : int {
    AdjBase = 0,           // "sladj"
    AdjStem = 1,           // "ad", then "adn", "adr", "ads", "adm" (stem + e, en, er, es, em)
    AdjComparative = 6,    // "sladjcomp"
    AdjCompStem = 7,       // "adcomp" ... "adcompm"
    AdjSuperlative = 12,   // "sladjsup"
    AdjSupStem = 13,       // "adsup" ... "adsupm"
    AdjNeuterPronoun = 18, // "adnzaim"
    AdjRowCount = 19,
};

using TOdmianaPrzymDeu = std::array<AdjectiveForm, AdjRowCount>;
using AdjectiveForms = TOdmianaPrzymDeu;

// The program's name of a paradigm row ("sladj", "ad", ... "adnzaim").
QString AdjectiveRowName(int row);

struct TOdmianaPrzymDeuInfo {
    AdjectiveForms Forms;
    bool NoComparison = false;
    QString Lemma;      // trimmed, homonym digits stripped
    QString Code;       // trimmed, "8" turned into "7"
    QString GivenLemma; // as the caller gave it
};

// Builds the paradigm. Returns 0 on success, 1 for an empty lemma, 2 for an empty code, 3 for a code
// whose first character is not "7".
int ParseGermanAdjective(const QString& lemma, const QString& code, TOdmianaPrzymDeuInfo& info);

// One form of an adjective. `articleKind` 0 none (strong), 1 definite (weak), 2 indefinite (mixed);
// `degree` 0 positive, 1 comparative, 2 superlative; either predicative flag asks for the undeclined
// form ("alt", "älter", "am ältesten").
QString DeclineGermanAdjective(const QString& lemma, const QString& code, int grammaticalCase, int number,
                               int gender, int articleKind, int degree, bool predicative, bool predicative2);

// The ending of a declined adjective or participle as an offset from its stem row (0 e, 1 en, 2 er, 3 es,
// 4 em) by `articleKind` (0 none, 1 definite, 2 indefinite), `grammaticalCase` (1-4) and `column`
// (1 masculine, 2 feminine, 3 neuter, 4 plural); the arguments must lie in these ranges.
int GermanAdjectiveEnding(int articleKind, int grammaticalCase, int column);

// The abstract noun of an adjective ("frei" gives "Freiheit", "ewig" "Ewigkeit").
QString DeriveGermanAbstractNoun(const QString& adjective);

} // namespace wf
