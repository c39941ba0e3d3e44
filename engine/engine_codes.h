#pragma once

// The small numbers through which words, groups and sentences of the engine speak to each other: word
// categories, the grammar classes the core itself names, word features, entry options, group types,
// group kinds, group flags and working modes. A rule never tests a bare number: it names it here.
//
// Word features, group flags and group kinds are the enum class types TFeature, TGroupFlag and TGroupKind:
// the word's and the group's tests and setters take only them, so a rule cannot pass a bare number.
// The class tests take a TWordClass, made only from the per-language class enums TEnClass and TDeClass
// (see "Grammar classes"). Every bit has one name; a bit that passes share on purpose (passes that never
// meet on one word, or a pass that hands a mark to word generation) says the uses in its name, joined by
// "Or", and lists each beside it. Sources name no code of their own: scripts/engine_codes.py check fails on a
// number constant that does, and on a code this header names twice (two names for one value of a family).
//
// Sets: features and grammar classes are 256-element sets, categories 40-element sets, group kinds and
// group flags 64-element sets. Use the set functions below: a value outside a set's range is in no set,
// and including or excluding it does nothing (std::bitset::test would throw).

#include "dictionary/grammar/grammar_codes.h"

#include <QString>

#include <bitset>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace wf {

struct TSettingsSnapshot;

// ---- Sets ----

// FeatureSet (word features 0-255) comes from the grammar codes.
using TWordClassSet = std::bitset<256>; // grammar classes 0-255
using TCategorySet = CategorySet;       // categories 0-39
using TGroupKindSet = std::bitset<64>;  // group kinds 0-63
using TGroupTypeSet = std::bitset<8>;   // group types 0-7 (noun, verb, plain ...)
using TGroupFlagSet = std::bitset<64>;  // group flags 0-63

template <std::size_t N>
constexpr bool InSet(const std::bitset<N>& set, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N && set[static_cast<std::size_t>(value)];
}

template <std::size_t N>
constexpr void IncludeInSet(std::bitset<N>& set, int value) {
    if (value >= 0 && static_cast<std::size_t>(value) < N) set.set(static_cast<std::size_t>(value));
}

template <std::size_t N>
constexpr void ExcludeFromSet(std::bitset<N>& set, int value) {
    if (value >= 0 && static_cast<std::size_t>(value) < N) set.reset(static_cast<std::size_t>(value));
}

// A set of the listed values; values outside the range are left out.
template <std::size_t N>
std::bitset<N> MakeSet(std::initializer_list<int> values) {
    std::bitset<N> set;
    for (int value : values)
        IncludeInSet(set, value);
    return set;
}

// A 256-element set of small codes that are neither features nor classes (tenses, aspects, case codes,
// verb codes, meaning flags).
inline FeatureSet CodeSetOf(std::initializer_list<int> values) {
    return MakeSet<256>(values);
}

// ---- Word categories (0-39) ----

// A category is a word's part of speech as the dictionaries number it (a word's and a reading's Category,
// a subentry's code). The enum class TCategory: the word's category tests and setters take only it, so a
// rule cannot pass a bare number. A category byte read from data (a dictionary's subentry code, a word
// type) becomes one through CategoryFromCode, and CategoryCode gives the number back to category sets,
// the dictionary layer and the printed state.
enum class TCategory : quint8 {
    CatNoun = 0,
    CatVerb = 1,
    CatAdjective = 2,
    CatAdverb = 3,
    CatPronoun = 4,
    CatPreposition = 5,
    CatConjunction = 6,
    CatInterjection = 7,
    CatDeterminer = 8,
    CatNumeral = 9,
    CatParticle = 10,
    CatModifier = 11,
    CatLocution = 12,
    CatNone = 13,
    CatAnySubentry = 14, // in a word's allowed categories (German pruning): the first subentry will do
    CatUndecided = 15,
    CatPostposition = 21,
    CatSuffix = 22,
    CatOrdinal = 23,
    CatWholePhrase = 24,
    CatPrepositionalLocution = 26,
};
using enum TCategory;

constexpr int CategoryCode(TCategory category) {
    return static_cast<int>(category);
}
// The category of a number read from data.
constexpr TCategory CategoryFromCode(int code) {
    return static_cast<TCategory>(code);
}

inline bool InSet(const TCategorySet& set, TCategory category) {
    return InSet(set, CategoryCode(category));
}
inline void IncludeInSet(TCategorySet& set, TCategory category) {
    IncludeInSet(set, CategoryCode(category));
}
inline void ExcludeFromSet(TCategorySet& set, TCategory category) {
    ExcludeFromSet(set, CategoryCode(category));
}
// A set of the listed categories.
inline TCategorySet CategorySetOf(std::initializer_list<TCategory> categories) {
    TCategorySet set;
    for (TCategory category : categories)
        IncludeInSet(set, category);
    return set;
}

// ---- Grammar classes ----

