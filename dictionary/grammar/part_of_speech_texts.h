#pragma once

#include "dictionary/grammar/grammar_codes.h"

#include <QString>
#include <QStringView>

namespace wf {

// Short grammatical texts shown by the dictionary window, the entry editor and the analysis dump. They are
// fixed texts per text language, separate from the interface text table; the caller picks the language.

// Full name of a word-class category ("rzeczownik", "noun", "Substantiv", ...); empty when there is none.
// Both arguments are masked to seven bits. Russian text uses the Polish names of categories 0-11.
QString PartOfSpeechName(quint8 category, quint8 textLanguage);
// Abbreviated name ("rzecz.", "adj.", "Subst.", ...); both arguments masked to seven bits.
QString PartOfSpeechAbbreviation(quint8 category, quint8 textLanguage);
// The abbreviation of the category of a grammar code (empty for an unrecognised code).
QString GrammarCodeAbbreviation(QStringView code, quint8 language, quint8 textLanguage);

// Gender and number label of a grammar code: "m", "f", "n", "mf", "pl", "m pl", ... or empty.
QString GenderLabel(QStringView code, quint8 language, bool stripStar);

// Label of the sentence role of a word group for the analysis dump, wrapped as "(" label ") "; variant
// picks the forms of roles 12 and 21, and variant 5 appends "dz". The role is masked to seven bits.
QString GrammarCategoryAbbreviation(quint8 role, quint8 variant);

// Property marks of an analysed word for the analysis dump: the "@" and "#" marks, then the tags of the
// features in two groups.
QString WordPropertiesText(const FeatureSet& features, quint8 mark1, quint8 mark2);

// Entry option bits of the word classes of a dictionary entry.
inline constexpr int EntryOptionVerb = 0x02;
inline constexpr int EntryOptionAdjective = 0x04;
inline constexpr int EntryOptionNoun = 0x08;
inline constexpr int EntryOptionNumeral = 0x10;
inline constexpr int EntryOptionExtraCategory = 0x20;

// The categories implied by the word-class option bits of an entry and its own category (below 40).
CategorySet FlagsToPropertySet(int entryOptions, quint8 category);

} // namespace wf
