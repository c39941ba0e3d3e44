/*
 * Turns the short grammar codes of dictionary entries into a word-class category, a word type, a
 * gender, a number and animacy features. The readers pass the code through cleanView and hand the
 * resulting view to a switch over the language, where prefix and whole-code tests run in a fixed
 * order and the first hit wins. A result of -1 means that no test held: the category then takes a
 * default, and the word type falls back on the category. The English index and the two resource
 * tables are built on first use and only read afterwards. Renumbering of word classes stands apart
 * and works on plain numbers.
 */
#include "dictionary/grammar/grammar_codes.h"

#include "dictionary/grammar/word_types.h"
#include "foundation/base/flat_cache_table.h"
#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_hash.h"
#include "foundation/text/text_lists.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace wf {

namespace {

// The rule tests below work on views of the cleaned code, so classifying a code builds no string unless
// the code holds a "đ" that has to be removed.

// Whether code starts with prefix, unit for unit (the prefixes are a character or two: compared here).
inline bool startsWithUnits(QStringView code, QStringView prefix) {
    // The size test has to come first: std::equal reads as many units of the code as the prefix
    // has, which would run past the end of a shorter code.
    return code.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), code.begin());
}

bool startsWithAny(QStringView code, std::initializer_list<QStringView> prefixes) {
    for (QStringView prefix : prefixes)
        if (startsWithUnits(code, prefix)) return true;
    return false;
}

// As above over a list made when the program is compiled (the lengths of its texts counted then): for
// the tests every code of a lookup meets.
template <std::size_t N>
bool startsWithAnyOf(QStringView code, const std::array<QStringView, N>& prefixes) {
    for (QStringView prefix : prefixes)
        if (startsWithUnits(code, prefix)) return true;
    return false;
}

// The result of the first entry whose text equals the whole code, or -1.
int exactMatch(QStringView code, std::initializer_list<std::pair<QStringView, int>> entries) {
    // The whole code must match, so an entry "61" does not cover "611". The results in the lists
    // are 0 or more, which leaves -1 free to mean no match.
    for (const auto& [text, result] : entries)
        if (code == text) return result;
    return -1;
}

// The empty test guards front(), which must not be called on an empty view.
bool firstCharIs(QStringView code, char16_t ch) {
    return !code.isEmpty() && code.front() == ch;
}

// Both bounds are included, so '0' to '4' accepts a code that starts with any of these five
// digits. An empty code gives false.
bool startsWithDigitIn(QStringView code, char16_t low, char16_t high) {
    return !code.isEmpty() && code.front() >= low && code.front() <= high;
}

// The steps run in a fixed order, each on what the one before left: star, marks, cut, German "96",
// then "đ". With all flags set, the German code "*<961/2" becomes "<961/2", "961/2", "961" and at
// last "1". The returned view points into either the caller's text or storage, so both must
// outlive it.
QStringView cleanView(QStringView code, quint8 language, bool stripStar, bool stripMarks, bool cutAtParts,
                      bool stripGerman96, QString& storage) {
    // Only one character goes here, so "**t" keeps its second star. The test precedes the removal
    // of marks, so the star in "<*t" stays as well.
    if (stripStar && !code.isEmpty() && (code.front() == u'*' || code.front() == u'@')) code = code.sliced(1);
    if (stripMarks) {
        // Unlike the star, marks are dropped as a run in whatever mix they come: "<%1" becomes
        // "1". A code made of marks alone ends up empty, which the loop condition has to catch
        // before front() is called.
        while (!code.isEmpty() && (code.front() == u'<' || code.front() == u'>' || code.front() == u'%'))
            code = code.sliced(1);
    }
    if (cutAtParts) {
        // The first separator ends the code, whichever of the three it is. A code that starts with
        // one becomes empty, and the callers then treat it as having no code.
        for (qsizetype i = 0; i < code.size(); ++i) {
            const QChar ch = code[i];
            if (ch == QChar(0x2020) || ch == QChar(0x2021) || ch == u'/') {
                code = code.first(i);
                break;
            }
        }
    }
    // Looks at the code after star and marks are gone, so "<962" is reduced to "2" too. The prefix
    // goes once, and the code "96" alone becomes empty.
    if (stripGerman96 && language == LanguageGerman && code.size() >= 2 && code[0] == u'9' && code[1] == u'6')
        code = code.sliced(2);
    // Codes are a few characters long: a plain loop beats the view's text search.
    if (std::find(code.begin(), code.end(), QChar(0x0111)) != code.end()) {
        // The view cannot leave out characters in the middle, so the text is copied to storage and
        // returned from there. Earlier contents of storage are overwritten, which ends the life of
        // a view taken from it before.
        storage = code.toString();
        storage.remove(QChar(0x0111));
        return storage;
    }
    return code;
}

