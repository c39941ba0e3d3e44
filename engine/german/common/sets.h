#pragma once

// The grammar-class sets and word lists the German analysis tests words against, named and built once
// (read-only afterwards, shared between threads). German grammar classes are the dictionary's word
// types: 1-49 nouns, 50-90 adjectives, 98-200 verbs and verb forms, 201-209 numerals, 210-230 determiners,
// 231-238 pronouns, 241 prepositions, 242 conjunctions, 243 particles, 244 interjections, 250-253 adverbs,
// 255 locutions.

#include "engine/engine_codes.h"
#include "foundation/text/tag_list.h"

#include <QString>

namespace wf::german {

// ---- codes of readings, groups and clause marks ----
// The number of a reading or a group, and the target number a rule gives a word.
inline constexpr int NumberSingular = 1;
inline constexpr int NumberPlural = 2;
// The degree a comparative adjective form derives (DerivedValue).
inline constexpr int DegreeComparative = 1;
// The kind of clause start that a relative pronoun or a relative "da", "damit", "soviel" opens.
inline constexpr int KindRelativeOpener = 1;

// ---- class sets ----
// Nouns (1-49).
const TWordClassSet& NounClasses();
// Adjectives (50-90): positive 50-59, comparative 60-65, superlative 70-75.
const TWordClassSet& AdjectiveClasses();
const TWordClassSet& PositiveAdjectiveClasses();
const TWordClassSet& ComparativeClasses();
const TWordClassSet& SuperlativeClasses();
// Bare adjectives as predicates: 50, 60, 90.
const TWordClassSet& BareAdjectiveClasses();
// Finite verb forms: 101-147 and 149.
const TWordClassSet& FiniteVerbClasses();
// Verb forms in the German sense of IsVerbForm: 100-147 and 149.
const TWordClassSet& VerbFormClasses();
// Infinitives: 100 and 115.
const TWordClassSet& InfinitiveClasses();
// Zu-infinitives: the one-word form 148 ("anzufangen") and 150.
const TWordClassSet& ZuInfinitiveClasses();
// Participles: present 160-169, past 170-179 with 197 and 198.
const TWordClassSet& PresentParticipleClasses();
const TWordClassSet& PastParticipleClasses();
// Non-finite verbs that close a verb chain: 160-179, 197, 198.
const TWordClassSet& ChainEndClasses();
// Adjective or participle classes of the analysis markers: 50-90, 160-169, 171-179, 191-195.
const TWordClassSet& AdjectiveOrParticipleClasses();
// Numerals 201-209, determiners 210-230, 246, 247, pronouns 231-238.
const TWordClassSet& NumeralClasses();
const TWordClassSet& DeterminerClasses();
const TWordClassSet& PronounClasses();
// Verb forms except 115 (the plural that equals the infinitive).
const TWordClassSet& VerbFormsExcept115();
// Finite forms bound to a subject.
const TWordClassSet& SubjectBoundForms();
// The finite forms of each person: ich, du, er, wir, ihr, sie.
const TWordClassSet& IchForms();
const TWordClassSet& DuForms();
const TWordClassSet& ErForms();
const TWordClassSet& WirForms();
const TWordClassSet& IhrForms();
const TWordClassSet& SieForms();
// Adverbs 250-253.
const TWordClassSet& AdverbClasses();

// ---- word lists ----
// The German prepositions (96, with their contracted forms), in tag-list notation.
const TTagList& GermanPrepositions();
// The articles that the core's lookup leaves to the article pass.
// The same with "her", for the capitalisation and compound passes.
const QString& GermanPrepositionsWithHer();
const TTagList& GermanArticleForms();
// "und", "oder" and the comma.
const TTagList& AndOrComma();
// The openers of infinitive constructions: "um2", "ohne2", "statt4".
const TTagList& InfinitiveOpeners();
// The relative readings of "der", "deren", "dessen", "denen", "derer".
const TTagList& RelativeReadings();
// "du", in tag-list notation.
const TTagList& DuPronoun();

// ---- text tests ----
// The text starts with a capital letter.
bool StartsUpper(const QString& text);
// The text holds a quotation mark: ", », „ or “.
bool HasQuotationMark(const QString& text);
// The digits of a code, each once, in the order they first occur.
QString DigitsOf(const QString& code);
// A digit of the code is one of digits.
bool SharesDigit(const QString& code, const QString& digits);

} // namespace wf::german
