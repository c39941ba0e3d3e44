#pragma once

// Declension of German nouns from a dictionary headword and its noun code.
//
// A noun code starts with the gender digit (0 plural only, 1 masculine, 2 feminine, 3 neuter); the
// characters after it, without the letters o, r and z, name the declension class ("112" is a masculine
// noun of class "12"). A class of "0" marks a noun declined like an adjective; a code beginning "96" a
// noun of several words whose last word is declined.

#include <QString>

#include <array>

namespace wf {

// One slot of the paradigm: the main form and a second accepted form (empty when there is none).
struct NounForm {
    QString Main;
    QString Variant;
};

// The eight slots: nominative, genitive, dative, accusative singular, then the same four in the plural.
// A slot the noun does not have stays empty.
struct NounForms {
    std::array<NounForm, 8> Slots;

    static constexpr int Count = 8;
    // Slot index of a case (1-4) in a number (1 singular, 2 plural).
    static constexpr int slotOf(int number, int grammaticalCase) {
        return (number - 1) * 4 + (grammaticalCase - 1);
    }
    // The program's names of the slots: "nom", "gen", "dat", "acc", "pnom", "pgen", "pdat", "pacc".
    static QString slotName(int slot);
};

// What the noun parser read from the headword and its code.
struct TOdmianaRzeczDeuInfo {
    QString Lemma;      // trimmed, homonym digits stripped
    QString Code;       // trimmed
    QString GivenLemma; // as the caller gave it
    bool PluralOnly = false;
    bool NoPlural = false;
};

// Result codes of ParseGermanNoun.
enum GermanNounParseResult : int {
    GermanNounParsed = 0,
    GermanNounEmptyLemma = 1,
    GermanNounEmptyCode = 2,
    GermanNounNotANounCode = 3,
};

// Builds the whole paradigm of a noun. Returns 0 on success, 1 for an empty lemma, 3 for a code whose
// first character is not a gender digit (an empty code also gives 3).
int ParseGermanNoun(const QString& lemma, const QString& code, NounForms& forms, TOdmianaRzeczDeuInfo& info);

// One form of a noun. `grammaticalCase` 1-4 (other values nominative), `number` 2 plural, `articleKind`
// 0 none, 1 definite, 2 indefinite (for nouns declined like adjectives). With `compoundFirstPart` the
// linking form used as the first part of a compound ("Sonnen", "Zeitungs").
QString DeclineGermanNoun(const QString& lemma, const QString& code, int grammaticalCase, int number,
                          int gender, int articleKind, bool compoundFirstPart);

} // namespace wf