// Classification lists: the first test that holds gives the category, -1 when none holds.

int classifyPolish(QStringView c) {
    if (startsWithAny(c, {u"0", u"1", u"2", u"3", u"4"})) return 0;
    if (startsWithAny(c, {u"8", u"9", u"ř"})) return 1;
    // The starred items need a code that kept its star. With stripStar set, "*R" arrives as "R"
    // and is not found here, while "*ř" arrives as "ř" and has already matched the prefix test
    // above.
    if (IsWordInTagList(c, u"<*R><*r><*‰><*ř><*t><*i><*h><*C><*T><*x><*y><*Ź><*Ę>", false, false)) return 1;
    if (c == u"51" || c == u"51b") return 4;
    if (c == u"52") return 8;
    if (c == u"53") return 9;
    // Must stay below the exact tests for "51", "51b", "52" and "53", which it would otherwise
    // swallow: "51" is 4, but "511" is 2.
    if (c.startsWith(u"5")) return 2;
    // These are whole codes, not prefixes: "79" and "799" give 12, while "791" gives -1.
    return exactMatch(c, {{u"6", 3},
                          {u"75", 5},
                          {u"76", 6},
                          {u"77", 7},
                          {u"78", 10},
                          {u"79", 12},
                          {u"799", 12},
                          {u"795", 26},
                          {u"796", 24}});
}

// The English tests in their order: every one asks whether the code is an item of its list.
struct EnglishClassRow {
    QStringView list;
    int category;
};
// The order of the rows is part of the result: "596" and "598" also stand in the last row, yet
// they give 24 and 26 because earlier rows hold them, while "592" gives 12. Each item must be
// written as "<...>" with nothing between the items, since the index below cuts the lists at the
// brackets.
constexpr EnglishClassRow EnglishClassRows[] = {
    {u"<596>", 24},
    {u"<58>", 25},
    {u"<0><04><1><14><2><24><10><18><91><30><31><32><391><R><N><E><44>", 0},
    {u"<6><7><72><73><67><76><8><71><81><306><395><307><371><38><36><37><88><89><94><92><93>"
     u"<95><96><392><82>",
     1},
    {u"<4><34><42><47>", 2},
    {u"<5><35>", 3},
    {u"<41><341>", 11},
    {u"<53><353>", 7},
    {u"<54><354>", 10},
    {u"<55><455><56><356>", 8},
    {u"<52><352>", 6},
    {u"<51><351>", 5},
    {u"<50><350>", 4},
    {u"<598>", 26},
    {u"<591><592><593><594><596><598>", 12},
};

// Walks the rows from the top and stops at the first that holds the code, which is the order the
// index has to reproduce.
int classifyEnglishByScan(QStringView c) {
    for (const EnglishClassRow& row : EnglishClassRows)
        if (IsWordInTagList(c, row.list, false, false)) return row.category;
    return -1;
}

// Every item of the rows with the category of the first row that holds it: the answer of the scan for
// any code without a bracket, in one look-up (the codes are a few characters: the quick text hash). Made
// once and only read after: the flat table reads a slot and touches an item only where the hashes agree.
using EnglishClassIndex = TFlatCacheTable<QStringView, int>;

const EnglishClassIndex& englishClassIndex() {
    // The stored keys are views into the string literals of the rows. They stay valid because
    // literals live as long as the program.
    static const EnglishClassIndex index = [] {
        EnglishClassIndex result;
        for (const EnglishClassRow& row : EnglishClassRows) {
            for (qsizetype pos = 0; pos < row.list.size();) {
                // At the start of each round pos stands on a "<". For "<0><04>" the first round
                // finds end 2 and takes "0", then pos moves to 3 and the next item is "04". An
                // item without its ">" would give end -1 and a negative length.
                const qsizetype end = row.list.indexOf(u'>', pos);
                const QStringView item = row.list.sliced(pos + 1, end - pos - 1);
                const std::size_t hash = QuickTextHash(item);
                // The first row's category stays.
                if (!result.Find(hash, [item](QStringView kept) { return kept == item; }))
                    result.Add(hash, item, row.category);
                pos = end + 1;
            }
        }
        return result;
    }();
    return index;
}