// A grammar class (a word's WordClass) is a number of its language's dictionary: English and German
// number their classes apart and one number means different classes in each (English 116 is the definite
// article, German 116 a plural present verb form). A language's classes are the enum TEnClass or TDeClass,
// the classes of every language TAnyClass. A TWordClass holds one of these: it compares with and takes
// only them (or another TWordClass), so the class tests WordClassIs, AltWordClassIs and InitialWordClassIs,
// which take one, do not compile with a bare number. A number read from data (the lexicon's codes, a
// meaning, a stored file) becomes a class through WordClassFromCode. The enums are scoped, their names
// brought into the namespace: a class is no number, and a number is no class. A switch on a class asks
// EnClassOf or DeClassOf; class sets, ranges and tables indexed by class take the number through ClassCode.
enum class TEnClass : qint32 {
    ClassEnNounSingular = 1,
    ClassEnNounOrAdjective = 2,     // the noun and adjective readings of one headword
    ClassEnNounOrModifier = 3,      // noun or modifier (22)
    ClassEnNounOrVerb = 4,          // noun or verb base form
    ClassEnNounVerbOrAdjective = 5, // noun, verb base form or adjective
    ClassEnNounModifierOrVerb = 6,  // noun, modifier or verb base form
    ClassEnNounAdjectiveOrModifier = 8,
    ClassEnNounVerbAdjectiveOrModifier = 9,
    ClassEnNounOrPastForm = 10,           // noun or past form (52)
    ClassEnNounOrEdForm = 11,             // noun or -ed form (51)
    ClassEnNounOrPastParticiple = 12,     // noun or past participle (53)
    ClassEnNounOrFiniteOrParticiple = 13, // noun, or a verb form that is finite or a participle (56)
    ClassEnNounOrBaseOrParticiple = 14,   // noun, or a verb form that is a base form or a participle (57)
    ClassEnNounPlural = 15,
    ClassEnCollectiveNoun = 16,          // a noun that may take a plural verb ("team")
    ClassEnPluralNounOrThirdPerson = 17, // plural noun or third person verb form ("works")
    ClassEnAdjective = 21,
    ClassEnModifier = 22,
    ClassEnAdjectiveOrVerb = 23, // adjective or verb base form ("clean")
    ClassEnModifierOrVerb = 24,
    ClassEnAdjectiveOrModifier = 25,
    ClassEnAdjectiveModifierOrVerb = 26,
    ClassEnAdjectiveOrAdverb = 27,
    ClassEnComparative = 28,
    ClassEnSuperlative = 29,
    ClassEnVerbBase = 31,
    ClassEnVerbThirdPerson = 32,
    ClassEnVerbBaseOrPresent = 35,
    ClassEnIngForm = 41,
    // the last of the classes 31-49 of the verb base forms, the third person and the -ing form (31, 32, 35,
    // 41); the particle pass reads 31-49 as one block: observed use
    ClassEnLastBaseVerbClass = 49,
    ClassEnEdForm = 51,             // past form or past participle
    ClassEnPastForm = 52,           // past form only
    ClassEnPastParticiple = 53,     // past participle only
    ClassEnFiniteOrParticiple = 56, // a verb form that is finite or a past participle ("put")
    ClassEnBaseOrParticiple = 57,   // base form or past participle ("come")
    ClassEnPluralNominal = 60,
    ClassEnNeuterNominal = 61,         // also the 's form of an -ing word
    ClassEnPluralNominalGenitive = 62, // the 's form of 60
    ClassEnGenitiveNoun = 65,          // the 's form of a singular noun or of a name ("Smith's", "today's")
    ClassEnGenitivePlural = 66,        // the 's form of a plural noun
    // the last of the nominal classes 60-67; the noun-verb homographs read 61-67 as one block before an
    // adjective position: observed use
    ClassEnLastNominalClass = 67,
    ClassEnNumeral = 80, // numeral or determiner: the lexicon's determiners ("the", "a", "this") take it too
    ClassEnPronounOrNumeral = 81, // read as pronoun (82) or as numeral (80): "other"
    ClassEnPronoun = 82,
    ClassEnInterjection = 86,
    ClassEnParticle = 87, // the infinitive "to" and the particles that give no word of their own
    ClassEnPreposition = 90,
    ClassEnConjunction = 91,
    ClassEnConjunctionOrPreposition = 95,
    ClassEnAdverbPrepositionOrConjunction = 96,
    ClassEnLocution = 98, // the class of a locution (category 12)
    ClassEnAdverb = 99,
    // The pronoun classes are 101-103 and 106-115 (101-103, 107, 108 and 112-114 close a group), the
    // determiner classes 104, 105 and 116-130; 105, 106, 109, 110, 113, 115 and 118-126 are read as pronoun
    // or determiner. The dictionary's codes say which words each holds; the names below say what the rules
    // ask of them.
    ClassEnFirstPronoun = 101, // also the class that makes its object group a subject
    // a personal pronoun that may be subject or object, between the subject class 101 and the object class
    // 103: after a noun-verb homograph it makes the verb reading (its object) unless an auxiliary follows it
    // (then it opens the next clause as its subject): observed use
    ClassEnSubjectOrObjectPronoun = 102,
    ClassEnObjectPronoun =
        103, // with 82 and 105 the object before a perception verb ("saw him go"): observed use
    ClassEnPossessiveDeterminer = 104,          // with 105, 65 and 66 the possessives ("sb's")
    ClassEnPossessivePronounOrDeterminer = 105, // a possessive read as pronoun or determiner
    ClassEnAdjectivalPronoun = 106,             // an adjectival pronoun, also read as determiner
    ClassEnGroupClosingAdjectivalPronoun = 107, // an adjectival pronoun that closes its group
    ClassEnStandalonePronoun = 108,             // closes its group, never read as determiner: observed use
    // stands where the indefinite article and "this" stand, before a singular noun ("means" after it is the
    // noun; an -ed form between it and a singular noun stays in the group): observed use
    ClassEnSingularPronounOrDeterminer = 109,
    // a word of quantity (the tests give it "many", "much", "some"): a numeral may follow it ("some 200"),
    // and a group that ends in it is plural: observed use
    ClassEnQuantityPronounOrDeterminer = 110,
    // stands before a noun as a determiner does (after 119 and 121, before "other") but stops the number
    // walk: observed use
    ClassEnDeterminingPronoun = 111,
    ClassEnGroupClosingPronoun = 112, // the first of the pronoun classes 112-114 that close their group
    ClassEnGroupClosingPronounOrDeterminer = 113, // closes its group; read as pronoun or determiner
    ClassEnLastGroupClosingPronoun = 114, // the last of the pronoun classes 112-114 that close their group
    ClassEnPronounOrDeterminer = 115,     // one of the classes read as pronoun or determiner
    ClassEnDefiniteArticle = 116,
    ClassEnIndefiniteArticle = 117,
    ClassEnFirstPronounOrDeterminer = 118, // the first of the classes 118-126 read as pronoun or determiner
    // 119 and 121 stand before an article, a possessive or a determining pronoun ("all the", "both my") and
    // make a plural noun context; no rule tells them apart: observed use
    ClassEnPredeterminer = 119,
    ClassEnPlainPronounOrDeterminer = 120, // no rule asks for it alone: observed use
    ClassEnSecondPredeterminer = 121,
    ClassEnArticleLikePronounOrDeterminer = 122, // opens a noun group as the articles do: observed use
    // the first of the classes 123-126, which the modifier order steps over as it steps over adjectives and
    // numerals between a noun used as a modifier and its head; with 122 opens a noun object after a particle
    // as the articles do: observed use
    ClassEnFirstAdjectiveLikePronounOrDeterminer = 123,
    ClassEnSingularDeterminer = 124,      // "this", "that" and the like
    ClassEnPluralPronoun = 125,           // "these", "those" and the like
    ClassEnLastPronounOrDeterminer = 126, // the last of the classes 118-126 read as pronoun or determiner
    ClassEnArticleLikeDeterminer = 127,   // opens a noun group as the articles do: observed use
    // the noun group reads it as it reads an article (open for adjectives and its noun, where 127 reads as
    // a determiner); with 127 opens a noun object after a particle: observed use
    ClassEnArticleEquivalentDeterminer = 128,
    ClassEnProperAdjective = 129, // an adjective of a name ("English", "Victorian")
    ClassEnLastDeterminer = 130,  // the last of the determiner classes 116-130
    ClassEnUnknown = 255,         // no class the dictionary code gives
};
using enum TEnClass;
// German noun classes (1-49) are named by the cases their form stands in (the noun class table of the
// grammar codes): 1-4 the singular nominative, genitive, dative and accusative, 5-8 the plural ones. The
// declined adjective, participle and determiner classes are named by their ending; a determiner class
// without one by the cases the determiner pass gives it (DeterminerCodes). A class no dictionary form
// takes is named only where a rule needs it as the end of a range, and says so.
enum class TDeClass : qint32 {
    ClassDeNounSingularNominative = 1, // "1"
    ClassDeNounPluralNominative = 5,   // "5"
    ClassDeNounPluralGenitive = 6,     // "6"
    ClassDeNounPluralDative = 7,       // "7"
    ClassDeNounSingular = 11,          // "1234": every singular case
    ClassDeGuessedName = 12,           // a capitalised word without a reading (and an address token)
    ClassDeNounLikeMann = 13,          // "134", as "Mann"; after a numeral ("drei Mann") it takes 15
    ClassDeNounOrErAdjective = 14,     // a noun that is also the undeclined adjective in -er ("Berliner")
    ClassDeNominalizedVerb = 15,       // "1345678" (German early passes)
    ClassDeNounPluralNominativeAccusative = 9,    // "58"
    ClassDeNounSingularNominativeAccusative = 16, // "14"
    ClassDeNounGenitiveOrPlural = 17,             // "25678"
    ClassDeNounExceptNominativeSingular = 19,     // "2345678"
    ClassDeInnenPlural = 23,                      // nouns written with "Innen"
    ClassDeNounPluralExceptDative = 27,           // "568" (10 has the same slots; no rule tells them apart)
    // 30-44: nouns declined like adjectives ("der Beamte", "die Deutsche", "das Gute"), by gender and
    // ending: masculine 30-33, feminine 36-38, neuter 40-44
    ClassDeNominalMasculineEr = 30, // "16"
    ClassDeNominalMasculineE = 31,  // "58"
    ClassDeNominalMasculineEn = 32, // "247"
    ClassDeNominalMasculineEm = 33, // "3"
    ClassDeNominalFeminineE = 36,   // "1458"
    ClassDeNominalFeminineEr = 37,  // "236"
    ClassDeNominalFeminineEn = 38,  // "7"
    ClassDeNominalNeuterEs = 40,    // "14"
    ClassDeNominalNeuterE = 41,     // "58"
    ClassDeNominalNeuterEn = 42,    // "27"
    ClassDeNominalNeuterEm = 43,    // "3"
    ClassDeNominalNeuterEr = 44,    // "6"
    ClassDeLastNounClass = 49,      // the noun classes are 1-49; no form slot names 45-49
    ClassDeAdjective = 50,
    // the declined adjective forms by their ending
    ClassDeAdjectiveE = 51,
    ClassDeAdjectiveEn = 52,
    ClassDeAdjectiveEr = 53,
    ClassDeAdjectiveEs = 54,
    ClassDeAdjectiveEm = 55,
    ClassDeComparativeOrErForm = 57, // both the positive -er form and the comparative ("schöner")
    ClassDePositiveOrEForm = 58,     // both the base form and the -e form ("leise")
    ClassDeLastPositiveClass = 59,   // the positive adjective classes are 50-59 (the rules read them so)
    ClassDeComparative = 60,
    // the declined comparative forms by their ending ("weitere", "größeren")
    ClassDeComparativeE = 61,
    ClassDeComparativeEn = 62,
    ClassDeComparativeEr = 63,
    ClassDeComparativeEs = 64,
    ClassDeComparativeEm = 65,
    // no dictionary form takes it (the comparative classes are 60-65); the adjective preference pairs it
    // with the -er participles beside 63, as 57 stands beside 53: observed use
    ClassDeComparativeOrErFormSpare = 67,
    ClassDeSuperlative = 70, // the undeclined superlative ("am besten")
    // the declined superlative forms by their ending
    ClassDeSuperlativeE = 71,
    ClassDeSuperlativeEn = 72,
    ClassDeSuperlativeEr = 73,
    ClassDeSuperlativeEs = 74,
    ClassDeSuperlativeEm = 75,
    ClassDeIndeclinableAdjective = 90, // "20er" ("die 20er Jahre")
    ClassDeInfinitiveBeforeModal =
        98,                          // infinitive before a dependent modal infinitive (the first verb class)
    ClassDeDependentInfinitive = 99, // German verb sets
    // the infinitive, also the first or third plural present written like it ("gehen"); the verb form
    // classes are 100-147 and 149
    ClassDeInfinitive = 100,
    ClassDePresentFirstSingular = 101,       // "ich" only
    ClassDeFirstSingularOrSubjunctive = 102, // "ich" present, or subjunctive I "er"
    // "ich" present, also read as the singular imperative (a clause opener) or the subjunctive I "er"
    // ("rede")
    ClassDeFirstSingularOrImperative = 103,
    ClassDeFirstOrThirdSingular = 104, // present "ich" and "er" ("kann")
    // a verb form class no person set of the verb passes holds and the form decoder gives no person or
    // tense (so are 110, 114 and 119): read only as a verb form
    ClassDeVerbFormWithoutPerson = 105,
    ClassDePresentSecondSingular = 106, // agrees with "du"
    ClassDeThirdSingular = 107,         // third singular present (second with "du")
    ClassDeTForm = 108,                 // second singular, second plural or third singular
    // participle-like forms that are also a finite form (the German verb sets name the finite forms):
    ClassDeParticipleOrTForm = 109, // participle, or the second singular, second plural or third singular
    ClassDeThirdSingularOnly = 111, // present third singular
    ClassDeThirdOrIhr = 112,        // third singular, or second plural with "ihr"
    ClassDeParticipleOrIhr = 113,   // participle, or the third singular or second plural
    // the infinitive and first or third plural present that is also the past participle ("erhalten",
    // "gefallen"); the import gives it before 100
    ClassDeInfinitiveOrParticiple = 115,
    ClassDePluralPresent = 116,          // first or third plural present unlike the infinitive ("sind")
    ClassDePluralAsInfinitive = 117,     // plural present written like the infinitive
    ClassDePresentIhr = 118,             // present second plural ("ihr seid")
    ClassDePastSingular = 120,           // Präteritum first or third singular
    ClassDePastSingularOpen = 121,       // 120 or participle-like (the participle + e)
    ClassDePastDu = 122,                 // Präteritum second singular ("du gingst")
    ClassDePastPluralOpen = 123,         // 124 or participle-like
    ClassDePastPlural = 124,             // Präteritum first or third plural
    ClassDeParticipleOrPastPlural = 125, // participle, or the past first or third plural
    ClassDePastIhr = 126,                // Präteritum second plural ("ihr gingt")
    // subjunctive I forms that are no indicative form as well ("du seiest", "wir/sie seien", "ihr seiet")
    ClassDePresentSubjunctiveOnlyDu = 127,
    ClassDePresentSubjunctiveOnlyPlural = 128, // first or third plural
    ClassDePresentSubjunctiveOnlyIhr = 129,
    ClassDePastSubjunctiveSingular = 130, // past = subjunctive II, first or third singular (regular verbs)
    ClassDePastSubjunctiveSingularOpen = 131, // 130 or the participle + e
    ClassDePastSubjunctiveDu = 132,
    ClassDePastSubjunctivePluralOpen = 133,
    ClassDePastSubjunctivePlural = 134,
    ClassDeParticipleOrPastSubjunctive = 135, // participle, or the subjunctive II first or third plural
    ClassDePastSubjunctiveIhr = 136,
    ClassDePastSubjunctiveOnlySingular = 140, // subjunctive II only ("ich/er wäre")
    ClassDePastSubjunctiveOnlyDu = 142,       // subjunctive II only ("du wärest")
    ClassDePastSubjunctiveOnlyPlural = 144,   // subjunctive II only, first or third plural ("wir/sie wären")
    ClassDePresentSubjunctiveOnlySingular = 145, // subjunctive I only, first or third singular
    ClassDePastSubjunctiveOnlyIhr = 146,         // subjunctive II only, second plural ("ihr wäret")
    // subjunctive I singular and imperative ("sei"); the last of the verb form classes 100-147
    ClassDePresentSubjunctiveOrImperative = 147,
    ClassDeOneWordZuInfinitive = 148, // the zu-infinitive written as one word ("anzufangen")
    ClassDeImperativeSingular = 149,
    ClassDeInfinitiveWithZu = 150,    // the last of the infinitive and finite classes 98-150
    ClassDePolishInfinitiveUse = 151, // an infinitive after "um", "ohne", "statt" the Polish target keeps
    ClassDePresentParticiple = 160,
    // the declined present participles by their ending ("passenden", "kochendes")
    ClassDePresentParticipleE = 161,
    ClassDePresentParticipleEn = 162,
    ClassDePresentParticipleEr = 163,
    ClassDePresentParticipleEs = 164,
    ClassDePresentParticipleEm = 165,
    // the present participle classes are 160-169; no form takes 166-169
    ClassDeLastPresentParticipleClass = 169,
    ClassDePastParticiple = 170,
    // the declined past participles by their ending
    ClassDePastParticipleE = 171,
    ClassDePastParticipleEn = 172,
    ClassDePastParticipleEr = 173,
    ClassDePastParticipleEs = 174,
    ClassDePastParticipleEm = 175,
    // 176-179: past participle classes no dictionary form takes (the import writes 170-175); the rules
    // read them with the undeclined participle 170: observed use
    ClassDeSpareParticipleFirst = 176,
    ClassDeLastPastParticipleClass = 179, // the past participle classes are 170-179
    // the undeclined zu-participle beside its declined 191-195, read with 50, 60, 160, 170: observed use
    ClassDeZuParticiple = 190,
    // the declined zu-participles by their ending
    ClassDeZuParticipleE = 191,
    ClassDeZuParticipleEn = 192,
    ClassDeZuParticipleEr = 193,
    ClassDeZuParticipleEs = 194,
    // the -em zu-participle; the import also gives it to the key of a verb followed by its separable
    // prefix ("fangen an", base "anfangen")
    ClassDeZuParticipleEmOrPrefixKey = 195,
    ClassDeLastZuParticipleClass = 196, // no form takes it; the reflexive test reads 190-196: observed use
    ClassDeWerdenPassiveParticiple = 197,
    ClassDeStatePassiveParticiple = 198, // the participle of the state passive after "sein"
    ClassDeVerbPhraseKey = 199,          // the key of a verb phrase ("fahren Rad")
    ClassDeLastVerbClass = 200,          // the verb classes are 98-200
    ClassDeCardinalNumeral = 201,
    ClassDeOrdinalNumeral = 202,
    ClassDeCardinalOne = 203,         // "1" read as the numeral one ("um 1 Uhr")
    ClassDeNumeralAfterArticle = 204, // what a numeral-like determiner (228) becomes after "der"
    ClassDeLastNumeralClass = 209,    // the numeral classes are 201-209
    // The determiner classes are 210-230: 210 the bare possessive, 211-227 the
    // declined determiners by ending or, where the ending does not tell, by the cases DeterminerCodes gives.
    ClassDePossessive = 210, // the bare possessive, without an ending
    // -er of the "dieser" type ("dieser", "welcher"): masculine nominative, feminine genitive and dative,
    // plural genitive
    ClassDeDeterminerEr = 211,
    // -er read as the plural genitive of a quantifier ("einiger", "etlicher"; "aller" also as 211)
    ClassDeQuantifierEr = 212,
    ClassDeMasculineNominativeDeterminer = 213, // masculine nominative only; a weak -e follows ("derjenige")
    // -er of "jeder", which has no plural: masculine nominative, feminine genitive and dative
    ClassDeSingularDeterminerEr = 214,
    ClassDeDeterminerE = 215, // -e ("meine", "diese", "alle"): feminine and plural nominative, accusative
    ClassDeSingularDeterminerE = 216, // -e of "jeder" ("jede"): feminine nominative and accusative
    ClassDePluralNominativeAccusativeDeterminer = 217, // plural nominative and accusative only
    ClassDeDeterminerEn = 218, // -en ("meinen", "diesen", "allen"): masculine accusative, plural dative
    ClassDeSingularDeterminerEn = 219, // -en of "jeder" ("jeden"): masculine accusative
    ClassDePossessiveEr = 220,         // -er of a possessive ("meiner", "keiner"; "derselben" with 23f6)
    // feminine genitive and dative ("einer solchen"); "irgendeiner", "solch einer" also masculine nominative
    ClassDeFeminineGenitiveDativeDeterminer = 221,
    ClassDePossessiveEs = 222, // -es of a possessive ("meines"): masculine and neuter genitive
    ClassDeDeterminerEs = 223, // -es of the "dieser" type and "jeder" ("dieses", "jedes")
    ClassDeNeuterNominativeAccusativeDeterminer = 224, // neuter nominative and accusative only
    ClassDeDeterminerEm = 225, // -em ("meinem", "diesem"): masculine and neuter dative
    // plural genitive; after a preposition also feminine genitive and dative
    ClassDePluralGenitiveDeterminer = 226,
    ClassDePluralDativeDeterminer = 227, // plural dative; after a preposition also masculine accusative
    ClassDeNumeralLikeDeterminer = 228,
    ClassDeGenitiveNumeral = 229,   // "zweier", "dreier": plural genitive
    ClassDePluralNumeralLike = 230, // plural cases only; the last of the determiner classes 210-230
    // the subject forms; the object forms have classes of their own: the pronoun classes are 231-238
    ClassDePersonalPronoun = 231,
    ClassDePersonalSie = 232,               // "sie", "Sie"
    ClassDePronounDative = 233,             // the dative forms
    ClassDePronounDativeOrAccusative = 234, // "sich", "uns"
    ClassDePronounAccusative = 235,         // "mich", "dich", "ihn"
    ClassDePronounSingularCases = 236,      // "1234"; the relative forms take their own codes ("dessen": "2")
    ClassDeLastPronounClass = 238,          // the pronoun classes are 231-238
    ClassDePreposition = 241,
    ClassDeConjunction = 242,
    ClassDeParticle = 243, // "zu" before an infinitive, "nicht"
    ClassDeInterjection = 244,
    ClassDeIndefiniteArticle = 246,
    ClassDeDefiniteArticle = 247,
    ClassDeAdverb = 250,
    ClassDePrepositionalLocution = 251,
    ClassDeLastAdverbClass = 253, // the adverb classes 250-253 (251 and 252 locutions and fixed phrases)
    ClassDeLocution = 255,
};
using enum TDeClass;
// Classes of every language.
enum class TAnyClass : qint32 {
    ClassNotSet = -1,
    ClassNoOutput = 0,
    // 91-99 and 181-250: the classes of a word that the English and German target rules join to the "x-"
    // first part before it, read alike whatever the source. In an English source 91-99 are the
    // conjunctions, prepositions, locutions and adverbs and no class lies in 181-249; in a German source
    // 98 and 99 are infinitives and 181-250 the zu-participles, numerals, determiners, pronouns,
    // prepositions, conjunctions and adverbs. No noun class of either source lies in them: observed use
    ClassHyphenJoinFirst = 91,
    ClassHyphenJoinLast = 99,
    ClassHyphenJoinSecondFirst = 181,
    ClassHyphenJoinSecondLast = 250,
    // The Italian and Spanish clitic rules read the source word's class in the numbering of the Romance
    // dictionaries: 80 the infinitive, 81-89 and 100-179 the verb forms (the Italian rule reads 81-179 as
    // one block). Neither source of this system numbers its classes so (English 80 is the numeral):
    // observed use
    ClassRomanceInfinitive = 80,
    ClassRomanceFirstVerbForm = 81,
    ClassRomanceLastOfFirstVerbForms = 89,
    ClassRomanceFirstOfSecondVerbForms = 100,
    ClassRomanceLastVerbForm = 179,
    ClassFrenchLastVerbForm = 189, // the French dictionary's verb forms run on to 189
    // The classes the token normalisation gives number and address tokens of the other source languages,
    // in their dictionaries' numbering
    ClassFrenchOrdinal = 41,       // "1er", "3ème"
    ClassFrenchRomanNumeral = 61,  // "XIV", "I"
    ClassItalianAgeAdjective = 62, // "30enne"
    ClassPolishAddress = 182,      // a path, option or identifier
    ClassFixedPhrase = 252,
};
using enum TAnyClass;

