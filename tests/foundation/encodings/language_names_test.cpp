/*
 * Checks fixed tables looked up by number: language codes and names, pair names built from them,
 * and file formats, which can also be found by a file name's extension. A lookup outside a table
 * gives an empty string or a null pointer.
 */
#include "foundation/encodings/language_names.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(LanguageNamesTest, CodesAndNames) {
    EXPECT_EQ(GetLanguageCode2(0), u"pl");
    EXPECT_EQ(GetLanguageCode2(11), u"cz");
    EXPECT_EQ(GetLanguageCode2(17), QString());
    EXPECT_EQ(GetLanguageName(0, 1, false), u"Polish");
    EXPECT_EQ(GetLanguageName(8, 0, true), u"Rosyjski");
    EXPECT_EQ(GetLanguageName(8, 8, true), u"Русский");
    EXPECT_EQ(GetLanguageName(3, 6, false), u"francês");
    EXPECT_EQ(GetLanguageName(7, 7, true), u"Nederlands");
    // Language 7 has a name in display language 7 but none in 2: a gap gives an empty string, not
    // a name from another display language.
    EXPECT_EQ(GetLanguageName(7, 2, false), QString());
    EXPECT_EQ(GetLanguageName(9, 1, false), QString());
    EXPECT_EQ(GetLanguageName(1, 9, false), QString());
    EXPECT_EQ(GetLanguageName(-1, 1, false), QString());
    EXPECT_EQ(GetLanguageName(1, 99, true), QString());
}

TEST(LanguageNamesTest, PairNames) {
    // The arguments are source, target and display language.
    EXPECT_EQ(FormatLanguagePairName(2, 0, 0), u"Niemiecki -> Polski");
    EXPECT_EQ(FormatLanguagePairName(1, 2, 2), u"Englisch -> Deutsch");
    EXPECT_EQ(FormatLanguagePairName(2, 1, 1), u"German -> English");
}

TEST(FileFormatTest, ExtensionsSelectTheFirstMatchingRow) {
    struct Case {
        const char16_t* name;
        int format;
    };
    // Only the part after the last dot counts, in either case, and a slash or backslash after that
    // dot cancels it: dir.rtf/file gives 10, the catch-all row.
    const Case cases[] = {
        {u"report.rtf", 3},    {u"notes.TXT", 4},         {u"letter.DOCX", 6}, {u"a.doc", 6},
        {u"page.htm", 7},      {u"page.Html", 7},         {u"data.xml", 8},    {u"scan.pdf", 9},
        {u"sheet.odt", 10},    {u"README", 10},           {u"trailing.", 10},  {u"", 10},
        {u"dir.rtf/file", 10}, {u"/home/u/x.tar.htm", 7}, {u"C:\\a.b\\c", 10}, {u"do", 10},
        {u".txt", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileFormatOfExtension(QStringView(c.name)), c.format)
            << QStringView(c.name).toString().toStdString();
}

TEST(FileFormatTest, TableRows) {
    ASSERT_EQ(FileFormats().size(), 10u);
    for (int number = 1; number <= 10; ++number)
        EXPECT_EQ(FileFormatByNumber(number)->Number, number);
    // Numbers start at 1, so 0 is already outside the table.
    EXPECT_EQ(FileFormatByNumber(0), nullptr);
    EXPECT_EQ(FileFormatByNumber(11), nullptr);
    EXPECT_EQ(FileFormatByNumber(2)->Filter, u"*.rtf;*.txt;*.pdf");
    EXPECT_EQ(FileFormatByNumber(5)->DefaultExtension, u"txt");
    // Row 5 has no extensions to match, so a txt name selects row 4.
    EXPECT_EQ(FileFormatByNumber(5)->Extensions, QString());
    EXPECT_EQ(FileFormatByNumber(7)->Filter, u"*.html;*.htm");
    EXPECT_EQ(FileFormatByNumber(10)->Filter, u"*.*");
}

} // namespace
} // namespace wf