int classifyEnglish(QStringView c) {
    // A code with a bracket may match a run of items ("0><04"): the scan answers.
    if (std::any_of(c.begin(), c.end(), [](QChar ch) { return ch == u'<' || ch == u'>'; }))
        return classifyEnglishByScan(c);
    // The look-up must use the same hash function as the building of the index. The comparison of
    // the texts settles the case where two different codes share a hash.
    const int* found = englishClassIndex().Find(QuickTextHash(c), [c](QStringView kept) { return kept == c; });
    return found ? *found : -1;
}

int classifyGerman(QStringView c, QStringView rawCode) {
    // "96" counts as a noun prefix here, because the classification keeps the German "96" that the
    // gender and number readers strip. It has to be tested before the general "9" at the end:
    // "961" is 0, "95" is 12.
    static constexpr std::array<QStringView, 5> nouns = {u"0", u"1", u"2", u"3", u"96"};
    static constexpr std::array<QStringView, 7> verbs = {u"4", u"5", u"81", u"82", u"91", u"92", u"66"};
    // "*a", like "*d" in the next list, matches only when the caller left the star on. With
    // stripStar the code arrives as "a" and no prefix holds.
    static constexpr std::array<QStringView, 3> adjectives = {u"7", u"8", u"*a"};
    static constexpr std::array<QStringView, 2> adverbs = {u"69", u"*d"};
    if (startsWithAnyOf(c, nouns)) return 0;
    if (startsWithAnyOf(c, verbs)) return 1;
    // The reflexive and auxiliary verb marks are recognised on the code as written, star included (so a
    // code without a star is none of them).
    if (rawCode.startsWith(u'*') &&
        IsWordInTagList(rawCode,
                        u"<*t><*s><*r><*rr><*R><*i><*h><*o><*v><*g><*ř><*Ş><*µ2><*µ3><*ii><*ih><*is>", false,
                        false))
        return 1;
    if (startsWithAnyOf(c, adjectives)) return 2;
    if (startsWithAnyOf(c, adverbs)) return 3;
    if (c.startsWith(u"60")) return 4;
    const int exact = exactMatch(c, {{u"61", 5},
                                     {u"62", 6},
                                     {u"63", 10},
                                     {u"64", 7},
                                     {u"65", 9},
                                     {u"671", 26},
                                     {u"676", 24},
                                     {u"99", 12}});
    if (exact >= 0) return exact;
    // Takes what is left of the codes with "9", after "91" and "92" went to the verbs and "96" to
    // the nouns.
    if (c.startsWith(u"9")) return 12;
    return -1;
}

// French, Italian, Spanish and Portuguese share one list with a few differences.
int classifyRomance(QStringView c, quint8 language) {
    if (language == LanguageFrench) {
        if (startsWithAny(c, {u"0", u"1", u"2", u"3", u"%0", u"%1", u"%2", u"%3", u"<0", u"<1", u"<2", u"<3",
                              u">0", u">1", u">2", u">3"}))
            return 0;
    } else if (startsWithAny(c, {u"0", u"1", u"2", u"3"})) {
        return 0;
    }
    if (language == LanguageItalian) {
        if (startsWithAny(c, {u"6", u"7", u"8", u"%6", u"%7", u"%8"})) return 1;
    } else if (startsWithAny(c, {u"6", u"7", u"8"})) {
        return 1;
    }
    if (c.startsWith(u"4")) return 2;
    // "9" is an entry of its own beside the two-digit codes, so these have to be whole-code tests:
    // a prefix "9" would take "90" to "96" as well.
    const int exact = exactMatch(
        c, {{u"9", 3}, {u"90", 4}, {u"91", 5}, {u"92", 6}, {u"93", 10}, {u"94", 7}, {u"95", 9}, {u"96", 8}});
    if (exact >= 0) return exact;
    // Italian leaves here and never reaches the tests below: "99" is -1 in Italian but 12 in the
    // other three languages.
    if (language == LanguageItalian) return exactMatch(c, {{u"910", 5}, {u"970", 4}});
    if (c == u"99") return 12;
    if (c == u"991") return 26;
    // For French "996" stays unknown, while Spanish and Portuguese give 24.
    if (language != LanguageFrench && c == u"996") return 24;
    return -1;
}