class TWordClass {
public:
    constexpr TWordClass() = default;
    constexpr TWordClass(TEnClass wordClass) : Code(static_cast<qint32>(wordClass)) {}
    constexpr TWordClass(TDeClass wordClass) : Code(static_cast<qint32>(wordClass)) {}
    constexpr TWordClass(TAnyClass wordClass) : Code(static_cast<qint32>(wordClass)) {}
    TWordClass(int) = delete; // a number goes through WordClassFromCode
    // The number, as the dictionaries, the stored files and the printed state write it.
    constexpr explicit operator qint32() const { return Code; }
    friend constexpr TWordClass WordClassFromCode(qint32 code);

    friend constexpr bool operator==(TWordClass a, TWordClass b) { return a.Code == b.Code; }
    friend constexpr auto operator<=>(TWordClass a, TWordClass b) { return a.Code <=> b.Code; }
    friend constexpr bool operator==(TWordClass a, TEnClass b) { return a.Code == static_cast<qint32>(b); }
    friend constexpr auto operator<=>(TWordClass a, TEnClass b) { return a.Code <=> static_cast<qint32>(b); }
    friend constexpr bool operator==(TWordClass a, TDeClass b) { return a.Code == static_cast<qint32>(b); }
    friend constexpr auto operator<=>(TWordClass a, TDeClass b) { return a.Code <=> static_cast<qint32>(b); }
    friend constexpr bool operator==(TWordClass a, TAnyClass b) { return a.Code == static_cast<qint32>(b); }
    friend constexpr auto operator<=>(TWordClass a, TAnyClass b) { return a.Code <=> static_cast<qint32>(b); }
    friend bool operator==(TWordClass, int) = delete;
    friend bool operator<=>(TWordClass, int) = delete;

private:
    qint32 Code = -1;
};

// The class of a number read from data.
constexpr TWordClass WordClassFromCode(qint32 code) {
    TWordClass wordClass;
    wordClass.Code = code;
    return wordClass;
}

// The number of a class, for class sets, ranges and tables indexed by class.
constexpr qint32 ClassCode(TWordClass wordClass) {
    return static_cast<qint32>(wordClass);
}

// A class as its language's enum, for a switch over the classes of one language.
constexpr TEnClass EnClassOf(TWordClass wordClass) {
    return static_cast<TEnClass>(ClassCode(wordClass));
}
constexpr TDeClass DeClassOf(TWordClass wordClass) {
    return static_cast<TDeClass>(ClassCode(wordClass));
}

inline bool InSet(const TWordClassSet& set, TWordClass wordClass) {
    return InSet(set, ClassCode(wordClass));
}
inline void IncludeInSet(TWordClassSet& set, TWordClass wordClass) {
    IncludeInSet(set, ClassCode(wordClass));
}
inline void ExcludeFromSet(TWordClassSet& set, TWordClass wordClass) {
    ExcludeFromSet(set, ClassCode(wordClass));
}

// A set of the listed classes and the classes of the closed ranges {first, last}: they take only named
// classes (or a TWordClass read from data), never a bare number.
inline TWordClassSet WordClassSetOf(std::initializer_list<TWordClass> classes) {
    TWordClassSet set{};
    for (TWordClass wordClass : classes)
        IncludeInSet(set, wordClass);
    return set;
}
inline TWordClassSet WordClassSetOfRanges(std::initializer_list<std::pair<TWordClass, TWordClass>> ranges) {
    TWordClassSet set{};
    for (const auto& [first, last] : ranges)
        for (int c = ClassCode(first); c <= ClassCode(last); ++c)
            IncludeInSet(set, c);
    return set;
}

