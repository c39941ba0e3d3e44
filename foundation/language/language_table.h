#pragma once

#include <QString>
#include <QStringView>

namespace wf {

// Two numberings identify a language.
//
// The language index (0-16) is the row of LangConsts and selects letter classes, recognisers, word lists
// and the interface column. The language number (0-20) is carried by dictionaries and sorted lists and
// selects the sort order and the transliteration; number 0 means "no language", 12 is a second number
// for Italian, 13 and 14 are language-free sort orders.

inline constexpr int LanguagePolish = 0;
inline constexpr int LanguageEnglish = 1;
inline constexpr int LanguageGerman = 2;
inline constexpr int LanguageFrench = 3;
inline constexpr int LanguageItalian = 4;
inline constexpr int LanguageSpanish = 5;
inline constexpr int LanguagePortuguese = 6;
inline constexpr int LanguageDutch = 7;
inline constexpr int LanguageRussian = 8;
inline constexpr int LanguageHungarian = 9;
inline constexpr int LanguageSwedish = 10;
inline constexpr int LanguageCzech = 11;
inline constexpr int LanguageDanish = 12;
inline constexpr int LanguageTurkish = 13;
inline constexpr int LanguageChinese = 14;
inline constexpr int LanguageJapanese = 15;
inline constexpr int LanguageArabic = 16;

// Number of rows of LangConsts (valid language indexes are 0 .. LanguageCount - 1).
inline constexpr int LanguageCount = 17;
// Highest language number.
inline constexpr int MaxLanguageNumber = 20;

inline constexpr bool IsValidLanguageIndex(int index) {
    return index >= 0 && index < LanguageCount;
}

// Per-language constants, one record per language index.
struct TLangConst {
    QString NativeName;     // name of the language in the language itself (empty for some)
    QString Code2;          // two-letter code, lower case ("pl", "en", "de", ..., "cz", "jp", "tu")
    QString Code3;          // three-letter code, prefix of dictionary data file names
    QString SpecialLetters; // letters peculiar to the language
    QString WordEndMarks;   // characters that may end a word and still belong to it
    QString Vowels;         // letter classes, filled for Polish, Portuguese and Arabic only
    QString Consonants;
    QString Digraphs; // comma list
};

// The record of a language index. An index outside 0-16 is refused: it gives a record whose fields are
// all empty, never a read outside the table.
const TLangConst& LangConsts(int index);

// Language index -> language number; any value outside 0-16 gives 0.
int LanguageIndexToNumber(int index);
// Language number -> language index; 12 gives Italian (4); 0, 1, 13, 14 and every value outside 1-20
// give 0 (Polish).
int LanguageNumberToIndex(int number);
// Language index -> column of the seven-language interface text tables (0 Polish, 1 English, 2 French,
// 3 German, 4 Italian, 5 Spanish, 6 Russian); languages without a column of their own give 0.
int LanguageToTextColumn(int index);
// The first index whose Code2 equals code lower-cased; defaultIndex when none does.
int LanguageIndexByCode(QStringView code, int defaultIndex);
// The index of a language by its English name as data tables write it ("Polish" .. "Arabic", case as
// written); defaultIndex for any other text.
int LanguageIndexByEnglishName(QStringView name, int defaultIndex);

} // namespace wf
