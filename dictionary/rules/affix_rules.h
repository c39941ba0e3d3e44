#pragma once

// Affix rules of the reference dictionary: the record of one rule, the per-language rule tables (compiled
// in from data/dictionary/affix_rules/), which kinds of rules a language pair tries, the rule conditions
// and the stem-variant generators that turn one cut stem into the candidates searched in the dictionary.
//
// A table row is "<number>" followed by tab-separated "key=value" fields (a field not given is empty, 0
// or, for the gender, -1):
//   rules=a=b,c=d    EndingRules        any=a,b       AffixList          affix=a   Affix
//   restore=t        RestoreText        needs=3,4     RequiredFlags bits variants=0x18 VariantFlags
//   classes=1-6,9    BaseClasses        secondclasses=... BaseSecondClasses
//   class=n          NewClass           class+=n      ClassDelta         classmap=2=1,3=1 ClassMap
//   secondclass=n    NewSecondClass     secondclass+=n SecondClassDelta
//   gender=g         GenderCode         degree=d      Degree
//   before.xx=t, after.xx=t, wordsbefore.xx=t, wordsafter.xx=t: the rendering texts of the target
//   language with the two-letter code xx (blanks kept)
//   features=21      AddedFeatures      flags=1,10    AddedFlags bits

#include "dictionary/grammar/grammar_codes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <bitset>

namespace wf {

// Kinds of affix rules and their bits in AffixRuleKinds / AppliedRuleKinds.
inline constexpr int AffixKindSuffix = 0;
inline constexpr int AffixKindEnding = 1;
inline constexpr int AffixKindPrefix = 2;
inline constexpr int AffixKindDegree = 3;

// VariantFlags members.
inline constexpr quint8 VariantEnglish = 0x01;
inline constexpr quint8 VariantEnglishPlural = 0x02;
inline constexpr quint8 VariantEnglishY = 0x04;
inline constexpr quint8 VariantGermanUnumlauted = 0x08;
inline constexpr quint8 VariantGermanFinalE = 0x10;
inline constexpr quint8 VariantFrenchGrave = 0x20;

// A set of word classes 0-255.
using WordClassSet = std::bitset<256>;

// True when the set holds one of the noun classes (1 to 49).
bool HasNounClass(const WordClassSet& classes);

// One affix rule.
struct TSimulatedData {
    std::bitset<16> RequiredFlags;
    quint8 VariantFlags = 0;
    QString EndingRules;
    QString AffixList;
    QString Affix;
    QString RestoreText;
    WordClassSet BaseClasses;
    WordClassSet BaseSecondClasses;
    quint8 NewClass = 0;
    quint8 NewSecondClass = 0;
    QString ClassMap;
    quint8 ClassDelta = 0;
    quint8 SecondClassDelta = 0;
    qint32 GenderCode = -1;
    qint32 Degree = 0;
    std::array<QString, 17> TextBefore;
    std::array<QString, 17> TextAfter;
    std::array<QString, 17> WordsBefore;
    std::array<QString, 17> WordsAfter;
    FeatureSet AddedFeatures;
    std::bitset<32> AddedFlags;
};

// The kinds a dictionary of the language with the partner language tries: 0x08 degree, 0x02 ending,
// 0x01 suffix, 0x04 prefix (tried in that order).
int AffixRuleKinds(int language, int partner);
// Number of rules of the kind for the pair; 0 for every combination without a table.
int AffixRuleCount(int language, int partner, int kind);
// Rule i (counted from 1) of the shared read-only tables, valid for the life of the program; the empty
// rule (gender -1) outside 1 .. AffixRuleCount.
const TSimulatedData& GetAffixRule(int language, int partner, int kind, int i);
// The rule with no fields set (gender -1).
const TSimulatedData& EmptyAffixRule();

// Parses one table row (the fields after the row number) into a rule; false with a message in error when
// a field has an unknown key or a malformed value.
bool ParseAffixRuleFields(const QStringList& fields, TSimulatedData& rule, QString& error);
// Reads a table resource; every problem found (bad field, row numbers out of sequence) is appended to
// problems.
QList<TSimulatedData> ReadAffixRuleTable(const QString& resourcePath, QStringList& problems);
// Problems met while loading the compiled-in tables (empty when every table loaded cleanly).
QStringList AffixTableProblems();

// German: a stem searched for a noun-derived adjective is capitalised, one searched for an
// adjective-derived noun gets a lower-case first letter.
void AdjustGermanStemCase(int language, int partner, QString& stem, const TSimulatedData& rule);

// Stem variants: the candidates searched for one cut stem, in search order.
// stopp -> stop, stopp, stoppe; mak -> make, mak; play -> play, playe (stems of one character: none).
QStringList EnglishStemVariants(const QString& stem);
// As EnglishStemVariants, but a stem ending in "i" (last two characters differ) gives the y form first:
// carri -> carry, carrie, carri.
QStringList EnglishStemVariantsY(const QString& stem);
// Plural stems: studie -> studie, studi, study; none for a stem of one character or one ending in "s".
QStringList EnglishPluralStemVariants(const QString& stem);
// The stem with its last "é" turned into "è"; none without an "é".
QStringList FrenchGraveVariant(const QString& stem);
// List extenders (on the candidate list itself).
void AddUnumlautedVariants(QStringList& list);
void AddFinalEVariants(QStringList& list);
// The candidate list of a rule for a cut stem (VariantFlags applied).
QStringList StemCandidates(const QString& stem, quint8 variantFlags);

} // namespace wf