// A set of German classes and the German classes first..last: they take only TDeClass values, so a German
// class set names every class it holds.
inline TWordClassSet DeClassSetOf(std::initializer_list<TDeClass> classes) {
    TWordClassSet set{};
    for (TDeClass wordClass : classes)
        IncludeInSet(set, wordClass);
    return set;
}
inline TWordClassSet DeClassRange(TDeClass first, TDeClass last) {
    TWordClassSet set{};
    for (int c = ClassCode(first); c <= ClassCode(last); ++c)
        IncludeInSet(set, c);
    return set;
}

// The source classes of the word after a "x-" first part that the English and German target rules and
// word generation join to it (see ClassHyphenJoinFirst).
inline const TWordClassSet& HyphenJoiningClasses() {
    static const TWordClassSet set =
        WordClassSetOfRanges({{ClassHyphenJoinFirst, ClassHyphenJoinLast},
                              {ClassHyphenJoinSecondFirst, ClassHyphenJoinSecondLast}});
    return set;
}

// The verb-form classes of a Romance source (see ClassRomanceInfinitive): a clitic before one of them
// belongs to the verb.
inline const TWordClassSet& FrenchVerbFormClasses() {
    static const TWordClassSet set =
        WordClassSetOfRanges({{ClassRomanceFirstVerbForm, ClassFrenchLastVerbForm}});
    return set;
}
inline const TWordClassSet& ItalianVerbFormClasses() {
    static const TWordClassSet set =
        WordClassSetOfRanges({{ClassRomanceFirstVerbForm, ClassRomanceLastVerbForm}});
    return set;
}
inline const TWordClassSet& SpanishVerbFormClasses() {
    static const TWordClassSet set =
        WordClassSetOfRanges({{ClassRomanceFirstVerbForm, ClassRomanceLastOfFirstVerbForms},
                              {ClassRomanceFirstOfSecondVerbForms, ClassRomanceLastVerbForm}});
    return set;
}

// A bit of a class's flag byte (WordTypeFlags, dictionary/grammar/word_types.h), which the class tests of
// the collocation templates read (TBaseExpression::WordHasClassFlag).
enum class TClassFlag : quint8 {
    ClassFlagPresentParticiple = 1,
    ClassFlagPastParticiple = 2,
    ClassFlagVerbalNoun = 3,
};
using enum TClassFlag;

// The dictionary's class conversions, read as classes: the class of one category's reading of a mixed
// class (noun or verb read as a verb: the verb base form), the class that remains of it without that
// reading, and a category's default class. A class the tables do not convert stays as it is.
TWordClass ClassOfReading(TWordClass wordClass, TCategory category, int language);
TWordClass ClassWithoutReading(TWordClass wordClass, TCategory category, int language);
TWordClass DefaultClassOf(TCategory category, int language);
// The category of a class (the dictionary's word type table).
TCategory CategoryOfClass(TWordClass wordClass, int language);
// The category of a grammar code in a language (CatNone for an unknown code; see ClassifyGrammarCode).
inline TCategory CodeCategory(QStringView code, int language, bool stripStar, QStringView headword = {}) {
    return CategoryFromCode(ClassifyGrammarCode(code, quint8(language), true, stripStar, headword));
}

// ---- Meaning priorities and dictionary kinds of readings ----

inline constexpr int PriorityUser = 100;
inline constexpr int PriorityPreferred = 100; // German verb sets
inline constexpr int PriorityNormal = 50;
inline constexpr int PriorityPlainMainHit = 20;
inline constexpr int PriorityLowest = 0;

inline constexpr int DictKindMain = 0;
inline constexpr int DictKindReference = 3;
inline constexpr int DictKindUser = 4;
inline constexpr int DictKindSp = 6;
inline constexpr int DictKindCategories = 8;
inline constexpr int DictKindArchive = 12;
inline constexpr int DictKindPairNames = 13;
inline constexpr int DictKindCommonNames = 14;
inline constexpr int DictKindSz = 17;
inline constexpr int DictKindNotTranslated = 18;
inline constexpr int DictKindNone = 22;

// ---- Target language codes (the sentence's target byte) ----

inline constexpr int TargetPolish = 0;
inline constexpr int TargetEnglish = 1;
inline constexpr int TargetGerman = 2;
inline constexpr int TargetFrench = 3;
inline constexpr int TargetItalian = 4;
inline constexpr int TargetSpanish = 5;
inline constexpr int TargetPortuguese = 6;
inline constexpr int TargetRussian = 8;
inline constexpr int TargetHungarian = 9;

// ---- Word features (0-255) ----