int classifyDutch(QStringView c) {
    if (startsWithAny(c, {u"0", u"1", u"2", u"3"})) return 0;
    if (startsWithAny(c, {u"6", u"7", u"8", u"9"})) return 1;
    if (c.startsWith(u"4")) return 2;
    // "5" alone is 3 and the longer codes have their own entries, so an unlisted one such as "58"
    // is unknown. Codes with "9" never get here, since the verb prefixes above include it.
    return exactMatch(c,
                      {{u"5", 3}, {u"55", 4}, {u"56", 5}, {u"53", 10}, {u"54", 9}, {u"51", 8}, {u"57", 18}});
}

int classifyRussian(QStringView c) {
    if (startsWithAny(c, {u"0", u"1", u"2", u"3", u"4"})) return 0;
    if (startsWithAny(c, {u"5", u"6"})) return 1;
    if (c.startsWith(u"7")) return 2;
    // Only whole codes count from here on: "8" is 3 but "81" is unknown, and "991" is 26 while
    // "992" is unknown.
    return exactMatch(c, {{u"95", 9},
                          {u"96", 8},
                          {u"8", 3},
                          {u"90", 4},
                          {u"91", 5},
                          {u"92", 6},
                          {u"93", 10},
                          {u"94", 7},
                          {u"99", 12},
                          {u"991", 26}});
}

int classifyHungarian(QStringView c) {
    if (c.startsWith(u"1")) return 0;
    if (startsWithAny(c, {u"4", u"5", u"6"})) return 1;
    if (c.startsWith(u"7")) return 2;
    // The item tests from here on compare the whole code, so "95" and "951" give 9, "957" has its
    // own line with 23, and "952" stays unknown.
    if (IsWordInTagList(c, u"<90><908>", false, false)) return 4;
    if (IsWordInTagList(c, u"<95><951>", false, false)) return 9;
    if (c == u"957") return 23;
    if (c == u"96") return 8;
    if (IsWordInTagList(c, u"<8><890><891><892>", false, false)) return 3;
    if (IsWordInTagList(c, u"<91><918>", false, false)) return 21;
    if (IsWordInTagList(c, u"<928>", false, false)) return 6;
    if (c == u"94") return 10;
    if (c == u"89") return 22;
    return -1;
}

int classifyChinese(QStringView c) {
    const int exact =
        exactMatch(c, {{u"1", 0},    {u"13", 11}, {u"2", 26},  {u"3", 2},    {u"4", 3},  {u"39", 30},
                       {u"5", 1},    {u"6", 1},   {u"61", 1},  {u"7", 1},    {u"80", 4}, {u"81", 4},
                       {u"811", 29}, {u"82", 9},  {u"821", 9}, {u"831", 23}, {u"83", 8}, {u"839", 8},
                       {u"85", 6},   {u"86", 31}, {u"87", 5},  {u"88", 10},  {u"89", 7}, {u"996", 24}});
    // The exact entries must be asked before the prefix below: "996" is 24, while other codes with
    // "9" are 12. Outside "9" there are no prefixes, so "13" is 11, "1" is 0 and "12" is unknown.
    if (exact >= 0) return exact;
    if (c.startsWith(u"9")) return 12;
    return -1;
}

int classifyJapanese(QStringView c) {
    if (c == u"1") return 0;
    if (IsWordInTagList(c, u"<3><31>", false, false)) return 2;
    // "7" and "7b" are whole items. The longer codes "700", "701" and "799" are left to the exact
    // list below, and "70" stays unknown.
    if (IsWordInTagList(c, u"<5><6><60><61><7><7b>", false, false)) return 1;
    const int exact = exactMatch(c, {{u"4", 3},
                                     {u"80", 4},
                                     {u"700", 25},
                                     {u"701", 22},
                                     {u"82", 9},
                                     {u"831", 23},
                                     {u"83", 8},
                                     {u"39", 33},
                                     {u"85", 6},
                                     {u"86", 31},
                                     {u"88", 10},
                                     {u"89", 7},
                                     {u"996", 24},
                                     {u"799", 32}});
    if (exact >= 0) return exact;
    if (c.startsWith(u"9")) return 12;
    return -1;
}

int classifyArabic(QStringView c) {
    if (startsWithAny(c, {u"0", u"1", u"2", u"3", u"4"})) return 0;
    if (IsWordInTagList(c, u"<5>", false, false)) return 2;
    if (c.startsWith(u"6")) return 1;
    const int exact = exactMatch(c, {{u"90", 4},
                                     {u"95", 9},
                                     {u"96", 8},
                                     {u"9", 3},
                                     {u"91", 5},
                                     {u"92", 6},
                                     {u"93", 7},
                                     {u"94", 10},
                                     {u"996", 24}});
    if (exact >= 0) return exact;
    // Only "99" works as a prefix: "991" is 12 and "996" was taken above as 24, while "97" stays
    // unknown.
    if (c.startsWith(u"99")) return 12;
    return -1;
}

