#pragma once

// Polish diminutives that are no headwords (domek, kotka, nosiku): the word is read as a case form of a
// diminutive in -ek, -ik, -yk, -ka or -ko, a form of the noun it is built from is rebuilt by fixed suffix
// substitutions and stem alternations, and a candidate counts only when the reference dictionary knows it
// as a form of the expected kind and its base is a noun of the main dictionary with one of the expected
// genders. The endings, the irregular pairs, the form-code sets and the rule steps are tables.
//
// All texts are in the dictionaries' spelling, which for Polish is ordinary Polish.

#include "dictionary/lookup/trans_dictionary.h"

#include <QString>

#include <bitset>

namespace wf {

class TTransMainDictionary;
class TTransOptions;
class TTransReferenceDictionary;

// The member of TDictFindOptions::RequestFlags (the value 0x8000) that marks a word found as a diminutive:
// the base-form display then shows the form line only.
inline constexpr int FindDiminutiveMark = 15;

// Gender classes 0-4 of Polish nouns (GrammarCodeGender).
using TPolishGenderSet = std::bitset<5>;
// Form codes of the reference dictionary.
using TFormCodeSet = std::bitset<256>;

// The form-code sets the rules accept a rebuilt form from.
const TFormCodeSet& DiminutiveFormCodesF1();
const TFormCodeSet& DiminutiveFormCodesF2();
const TFormCodeSet& DiminutiveFormCodesF3();

// The dictionaries a search runs on and the user's options its requests are made with (none: plain
// requests).
struct TDiminutiveSearch {
    TTransReferenceDictionary& References;
    TTransMainDictionary& Main;
    const TTransOptions* Options = nullptr;
};

// Looks a candidate up as a word form, keeping the readings with a form code of formCodes whose base is a
// headword of the main dictionary with a noun subentry (the first one) of a gender in genders; found gets
// the genders of the readings kept. The readings stay in the reference dictionary's result list. Not
// found for an empty gender set.
bool FindDiminutiveBase(TDiminutiveSearch& search, const QString& candidate, const TFormCodeSet& formCodes,
                        const TPolishGenderSet& genders, TPolishGenderSet& found);

// The word of the request (sourceLanguage Polish only) as a diminutive: on success the reference
// dictionary's result list holds the base nouns, each with the form code of the diminutive form, and the
// request carries FindDiminutiveMark.
bool FindDiminutive(int sourceLanguage, TDiminutiveSearch& search, TDictFindOptions& request);

} // namespace wf
