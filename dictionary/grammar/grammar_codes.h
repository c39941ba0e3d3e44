#pragma once

#include <QString>
#include <QStringView>

#include <bitset>

namespace wf {

// Word-class category of a grammar code or word type (0 noun, 1 verb, 2 adjective, 3 adverb, 4 pronoun,
// 5 preposition, 6 conjunction, 7 interjection, 8 determiner, 9 numeral, 10 particle, 11 modifier,
// 12 phrase, 13 none, ... up to 39).
inline constexpr int CategoryCount = 40;
inline constexpr quint8 CategoryNoun = 0;
inline constexpr quint8 CategoryVerb = 1;
inline constexpr quint8 CategoryAdjective = 2;
inline constexpr quint8 CategoryPhrase = 12;
inline constexpr quint8 CategoryNone = 13;
inline constexpr quint8 CategoryWholePhrase = 24;

// A set of word-class categories (element n is category n).
using CategorySet = std::bitset<CategoryCount>;

// The 256-element set of word features carried by meanings and words.
using FeatureSet = std::bitset<256>;

// The feature elements a grammar code can set.
inline constexpr int PERS = 170;   // a person
inline constexpr int IMPERS = 171; // a thing
inline constexpr int ANIM = 178;   // an animal

// Gender index of a grammar code; its values depend on the language.
inline constexpr quint8 NoGender = 255;
// Number of a grammar code: plural, or 0 for anything else.
inline constexpr quint8 PluralNumber = 2;

// Cleans a grammar code: drops a leading "*" or "@" (stripStar), every leading "<", ">" and "%"
// (stripMarks), cuts the code at the first "†", "‡" or "/" (cutAtParts), drops a German leading "96"
// (stripGerman96) and always removes every "đ".
QString CleanGrammarCode(QStringView code, quint8 language, bool stripStar, bool stripMarks, bool cutAtParts,
                         bool stripGerman96);
// The same cleaning as a view of code, without a copy unless a "đ" has to go: then the cleaned code is
// written to storage and the view points into it.
QStringView CleanGrammarCodeView(QStringView code, quint8 language, bool stripStar, bool stripMarks,
                                 bool cutAtParts, bool stripGerman96, QString& storage);

// The word-class category of a grammar code in a language. An unknown code gives 13 with unknownIsNone,
// else 0; an empty code of an English or French multi-word headword is a phrase (12).
quint8 ClassifyGrammarCode(QStringView code, quint8 language, bool unknownIsNone, bool stripStar,
                           QStringView headword = {});

// The canonical code of a category in a language; empty when there is none. Not the inverse of
// ClassifyGrammarCode in every cell.
QString CategoryCodeList(quint8 category, quint8 language);

// The word type (inflection class) of a grammar code; codes without a rule of their own take the default
// word type of their category.
quint16 GrammarCodeToWordType(QStringView code, quint8 language, bool unknownIsNone, bool stripStar,
                              QStringView headword = {});

// Gender index of a grammar code (255 none).
quint8 GrammarCodeGender(QStringView code, quint8 language, bool stripStar);
// 2 when the code marks a plural, else 0.
quint8 GrammarCodeNumber(QStringView code, quint8 language, bool stripStar);
// Both in one call.
void GrammarCodeGenderNumber(QStringView code, quint8 language, bool stripStar, int& gender, int& number);

// The animacy features (PERS, IMPERS, ANIM) that the letters "o", "r", "z" of a code or, failing those,
// its gender give.
FeatureSet LettersToFeatureSet(QStringView code, quint8 language, bool stripStar);

// Converts a word class of the reference dictionary's data from a product's numbering into the engine's.
int RenumberGrammarCode(int wordClass, int productId, quint8 language);

} // namespace wf