// Takes the code in two forms, because the German test for starred verb marks needs the text as
// written. A language outside the switch gives -1, which the caller turns into its default
// category.
int classifyCleaned(QStringView c, QStringView rawCode, quint8 language) {
    switch (language) {
    case LanguagePolish: return classifyPolish(c);
    case LanguageEnglish: return classifyEnglish(c);
    case LanguageGerman: return classifyGerman(c, rawCode);
    case LanguageFrench:
    case LanguageItalian:
    case LanguageSpanish:
    case LanguagePortuguese: return classifyRomance(c, language);
    case LanguageDutch: return classifyDutch(c);
    case LanguageRussian: return classifyRussian(c);
    case LanguageHungarian: return classifyHungarian(c);
    case LanguageChinese: return classifyChinese(c);
    case LanguageJapanese: return classifyJapanese(c);
    case LanguageArabic: return classifyArabic(c);
    default: return -1;
    }
}

// Word-type lists of GrammarCodeToWordType: the word type of the first test that holds, -1 when none.
int wordTypeOfCleaned(QStringView c, quint8 language) {
    switch (language) {
    case LanguagePolish:
        // The longer prefixes stand before "4": "491" is 237, "401" is 240 and "41" is 239. In the
        // other order the last test would take all three.
        if (c.startsWith(u"49")) return 237;
        if (c.startsWith(u"40")) return 240;
        if (c.startsWith(u"4")) return 239;
        if (startsWithAny(c, {u"0", u"1", u"2", u"3"})) return 183;
        if (IsWordInTagList(c, u"<59><599>", false, false)) return 100;
        return -1;
    case LanguageEnglish:
        if (c == u"44") return 65;
        if (IsWordInTagList(c, u"<0><04><30>", false, false)) return 15;
        return exactMatch(c, {{u"598", 252},
                              {u"596", 253},
                              {u"91", 15},
                              {u"391", 15},
                              {u"94", 51},
                              {u"92", 52},
                              {u"392", 52},
                              {u"93", 53},
                              {u"95", 32},
                              {u"395", 32},
                              {u"96", 41}});
    case LanguageGerman:
        // "960" is spelled out because the German "96" is still on the code when word types are
        // looked up.
        if (firstCharIs(c, u'0') || c.startsWith(u"960")) return 23;
        if (IsWordInTagList(c, u"<190><290><390>", false, false)) return 11;
        return -1;
    case LanguageFrench:
    case LanguageItalian:
    case LanguageSpanish:
    case LanguagePortuguese:
        // The first digit decides for 1, 2 and 3, while the codes with a leading 0 must match
        // whole: "12" is 1 and "01" is 3, but "011" has no rule and falls back on its category.
        if (firstCharIs(c, u'1')) return 1;
        if (c == u"01") return 3;
        if (firstCharIs(c, u'2')) return 5;
        if (c == u"02") return 7;
        if (firstCharIs(c, u'3')) return 11;
        if (c == u"0" || c == u"03") return 13;
        if (language != LanguageItalian && c == u"48") return 62;
        return -1;
    case LanguageRussian:
        // Has to precede the test for "0" below, which would turn 237 into 239.
        if (c.startsWith(u"09")) return 237;
        if (startsWithAny(c, {u"0", u"4"})) return 239;
        if (startsWithAny(c, {u"1", u"2", u"3"})) return 183;
        if (c == u"79") return 100;
        return -1;
    case LanguageChinese: return exactMatch(c, {{u"81", 140}, {u"839", 181}});
    case LanguageJapanese: return c == u"31" ? 32 : -1;
    default: return -1;
    }
}