// A feature is a bit of a word's feature set. Every bit has one name; where passes that never meet on one
// word (the two source languages, the targets, passes that set and read a bit within one step) share a
// bit on purpose, its name says the uses, joined by "Or", and the comment names each. A bit that several
// passes set for one reader has one meaning and one name; its comment names who sets and who reads it.
// The lexicon and the dictionaries write some of these bits (verb forms, valency, name and unit classes):
// they keep their numbers.
enum class TFeature : int {
    FeatPredicativeForm = 3, // undeclined adjective or participle (German generator)
    // CapitalOpen (early passes)
    FeatCapitalOpen = 4,
    // no phrasal verb or prepositional idiom takes the word in: set on the first word of a multi-word token
    // split back into words ("to come" after a pronoun or verb: token repairs) and on the word after a time
    // or measure group ("ago", "long") or "times" after a number (time groups); the phrasal verbs step over
    // it after an object, and the prepositional idioms neither start at it nor take it in
    FeatOutsideIdioms = 6,
    // a predeterminer before its group's article ("all", "tout", "tutto"): set by the common transfer passes;
    // word generation then writes the group's article on the next output word, not on this one
    FeatPredeterminer = 7,
    // the infinitive's preposition is in the first rule list already ("per", "a" of "going to": English
    // auxiliary chains; Italian "di" before a number: German word renderings; the Romance infinitive
    // preposition itself): read by the Romance infinitive preposition choice, which adds none then
    FeatPrepositionInRuleList = 9,
    // a nationality adjective the predicate made a person noun ("she is Polish": English any/either rules);
    // the collocations of both sources still apply its adjective lines
    FeatNationalityAsPersonNoun = 10,
    // a noun-or-verb homograph the remaining-homograph rules decided (English agreement); the late
    // noun-or-verb decisions (verb forms) look at it again
    FeatRemainingHomograph = 11,
    FeatQuestionWord = 12,             // interrogative, opens an inverted question
    FeatNoProszeBeforeImperative = 13, // Polish polite imperative without "proszę"
    FeatPluralYou = 14,                // all of you, you all
    // ReflexivePossessive (target codes: "your" refers back to the clause's own subject)
    FeatReflexivePossessive = 15,
    // a rule decided the verbal form of an -ed or -ing word (a target form code, a verbal reading): set by
    // the quantifiers, ing forms and conditionals, and read by the form readings the conditionals run last,
    // which keep it a verb; the passives (a saying verb before an infinitive) and the late word rules (a
    // nominal -ing after "continue") set it after that reading, for the record
    FeatVerbFormDecided = 16,
    // an -ing form read as a noun, also the -ing first part of a compound noun (ing forms); the late word
    // rules and the conditionals read it
    FeatNominalIng = 17,
    // a word merged into a neighbour (quantifiers): the quantifiers step over it and the small marks delete
    // it
    FeatMarkedForDeletion = 18,
    // a preposition-or-adverb word taken as adverb for now (English homographs, particles): the preposition
    // readings make it a preposition before a noun group and clear the mark; the English target rules give a
    // word still marked its prepositional reading
    FeatAdverbMayBePreposition = 19,
    FeatSecondPerson = 20, // verb-form features of the lexicon (20-23)
    FeatSecondPersonPast = 21,
    FeatThirdPerson = 22,
    FeatPast = 23,
    // the word takes the first meaning of the dictionary's pair (alternative A: for a Polish verb its
    // perfective): set by the English aspect choice (late rules) and clause complements, and by the German
    // final marks, reflexives and collocations; read by meaning pruning, and the aspect choice leaves a word
    // with 24 or 25
    FeatPerfectiveOfPair = 24,
    // the word takes the second meaning of the dictionary's pair (alternative B: for a Polish verb its
    // imperfective): set by the English aspect choice (late rules, late word rules), auxiliary chains, ing
    // forms and infinitives; read by meaning pruning
    FeatImperfectiveOfPair = 25,
    // a number-like token (a number, amount, Roman numeral: the number recognisers of token normalisation;
    // the English token repairs drop it from a Roman numeral that is a product code); read by the number,
    // date and case rules of both sources and the targets, and by the German articles, which decide no
    // article for a head after it
    FeatNumberLike = 26,
    // a number read as an ordinal ("3.", "3rd", "1er", a Roman numeral): set by the number recognisers of
    // token normalisation, dropped by the splitter when the dot moves to the sentence's end and by the token
    // repairs (a Roman numeral that is a product code); read by the date, quantity and number renderings
    FeatOrdinal = 27,
    // a number token written with its dot ("3."; set by token normalisation with 27): outside German source
    // the dot may end the sentence and the splitter moves it there, dropping 27 and 28; after it a
    // capitalised German word opens a clause and is no noun (German early passes, noun group repairs); the
    // quantity and number renderings leave it
    FeatNumberWithDot = 28,
    FeatNumberWord = 29, // number word; token of digits only
    FeatNumberEndingHyphen = 30,
    // a currency amount token ("$5"; token normalisation): read by the template matcher (money), the English
    // token repairs (a numeral before "million") and the quantity renderings
    FeatCurrencyAmount = 31,
    FeatPercentage = 33,
    FeatRomanNumeral = 34,
    FeatDate = 35, // year 1800-2050 or date
    FeatClockTime = 36,
    FeatDayName = 37,
    FeatMonthName = 38,
    // a year (a number 1800-2050: token normalisation; a year after "by": appositions); read by the date,
    // time and number rules of both sources and the targets
    FeatYear = 39,
    FeatProductCode = 40,
    // the participle after "having" (English auxiliary chains): the pair reads as one -ing form (participle
    // and ing readings, quantifiers, late word rules, the English rules of the other targets)
    FeatParticipleAfterHaving = 41,
    FeatPerfect = 42,     // perfect aspect / participle after have
    FeatProgressive = 43, // progressive aspect / participle after be
    // English source: the participle of a passive (verb passes, coordination); the English passes, the target
    // rules and word generation read it
    FeatPassiveParticiple = 44,
    // the infinitive a modal governs (auxiliary chains, small readings; the modal has 51): a link of the verb
    // chain, read by the verb passes and the late word rules ("hardly" goes before the modal)
    FeatGovernedByModal = 45,
    FeatGovernedWillWould = 46,
    FeatGovernedByDo = 47,
    FeatHaveOfPerfect = 48, // with 49: variant modes output
    FeatBeOfProgressive = 49,
    // the "be" of a passive (auxiliary chains; its participle has 44): the head of that chain link
    FeatBeOfPassive = 50,
    // a modal that governs an infinitive (auxiliary chains, small readings; the infinitive has 45): the head
    // of that chain link, read by the English passes and the German target's verb order and adverb placement
    FeatModalGoverning = 51,
    FeatWillWouldGoverning = 52,
    FeatAuxiliaryDo = 53,
    // the auxiliary that opens a question (English questions; the main verb has 55): read by the negation and
    // by the German target's verb order, for which it holds the finite place
    FeatQuestionAuxiliary = 54,
    FeatQuestionVerb = 55,
    FeatComplexInversion = 56,
    FeatStativeVerb = 57,
    // a relative pronoun (English relative clauses, clause links): read by the English clause passes and by
    // the German target's middle-field walk, which ends at a group it heads
    FeatRelativePronoun = 58,
    // the word opens a clause (the sentence's first word included)
    FeatClauseStart = 59,
    // NoClauseCommaStart (conditionals)
    FeatNoClauseCommaStart = 60,
    // the verb field before the word ends there: set on "and" or "or" between two verbs or clauses (English
    // coordination, German participle readings) and, for a German target, on the relative pronoun inserted
    // before a participle phrase and the clause's finite verb after it (English late rules); read by the
    // German target's middle-field walk and, on German source, by the word order, which puts a second joined
    // participle after it
    FeatVerbFieldBreak = 62,
    FeatSegmentStart = 63, // segment start for alternative sentences
    FeatTransitive = 64,
    FeatIntransitive = 65,
    // valency, with 64 and 65: the verb has a linking use (a subentry coded 82, or 382/3082 when nothing else
    // is marked: English word queries, which also read the conjugation letter from the three); the clause
    // boundaries keep it only where the use is linking, the participles drop it
    FeatLinkingVerb = 66,
    FeatReflexiveVerb = 67,
    // a name or possessive before the head of its noun group, which may go behind the head as its owner: set
    // on a word of a proper-name or possessive class in a noun group (English noun groups), on the parts of a
    // name before a possessive surname (English names) and on French "today's" (modifier order groups); a
    // capitalised word with it and no reading is a surname (English names). The English late moves (German
    // target) and the modifier order put it behind the head with what stands before it, and it then becomes
    // FeatMovedNameModifier (TExprWordEn::AddFeature takes it off)
    FeatNameModifier = 68,
    // an article with a fixed rendering ("eine" before "Million": English quantities): the target rules and
    // word generation leave it as written; the Romance adjective order also tests it
    FeatArticleKeptAsWritten = 69,
    // a noun used as a modifier before the head of its noun group ("the city council"): set by the English
    // noun groups, -ing forms and group editing, and by the modifier order on a first name before a
    // possessive name and on the parts of a hyphen compound that go behind together; taken off a word that
    // turns out to head its group or to be part of a person's name (English names), a date or a quantity,
    // and by FeatMovedByRule. The modifier order puts it behind the head (a genitive) for a Romance or
    // Polish target
    FeatNounModifier = 70,
    // WrittenForm (modifier order groups)
    FeatWrittenForm = 71,
    // a name modifier (FeatNameModifier) that the English late moves or the modifier order put behind the
    // head as its owner: no later move takes it again (modifier order, Romance order, the Polish "o" after
    // a report), and German word generation gives a first name, surname or name part with it that ends its
    // group the generator's name flag (the genitive "s" of an entry without code) and joins no compound
    // with it
    FeatMovedNameModifier = 73,
    FeatMovedByRule = 74,
    FeatUsedAsPronoun = 75,    // forces category 4
    FeatUsedAsDeterminer = 76, // forces category 8
    // a subjunctive "were" after a first or third person subject (quantifiers); the conditionals read it
    FeatSubjunctive = 77,
    // ConditionalVerb (conditionals)
    FeatConditionalVerb = 78,
    FeatPastAsParticiple = 79,
    // German source: an adjective or participle used as a predicate ("ist krank", "hält es für richtig": word
    // renderings, target cases), which takes its number from the subject (final marks); the sentence
    // templates and collocations read it as a predicate; the German articles give a head with it "ein", and
    // the English dates drop it from "quarter" after "a", though no English pass sets it
    FeatPredicativeUse = 80,
    FeatReflexiveSubentry = 82,
    // the verb wants the subentry marked "*C" or "*T" (subentry choice, French "se")
    FeatWantsCTSubentry = 83,
    FeatGermanMan = 85,
    // the verb has no subject in the nominative: a passive restructured without its agent (impersonal, "it is
    // said", a state passive) or told to a person (English passives), a Polish verb of a dative experiencer
    // (English renderings); read by the group cases (no nominative subject pronoun), the aspect choice, the
    // late word rules and the English rules of the other targets; English word generation writes "one" before
    // such a verb without subject (it reads the number, as the lexicon does)
    FeatNoNominativeSubject = 86,
    FeatFrenchPasAtEnd = 87,
    // a passive whose "by" group became the retained object (English passives, with 104): like 86 it keeps
    // the participle verbal in the late word rules and the English rules of the other targets
    FeatPassiveWithAgent = 88,
    FeatIndependentPossessive = 90,
    // German source: the verb's English rendering puts the subject after it (a question, "there is"): set by
    // the final marks and the English clause order, read by the English target rules
    FeatNeedsInversion = 91,
    // the word has no dictionary reading: set on every reset word and on a do-not-translate token (with 94
    // and 95), cleared when the word gets a new text or a rendering; read by the name rules of both sources
    // (a capitalised word without reading), word generation and the sentence archive's abstract queries
    FeatNoReading = 93,
    // the word is written as it is, untranslated: an address token (token normalisation, with 248), a
    // do-not-translate token, German names and surnames (German names, noun group repairs)
    FeatKeptUntranslated = 94,
    FeatNoMeanings = 95, // pruning clears every reading
    // a noun reading that is plural in form (a plural grammar code): English word readings put it in the
    // reading's first form set, and no pass copies it to the word's features from there; read on the word by
    // the English subjects (a collective head), the number rendering (the target number stays singular) and
    // English word generation (no plural ending; it reads the number, as the lexicon does)
    FeatPluralNounReading = 96,
    FeatLeadingToRemoved = 97,
    // the word keeps its own target number (modifier order groups); the late word rules leave it
    FeatOwnNumberFixed = 102,
    // related-word search directions (103-110, read in that order by the related words): the word takes
    // gender, case and number from the noun group before it; set on a participle moved behind its noun
    // (English modifier order) and on "concerning" rendered as an adjective (English preposition renderings)
    FeatRelatedGenderCaseNumberBack = 103,
    // the word takes its gender, case and number from the noun group after it (word generation's related
    // words, FindRelatedWords): set on "throughout" before a prepositional group (Polish target sets) and on
    // the verb of a passive whose retained object becomes its subject (English passives: a giving verb, an
    // object before "by"); the contact-clause check of the English relative clauses passes over such a verb
    FeatRelatedForward = 104,
    FeatRelatedGenderBack = 105,
    // the word takes its gender from the noun group after it (word generation's related words): set on "a
    // host of" before its noun group (English noun groups)
    FeatRelatedGenderForward = 106,
    FeatRelatedCaseBack = 107,
    FeatRelatedCaseForward = 108,
    FeatRelatedNumberBack = 109,
    FeatRelatedNumberForward = 110,
    // word generation gives the word the person of its subject's number (third singular or plural), as
    // GFlagPersonFromSubjectNumber does for a group: set on a verb whose subject is a relative word, a
    // collective or an inserted relative pronoun (English subjects, infinitives, clause complements,
    // conditionals, late rules, late word rules, the target sets of the other targets) and on an Italian or
    // Spanish impersonal verb before its object (object group words)
    FeatPersonFromSubjectNumber = 111,
    // a verb whose subject follows it: a reporting verb after a quotation ("..., said John": English subject
    // agreement), "be" or "was" before the subject of "there is" and a finite verb before its subject (late
    // word rules), the chain heads of a passive whose retained object is the subject (passives); the
    // agreement subject search (FindAgreementSubject) looks forward from it, the coordination shares no verb
    // features to it, the contact-clause check passes over it, and the German target puts the verb of a
    // question after "or" or "and" before its subject
    FeatSubjectAfterVerb = 112,
    FeatSubjectSearchForward = 113,
    // the agreement subject search (FindAgreementSubject) takes any noun group, not only a subject, for the
    // word: set on a French or Italian verb whose direct object pronoun the target rules put before it (its
    // participle agrees with that object)
    FeatAgreesWithNounGroup = 114,
    FeatHabLabel = 115,
    FeatSeiLabel = 116,
    FeatWerLabel = 117,
    FeatBzuLabel = 118,
    // ParticipleBeforeGehabt (verb sets)
    FeatParticipleBeforeGehabt = 119,
    FeatGermanArticleSplitOff = 121, // article split off a contracted preposition
    FeatRelativeClauseStart = 122,
    FeatClauseCoordination2 = 123,
    FeatGermanReflexiveBigR = 124,  // wants the subentry marked "*R"
    FeatGermanTransitiveBigT = 125, // wants the subentry marked "*T"
    FeatPerfOper = 126,
    FeatPerfTense = 127,
    FeatPerfModal = 128,
    FeatGermanModal = 129,           // modal verb
    FeatGermanModalInfinitive = 130, // infinitive depending on a modal
    // German source: an adjective or participle used as an adverb; it wants the subentry marked "*d" or "*ad"
    FeatGermanAdverbialUse = 131,
    // German source: the word renderings chose an adverbial rendering already ("gerade" as adverb, a
    // rendering in -any or -ony), so the final marks make no "-ly" form of it
    FeatAdverbialReading = 132,
    // the word opens a clause whose verb goes to its end in German: set by the German clause openers (German
    // source), by the German target rules (a conjunction, relative or question word rendered so) and by the
    // English passes that put such an opener in for a German target (the relative "PRON2" of a participle
    // phrase: conditionals; the conjunction "CONJ1" or ", dass" before an infinitive: passives, object
    // clauses; "selbst" before "if": phrase renderings); read by the German analysis (clause subjects,
    // participle readings, word order, final marks, English renderings) and by the German target's verb
    // order and adverb placement
    FeatVerbFinalClauseStart = 133,
    FeatKeepGermanVerbTogether = 134,
    // no word-order rule moves the word: set on a date, time or amount token (token normalisation), a
    // name's parts and the words joined to a name (English names, name particles, appositions, token
    // repairs), a unit after a number, a weekday or title word before its noun, "of" and the possessive
    // after it, a date's parts (English time groups, quantifiers, renderings, dates), a modifier the English
    // late moves and modifier order leave before the noun, the parts of a German suspended compound or name
    // run (word readings, names) and a word the German word order placed; read by the English late moves
    // and modifier order, the German compound parts (target cases, word order) and the target rules' moves
    // (Romance word order and object pronouns, Polish adjectives, English adverbs)
    FeatKeptInPlace = 135,
    // MovedPostposition (preposition senses)
    FeatMovedPostposition = 136,
    // UmWillen (preposition senses)
    FeatUmWillen = 137,
    // word generation gives the word the subject's gender, not its group's: set by the German pronoun
    // readings ("selbst" read as "himself", "herself"), the German final marks (a predicative adjective, a
    // passive participle) and the English target sets of the other targets (Polish "its" as "jego")
    FeatGenderFromSubject = 138,
    FeatNumberFromSubject = 139,
    FeatNoOwnNumberFallback = 140,
    FeatOwnNumeralKind = 141,
    // the word opens a clause without a subject of its own that takes the subject of the clause before
    // ("and" or ", so" before its verb, a verb no opener precedes): set by the English clause boundaries
    // (the subject agreement takes it off a comma before a reporting verb and its subject) and by the German
    // coordinated clause links (clause subjects); the subject searches (English helpers, German clause
    // subjects and reflexives, word generation's agreement subject) go on into the clause before, and the
    // German target's adverb placement moves an adverb at such a clause start after the verb as after a
    // subject
    FeatSubjectFromPreviousClause = 142,
    // the clause continues the clause before the previous one (after an inserted relative clause): the
    // subject search skips one
    FeatClauseResumesEarlier = 143,
    FeatSharedSubject = 144,
    // a verb without a personal subject of its own (German "man", "one must", a Polish impersonal passive or
    // a verb of a dative experiencer): set by the English passives, renderings and small readings and by the
    // German clause subjects; the Italian and Spanish object group words give such a verb before its object
    // group the object's person (FeatPersonFromSubjectNumber, FeatSubjectSearchForward), and word generation
    // notes it in the word's generation record
    FeatImpersonalVerb = 145,
    // a part of a hyphenated compound that the target writes as one unit: set on the parts of a number and
    // unit compound ("5-day", "5km": English token repairs, Polish and German targets), on a language name
    // before "-" and another ("English-German": English names) and on the first part of a German hyphenated
    // adjective compound (German final marks, Polish target); a hyphen that writes nothing then leaves no
    // blank (translation rendering), the modifier order gives the part no genitive and the Polish unit
    // renderings read it
    FeatJoinedCompoundPart = 146,
    // the word opens a reported clause without "that" ("he said he would come", "he knew there was a way",
    // an infinitive made a Polish "że" clause): set by the English clause complements, object clauses and
    // passives; the reported-clause scan of the late rules opens the clause at it, the clause links make no
    // contact relative clause of it, and the late word rules keep its "there"
    FeatReportedClauseOpener = 147,
    FeatEnglishPossessiveS = 149,
    // Two uses, one for each source language, that never meet: the German target's rules run only for an
    // English source and the German analysis only for a German one.
    // UmOpener (English source, German target): the "to" or purpose word rendered "um" that opens an
    // infinitive clause (English target sets, German target rules); the German target rules end the clause
    // before at it.
    // UmInfinitive (German source): the infinitive of an "um", "ohne" or "statt ... zu" clause (preposition
    // senses); the German verb searches pass over it.
    FeatUmOpenerOrUmInfinitive = 150,
    FeatGermanVerbReadingForTransfer = 151, // verb reading set for the transfer
    FeatGermanDamitVerb = 152,              // verb of a "damit" clause, for the transfer
    FeatGermanLinkingS = 153,
    // EsGibt (verb sets)
    FeatEsGibt = 154,
    FeatBeforeZuInfinitive = 155,
    FeatGermanForm19To17 = 156,
    FeatSplitPart = 157, // part of a split token or compound run
    FeatSplitFirstPart = 158,
    FeatSplitLastPart = 159,
    // a word split off at a prefix that keeps its noun readings (English word splitting); the noun-verb
    // homographs read it in a nominal context
    FeatPrefixSplitPart = 160,
    // a unit after a number in a compound ("5-day", "5 km road": English token repairs); the modifier order
    // moves the compound as one, and the noun-verb homographs read it as a modifier before a noun
    FeatUnitAfterNumber = 161,
    FeatHyphenatedFoundJoined = 162,
    // word generation writes the German form undeclined (the German generator's predicative flag): set by
    // the English target sets on a modifier after the noun of its noun group and on an adverb inside a noun
    // group, taken off "most" of "most of"
    FeatUndeclinedForm = 163,
    FeatEndsWithHyphen = 164,
    // PartitiveAfterMeasure (noun group repairs: a noun after a measure word ("ein Liter Milch"))
    FeatPartitiveAfterMeasure = 165,
    // AfterQuantity (noun group repairs: a noun after "Hunderte", "Millionen" ...)
    FeatAfterQuantity = 166,
    // a German plural written with "Innen" ("LehrerInnen", German words): its noun readings take the class
    // of the double form, and translation building adds "(women and men)" to the rendering
    FeatInnenPlural = 167,
    // the auxiliary of the verb's form goes after its other parts ("angefangen hat"): set by the German
    // target rules on a verb they move to its clause's end, which then store its text anew; word generation
    // writes the auxiliary last
    FeatAuxiliaryLast = 168,
    FeatUnitStaysSingular = 169,
    FeatPerson = 170,
    FeatThing = 171,
    FeatConditionC = 172,
    FeatConditionU = 173,
    // the head of a noun group that opens with "the" (small marks); the collocation lines marked "THE" ask
    // for it
    FeatDefiniteGroupHead = 174,
    // PluralNoun (small marks)
    FeatPluralNoun = 175,
    FeatTimeExpression = 176,
    FeatDateTimeExpression = 177,
    FeatAnimal = 178,
    // a unit of measure (names: the measure category)
    FeatMeasureUnit = 179,
    FeatTitle = 180,
    FeatFirstName = 181,
    // MaleFirstName (target codes)
    FeatMaleFirstName = 182,
    // FemaleFirstName (target codes)
    FeatFemaleFirstName = 183,
    FeatLastName = 184,
    FeatNameRelated = 185,
    FeatInitialAfterName = 187,
    // a town or city name: set by the dictionaries' qualifiers ("miasto", "city", "town", "departament") and
    // by the German names; the German word readings ("nach" before it), preposition senses, word order and
    // target cases read it
    FeatTownName = 188,
    // PlaceWord189 (preposition senses)
    FeatPlaceWordSecond = 189,
    FeatPlaceName = 190,
    FeatProperName = 191,
    // a country name (names: the land category; the modifier order marks a country word before a title)
    FeatCountryName = 192,
    FeatInitial = 193,
    // a noun before a noun that is no modifier of it (a month before its year: English dates; a rank before a
    // name: English names): the modifier order gives it no agreement with the noun after it
    FeatNoModifierAgreement = 194,
    // the target punctuation puts no comma before the clause the word opens: set on "whom" and "which" after
    // "some of" and "many of" (English relative clauses, quantifiers) and on a reported clause opener that
    // brings its own comma (English clause complements, object clauses, passives)
    FeatNoClauseComma = 195,
    // a rule fixed the word's rendering (also "nach" read as "according to"): later rendering rules leave it
    FeatRenderingFixedByRule = 196,
    // the word opens a target clause that the target punctuation sets off with a comma: set by the English
    // passes that shape a German or Polish clause (clause complements, relative clauses, passives,
    // conjunction commas, late rules, target sets) and by the German target rules; for a German source on the
    // "als" of "sowohl ... als auch" with a Polish target (German word renderings), which takes the comma of
    // Polish "jak i"; the German target's word order reads it as a subordinate clause's start
    FeatCommaClauseStart = 197,
    FeatGroupHead = 198,
    FeatSecondGroupHead = 199,
    FeatTranslationSetByRule = 200,
    // a word of the dictionary's language category: a language name, also read as the nationality
    // adjective or noun ("English", "the Chinese"; English names); the any/either rules resolve it, and the
    // German target sets write it as an adjective before a noun
    FeatNationalityWord = 201,
    FeatPolishLanguageAdverb = 202,
    // the word takes the form codes of the nearest verb before it that is output (English late word rules):
    // set on a Polish "że" clause's verb (English object clauses)
    FeatTenseFromVerbBefore = 203,
    // the word takes the person of the nearest verb before it that is output (English late word rules): set
    // on an infinitive made finite (English object clauses, passives, "believed")
    FeatPersonFromVerbBefore = 204,
    // a preposition whose reading fixed its case ("nach" before a place: German word readings); the target
    // cases look up no government for it
    FeatNoGovernmentLookup = 207,
    // the key of the case mappings' feature column (MapCaseCode: English renderings, governments, word
    // generation); no pass sets it today
    FeatCaseMappingVariant = 211,
    FeatEnglishImperative = 212,
    FeatEnglishPassive = 214,
    FeatEnglishPassive2 = 215,
    FeatNoAdjectiveMove = 216,
    // translation building writes the Polish ordinal of the number ("o piątej"): set on a clock time (Polish
    // target sets)
    FeatPolishOrdinal = 217,
    FeatPolishCollectiveNumeral = 218,
    FeatNumeralMark = 219,
    // the Polish numeral rules pass over the word (no number form, no numeral case): set on a degree word
    // before an adjective ("more", "most", "a little", "pretty", "still"; German "viel"), on the number of a
    // number and unit compound and on "million" after an amount (English target sets, particles, small
    // readings, token repairs, quantities; German final marks)
    FeatNoPolishNumberForm = 220,
    // a non-finite word that the target writes as a finite verb (an -ing form or participle rendered as a
    // relative clause's verb, a passive participle that took its "be" or that stands for a German passive):
    // set by the English late rules, conditionals and target sets; word generation and the German target
    // rules place it as a verb
    FeatRenderedAsVerb = 221,
    FeatKeepAllReadings = 223,
    FeatNoProsze = 224,
    // word generation reads the word as after a preposition (target sets: the word after "of")
    FeatAfterPreposition = 226,
    FeatSpecialPronoun = 227,
    FeatRussianDropByt = 228,
    FeatRussianEst = 229,
    FeatRussianKeptUntranslated = 231, // Russian do-not-translate word kept
    FeatWordWithoutWordChars = 232,    // a word even without word characters
    FeatWantsTopicField141 = 233,      // pruning counts the word's meanings of topic field 141 as chosen
    FeatMovedInfinitiveVerb = 234,
    FeatPhrasalAcrossObject = 235,
    // "be" whose Polish "być" takes the form after a modal: "be" between a subject noun and "that" (late word
    // rules), "is" or "are" before a predicative noun (group cases)
    FeatMarkedBe = 236,
    FeatReflexiveWrittenBefore = 240, // a German infinitive's reflexive opens its phrase
    FeatNoContactRelative = 243,      // a clause start that opens no contact relative clause
    FeatClassDecidedByRule = 244,
    FeatConditionPrep = 245,
    // an apposition word that joins the name before it and heads its group ("Kent County": English name
    // particles); the collocation and template condition "{apos}" asks for it, the modifier order keeps it
    // with the name, and the Polish late moves put it before the name
    FeatNameApposition = 246,
    // a number that names an item, no cardinal ("table 5")
    FeatNumberOfItem = 247,
    FeatAddressToken = 248,
    FeatNoNegationParticle = 249,
    FeatFrenchNeBefore = 250,
    FeatObjectBeforeVerb = 251, // French, Italian: an object moved before its verb (read by word generation)
    FeatFrenchCe = 252,
};
using enum TFeature;

