#pragma once

// German case-gender codes: digits "1"-"8" (nominative, genitive, dative, accusative singular, then the
// same four plural) with gender letters "m", "f", "n" that give the gender of the singular digits before
// them, back to the previous letter ("1m23f6"). A code without letters is plain: its gender is fixed by
// the caller. The empty code means no case. The ending sets group the declined adjective and participle
// classes by their ending.

#include "engine/engine_codes.h"

#include <QString>

#include <bitset>

namespace wf::german {

// Indexes of a word's readings (0-255).
using TMeaningIndexSet = std::bitset<256>;

// Gender indexes of German readings.
inline constexpr int GenderMasculine = 1;
inline constexpr int GenderFeminine = 2;
inline constexpr int GenderNeuter = 3;
inline constexpr int GenderPluralOnly = 4;
inline constexpr int GenderAny = 255;

enum class Ending { None, E, En, Er, Es, Em };

// The ending set of a declined adjective or participle class, tested -e, -en, -er, -es, -em. The verb
// form classes 121 and 131 count in the -e set unless withVerbForms is false.
Ending EndingOfClass(TWordClass wordClass, bool withVerbForms = true);
// The ending set of a nominalised-adjective noun class (30-44).
Ending EndingOfNominalClass(TWordClass nounClass);
// Classes 30-33, 36-38, 40-44: nouns declined like adjectives.
bool IsNominalizedNounClass(TWordClass wordClass);
// The gender of a nominalised-adjective noun class (masculine 30-33, feminine 36-38, neuter 40-44); -1 for
// any other class.
int GenderOfNominalClass(TWordClass wordClass);

// Adjective or participle classes: 50-90, 160-169, 171-179, 191-195.
bool IsAdjectiveOrParticipleClass(TWordClass wordClass);

// The plain code of a noun form class (1-49) or a pronoun class (231-238) from the grammar-code data.
QString NounOrPronounClassCode(TWordClass wordClass);

// The text without its trailing homograph digits.
QString WithoutHomographDigits(const QString& text);

// The code holds both digits of the pair (low digit first), each taken once in order of first occurrence.
bool CaseCodeHasPair(const QString& code, QChar low, QChar high);

// Strong endings, lettered, for all genders.
inline const QString CodeStrongE = QStringLiteral("14f58");
inline const QString CodeStrongEn = QStringLiteral("24m2n7");
inline const QString CodeStrongEr = QStringLiteral("1m23f6");
inline const QString CodeStrongEs = QStringLiteral("14n");
inline const QString CodeStrongEm = QStringLiteral("3m3n");
inline const QString CodeAllCases = QStringLiteral("12345678");
inline const QString CodePlural = QStringLiteral("5678");

} // namespace wf::german