// The meaning of the index depends on the language: a leading "0" gives 0 in Polish but 4 in
// German. The empty test at the top is what allows the German branch to read front().
quint8 genderOfCleaned(QStringView c, quint8 language) {
    if (c.isEmpty()) return NoGender;
    switch (language) {
    case LanguagePolish:
        if (startsWithAny(c, {u"0", u"40", u"409"})) return 0;
        // Exceptions to the general "4" below: "417" is 3, but "411" is 1. In the same way "10" is
        // asked before "1", so "10" is 2 and "11" is 1.
        if (startsWithAny(c, {u"417", u"412f", u"413f", u"4f"})) return 3;
        if (c.startsWith(u"4")) return 1;
        if (c.startsWith(u"10")) return 2;
        if (c.startsWith(u"1")) return 1;
        if (c.startsWith(u"2")) return 3;
        if (c.startsWith(u"3")) return 4;
        return NoGender;
    case LanguageGerman:
        switch (c.front().unicode()) {
        case u'1': return 1;
        case u'2': return 2;
        case u'3': return 3;
        case u'0': return 4;
        default: return NoGender;
        }
    case LanguageFrench:
    case LanguageItalian:
    case LanguageSpanish:
    case LanguagePortuguese:
        // Whole codes that go against their first digit must be asked first: "12" is 3 here, while
        // "121" falls through to the leading "1" and gives 1.
        if ((language == LanguageSpanish || language == LanguagePortuguese) &&
            IsWordInTagList(c, u"<12><123><3>", false, false))
            return 3;
        if (language == LanguageItalian && c == u"12") return 3;
        if (firstCharIs(c, u'1') || c.startsWith(u"01")) return 1;
        if (firstCharIs(c, u'2') || firstCharIs(c, u'F') || c.startsWith(u"02")) return 2;
        if (firstCharIs(c, u'3')) return 3;
        return NoGender;
    case LanguageRussian:
        // "10" and "20" are exceptions to "1" and "2", so they come first: "10" is 0 and "11" is
        // 1.
        if (c.startsWith(u"10")) return 0;
        if (c.startsWith(u"20")) return 2;
        if (c.startsWith(u"1")) return 1;
        if (c.startsWith(u"2")) return 3;
        if (c.startsWith(u"3")) return 4;
        if (startsWithAny(c, {u"0", u"4"})) return 1;
        return NoGender;
    case LanguageArabic:
        if (!startsWithDigitIn(c, u'0', u'4')) return NoGender;
        // The first digit only admits the code; the digit that decides may stand anywhere in it.
        // The lowest one wins, so "32" gives 2 and not 3.
        if (c.contains(u'1')) return 1;
        if (c.contains(u'2')) return 2;
        if (c.contains(u'3')) return 3;
        return NoGender;
    case LanguageDutch:
        if (!startsWithDigitIn(c, u'0', u'3')) return NoGender;
        if (c.contains(u'1')) return 1;
        if (c.contains(u'2')) return 2;
        if (c.contains(u'3')) return 3;
        // Dutch codes without a 1, 2 or 3, such as "0", get index 0. The same code in Arabic gives
        // NoGender.
        return 0;
    default: return NoGender;
    }
}

quint8 numberOfCleaned(QStringView c, quint8 language) {
    bool plural = false;
    switch (language) {
    case LanguagePolish: plural = startsWithAny(c, {u"4", u"548"}); break;
    case LanguageEnglish: plural = IsWordInTagList(c, u"<0><04><30>", false, false); break;
    // The callers strip the German "96" first, so "960" arrives as "0" and counts as plural.
    case LanguageGerman:
    case LanguageFrench:
    case LanguageItalian:
    case LanguageSpanish:
    case LanguagePortuguese: plural = firstCharIs(c, u'0'); break;
    case LanguageRussian: plural = startsWithAny(c, {u"0", u"4"}); break;
    case LanguageHungarian: plural = startsWithAny(c, {u"0", u"10"}); break;
    // The zero may stand anywhere, provided the code starts with 0 to 4: "10" is plural, "50" is
    // not.
    case LanguageArabic: plural = startsWithDigitIn(c, u'0', u'4') && c.contains(u'0'); break;
    default: break;
    }
    return plural ? PluralNumber : 0;
}

// Columns of the category code table.
int categoryCodeColumn(quint8 language) {
    // The numbers follow the order of the columns in the resource table, not counting its first
    // cell, which holds the category. Spanish and Portuguese read the same column, and a language
    // without one gives -1.
    switch (language) {
    case LanguagePolish: return 0;
    case LanguageEnglish: return 1;
    case LanguageGerman: return 2;
    case LanguageFrench: return 3;
    case LanguageItalian: return 4;
    case LanguageSpanish:
    case LanguagePortuguese: return 5;
    case LanguageDutch: return 6;
    case LanguageRussian: return 7;
    case LanguageHungarian: return 8;
    case LanguageChinese: return 9;
    case LanguageJapanese: return 10;
    default: return -1;
    }
}