// The number of a feature, as the lexicon, the stored files and the printed state write it.
constexpr int FeatureCode(TFeature feature) {
    return static_cast<int>(feature);
}
// The feature of a number read from data (the lexicon's codes, a related-word direction).
constexpr TFeature FeatureFromCode(int code) {
    return static_cast<TFeature>(code);
}

inline bool InSet(const FeatureSet& set, TFeature feature) {
    return InSet(set, FeatureCode(feature));
}
inline void IncludeInSet(FeatureSet& set, TFeature feature) {
    IncludeInSet(set, FeatureCode(feature));
}
inline void ExcludeFromSet(FeatureSet& set, TFeature feature) {
    ExcludeFromSet(set, FeatureCode(feature));
}
inline FeatureSet FeatureSetOf(std::initializer_list<TFeature> features) {
    FeatureSet set;
    for (TFeature feature : features)
        IncludeInSet(set, feature);
    return set;
}

// German meaning flags: in a reading's second flag set the verb marks of its subentries, in its first
// set the mark of a first subentry whose code begins with "0".
inline constexpr int MeaningFlagTransitive = 64;
inline constexpr int MeaningFlagIntransitive = 65;
inline constexpr int MeaningFlagReflexive = 67;
inline constexpr int MeaningFlagReflexiveBigR = 124;
inline constexpr int MeaningFlagTransitiveBigT = 125;
inline constexpr int MeaningFlagCodeZero = 96;

