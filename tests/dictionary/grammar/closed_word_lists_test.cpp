/*
 * Pins the fixed word lists of each language, which are kept as one string of "<item>" units, and
 * the names of measure units. A helper splits a list and checks its shape at the same time, so
 * tests that count or search items also catch a broken bracket. The remaining tests compare whole
 * strings to fix spelling, the empty answer for languages without a list, and how the language
 * number is read. The word lists ignore the high bit of that number, while the unit names do not.
 */
#include "dictionary/grammar/closed_word_lists.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace wf {
namespace {

// Items of a tag list; fails the test when the text is not a run of "<item>" units.
QStringList itemsOf(const QString& list) {
    QStringList items;
    // The item text excludes both angle brackets, so an unclosed or nested item cannot be taken
    // for a longer one. Being static, the pattern is compiled once for all calls.
    static const QRegularExpression unit(QStringLiteral("<([^<>]*)>"));
    // End of the previous unit, where the next one has to start. In "<a>x<b>" the second match
    // starts at 4 while this is 3, and the check fails.
    qsizetype consumed = 0;
    for (const QRegularExpressionMatch& match : unit.globalMatch(list)) {
        EXPECT_EQ(match.capturedStart(), consumed) << list.toStdString();
        consumed = match.capturedEnd();
        items.append(match.captured(1));
    }
    // Catches text after the last unit, which no match would report. An empty list passes with no
    // items. The checks do not stop the function, so the items found are still returned.
    EXPECT_EQ(consumed, list.size()) << list.toStdString();
    return items;
}

// The counts guard against lost or added items, so a deliberate change to a list has to change its
// number here too.
TEST(ClosedWordLists, ItemCounts) {
    struct Case {
        const char* name;
        // Built when the table is initialised, so the loop only splits and counts; the name
        // identifies the list on failure.
        QString list;
        int count;
    };
    const Case cases[] = {
        {"pl prepositions", PrepositionList(LanguagePolish, false), 77},
        {"en single prepositions", PrepositionList(LanguageEnglish, true), 93},
        {"en prepositions", PrepositionList(LanguageEnglish, false), 251},
        {"de prepositions", PrepositionList(LanguageGerman, false), 96},
        {"fr prepositions", PrepositionList(LanguageFrench, false), 57},
        {"it prepositions", PrepositionList(LanguageItalian, false), 110},
        {"es prepositions", PrepositionList(LanguageSpanish, false), 26},
        {"ru prepositions", PrepositionList(LanguageRussian, false), 72},
        {"pl agent", AgentPrepositionList(LanguagePolish), 2},
        {"it agent", AgentPrepositionList(LanguageItalian), 9},
        {"pt agent", AgentPrepositionList(LanguagePortuguese), 5},
        {"ru agent", AgentPrepositionList(LanguageRussian), 1},
        {"pl negation", NegationList(LanguagePolish), 3},
        {"fr negation", NegationList(LanguageFrench), 4},
        {"ru negation", NegationList(LanguageRussian), 3},
        {"de articles", ArticleList(LanguageGerman), 12},
        {"it articles", ArticleList(LanguageItalian), 12},
        {"pt articles", ArticleList(LanguagePortuguese), 8},
        {"pl conjunctions", ConjunctionList(LanguagePolish), 4},
        {"es conjunctions", ConjunctionList(LanguageSpanish), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemsOf(c.list).size(), c.count) << c.name;
}

// Short lists are compared as whole strings, which also fixes the order of their items. Long ones
// are sampled, mainly for entries with spaces, apostrophes or accents.
TEST(ClosedWordLists, ContentAndSpelling) {
    EXPECT_EQ(AgentPrepositionList(LanguageEnglish), u"<by>");
    EXPECT_EQ(AgentPrepositionList(LanguageGerman), u"<von>");
    EXPECT_EQ(AgentPrepositionList(LanguageRussian), u"<xxxxx>");
    EXPECT_EQ(NegationList(LanguageItalian), u"<non><non0>");
    EXPECT_EQ(NegationList(LanguagePortuguese), u"<não>");
    EXPECT_EQ(ArticleList(LanguageEnglish), u"<a><an><the>");
    EXPECT_EQ(ArticleList(LanguageFrench), u"<un><une><le><la><l'><les>");
    EXPECT_EQ(ConjunctionList(LanguageEnglish), u"<and><or>");
    EXPECT_EQ(ConjunctionList(LanguageGerman), u"<und><oder>");
    const QStringList en = itemsOf(PrepositionList(LanguageEnglish, false));
    EXPECT_TRUE(en.contains(u"in spite of"_qs));
    EXPECT_TRUE(en.contains(u"'til"_qs));
    EXPECT_EQ(en.last(), u"von");
    // The flag leaves out phrases of several words, in line with the 93 items against 251 in the
    // counts.
    EXPECT_FALSE(itemsOf(PrepositionList(LanguageEnglish, true)).contains(u"in spite of"_qs));
    EXPECT_TRUE(itemsOf(PrepositionList(LanguageGerman, false)).contains(u"anläßlich"_qs));
    EXPECT_TRUE(itemsOf(PrepositionList(LanguageFrench, false)).contains(u"jusqu'à"_qs));
    EXPECT_TRUE(itemsOf(PrepositionList(LanguageSpanish, false)).contains(u"aparte de"_qs));
    const QStringList ru = itemsOf(PrepositionList(LanguageRussian, false));
    // Checking the first and last items shows a list that was cut short or reordered at either
    // end.
    EXPECT_EQ(ru.first(), u"a-lâ");
    EXPECT_TRUE(ru.contains(u"vklűčaâ"_qs));
    EXPECT_EQ(ru.last(), u"črez");
    EXPECT_TRUE(itemsOf(PrepositionList(LanguageItalian, false)).contains(u"tra'l"_qs));
}

// A language without a list gets an empty string. The flag of PrepositionList makes a difference
// for English, while German gives the same list either way.
TEST(ClosedWordLists, LanguagesWithoutLists) {
    EXPECT_NE(PrepositionList(LanguageEnglish, true), PrepositionList(LanguageEnglish, false));
    EXPECT_EQ(PrepositionList(LanguageGerman, true), PrepositionList(LanguageGerman, false));
    EXPECT_EQ(PrepositionList(LanguagePortuguese, false), u"");
    EXPECT_EQ(PrepositionList(LanguagePortuguese, true), u"");
    // Each kind of list stands alone: Portuguese has agent prepositions although its general
    // preposition list is empty.
    EXPECT_FALSE(AgentPrepositionList(LanguagePortuguese).isEmpty());
    EXPECT_EQ(ArticleList(LanguagePolish), u"");
    EXPECT_EQ(ArticleList(LanguageRussian), u"");
    EXPECT_EQ(ConjunctionList(LanguageRussian), u"");
    // The comma item is added even when there are no conjunctions, so this list is never empty in
    // these tests.
    EXPECT_EQ(ConjunctionOrCommaList(LanguageRussian), u"<,>");
    EXPECT_EQ(ConjunctionOrCommaList(LanguageEnglish), u"<and><or><,>");
    // The casts give the braced list a single element type, which the loop needs to deduce it. The
    // numbers 17 and 127 check that values beyond the named languages also give empty lists.
    for (int language :
         {int(LanguageDutch), int(LanguageHungarian), int(LanguageSwedish), int(LanguageArabic), 17, 127}) {
        EXPECT_EQ(PrepositionList(quint8(language), false), u"") << language;
        EXPECT_EQ(AgentPrepositionList(quint8(language)), u"") << language;
        EXPECT_EQ(NegationList(quint8(language)), u"") << language;
        EXPECT_EQ(ArticleList(quint8(language)), u"") << language;
        EXPECT_EQ(ConjunctionList(quint8(language)), u"") << language;
        EXPECT_EQ(ConjunctionOrCommaList(quint8(language)), u"<,>") << language;
    }
}

TEST(ClosedWordLists, HighBitOfLanguageIsMasked) {
    for (int language = 0; language < LanguageCount; ++language) {
        // Setting the high bit turns 1 into 0x81, and masking it off has to lead back to the list
        // for 1.
        const quint8 high = quint8(0x80 | language);
        const quint8 plain = quint8(language);
        EXPECT_EQ(PrepositionList(high, true), PrepositionList(plain, true));
        EXPECT_EQ(PrepositionList(high, false), PrepositionList(plain, false));
        EXPECT_EQ(AgentPrepositionList(high), AgentPrepositionList(plain));
        EXPECT_EQ(NegationList(high), NegationList(plain));
        EXPECT_EQ(ArticleList(high), ArticleList(plain));
        EXPECT_EQ(ConjunctionList(high), ConjunctionList(plain));
    }
    // The loop would also pass if both sides were empty; this line ties 0x81 to the English list,
    // which has items.
    EXPECT_EQ(PrepositionList(0x81, true), PrepositionList(LanguageEnglish, true));
    // The unit names do not mask the language.
    EXPECT_EQ(MeasureUnitList(1, 0x80), u"");
}

// Polish and German phrases carry a "*" number after inflected words, so "mila *2 morska *5" has
// one for each word, while "Celsjusza" has none. English names have no such marks.
TEST(MeasureUnitList, PolishEnglishAndGermanPhrases) {
    EXPECT_EQ(MeasureUnitList(8, LanguagePolish), u"mila *2 morska *5");
    EXPECT_EQ(MeasureUnitList(8, LanguageEnglish), u"nautical mile");
    EXPECT_EQ(MeasureUnitList(1, LanguagePolish), u"metr *1");
    EXPECT_EQ(MeasureUnitList(15, LanguagePolish), u"galon *11");
    EXPECT_EQ(MeasureUnitList(27, LanguagePolish), u"stopień *1 Celsjusza");
    EXPECT_EQ(MeasureUnitList(29, LanguageEnglish), u"degree Kelvin");
    // Units run from 1 to 29; 0, 30 and 255 lie outside and give an empty string.
    EXPECT_EQ(MeasureUnitList(30, LanguagePolish), u"");
    EXPECT_EQ(MeasureUnitList(0, LanguagePolish), u"");
    EXPECT_EQ(MeasureUnitList(255, LanguageEnglish), u"");
    EXPECT_EQ(MeasureUnitList(1, LanguageGerman), u"Meter *13");
    EXPECT_EQ(MeasureUnitList(9, LanguageGerman), u"Meile *27");
    EXPECT_EQ(MeasureUnitList(27, LanguageGerman), u"Grad Celsius *19");
    EXPECT_EQ(MeasureUnitList(1, LanguageFrench), u"");
    // Makes sure that no unit in the range lacks a Polish or English name; German is sampled
    // above, and French gives an empty string for unit 1.
    for (int unit = 1; unit <= 29; ++unit) {
        EXPECT_FALSE(MeasureUnitList(quint8(unit), LanguagePolish).isEmpty()) << unit;
        EXPECT_FALSE(MeasureUnitList(quint8(unit), LanguageEnglish).isEmpty()) << unit;
    }
}

} // namespace
} // namespace wf
