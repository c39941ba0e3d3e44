#include "foundation/text/text_lists.h"
#include "foundation/text/text_primitives.h"

#include <gtest/gtest.h>

namespace wf::text_lists_test {

namespace {

TEST(TagListTest, MatchesWholeUnitsOnly) {
    EXPECT_TRUE(IsWordInTagList(u"kot", u"<pies><kot>", false, false));
    EXPECT_TRUE(IsWordInTagList(u"pies", u"<pies><kot>", false, false));
    EXPECT_FALSE(IsWordInTagList(u"kot", u"<kotek>", false, false));
    EXPECT_FALSE(IsWordInTagList(u"ote", u"<kotek>", false, false));
    EXPECT_FALSE(IsWordInTagList(u"kot", u"", false, false));
    EXPECT_FALSE(IsWordInTagList(u"kot", u"<kot", false, false)); // unit cut off at the end
}

// The scan tests blocks of positions at once: a unit at any place of a list of any length, and texts that
// are not whole units there, answer as a plain search for "<word>".
TEST(TagListTest, EveryPlaceOfListsOfEveryLength) {
    const QString words[] = {u"a"_qs, u"ab"_qs, u"abc"_qs, u"abcdefghij"_qs, u"b"_qs, u"bc"_qs, u"c>"_qs,
                             u"x"_qs, u"><"_qs, QString()};
    for (int filler = 0; filler < 30; ++filler) {
        for (const QString& item : {u"a"_qs, u"abc"_qs, u"abcdefghij"_qs}) {
            const QString padding = u'<' + QString(filler, u'z') + u'>';
            for (const QString& list : {padding + u'<' + item + u'>', u'<' + item + u'>' + padding,
                                        padding + u'<' + item + u'>' + padding, padding + item,
                                        u'<' + item + padding}) {
                for (const QString& word : words) {
                    const bool expected = list.contains(u'<' + word + u'>');
                    EXPECT_EQ(IsWordInTagList(word, list, false, false), expected)
                        << qPrintable(word) << " in " << qPrintable(list);
                    EXPECT_EQ(IsWordInTagList(word.toUpper(), list, true, false), expected)
                        << qPrintable(word) << " in " << qPrintable(list) << " ignoring case";
                }
            }
        }
    }
}

TEST(TagListTest, StripDigitsAndIgnoreCase) {
    EXPECT_FALSE(IsWordInTagList(u"kot2", u"<pies><kot>", false, false));
    EXPECT_TRUE(IsWordInTagList(u"kot2", u"<pies><kot>", false, true));
    EXPECT_TRUE(IsWordInTagList(u"kot12", u"<pies><kot>", false, true));
    // A lone number keeps its first character.
    EXPECT_TRUE(IsWordInTagList(u"2", u"<2>", false, true));
    EXPECT_FALSE(IsWordInTagList(u"2", u"<>", false, true));

    EXPECT_FALSE(IsWordInTagList(u"Kot", u"<pies><kot>", false, false));
    EXPECT_TRUE(IsWordInTagList(u"Kot", u"<pies><kot>", true, false));
    EXPECT_TRUE(IsWordInTagList(u"kot", u"<PIES><KOT>", true, false));
    EXPECT_TRUE(IsWordInTagList(u"ÜBER", u"<über>", true, false));
    EXPECT_TRUE(IsWordInTagList(u"Kot3", u"<kot>", true, true));
}

TEST(TagListTest, EmptyWordNeedsEmptyUnit) {
    EXPECT_FALSE(IsWordInTagList(u"", u"<pies><kot>", false, false));
    EXPECT_TRUE(IsWordInTagList(u"", u"<pies><><kot>", false, false));
}

TEST(TagListTest, AnyTokenOfText) {
    EXPECT_TRUE(IsAnyTokenInTagList(u"der große Hund", u"<katze><hund>", true, u" ", false));
    EXPECT_FALSE(IsAnyTokenInTagList(u"der große Hund", u"<katze><hund>", false, u" ", false));
    EXPECT_TRUE(IsAnyTokenInTagList(u"a, hund2;b", u"<hund>", false, u",;", true)); // token trimmed
    EXPECT_FALSE(IsAnyTokenInTagList(u",,,", u"<>", false, u",", false));           // no token at all
    EXPECT_FALSE(IsAnyTokenInTagList(u"", u"<x>", false, u" ", false));
}

TEST(CommaListTest, WholeItems) {
    EXPECT_FALSE(IsWordInCommaList(u"ab", u"abc,d"));
    EXPECT_TRUE(IsWordInCommaList(u"d", u"abc,d"));
    EXPECT_TRUE(IsWordInCommaList(u"abc", u"abc,d"));
    EXPECT_TRUE(IsWordInCommaList(u"b", u"a,b,c"));
    EXPECT_TRUE(IsWordInCommaList(u"b", u"b"));
    EXPECT_FALSE(IsWordInCommaList(u"B", u"a,b,c")); // case-sensitive
    EXPECT_FALSE(IsWordInCommaList(u"bc", u"abc,bcd"));
    EXPECT_TRUE(IsWordInCommaList(u"bc", u"abc,bcd,bc"));
    EXPECT_FALSE(IsWordInCommaList(u"", u"a,,b"));
}

TEST(CommaListTest, PrefixAndSuffixItems) {
    // A leading comma gives an empty first item, which is a prefix of everything.
    EXPECT_TRUE(StartsWithAnyOf(u"xyz", u",abc", true));
    EXPECT_TRUE(StartsWithAnyOf(u"", u",abc", true));
    // A trailing comma gives no further item; an empty list has none.
    EXPECT_FALSE(StartsWithAnyOf(u"xyz", u"abc,", true));
    EXPECT_FALSE(StartsWithAnyOf(u"xyz", u"", true));
    EXPECT_TRUE(StartsWithAnyOf(u"unklar", u"ab,un", true));
    EXPECT_FALSE(StartsWithAnyOf(u"Unklar", u"ab,un", true));
    EXPECT_TRUE(StartsWithAnyOf(u"Unklar", u"ab,un", false));
    EXPECT_TRUE(EndsWithAnyOf(u"Zeitung", u"heit,ung", true));
    EXPECT_FALSE(EndsWithAnyOf(u"Zeitung", u"heit, ung", true)); // items keep their spaces
    EXPECT_TRUE(EndsWithAnyOf(u"ZEITUNG", u"heit,ung", false));
}

TEST(CommaListTest, ListItemAtPosition) {
    EXPECT_EQ(ListItemLengthAt(u"der Hund", u"die;der;das", 1, u";", true), 3);
    EXPECT_EQ(ListItemLengthAt(u"der Hund", u"die;;hu;hund", 5, u";", false), 2); // first non-empty match
    EXPECT_EQ(ListItemLengthAt(u"der Hund", u"die;der;das", 5, u";", true), 0);
    EXPECT_EQ(ListItemLengthAt(u"der Hund", u"die der", 1, u" ;", true), 3); // any separator character
    EXPECT_EQ(ListItemLengthAt(u"der", u"der", 0, u";", true), 0);
    EXPECT_EQ(ListItemLengthAt(u"der", u"der", 4, u";", true), 0);
    EXPECT_TRUE(IsListItemAt(u"xdas", u"die,das", 2, u",", true));
    EXPECT_FALSE(IsListItemAt(u"xda", u"die,das", 2, u",", true)); // item runs past the end
}

TEST(RuleListTest, ValueOfKeyTestsItemStartsOnly) {
    EXPECT_EQ(ValueOfKey(u"b", u"ab=1,b=2"), u"2");
    EXPECT_EQ(ValueOfKey(u"ab", u"ab=1,b=2"), u"1");
    EXPECT_EQ(ValueOfKey(u"c", u"ab=1,b=2"), u"");
    EXPECT_EQ(ValueOfKey(u"B", u"ab=1,b=2"), u""); // exact
    EXPECT_EQ(ValueOfKey(u"x", u"x=,y=3"), u"");
}

TEST(RuleListTest, LookupPairValue) {
    QString value = u"untouched"_qs;
    EXPECT_FALSE(LookupPairValue(u"dog", u"cat=Katze,horse=Pferd", value, false));
    EXPECT_EQ(value, u"untouched");
    EXPECT_TRUE(LookupPairValue(u"Horse", u"cat=Katze,horse=Pferd", value, false));
    EXPECT_EQ(value, u"Pferd");
    value = u"untouched"_qs;
    EXPECT_FALSE(LookupPairValue(u"Horse", u"cat=Katze,horse=Pferd", value, true));
    EXPECT_EQ(value, u"untouched");
    // The key must equal the whole word, not just start it.
    EXPECT_FALSE(LookupPairValue(u"ca", u"cat=Katze", value, true));
    EXPECT_TRUE(LookupPairValue(u"12", u"7=3,12=4", value, true));
    EXPECT_EQ(value, u"4");
}

TEST(RuleListTest, ApplySuffixRulesFirstMatchWins) {
    QString result = u"untouched"_qs;
    EXPECT_TRUE(ApplySuffixRules(u"Zeitung", u"ung=en,e=", result, false));
    EXPECT_EQ(result, u"Zeiten");
    EXPECT_TRUE(ApplySuffixRules(u"Hase", u"ung=en,e=", result, false));
    EXPECT_EQ(result, u"Has");
    result = u"untouched"_qs;
    EXPECT_FALSE(ApplySuffixRules(u"Haus", u"ung=en,e=", result, false));
    EXPECT_EQ(result, u"untouched");
    // Order decides: "e=" comes first here and "Zeitunge" ends in e.
    EXPECT_TRUE(ApplySuffixRules(u"Zeitunge", u"e=,ung=en", result, false));
    EXPECT_EQ(result, u"Zeitung");
    // Ignoring case keeps the word's own stem.
    EXPECT_TRUE(ApplySuffixRules(u"ZEITUNG", u"ung=en", result, false));
    EXPECT_EQ(result, u"ZEITen");
    EXPECT_FALSE(ApplySuffixRules(u"ZEITUNG", u"ung=en", result, true));
    // An empty ending always matches.
    EXPECT_TRUE(ApplySuffixRules(u"Haus", u"ung=en,=er", result, false));
    EXPECT_EQ(result, u"Hauser");
}

TEST(RuleListTest, ApplySuffixRulesItemForms) {
    QString result;
    // An item without "=" takes its ending away; an ending longer than the word never matches.
    EXPECT_TRUE(ApplySuffixRules(u"Hauses", u"Zeitungen=x,es", result, false));
    EXPECT_EQ(result, u"Haus");
    // The replacement runs to the next comma, "=" included; an empty item matches any word.
    EXPECT_TRUE(ApplySuffixRules(u"Tag", u"g=a=b", result, true));
    EXPECT_EQ(result, u"Taa=b");
    EXPECT_TRUE(ApplySuffixRules(u"Tag", u"x=y,,g=k", result, true));
    EXPECT_EQ(result, u"Tag");
    // A trailing comma gives no empty last item.
    result = u"untouched"_qs;
    EXPECT_FALSE(ApplySuffixRules(u"Tag", u"x=y,", result, true));
    EXPECT_EQ(result, u"untouched");
    // Letters beyond ASCII compare without case too.
    EXPECT_TRUE(ApplySuffixRules(u"SCHÖN", u"ön=ä", result, false));
    EXPECT_EQ(result, u"SCHä");
    EXPECT_FALSE(ApplySuffixRules(u"SCHÖN", u"ön=ä", result, true));
    EXPECT_TRUE(ApplySuffixRules(u"schö", u"Ö=o", result, false));
    EXPECT_EQ(result, u"scho");
    EXPECT_FALSE(ApplySuffixRules(u"", u"a=b", result, false));
}

TEST(RuleListTest, PrefixRules) {
    QString result;
    EXPECT_TRUE(ApplyPrefixRules(u"unklar", u"ab=,un=in", result, true));
    EXPECT_EQ(result, u"inklar");
    result = u"untouched"_qs;
    EXPECT_FALSE(ApplyPrefixRules(u"Unklar", u"un=in", result, true));
    EXPECT_EQ(result, u"untouched");
    EXPECT_TRUE(ApplyPrefixRules(u"Unklar", u"un=in", result, false));
    EXPECT_EQ(result, u"inklar");

    // The rightmost window that a rule rewrites wins.
    QString text = u"abXYcXYd"_qs;
    EXPECT_TRUE(ApplyPrefixRulesFromEnd(text, u"XY=Z", 2));
    EXPECT_EQ(text, u"abXYcZd");
    text = u"XYab"_qs;
    EXPECT_TRUE(ApplyPrefixRulesFromEnd(text, u"XY=Z", 2)); // the leftmost window is tried last
    EXPECT_EQ(text, u"Zab");
    text = u"abc"_qs;
    EXPECT_FALSE(ApplyPrefixRulesFromEnd(text, u"XY=Z", 2));
    EXPECT_FALSE(ApplyPrefixRulesFromEnd(text, u"abc=Z", 4)); // window longer than the text
    EXPECT_EQ(text, u"abc");
}

TEST(RuleListTest, SplitsAndRemovals) {
    QString stem = u"-"_qs, suffix = u"-"_qs;
    EXPECT_TRUE(SplitAnySuffix(u"HAUSES", u"en,es", stem, false, suffix));
    EXPECT_EQ(stem, u"HAUS");
    EXPECT_EQ(suffix, u"ES"); // the word's own characters
    EXPECT_FALSE(SplitAnySuffix(u"Haus", u"en,es", stem, false, suffix));
    EXPECT_EQ(stem, u"HAUS");

    QString prefix, rest;
    EXPECT_TRUE(SplitAnyPrefix(u"Unklar", u"ab,un", prefix, false, rest));
    EXPECT_EQ(prefix, u"un"); // the item as written
    EXPECT_EQ(rest, u"klar");

    EXPECT_EQ(RemoveAnyPrefix(u"unklar", u"ab,un", true), u"klar");
    EXPECT_EQ(RemoveAnyPrefix(u"klar", u"ab,un", true), u"klar");
    EXPECT_EQ(RemoveAnySuffix(u"Zeitung", u"ung,g", true), u"Zeit");
    EXPECT_EQ(MatchingSuffix(u"ZeitUNG", u"x,ung", false), u"UNG");
    EXPECT_EQ(MatchingSuffix(u"Zeit", u"x,ung", false), u"");

    EXPECT_TRUE(EndsWithSuffixAfterSet(u"RoseN", u"aeiou", u"n"));
    EXPECT_FALSE(EndsWithSuffixAfterSet(u"Rosn", u"aeiou", u"n"));
    EXPECT_FALSE(EndsWithSuffixAfterSet(u"n", u"aeiou", u"n")); // nothing before the suffix

    QString text = u"Zeitung"_qs;
    EXPECT_TRUE(ReplaceSuffix(text, u"UNG", u"en", false));
    EXPECT_EQ(text, u"Zeiten");
    EXPECT_FALSE(ReplaceSuffix(text, u"EN", u"x", true));
    EXPECT_TRUE(ReplacePrefix(text, u"Zeit", u"Bret"));
    EXPECT_EQ(text, u"Breten");
    EXPECT_FALSE(ReplacePrefix(text, u"bret", u"x"));
    EXPECT_EQ(text, u"Breten");
}

// The one-item test answers what the scan of "<item>" answers, brackets inside the item included.
TEST(TagItem, AnswersAsTheScanOfTheOneItemList) {
    using namespace Qt::StringLiterals;
    struct Row {
        QString word;
        QString item;
    };
    const Row rows[] = {{u"the"_s, u"the"_s},     {u"The"_s, u"the"_s},    {u"the2"_s, u"the"_s},
                        {u"the"_s, u"the2"_s},    {u"2"_s, u"2"_s},        {u"22"_s, u"2"_s},
                        {QString(), QString()},   {QString(), u"a"_s},     {u"a"_s, QString()},
                        {u"ÜBER"_s, u"über"_s},   {u"İ"_s, u"i"_s},        {u"\u212A"_s, u"k"_s},
                        {u"a"_s, u"a><b"_s},      {u"b"_s, u"a><b"_s},     {u"a><b"_s, u"a><b"_s},
                        {QString(), u"<>"_s},         {u"x"_s, u"<x"_s},       {u"<x"_s, u"<x"_s},
                        {u"x"_s, u"x>"_s},        {u"no one"_s, u"No One"_s},
                        // Longer and shorter words than a bracketed item, its units in any case.
                        {u"ab"_s, u"a><b"_s},     {u"a><b><c"_s, u"a><b"_s}, {u"B"_s, u"a><b"_s},
                        {u"b2"_s, u"a><b"_s},     {u"bc"_s, u"a><bc><d"_s}, {u"Bc3"_s, u"a><bc><d"_s},
                        {u"b"_s, u"ab"_s},        {u"abc"_s, u"ab"_s},
                        // Items of four to seven units, with a bracket in either half or none.
                        {u"cd"_s, u"ab><cd"_s},   {u"e"_s, u"abcd<e"_s},   {u"x"_s, u"abcde>"_s},
                        {u"x"_s, u"abcdefg"_s},   {u"x"_s, u"ab=?c"_s},    {u"a"_s, u"a>bcdef"_s},
                        // Items of eight units and more, a bracket in the first, a middle or the last
                        // (overlapping) block of eight, or none; "=" and "?" lie beside the brackets.
                        {u"x"_s, u"abcdefghij"_s}, {u"p"_s, u"abcdefghijklmnop"_s}, {u"x"_s, u"ab=?cdefg=?"_s},
                        {u"a"_s, u"a><bcdefghijklmnop"_s}, {u"ij"_s, u"abcdefg><ij"_s},
                        {u"J"_s, u"abcdefghi><j"_s}, {u"op"_s, u"abcdefghijklmn><op"_s},
                        {u"abcdefgh"_s, u"abcdefgh><ijklmnop"_s}, {u"q"_s, u"abcdefgh><ijklmnop"_s}};
    for (const Row& row : rows) {
        const QString list = u'<' + row.item + u'>';
        for (const bool ignoreCase : {false, true})
            for (const bool stripDigits : {false, true})
                EXPECT_EQ(IsWordTagItem(row.word, row.item, ignoreCase, stripDigits),
                          IsWordInTagList(row.word, list, ignoreCase, stripDigits))
                    << qPrintable(row.word) << " / " << qPrintable(row.item) << " ignoreCase " << ignoreCase
                    << " stripDigits " << stripDigits;
    }
}

} // namespace

} // namespace wf::text_lists_test
