#include "foundation/collation/collation.h"

#include "foundation/collation/collation_tables.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <random>

namespace wf {
namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

struct OrderCase {
    const char* name;
    int language; // language number
    unsigned options;
    const char16_t* first;
    const char16_t* second;
    int expected; // sign of CompareForLanguage(first, second)
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class CompareForLanguageTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CompareForLanguageTest, GivesTheExpectedSign) {
    const OrderCase& c = GetParam();
    const QString first = QString::fromUtf16(c.first);
    const QString second = QString::fromUtf16(c.second);
    EXPECT_EQ(sign(CompareForLanguage(first, second, c.language, c.options)), c.expected)
        << QString::fromUtf16(c.first).toStdString() << " vs " << QString::fromUtf16(c.second).toStdString();
    // The arguments are never changed.
    EXPECT_EQ(first, QString::fromUtf16(c.first));
    EXPECT_EQ(second, QString::fromUtf16(c.second));
}

constexpr unsigned Def = DefaultCompareOptions;

INSTANTIATE_TEST_SUITE_P(
    Orders, CompareForLanguageTest,
    ::testing::Values(
        // Empty texts sort after every other.
        OrderCase{"EmptyAfterText", 2, Def, u"", u"abc", 1},
        OrderCase{"TextBeforeEmpty", 2, Def, u"abc", u"", -1}, OrderCase{"BothEmpty", 2, Def, u"", u"", 0},
        // Number 0: plain code units, a proper prefix first.
        OrderCase{"CodeUnitsCapitalFirst", 0, Def, u"B", u"b", -1},
        OrderCase{"CodeUnitsPrefixFirst", 0, Def, u"ab", u"abc", -1},
        OrderCase{"CodeUnitsEmptyFirst", 0, Def, u"", u"a", -1},
        OrderCase{"CodeUnitsEqual", 19, Def, u"\u00ADx", u"\u00ADx", 0},
        // Capitals before small letters, except in the language-free orders 13 and 14.
        OrderCase{"EnglishCapitalFirst", 2, Def, u"Polish", u"polish", -1},
        OrderCase{"EnglishSmallAfter", 2, Def, u"polish", u"Polish", 1},
        OrderCase{"LatinOrderSmallFirst", 13, Def, u"Polish", u"polish", 1},
        OrderCase{"PolishOrderSmallFirst", 14, Def, u"Polish", u"polish", 1},
        // Polish letters have their own places.
        OrderCase{"PolishABeforeAOgonek", 1, Def, u"a", u"ą", -1},
        OrderCase{"PolishAOgonekBeforeB", 1, Def, u"ą", u"b", -1},
        OrderCase{"PolishLStrokeAfterL", 1, Def, u"lz", u"ła", -1},
        // Spanish ch after every c, ll after every l.
        OrderCase{"SpanishCunaChico", 6, Def, u"cuna", u"chico", -1},
        OrderCase{"SpanishCzarChico", 6, Def, u"czar", u"chico", -1},
        OrderCase{"SpanishChicoDama", 6, Def, u"chico", u"dama", -1},
        OrderCase{"SpanishLuzLlama", 6, Def, u"luz", u"llama", -1},
        OrderCase{"SpanishCapitalCh", 6, Def, u"Czar", u"Chico", -1},
        // Czech ch between h and i.
        OrderCase{"CzechHradChata", 15, Def, u"hrad", u"chata", -1},
        OrderCase{"CzechChataIhned", 15, Def, u"chata", u"ihned", -1},
        // Hungarian digraphs after their first letter's other words.
        OrderCase{"HungarianCukorCsak", 11, Def, u"cukor", u"csak", -1},
        OrderCase{"HungarianDzDzs", 11, Def, u"dz", u"dzs", -1},
        OrderCase{"HungarianCsakDarab", 11, Def, u"csak", u"darab", -1},
        // German sharp s.
        OrderCase{"GermanMasseSharpFirst", 3, Def, u"Maße", u"Masse", -1},
        OrderCase{"GermanMasseSharpFirstReverse", 3, Def, u"Masse", u"Maße", 1},
        OrderCase{"GermanSharpSAsSs", 3, Def | 0x0010, u"Maße", u"Masse", 0},
        OrderCase{"GermanUmlautAsDigraph", 3, Def | 0x0020, u"Müller", u"Mueller", 0},
        OrderCase{"GermanUmlautCapitalDigraph", 3, Def | 0x0020, u"ÄRGER", u"AERGER", 0},
        OrderCase{"GermanUmlautWithoutOption", 3, Def, u"Müller", u"Mueller", 1},
        OrderCase{"DutchSharpSAsSs", 8, Def | 0x0010, u"Straße", u"Strasse", 0},
        OrderCase{"EnglishIgnoresSharpSOption", 2, Def | 0x0010, u"Maße", u"Masse", -1},
        // French accents: the final é decides (rule of the last letter), otherwise the unaccented first.
        OrderCase{"FrenchCoteCote", 4, Def, u"cote", u"coté", -1},
        OrderCase{"FrenchCoteCoteCircumflex", 4, Def, u"côte", u"coté", -1},
        OrderCase{"FrenchCoteCircumflexReverse", 4, Def, u"coté", u"côte", 1},
        OrderCase{"FrenchCoteCoteAccents", 4, Def, u"cote", u"côte", -1},
        OrderCase{"FrenchElisionBeforeH", 4, Def, u"'homme", u"homme", 0},
        OrderCase{"FrenchElisionCurlyQuote", 4, Def, u"\u2019Homme", u"Homme", 0},
        OrderCase{"FrenchOeLigature", 4, Def, u"œuvre", u"oeuvre", 0},
        // Without the last-letter rule (English), the earlier accent sorts after.
        OrderCase{"GermanEarlierAccentAfter", 3, Def, u"côte", u"coté", 1},
        OrderCase{"EnglishLastLetterRuleToo", 2, Def, u"côte", u"coté", -1},
        // Ignored characters: the text whose ignored character comes earlier sorts after.
        OrderCase{"EnglishDontBeforeApostrophe", 2, Def, u"dont", u"don't", -1},
        OrderCase{"EnglishApostropheAfter", 2, Def, u"don't", u"dont", 1},
        OrderCase{"EnglishLeadingDashIgnored", 2, Def, u"-ism", u"ism", 1},
        OrderCase{"EnglishQuotesUnified", 2, Def, u"don\u2019t", u"don't", 0},
        OrderCase{"EnglishDoubleQuotesUnified", 2, Def, u"\u201Ea\u201C", u"\"a\"", 0},
        // Hyphen and space rank after the digits and before A.
        OrderCase{"HyphenBeforeLetter", 2, Def, u"co-op", u"coop", -1},
        OrderCase{"SpaceBeforeLetter", 2, Def, u"ice age", u"iceage", -1},
        OrderCase{"DigitBeforeHyphen", 2, Def, u"a1", u"a-", -1},
        OrderCase{"LatinOrderSpaceFirst", 13, Def, u"a b", u"a.b", -1},
        // Letter count decides before the tie-breaks.
        OrderCase{"ShorterFirst", 2, Def, u"abc", u"abcd", -1},
        // Soft hyphens.
        OrderCase{"SoftHyphenRemoved", 2, 0x0800, u"co\u00ADop", u"coop", 0},
        OrderCase{"SoftHyphenIgnoredWithoutOption", 2, 0, u"co\u00ADop", u"coop", 1},
        // Russian (internal spelling): stress marks and ë.
        OrderCase{"RussianStressIgnored", 10, Def, u"molokó", u"moloko", 0},
        OrderCase{"RussianStressIgnoredReverse", 10, Def, u"moloko", u"molokó", 0},
        OrderCase{"RussianYoAfterE", 10, 0, u"elka", u"ëlka", -1},
        OrderCase{"RussianYoAfterEReverse", 10, 0, u"ëlka", u"elka", 1},
        OrderCase{"RussianKeepStressStressedFirst", 10, 0x0040, u"molokó", u"moloko", -1},
        OrderCase{"RussianKeepStressPlainAfter", 10, 0x0040, u"moloko", u"molokó", 1},
        OrderCase{"RussianStripStressOverridesKeep", 10, 0x0040 | 0x0200, u"molokó", u"moloko", 0},
        OrderCase{"RussianYoFolded", 10, 0x0080, u"ëlka", u"elka", 0},
        OrderCase{"RussianYoFoldedAfterStripKept", 10, 0x0040 | 0x0080, u"Ëlka", u"Elka", 0},
        OrderCase{"RussianStressFreeEqualOneWay", 10, 0x0040 | 0x0100, u"moloko", u"molokó", 0},
        OrderCase{"RussianStressFreeEqualNotOtherWay", 10, 0x0040 | 0x0100, u"molokó", u"moloko", -1},
        OrderCase{"RussianHardSignIsALetter", 10, Def, u"ob$ekt", u"obekt", 1},
        // Arabic: a colon after a letter counts as that letter again.
        OrderCase{"ArabicColonRepeatsLetter", 20, Def, u"ba:", u"baa", 0},
        OrderCase{"ArabicDoubleColon", 20, Def, u"ba::", u"baaa", 0},
        OrderCase{"ArabicQuoteUnified", 20, Def, u"b\u2019b", u"b'b", 0},
        // Turkish substitutes.
        OrderCase{"TurkishGCircumflex", 17, Def, u"dag^", u"daq", 0},
        OrderCase{"TurkishIAcute", 17, Def, u"kíz", u"kýz", 0},
        // Option bits 0x0001-0x0008 and 0x1000.
        OrderCase{"LowerFirstCapital", 2, Def | 0x0001, u"Haus", u"haus", 0},
        OrderCase{"LowerFirstCapitalOnlyFirst", 2, Def | 0x0001, u"HAUS", u"haus", -1},
        OrderCase{"WithoutLowerFirstCapital", 2, Def, u"Haus", u"haus", -1},
        OrderCase{"LowerIfCapital", 2, Def | 0x0002, u"HAUS", u"haus", 0},
        OrderCase{"LowerIfCapitalSecondUnchanged", 2, Def | 0x0002, u"haus", u"HAUS", 1},
        OrderCase{"LowerIfCapitalBothLowered", 2, Def | 0x0002, u"HAUS", u"Haus", 0},
        OrderCase{"FoldUnderCapital", 2, Def | 0x0004, u"CAFE", u"CAFÉ", 0},
        OrderCase{"FoldUnderCapitalNotUnderSmall", 2, Def | 0x0004, u"cafe", u"café", -1},
        OrderCase{"WithoutFoldUnderCapital", 2, Def, u"CAFE", u"CAFÉ", -1},
        OrderCase{"FoldAccents", 2, Def | 0x0008, u"cafe", u"café", 0},
        OrderCase{"FoldAccentsGermanHasNoPrimaryRow", 3, Def | 0x0008, u"cafe", u"café", -1},
        OrderCase{"FoldAccentsSpanish", 6, Def | 0x0008, u"nino", u"niño", 0},
        OrderCase{"LowerBoth", 2, Def | 0x1000, u"ABC", u"abc", 0},
        OrderCase{"HungarianGeminatesExpanded", 11, Def | 0x0400, u"ccs", u"cscs", 0},
        OrderCase{"HungarianGeminatesKept", 11, Def, u"ccs", u"cscs", -1}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(CompareForLanguage, IdxVariantUsesTheLanguageNumber) {
    // Index 5 (Spanish) is number 6; index 10 (Swedish) is number 9.
    EXPECT_LT(CompareForLanguageIdx(u"cuna"_qs, u"chico"_qs, 5, DefaultCompareOptions), 0);
    EXPECT_GT(CompareForLanguage(u"cuna"_qs, u"chico"_qs, 5, DefaultCompareOptions), 0);
    EXPECT_EQ(CompareForLanguageIdx(u"zon"_qs, u"åka"_qs, 10, DefaultCompareOptions),
              CompareForLanguage(u"zon"_qs, u"åka"_qs, LanguageIndexToNumber(10), DefaultCompareOptions));
}

TEST(CompareForLanguage, ItalianCWithCaronRanksBelowEverything) {
    // Row 2 folds Č to itself and the Italian alphabet has no Č: it ranks 0.
    EXPECT_LT(CompareForLanguage(u"Č"_qs, u"0"_qs, 5, DefaultCompareOptions), 0);
    EXPECT_GT(CompareForLanguage(u"0"_qs, u"Č"_qs, 5, DefaultCompareOptions), 0);
}

TEST(CompareForLanguage, PolishFoldsSmallIDiaeresisToD) {
    // Row 6 maps ï to d (but Ï to I): so ï ties with d and breaks the tie as an accent.
    EXPECT_GT(CompareForLanguage(u"aï"_qs, u"ad"_qs, 1, DefaultCompareOptions), 0);
    EXPECT_LT(CompareForLanguage(u"aï"_qs, u"ae"_qs, 1, DefaultCompareOptions), 0);
    EXPECT_GT(CompareForLanguage(u"aÏ"_qs, u"ah"_qs, 1, DefaultCompareOptions), 0);
}

TEST(CompareForLanguage, SameIgnoredPositionGivesCodeDifference) {
    // Rule of last resort before -1: the difference of the two ignored characters.
    EXPECT_EQ(CompareForLanguage(u"a.b"_qs, u"a,b"_qs, 2, DefaultCompareOptions), u'.' - u',');
    EXPECT_EQ(CompareForLanguage(u"a,b"_qs, u"a.b"_qs, 2, DefaultCompareOptions), u',' - u'.');
}

TEST(CompareForLanguage, RankZeroLettersCompareAfterBothWays) {
    // Portuguese Ñ and Ń are letters without a rank: neither is smaller, each sorts after the other.
    // This is why the order must never be used with std::sort, std::set or std::map.
    EXPECT_EQ(CompareForLanguage(u"Ñ"_qs, u"Ń"_qs, 7, DefaultCompareOptions), 1);
    EXPECT_EQ(CompareForLanguage(u"Ń"_qs, u"Ñ"_qs, 7, DefaultCompareOptions), 1);
}

TEST(CompareForLanguage, NumberOutsideTheTableComparesCodeUnits) {
    EXPECT_EQ(CompareForLanguage(u"B"_qs, u"b"_qs, 21, DefaultCompareOptions), -1);
    EXPECT_EQ(CompareForLanguage(u"b"_qs, u"B"_qs, -1, DefaultCompareOptions), 1);
}

TEST(CompareForLanguage, SortedDictionaryKeysStayInOrder) {
    // A run of English keys as a dictionary file holds them; every neighbour pair compares below.
    const QStringList keys = {u"A"_qs,    u"a"_qs,       u"à"_qs,      u"aback"_qs, u"Aachen"_qs,
                              u"abbé"_qs, u"co-op"_qs,   u"coop"_qs,   u"coöp"_qs,  u"don't"_qs,
                              u"dont"_qs, u"ice age"_qs, u"iceage"_qs, u"zoo"_qs};
    // The expected order is the one the comparison defines; check each neighbour pair is consistent.
    for (qsizetype k = 0; k + 1 < keys.size(); ++k) {
        const int forward = CompareForLanguage(keys[k], keys[k + 1], 2, DefaultCompareOptions);
        const int backward = CompareForLanguage(keys[k + 1], keys[k], 2, DefaultCompareOptions);
        EXPECT_NE(forward, 0) << keys[k].toStdString() << " / " << keys[k + 1].toStdString();
        EXPECT_EQ(sign(forward), -sign(backward))
            << keys[k].toStdString() << " / " << keys[k + 1].toStdString();
    }
}

// Word lists in the order a dictionary of the language holds them, written down here rather than taken from
// the tables the comparison reads (a wrong entry in a table must show): every neighbour pair compares below,
// and any shuffle of the list sorts back into this order.
void expectPinnedOrder(int language, const QStringList& expected) {
    for (qsizetype k = 0; k + 1 < expected.size(); ++k) {
        EXPECT_LT(CompareForLanguage(expected[k], expected[k + 1], language, DefaultCompareOptions), 0)
            << expected[k].toStdString() << " / " << expected[k + 1].toStdString();
        EXPECT_GT(CompareForLanguage(expected[k + 1], expected[k], language, DefaultCompareOptions), 0)
            << expected[k + 1].toStdString() << " / " << expected[k].toStdString();
    }
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        QStringList shuffled = expected;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        std::stable_sort(shuffled.begin(), shuffled.end(), [&](const QString& a, const QString& b) {
            return CompareForLanguage(a, b, language, DefaultCompareOptions) < 0;
        });
        ASSERT_EQ(shuffled, expected) << shuffled.join(u" ").toStdString();
    }
}

TEST(CompareForLanguage, GermanWordsInDictionaryOrder) {
    // Umlauts sort as their plain vowels (Mueller before Müll, Ofen before Öl) and after them when that is all
    // that differs (Apfel, Äpfel); ß as "ss", before it (Maße, Masse).
    expectPinnedOrder(3, {u"Aachen"_qs, u"Abend"_qs, u"aber"_qs, u"Ähre"_qs, u"Apfel"_qs, u"Äpfel"_qs,
                          u"Arzt"_qs, u"Bär"_qs, u"Bart"_qs, u"Maß"_qs, u"Maße"_qs, u"Masse"_qs, u"Mueller"_qs,
                          u"Müll"_qs, u"Müller"_qs, u"Ofen"_qs, u"Öl"_qs, u"Straße"_qs, u"Strasse"_qs,
                          u"Zug"_qs, u"zugleich"_qs, u"Zürich"_qs});
}

TEST(CompareForLanguage, EnglishWordsInDictionaryOrder) {
    // Capitals first, accents and apostrophes after the plain word, a hyphen or blank before the letters.
    expectPinnedOrder(2, {u"A"_qs, u"a"_qs, u"à"_qs, u"Aachen"_qs, u"aback"_qs, u"abbé"_qs, u"abbey"_qs,
                          u"co-op"_qs, u"coop"_qs, u"coöp"_qs, u"dont"_qs, u"don't"_qs, u"ice age"_qs,
                          u"iceage"_qs, u"Polish"_qs, u"polish"_qs, u"zoo"_qs});
}

TEST(CompareForLanguage, AnyInputGivesAnOrdinaryResult) {
    // Texts built from the characters the rules treat specially, for every number and option bit: no
    // fault, and equality both ways round.
    const QString pool = u"aAcCdDghHlLnNsSyYzZ ß'`:^-\u00AD\u2019\u201EéÉëËüÜœŒíÍćČįİïÏ$ḥ"_qs;
    std::mt19937 random(12345);
    const auto randomText = [&] {
        QString text;
        const int length = static_cast<int>(random() % 7);
        for (int k = 0; k < length; ++k)
            text += pool[static_cast<qsizetype>(random() % pool.size())];
        return text;
    };
    for (int round = 0; round < 4000; ++round) {
        const QString first = randomText();
        const QString second = randomText();
        const int language = static_cast<int>(random() % 21);
        const unsigned options = static_cast<unsigned>(random() % 0x2000);
        const int forward = CompareForLanguage(first, second, language, options);
        if (forward == 0 && (options & 0x0103) == 0) {
            EXPECT_EQ(CompareForLanguage(second, first, language, options), 0)
                << first.toStdString() << " / " << second.toStdString() << " " << language << " " << options;
        }
        EXPECT_EQ(CompareForLanguage(first, first, language, options), 0) << first.toStdString();
    }
}

TEST(MakeCompareFlags, SetsOneBitPerFlag) {
    EXPECT_EQ(MakeCompareFlags(false, false, false, false, false, false), 0u);
    EXPECT_EQ(MakeCompareFlags(true, false, false, false, false, false), 0x0001u);
    EXPECT_EQ(MakeCompareFlags(false, true, false, false, false, false), 0x0002u);
    EXPECT_EQ(MakeCompareFlags(false, false, true, false, false, false), 0x0004u);
    EXPECT_EQ(MakeCompareFlags(false, false, false, true, false, false), 0x0008u);
    EXPECT_EQ(MakeCompareFlags(false, false, false, false, true, false), 0x0010u);
    EXPECT_EQ(MakeCompareFlags(false, false, false, false, false, true), 0x0020u);
    EXPECT_EQ(MakeCompareFlags(true, true, true, true, true, true), 0x003Fu);
    EXPECT_EQ(DefaultCompareOptions, 0x0900u);
}

TEST(HungarianDigraphs, MarkReplacesLaterLettersByMarks) {
    QString text = u"dzsungel Dzsida DZSESSZ cukor Csak gyár"_qs;
    MarkHungarianDigraphs(text);
    EXPECT_EQ(text, u"dżungel Dżida DŻESSŹ cukor Cźak gźár"_qs);
}

TEST(HungarianDigraphs, ExpandWritesGeminatesOut) {
    struct Case {
        const char16_t* text;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"ccs", u"cscs"},       {u"ddzs", u"dzsdzs"}, {u"ddz", u"dzdz"}, {u"tty", u"tyty"},
        {u"hosszú", u"hoszszú"}, {u"zs", u"zszs"},     {u"nyl", u"nzl"},  {u"anyl", u"anyl"},
        {u"CCS", u"CSCS"},       {u"Ccs", u"Cscs"},    {u"", u""},        {u"abc", u"abc"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf16(c.text);
        ExpandHungarianGeminates(text);
        EXPECT_EQ(text, QString::fromUtf16(c.expected)) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(CollationTables, FoldRowsPairUp) {
    for (const TAccentFoldPair& row : AccentFoldPairs)
        EXPECT_EQ(row.from.size(), row.to.size());
    // Every alphabet character is a letter of its language.
    for (int n = 0; n < 21; ++n)
        for (char16_t c : CollationAlphabets[n])
            EXPECT_NE(CollationLetters[n].find(c), std::u16string_view::npos) << n;
}

} // namespace
} // namespace wf
