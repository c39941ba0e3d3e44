#pragma once

#include "dictionary/grammar/grammar_codes.h"

#include <QString>

namespace wf {

// Word types are 16-bit numbers defined per language: the paradigm or form under which the inflection
// tables and the analysers know a word.

// Bits of WordTypeFlags.
inline constexpr quint8 WordTypeNoFlags = 0x01;           // none of the others
inline constexpr quint8 WordTypePresentParticiple = 0x02; // bit 1
inline constexpr quint8 WordTypePastParticiple = 0x04;    // bit 2
inline constexpr quint8 WordTypeVerbalNoun = 0x08;        // bit 3
inline constexpr quint8 WordTypeVerbGroup1 = 0x40;
inline constexpr quint8 WordTypeVerbGroup2 = 0x80;

// The word-class category of a word type (15 for an ambiguous English type).
quint8 WordTypeCategory(quint16 type, quint8 language);

// The categories a word type can stand for (an ambiguous English type lists all its readings).
CategorySet WordTypeFeatures(quint16 type, quint8 language);

// For an ambiguous English type: the type of its reading in the category. The low 16 bits are the word
// type; higher bits are kept. Other languages, types and categories give the type unchanged.
int ConvertWordType(int type, quint8 category, quint8 language);
// For an ambiguous English type: the type of what remains when the reading in the category is taken away.
int ConvertWordTypeNumber(int type, quint8 category, quint8 language);

// 0 none, 1 present participle, 2 past participle, 3 verbal noun.
int WordTypeVerbFormKind(quint16 type, quint8 language);

// The flag byte of a word type (see the WordType* bits above).
quint8 WordTypeFlags(quint16 type, quint8 language);
// Bit number `bit` (0-7) of WordTypeFlags; false for a bit above 7.
bool WordTypeHasFeature(quint16 type, quint8 bit, quint8 language);

// The type that stands for a category when a word has none of its own.
quint16 DefaultWordType(quint8 category, quint8 language, bool unknownIsNone);

// The case and number slots an inflected form of the type fills: Polish "1"-"7" singular and "A"-"G"
// plural, Russian "1"-"6" and "A"-"F", German "1"-"4" singular and "5"-"8" plural. gender is the gender
// index of the language or 255 for none (the union of all genders). Empty when none.
QString WordTypeFormSlots(quint16 type, quint8 language, quint8 gender);

// Case (1-based) and number (1 singular, 2 plural) of the first slot of WordTypeFormSlots; false, with
// the out arguments untouched, when the type has no slot.
bool FirstFormSlot(quint16 type, quint8 language, quint8 gender, int& caseNumber, int& number);

} // namespace wf