// The features Reset keeps (besides setting FeatNoReading).
inline FeatureSet FeaturesKeptByReset() {
    return FeatureSetOf({FeatNoReading, FeatKeptUntranslated, FeatNoMeanings, FeatRussianKeptUntranslated,
                         FeatWordWithoutWordChars});
}
// The three features of a do-not-translate token.
inline FeatureSet DoNotTranslateFeatures() {
    return FeatureSetOf({FeatNoReading, FeatKeptUntranslated, FeatNoMeanings});
}

// ---- Entry options (bits 0-31 of a word's EntryOptions) ----

inline constexpr int EntryOptionCount = 32;
// Bit 26 has two uses, as the dictionary of each language pair sets it: with a German target the word is
// the first part of a hyphenated compound (the German target rules and word generation join it to the next
// word with "-", word generation only before a word of the hyphen-joining classes in the same group); with
// a Romance target it is an adjective that may move before or after its noun (Romance word order). The two
// meet only where the English prefix rule of "anti-" sets the bit for every target: with a Romance target
// the word order then reads the "anti-" word as movable (observed use).
inline constexpr int EntryOptionHyphenStartOrMovableAdjective = 26;

// The affix rules of the reference dictionaries mark what a derived word was made from and what it is:
// derived from a verb.
inline constexpr int EntryOptionFromVerb = 1;
// A noun made from a verb: a nominalised infinitive ("das Laufen"), a noun in -ung, -ation, -ment.
inline constexpr int EntryOptionNominalizedVerb = 6;
// A noun of a quality or state: -ness, -ity, -hood, -ship; -heit, -keit, -schaft.
inline constexpr int EntryOptionQualityNoun = 7;
// No affix rule sets it; the Hungarian target gives it the adjectival participle form (observed use).
inline constexpr int EntryOptionAdjectivalForm = 8;
// The German adverbial subentry ("*d", "*ad") was chosen.
inline constexpr int EntryOptionGermanAdverbial = 9;
// An adverb in -ingly made from an -ing form.
inline constexpr int EntryOptionIngAdverb = 10;
// English: the entry names a female person or animal (feminine group gender).
inline constexpr int EntryOptionEnglishFeminine = 12;
// English: the abstract noun in -ness (word generation appends it).
inline constexpr int EntryOptionNess = 16;
// A German infinitive after "um", "ohne", "statt" that the Polish target keeps as an infinitive.
inline constexpr int EntryOptionPolishInfinitiveUse = 17;
// The entry is a reflexive verb (the Polish and Russian renderings take the reflexive particle).
inline constexpr int EntryOptionReflexive = 25;

// ---- Group types ----

inline constexpr int GroupTypeNoun = 0;
inline constexpr int GroupTypeVerb = 1;
inline constexpr int GroupTypePlain = 2;

// ---- Group kinds (0-63) ----

// A kind is the syntactic function of a group (its Kind), the enum class type TGroupKind: the group's tests,
// SetKind and the kind sets take only it, so a rule cannot pass a bare number. Every kind has one name;
// a kind two passes use on purpose says both uses in its name, joined by "Or". A kind computed or read as
// a number goes through GroupKindFromCode. The comment after a name gives the dump label.
inline constexpr int GroupKindCount = 64;
enum class TGroupKind : quint8 {
    KindNoFunction = 0, // "-"
    // "X": a noun group without a role of its own in its clause: an apposition set off by commas after the
    // subject, a coordinated predicative noun made one (English subjects, group cases: the nominative); a
    // genitive after a silent "von", a group after "als" or "wie" with no object before it, a second group
    // before the verb of a main clause, a group of "es gibt", a quantity group joined to its noun (German
    // group kinds, clause subjects, preposition, conjunction and pronoun senses, noun group repairs); the
    // German word order and reflexives read it, and the German target rules count it with no object
    KindNoClauseRole = 4,
    KindPrepositional = 5,               // "P"
    KindCoordinatedPrepositional = 6,    // "PD"
    KindSubject = 7,                     // "S"
    KindSubjectSDz = 8,                  // "SDz"
    KindSE = 9,                          // "SE"
    KindInfinitiveClauseSubject = 10,    // "SC"
    KindPolishZebySubject = 11,          // "SP"
    KindObject = 12,                     // "D"
    KindCoordinatedObject = 13,          // "DD"
    KindDE = 14,                         // "DE"
    KindObjectPronounCD = 15,            // "CD"
    KindSD = 16,                         // "SD"
    KindFirstObject = 17,                // "C"
    KindPredicative = 18,                // "A"
    KindAttribute = 21,                  // "G"
    KindCoordinatedAttribute = 22,       // "GD"
    KindM = 23,                          // "M"
    KindGC = 24,                         // "GC"
    KindPredicativeNoun = 25,            // "W"
    KindItPredicate = 26,                // "WC": English predicative noun after "it is"
    KindCoordinatedPredicativeNoun = 27, // "WD"
    KindPostposedAttribute = 28,         // "E"
    KindStandaloneAdjectival = 29,       // "Y"
    KindO = 30,                          // "O"
    KindOD = 31,                         // "OD"
    KindSU = 32,                         // "SU"
    KindDativeSubject = 33,              // "SVB": English group cases, passives
    KindRetainedObject = 34,             // "DVB": English group cases, passives
    KindSDU = 35,                        // "SDU"
    KindSH = 36,                         // "SH"
    KindSG = 37,                         // "SG"
    KindEnglishPassive = 38,             // "VB"
    // "I": English late rules, governments, ing forms; the object-pronoun kind of the Romance pronoun rules
    KindVerbalObject = 41,
    // "GI": English target rule sets, ing forms, the Romance pronoun rules
    KindNominalObject = 42,
    // "AI": an adjectival group after a verbal -ing form ("being happy": English ing forms); the group cases
    // give it the accusative and a predicative's agreement, the clause boundaries count it with the objects
    KindVerbalPredicative = 43,
    // "AGI": an adjectival group after a nominal -ing form (English ing forms); the group cases give it the
    // genitive for a German or Polish target and a predicative's agreement
    KindNominalPredicative = 44,
    KindCoordinatedI = 45,                 // coordinated counterpart of 41
    KindCoordinatedGI = 46,                // coordinated counterpart of 42
    KindVocative = 47,                     // "V"
    KindTimeAdverbial = 51,                // "DCZAS"
    KindMeasureAdverbial = 52,             // "DMIARA"
    KindObjectPronounCDD = 54,             // "CDD": object-pronoun kind of the Romance pronoun rules
    KindCoordinatedWithPrepositional = 55, // 55-61 coordinated before a prepositional phrase
    KindCoordinatedWithObject = 56,
    KindCoordinatedWithI = 57,
    KindCoordinatedWithO = 58,
    KindCoordinatedWithPredicativeNoun = 59,
    KindCoordinatedWithAttribute = 60,
    KindCoordinatedWithGI = 61,
    KindNone =
        255, // no kind (a word outside a group, a number outside 0-63): in no kind set, SetKind ignores it
};
using enum TGroupKind;

// The number of a kind, as the dump and the printed state write it.
constexpr int GroupKindCode(TGroupKind kind) {
    return static_cast<int>(kind);
}
// The kind of a number (read from data or computed); a number outside 0-63 gives KindNone.
constexpr TGroupKind GroupKindFromCode(int code) {
    return code >= 0 && code < GroupKindCount ? static_cast<TGroupKind>(code) : KindNone;
}
constexpr bool InSet(const TGroupKindSet& set, TGroupKind kind) {
    return InSet(set, GroupKindCode(kind));
}
inline TGroupKindSet GroupKindSetOf(std::initializer_list<TGroupKind> kinds) {
    TGroupKindSet set;
    for (TGroupKind kind : kinds)
        IncludeInSet(set, GroupKindCode(kind));
    return set;
}

// The short label of a kind ("S", "D", "WD2", ...); "GN?" for a kind without one.
QString GroupKindLabel(int kind);
inline QString GroupKindLabel(TGroupKind kind) {
    return GroupKindLabel(GroupKindCode(kind));
}

// ---- Group flags (0-63) ----