// Has to agree with the resource table and with categoryCodeColumn. Rows of another width are
// skipped while loading, so a change here alone would leave the table empty.
constexpr int CategoryCodeColumns = 11;
using CategoryCodeTable = std::array<std::array<QString, CategoryCodeColumns>, CategoryCount>;

const CategoryCodeTable& categoryCodeTable() {
    static const CategoryCodeTable table = [] {
        CategoryCodeTable result;
        for (const QStringList& row :
             ReadDataTable(QStringLiteral(":/dictionary/grammar/grammar_category_codes.tsv"))) {
            bool ok = false;
            const uint category = row.value(0).toUInt(&ok);
            // Checks everything that the indexing below relies on: a numeric category under
            // CategoryCount and exactly 12 cells, the category and its 11 codes. Rows that fail,
            // such as a heading, are passed over without an error.
            if (!ok || category >= uint(CategoryCount) || row.size() != CategoryCodeColumns + 1) continue;
            for (int column = 0; column < CategoryCodeColumns; ++column) {
                const QString& cell = row[column + 1];
                // A "-" marks a cell without a code; its string stays empty, just as for a
                // category that has no row.
                if (cell != u"-") result[category][column] = cell;
            }
        }
        return result;
    }();
    return table;
}

// Old to new word classes of the Polish reference data of product 16; 255 for a class without an entry.
const std::array<quint8, 256>& polishProduct16Map() {
    static const std::array<quint8, 256> map = [] {
        std::array<quint8, 256> result;
        // Filled before loading, so that a class the table does not list gives 255 and not an
        // undefined number.
        result.fill(255);
        for (const QStringList& row :
             ReadDataTable(QStringLiteral(":/dictionary/grammar/polish_class_renumbering.tsv"))) {
            bool okOld = false;
            bool okNew = false;
            const uint oldClass = row.value(0).toUInt(&okOld);
            const uint newClass = row.value(1).toUInt(&okNew);
            // value() gives an empty string for a missing cell, which fails the conversion, so
            // short rows are skipped. The range test keeps the index inside the array and the new
            // class within a quint8. If an old class appears twice, the later row stays.
            if (okOld && okNew && oldClass < 256 && newClass < 256) result[oldClass] = quint8(newClass);
        }
        return result;
    }();
    return map;
}

} // namespace

QString CleanGrammarCode(QStringView code, quint8 language, bool stripStar, bool stripMarks, bool cutAtParts,
                         bool stripGerman96) {
    QString storage;
    const QStringView cleaned =
        cleanView(code, language, stripStar, stripMarks, cutAtParts, stripGerman96, storage);
    // The copy is needed because the view may point into storage, which ends with this function.
    return cleaned.toString();
}

QStringView CleanGrammarCodeView(QStringView code, quint8 language, bool stripStar, bool stripMarks,
                                 bool cutAtParts, bool stripGerman96, QString& storage) {
    return cleanView(code, language, stripStar, stripMarks, cutAtParts, stripGerman96, storage);
}

quint8 ClassifyGrammarCode(QStringView code, quint8 language, bool unknownIsNone, bool stripStar,
                           QStringView headword) {
    const quint8 defaultCategory = unknownIsNone ? CategoryNone : CategoryNoun;
    QString storage;
    // The German "96" is kept here, since classifyGerman recognises nouns by it.
    const QStringView cleaned = cleanView(code, language, stripStar, true, true, false, storage);
    // Tests the cleaned code, so "*" with stripStar, or a code that starts with "/", counts as
    // empty too. With unknownIsNone the headword is not looked at.
    if (cleaned.isEmpty()) {
        if (unknownIsNone) return CategoryNone;
        // A headword of several words without a code is a phrase.
        if (!headword.isEmpty() && (language == LanguageEnglish || language == LanguageFrench) &&
            headword.contains(u' '))
            return CategoryPhrase;
        return CategoryNoun;
    }
    const int category = classifyCleaned(cleaned, code, language);
    return category >= 0 ? quint8(category) : defaultCategory;
}

QString CategoryCodeList(quint8 category, quint8 language) {
    const int column = categoryCodeColumn(language);
    // The category comes from the caller and may exceed the table, so it is checked before it
    // serves as an index. Arabic has no column and gives an empty string.
    if (column < 0 || category >= CategoryCount) return QString();
    return categoryCodeTable()[category][column];
}

