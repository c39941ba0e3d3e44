#pragma once

#include <QString>
#include <QStringView>

namespace wf {

// Language pairs: a translation direction is named by one small number. Pairs 1-48 are real directions
// between two language indexes; 49, 50 and 51 are bundles that run several real pairs in turn and decode
// like 15 (fr>en), 16 (en>fr) and 13 (de>en). Pair 0 means no pair.

inline constexpr int NoLanguagePair = 0;
inline constexpr int LastRealLanguagePair = 48;
inline constexpr int LastLanguagePair = 51;   // the last bundle
inline constexpr int MaxLanguagePairSet = 55; // highest member of the record's pair sets

inline constexpr int PairGermanEnglish = 13;
inline constexpr int PairEnglishGerman = 14;

// The two languages of a pair 1..51; for any other number source and target are left as they were.
void DecodeLanguagePair(int pair, int& source, int& target);
// The pair number 1..48 of the two languages, or 0 when the combination has none (never a bundle).
int EncodeLanguagePair(int source, int target);
// The pair of the opposite direction; 0 when it has no number or the pair is outside 1..51.
int ReverseLanguagePair(int pair);
// One side of DecodeLanguagePair; 0 (Polish) for a pair outside 1..51.
int PairSourceLanguage(int pair);
int PairTargetLanguage(int pair);

// Whether the current product record offers the pair (0..55): it is in Pairs, or, when includeExtra is
// set in a test build with test feature 1, in ExtraPairs. False for any other number.
bool IsLanguagePairEnabled(int pair, bool includeExtra);
// Bit n set for every language n that is the source or target of an enabled pair (extra pairs included).
qint32 GetEnabledLanguagesMask();

// Pair code: the two-letter codes of source and target joined, e.g. "ende" for 14. Empty for a pair
// outside 1..51.
QString GetLanguagePairCode(int pair);
QString GetPairCodeOfLanguages(int source, int target);
// The pair of a code: its first two and next two characters read as language codes (a code that is no
// language reads as Polish), then EncodeLanguagePair.
int LanguagePairOfCode(QStringView code);

} // namespace wf