inline constexpr int GroupFlagCount = 64;
// A flag is a bit of a group's flag set, with one name a bit. A flag that several passes set for one
// reader (word generation, the chain search, the related words) has one meaning, what the reader does with
// it, and its comment names the passes that set it. A bit that passes share on purpose with two meanings
// (passes that never meet on one group) says both in its name, joined by "Or", and its comment lists each
// use and the pass ("German": kept for the transfer).
enum class TGroupFlag : int {
    // the two object groups of a verb with two objects ("give him the book"): object kinds set it on both,
    // the ing forms and the group helpers move or clear it, governments and collocations read it
    GFlagTwoObjectPair = 0,
    GFlagMeasureGroup = 1,
    GFlagObjectRelative = 2,
    GFlagSubjectAfterVerb = 3,
    GFlagSkipGermanArticle = 5,
    GFlagEnglishEmphatic = 7, // read by English word generation
    // the group a question word asks about when it is not the subject ("what did he see": English
    // questions); the English helpers count it with the object groups, and the English target rules do not
    // put the auxiliary before it
    GFlagQuestionWordNotSubject = 10,
    GFlagSubjectCountsPlural = 12,
    GFlagGermanCommaEnclosed = 13, // German, stored for the transfer (so are 14, 23, 26, 31, 33)
    // German source: a participle that took the tense, person and voice of the one it is coordinated with
    // (participle readings); word order puts it after the word that joins them
    GFlagJoinedParticiple = 14,
    // a noun group coordinated with a subject or function-less noun group (coordination); the group cases
    // give it that group's case
    GFlagCoordinatedWithNounGroup = 15,
    // word generation turns the group's forms 2 and 6 into 5 (and 7 into 12); no pass sets it today
    GFlagGermanForm2And6To5 = 16,
    GFlagArticleKindZero = 17,
    // German source: the group continues in a later group that has GFlagChainContinuesEarlier (a noun group
    // split by the group that governs it); the searches, the German article rule and the transfer read the
    // pair as one group
    GFlagChainContinuesLater = 18,
    // German source: the group continues an earlier group that has GFlagChainContinuesLater
    GFlagChainContinuesEarlier = 19,
    // Flags 20-25 and 28 link a group to a noun group before or after it (1: one back, 2: one forward);
    // word generation's related words (FindRelatedWords, FindChainEnd) give the group's words the values of
    // the group at the chain's end. Each has that one meaning: the passes below set it for it.
    //
    // the group takes its gender, number and case from the noun group one back (a chain ending at a group
    // with GFlagChainTwoBack goes on two back): set on an adjectival group coordinated with a predicative
    // (English coordination) and on the relative subject "RELAT1" put before an adjectival -ing form
    // (English infinitives, Italian target)
    GFlagChainBack = 20,
    // the group takes its gender, number and case from the noun group one forward: set on a predicative
    // before "be" and its subject (English coordination) and on the groups of the correlative "the ...,
    // the ..." (English quantifiers)
    GFlagChainForward = 21,
    // the group takes its gender from the noun group one back: set on a pronoun, an inserted relative
    // subject or a coordinated group that refers to the group before it (English group cases, conditionals,
    // ing forms, quantifiers, coordination, relative clauses, pronoun case, late rules; German clause
    // subjects, collocations, word renderings, target cases); the German final marks give no subject gender
    // to a predicative whose group has it
    GFlagChainGender1 = 22,
    // the group takes its gender from the noun group one forward: set on a pronoun, quantifier or numeral
    // whose noun follows it ("it" or "they" before a predicative noun, "these", "some of", "two of the
    // girls", "one of the ...", "most of the ...", "what" before "be" and a possessive group; English object
    // kinds, noun groups, group repairs, small readings, quantifiers, of-phrases, quantities, target sets;
    // German group kinds, final marks, target cases)
    GFlagChainGender2 = 23,
    // the group takes its number from the noun group one back: set with GFlagChainGender1 by the English
    // group cases, conditionals, quantifiers, relative clauses, pronoun case and late rules and by the German
    // collocations; the English subject agreement gives a relative subject's verb the person of that
    // group's number
    GFlagChainNumber1 = 24,
    // the group takes its number from the noun group one forward: set with GFlagChainGender2 where the
    // number follows too (English noun groups: "some of", not "each of"; group repairs: "what" before a
    // possessive group; of-phrases: a superlative's of-group, Polish; target sets: "most of" a noun)
    GFlagChainNumber2 = 25,
    // the group takes its case from the group one back in a chain (chain search, related words): set by the
    // group cases, of-phrases and quantifiers (English source) and by the group kinds and conjunction senses
    // (German source); target sets clear it
    GFlagChainCase1 = 26,
    GFlagChainCase2 = 27,
    GFlagChainTwoBack = 28,
    // the group takes its case from the group two back in a chain (group cases: after a prepositional group)
    GFlagChainCaseTwoBack = 30,
    // the group takes its person and verb form from the group one back in a chain (German participle
    // readings: joined participles)
    GFlagVerbChainPersonForm1 = 31,
    GFlagVerbChainPersonForm2 = 32,
    // the group takes its person from the group one back in a chain (German collocations)
    GFlagVerbChainPerson1 = 33,
    GFlagVerbChainPerson2 = 34,
    GFlagVerbChainForm1 = 35,
    GFlagVerbChainForm2 = 36,
    // word generation gives the group the subject's gender: set by the group cases, passives, small readings
    // ("one" heading a predicative noun group), phrase renderings and renderings (English source) and by the
    // reflexives and final marks (German source)
    GFlagGenderFromSubject = 37,
    // word generation gives the group the subject's number: set by the group cases, passives, phrase
    // renderings, renderings and target sets (English source) and by the reflexives (German source)
    GFlagNumberFromSubject = 38,
    // word generation gives the group the person of the subject's number: set by the passives (English
    // source) and by the reflexives and final marks (German source)
    GFlagPersonFromSubjectNumber = 39,
    // the subject search of the related words and predicates looks forward from the group (German final
    // marks: the subject after its verb)
    GFlagSubjectSearchForward = 40,
    GFlagSubjectBeforeClause = 41,
    // a word, mostly a target preposition, stands before the group (its TextsBefore) and gives it its case;
    // the Polish rules and target sets read it with GFlagTargetPreposition
    GFlagWordPlacedBefore = 43,
    // a target preposition in the group's TextsBefore, or a rule, gives the group its case: "von" (English
    // target sets), Polish "od" (passives, with GFlagWordPlacedBefore), the German source's target
    // prepositions (target cases) and "laut" with the genitive (preposition senses); the Spanish rules take
    // it off with the "a" of a pronoun they move. The German target cases then give the group no preposition
    // or "'s" of their own; the Polish rules and target sets read it with GFlagWordPlacedBefore
    GFlagTargetPreposition = 44,
    // an object group before its verb ("what he said", small marks); governments give it the verb's case
    GFlagFrontedObject = 46,
    // the chain search goes on through this group whatever flag it asks for: a group that the late moves and
    // the modifier order cut out of a noun group
    GFlagChainWalkThrough = 48,
    // the related words keep the group's own case when its gender and number follow a chain; no pass sets it
    // today
    GFlagCaseNotFromChain = 61,
};
using enum TGroupFlag;

constexpr int GroupFlagCode(TGroupFlag flag) {
    return static_cast<int>(flag);
}
// The flag of a number read from data (a printed state, a range test).
constexpr TGroupFlag GroupFlagFromCode(int code) {
    return static_cast<TGroupFlag>(code);
}
inline bool InSet(const TGroupFlagSet& set, TGroupFlag flag) {
    return InSet(set, GroupFlagCode(flag));
}
inline void IncludeInSet(TGroupFlagSet& set, TGroupFlag flag) {
    IncludeInSet(set, GroupFlagCode(flag));
}
inline void ExcludeFromSet(TGroupFlagSet& set, TGroupFlag flag) {
    ExcludeFromSet(set, GroupFlagCode(flag));
}
inline TGroupFlagSet GroupFlagSetOf(std::initializer_list<TGroupFlag> flags) {
    TGroupFlagSet set;
    for (TGroupFlag flag : flags)
        IncludeInSet(set, flag);
    return set;
}

// ---- Target cases ----

// The case a rule gives the target form of a group (TargetCase), a word (RuleValue2) or a reading
// (TargetCaseCode), numbered as the generators and the dictionaries' governments number them: 1-4 the
// German cases, 5-7 the further Polish ones. The fields and their tests take only a TCase, so a rule cannot
// give a bare number; a number read from data (a government, a pair's case mapping) becomes a case through
// CaseFromCode, and CaseCode gives the number back to word generation and the printed state.
enum class TCase : qint32 {
    CaseUnset = -1, // a word's RuleValue2 before a rule gives one
    CaseNone = 0,   // a group's TargetCase and a reading's TargetCaseCode before a rule gives one
    CaseNominative = 1,
    CaseGenitive = 2,
    CaseDative = 3,
    CaseAccusative = 4,
    CaseInstrumental = 5,
    CaseLocative = 6,
    CaseVocative = 7,
};
using enum TCase;

constexpr int CaseCode(TCase grammaticalCase) {
    return static_cast<int>(grammaticalCase);
}
// The case of a number read from data.
constexpr TCase CaseFromCode(int code) {
    return static_cast<TCase>(code);
}
// The cases a government (a dictionary rection) gives: the case of its one object, or for a verb of two
// objects the case of each ("give": "$34", the one given to in the dative, the thing in the accusative).
// The dictionaries write the cases as one number; the word's government lookup reads it into this (a
// number of two digits names two objects, except for a Hungarian target, whose case numbers run past 9).
struct TRection {
    TCase First = CaseNone;  // the one object's case; of two objects, the first one's
    TCase Second = CaseNone; // of two objects, the second one's; CaseNone for one object
    constexpr bool TwoObjects() const { return Second != CaseNone; }
    friend constexpr bool operator==(TRection, TRection) = default;
};
// A set of cases, in the 256-element code sets that the case tests of groups read.
inline FeatureSet CaseSetOf(std::initializer_list<TCase> cases) {
    FeatureSet set;
    for (TCase grammaticalCase : cases)
        IncludeInSet(set, CaseCode(grammaticalCase));
    return set;
}

// ---- Pronoun positions ----

// Where the French, Italian and Spanish rules place an object pronoun (TBaseExprWord::PronounPosition): next
// to the verb that governs it, or on its own when no verb governs it; word generation records the
// ungoverned one as a word after a preposition.
inline constexpr int PositionConjoint = 4;
inline constexpr int PositionUngoverned = 5;

// ---- Person-number codes ----

// A person-number code is written as decimal digits 1-6 in an int (123456: every person and number);
// the set of its digits as bits 0-9. A zero or negative code has no digits.
constexpr unsigned PersonNumberDigits(int code) {
    unsigned digits = 0;
    for (; code > 0; code /= 10)
        digits |= 1u << (code % 10);
    return digits;
}
// The two codes share a digit.
constexpr bool PersonNumbersShareDigit(int a, int b) {
    return (PersonNumberDigits(a) & PersonNumberDigits(b)) != 0;
}

// ---- Working modes ----

// A working mode (the settings' WorkMode byte) is the enum class TWorkMode: the mode tests take only it. The
// settings keep the byte; the engine reads it through WorkModeOf.
enum class TWorkMode : quint8 {
    WorkModeContextAutomatic = 0,
    WorkModeSentenceAnalysis = 1,
    WorkModeSentenceCorrection = 2,
    WorkModeContextManual = 3,
    WorkModeContextManualSimplified = 4,
    WorkModeAllSemantic = 5,
    WorkModeAllSemanticZones = 6,
    WorkModeProbableSemantic = 7,
    WorkModeProbableSemanticSimplified = 8,
    WorkModeMostProbable = 9,
    WorkModeMostProbableZones = 10,
    WorkModeAllGrammarSemantic = 11,
    WorkModeProbableGrammarSimplified = 12,
    WorkModeNonContextAutomatic = 13,
    WorkModeNonContextManual = 14,
    WorkModeNonContextManualSimplified = 15,
    WorkModeNoSpacing = 16,
    WorkModeTester = 17,
    WorkModeReducedAnalysis = 18,
    WorkModeWordCodes = 19, // as 16, with the words' codes shown
};
using enum TWorkMode;

constexpr int WorkModeCode(TWorkMode mode) {
    return static_cast<int>(mode);
}
// The mode of a settings byte.
constexpr TWorkMode WorkModeFromCode(int code) {
    return static_cast<TWorkMode>(code);
}
// The mode the settings of a run ask for.
TWorkMode WorkModeOf(const TSettingsSnapshot& settings);

// Modes that keep every reading and show one rendering: 1-8, 11, 12, 14, 15.
bool IsKeepAllMode(TWorkMode mode);
// Strict category pruning: 7, 8, 9, 10, 12.
bool IsStrictMode(TWorkMode mode);
// A frequent word keeps only its first candidate: 4, 8, 12, 15.
bool IsFrequentWordMode(TWorkMode mode);
// Form variants for a German target: 11, 12.
bool IsVariantMode(TWorkMode mode);
// Every distinct candidate shown: 0, 13, 16-19.
bool ShowsAllCandidates(TWorkMode mode);
// No punctuation spacing after transfer: 16, 18, 19.
bool SkipsSpacingFix(TWorkMode mode);
// The English analysis runs only its first passes: 13, 14, 15.
bool IsNonContextMode(TWorkMode mode);

} // namespace wf