quint16 GrammarCodeToWordType(QStringView code, quint8 language, bool unknownIsNone, bool stripStar,
                              QStringView headword) {
    QString storage;
    const QStringView cleaned = cleanView(code, language, stripStar, true, true, false, storage);
    if (!cleaned.isEmpty()) {
        // The word-type rules go first and the category is only the fallback. Polish "599" has a
        // rule and gives 100; Polish "52" has none, so its category 8 decides through
        // DefaultWordType. The fallback gets the code as it came in and cleans it again with the
        // same settings.
        const int type = wordTypeOfCleaned(cleaned, language);
        if (type >= 0) return quint16(type);
    }
    return DefaultWordType(ClassifyGrammarCode(code, language, unknownIsNone, stripStar, headword), language,
                           unknownIsNone);
}

quint8 GrammarCodeGender(QStringView code, quint8 language, bool stripStar) {
    QString storage;
    // Unlike the classification, this strips the German "96", so that the digit behind it gives
    // the gender: "962" becomes "2" and yields 2.
    return genderOfCleaned(cleanView(code, language, stripStar, true, true, true, storage), language);
}

quint8 GrammarCodeNumber(QStringView code, quint8 language, bool stripStar) {
    QString storage;
    return numberOfCleaned(cleanView(code, language, stripStar, true, true, true, storage), language);
}

void GrammarCodeGenderNumber(QStringView code, quint8 language, bool stripStar, int& gender, int& number) {
    QString storage;
    // Cleans once for both answers, with the same settings as the two single readers, so the
    // results agree with theirs. A missing gender is written to the int as 255, not as -1.
    const QStringView cleaned = cleanView(code, language, stripStar, true, true, true, storage);
    gender = genderOfCleaned(cleaned, language);
    number = numberOfCleaned(cleaned, language);
}

// The letters are looked for in the code as written, also behind a "/", whereas the gender comes
// from the cleaned code. "o" and "r" outrank the gender; "z" alone does not.
FeatureSet LettersToFeatureSet(QStringView code, quint8 language, bool stripStar) {
    FeatureSet features;
    // The three letters in one pass over the (short) code.
    for (QChar ch : code) {
        switch (ch.unicode()) {
        case u'o': features.set(PERS); break;
        case u'r': features.set(IMPERS); break;
        case u'z': features.set(ANIM); break;
        default: break;
        }
    }
    // Returns the letters' features as they are, so several can be set together, for example PERS
    // and ANIM for a code with "o" and "z".
    if (features.test(PERS) || features.test(IMPERS)) return features;
    if (language == LanguagePolish) {
        // A gender listed here replaces what "z" set: "1z" has gender 1 and ends with IMPERS
        // alone. Gender 3 and NoGender leave the set as it was.
        switch (GrammarCodeGender(code, LanguagePolish, stripStar)) {
        case 0: features.reset().set(PERS); break;
        case 1:
        case 4: features.reset().set(IMPERS); break;
        case 2: features.reset().set(ANIM); break;
        default: break;
        }
    } else if (language == LanguageGerman) {
        if (GrammarCodeGender(code, LanguageGerman, stripStar) == 3) features.reset().set(IMPERS);
    }
    return features;
}

int RenumberGrammarCode(int wordClass, int productId, quint8 language) {
    if (language != LanguagePolish) return wordClass;
    // Each range is shifted as a block and returns at once, so a result is never shifted again: 20
    // becomes 100, which lies inside the same range. The seven target ranges do not overlap; 141
    // to 215, for example, become 1 to 75. Classes outside the ranges, such as 228, stay as they
    // are.
    if (productId == 20) {
        if (wordClass >= 15 && wordClass <= 19) return wordClass + 190;
        if (wordClass >= 20 && wordClass <= 109) return wordClass + 80;
        if (wordClass >= 110 && wordClass <= 132) return wordClass - 33;
        if (wordClass >= 133 && wordClass <= 140) return wordClass + 88;
        if (wordClass >= 141 && wordClass <= 215) return wordClass - 140;
        if (wordClass >= 216 && wordClass <= 227) return wordClass + 13;
        if (wordClass >= 230 && wordClass <= 240) return wordClass - 20;
        return wordClass;
    }
    if (productId == 16) {
        // Keeps the index within the 256 entries. A class out of range gives 255, the same answer
        // as one without an entry.
        if (wordClass < 0 || wordClass > 255) return 255;
        return polishProduct16Map()[wordClass];
    }
    return wordClass;
}

} // namespace wf
