/*
 * Holds the constants of each language and translates between the ways of naming one: index,
 * number, interface column, two-letter code and English name. The records are built on first use
 * and shared by LangConsts and LanguageIndexByCode. The index is the common key, since the
 * records, the number list and the English names are all arrays in index order. A new language
 * therefore needs an entry at the same place in each of them.
 */
#include "foundation/language/language_table.h"

#include "foundation/text/letter_classes.h"

#include <array>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

using LangConstTable = std::array<TLangConst, LanguageCount>;

// Rows are placed by index, so their order here is free, but the fields are positional and each {}
// must keep its place. Every index needs a row: an unfilled one would have an empty Code2, which
// LanguageIndexByCode would match to an empty code.
LangConstTable buildLangConsts() {
    // Fields: NativeName, Code2, Code3, SpecialLetters, WordEndMarks, Vowels, Consonants, Digraphs.
    LangConstTable t;
    t[LanguagePolish] = {u"polski"_s,
                         u"pl"_s,
                         u"pol"_s,
                         u"ąćęśłńżźĄĆĘŚŁŃŻŹ"_s,
                         u"."_s,
                         u"aąeęioóuyAĄEĘIOÓUY"_s,
                         u"bcćdfghjklłmnńprsśtwxzźżBCĆDFGHJKLŁMNŃPRSŚTWXZŹŻ"_s,
                         {}};
    // The apostrophe lets a form such as "dogs'" keep its last character.
    t[LanguageEnglish] = {u"english"_s, u"en"_s, u"eng"_s, {}, u".'"_s, {}, {}, {}};
    t[LanguageGerman] = {u"deutsch"_s, u"de"_s, u"deu"_s, {}, u"."_s, {}, {}, {}};
    t[LanguageFrench] = {u"français"_s, u"fr"_s, u"fra"_s, u"àèïùÀÈÏÙ"_s, u"."_s, {}, {}, {}};
    t[LanguageItalian] = {u"italiano"_s, u"it"_s, u"ita"_s, {}, u"."_s, {}, {}, {}};
    t[LanguageSpanish] = {u"español"_s, u"es"_s, u"esp"_s, u"ñÑ"_s, u"."_s, {}, {}, {}};
    t[LanguagePortuguese] = {u"português"_s,
                             u"pt"_s,
                             u"por"_s,
                             u"ãõÃÕ"_s,
                             u"."_s,
                             u"aeiouáâãàéêíóôõúAEIOUÁÂÃÀÉÊÍÓÔÕÚ"_s,
                             u"bcçdfghjlmnpqrstvwxzBCÇDFGHJLMNPQRSTVWXZ"_s,
                             u"ch,lh,nh,rr"_s};
    t[LanguageDutch] = {u"nederlands"_s, u"nl"_s, u"ned"_s, {}, u"."_s, {}, {}, {}};
    t[LanguageRussian] = {u"русский"_s, u"ru"_s, u"rus"_s, {}, u"."_s, {}, {}, {}};
    t[LanguageHungarian] = {{}, u"hu"_s, u"hun"_s, {}, u"."_s, {}, {}, {}};
    t[LanguageSwedish] = {{}, u"sv"_s, u"sve"_s, {}, u"."_s, {}, {}, {}};
    t[LanguageCzech] = {{}, u"cz"_s, u"cze"_s, {}, u"."_s, {}, {}, {}};
    t[LanguageDanish] = {{}, u"da"_s, u"dan"_s, {}, u"."_s, {}, {}, {}};
    t[LanguageTurkish] = {{}, u"tu"_s, u"tur"_s, {}, u"."_s, {}, {}, {}};
    t[LanguageChinese] = {u"中文"_s, u"zh"_s, u"zho"_s, {}, {}, {}, {}, {}};
    t[LanguageJapanese] = {u"日本語"_s, u"jp"_s, u"jap"_s, {}, {}, {}, {}, {}};
    // The Arabic letter classes are those of the Latin spelling in which Arabic dictionary text is held.
    t[LanguageArabic] = {
        u"لغة عربية"_s,
        u"ar"_s,
        u"ara"_s,
        {},
        {},
        u"áíúāīūäaiuâîû"_s,
        u"\u0060bt\u03B8\u1E6F\u01E7j\u1E25\u1E2Bxd\u00F0\u1E0Frzs\u0161\u1E63\u1E0D\u1E6D\u1E93|"
        u"\u0295\u0121fqklmnh\u0167wy?\u1EC9\u1EA3\u1EE7\u00E3"_s,
        {}};
    return t;
}

// Building inside the function makes the table ready even when a static object elsewhere asks for
// it during start-up.
const LangConstTable& langConstTable() {
    static const LangConstTable table = buildLangConsts();
    return table;
}

// Language number of each index.
constexpr std::array<int, LanguageCount> IndexToNumber = {1,  2, 3,  4,  5,  6,  7,  8, 10,
                                                          11, 9, 15, 16, 17, 18, 19, 20};

} // namespace

const TLangConst& LangConsts(int index) {
    static const TLangConst empty;
    // The empty record is static as well, so the returned reference is valid for a refused index
    // too.
    if (!IsValidLanguageIndex(index)) return empty;
    return langConstTable()[index];
}

int LanguageIndexToNumber(int index) {
    if (!IsValidLanguageIndex(index)) return 0;
    return IndexToNumber[index];
}

int LanguageNumberToIndex(int number) {
    // 12 is not in IndexToNumber, so the search would end at Polish. The way back is not
    // symmetric: 12 gives index 4, and index 4 gives number 5.
    if (number == 12) return LanguageItalian;
    for (int index = 0; index < LanguageCount; ++index) {
        if (IndexToNumber[index] == number) return index;
    }
    return LanguagePolish;
}

int LanguageToTextColumn(int index) {
    // Columns follow neither numbering: German is index 2 but column 3, French index 3 but column
    // 2.
    switch (index) {
    case LanguageEnglish: return 1;
    case LanguageGerman: return 3;
    case LanguageFrench: return 2;
    case LanguageItalian: return 4;
    case LanguageSpanish: return 5;
    case LanguageRussian: return 6;
    default: return 0;
    }
}

int LanguageIndexByCode(QStringView code, int defaultIndex) {
    // Codes must match the table's own spelling, which differs from ISO 639-1 in places: Czech is
    // "cz", so "cs" gives defaultIndex.
    const QString lowered = LowerText(code.toString());
    const LangConstTable& table = langConstTable();
    for (int index = 0; index < LanguageCount; ++index) {
        if (table[index].Code2 == lowered) return index;
    }
    return defaultIndex;
}

int LanguageIndexByEnglishName(QStringView name, int defaultIndex) {
    // The position found is returned as the index, so the order must follow the Language
    // constants.
    static constexpr std::array<QStringView, LanguageCount> names = {
        u"Polish",     u"English", u"German",  u"French",    u"Italian", u"Spanish",
        u"Portuguese", u"Dutch",   u"Russian", u"Hungarian", u"Swedish", u"Czech",
        u"Danish",     u"Turkish", u"Chinese", u"Japanese",  u"Arabic",
    };
    for (int index = 0; index < LanguageCount; ++index) {
        if (names[index] == name) return index;
    }
    return defaultIndex;
}

} // namespace wf
