/*
 * Builds reference lines and takes them apart again, so that writer and readers agree on one
 * layout: key, separator, one or two class characters, base form and an optional priority mark at
 * the end. Some lines come from BuildReferenceLine, others are put together by hand to reach
 * shapes such as a missing class or an empty base form. The last test covers class numbers that
 * change with the language.
 */
#include "dictionary/lookup/reference_line.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(ReferenceLine, ClassCharacters) {
    // A class code is added to 0x3400 to give its character, so 9 is stored as 0x3409 and 255 as
    // 0x34FF.
    EXPECT_EQ(ClassToChar(DictionaryClassFromCode(0)), QChar(0x3400));
    EXPECT_EQ(ClassToChar(DictionaryClassFromCode(255)), QChar(0x34FF));
    EXPECT_EQ(CharToClass(QChar(0x3409)), 9);
    EXPECT_EQ(CharToClass(ClassToChar(DictionaryClassFromCode(213))), 213);
}

TEST(ReferenceLine, RoundTripWithEveryPriorityMark) {
    struct Case {
        char16_t mark;
        int priority;
    };
    const Case cases[] = {{u'+', 100}, {u'±', 90}, {u'*', 80}, {u'¤', 70},
                          {u'†', 30},  {u'@', 20}, {u'‡', 10}, {u'#', 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(MarkToPriority(QChar(c.mark)), c.priority);
        EXPECT_EQ(PriorityToMark(c.priority), QChar(c.mark));
        for (bool second : {false, true}) {
            // The flag decides whether a second class is written; for '+' with the flag on, the
            // line is "mice\", 0x3407, 0x340C, "mouse+".
            const QString line =
                BuildReferenceLine(u"mice", 7, second ? 12 : 0, u"mouse", second, c.priority);
            const QString expected = QStringLiteral("mice\\") + ClassToChar(DictionaryClassFromCode(7)) +
                                     (second ? QString(ClassToChar(DictionaryClassFromCode(12))) : QString()) +
                                     QStringLiteral("mouse") + QChar(c.mark);
            EXPECT_EQ(line, expected);
            EXPECT_EQ(ReferenceClass(line), 7);
            EXPECT_EQ(ReferenceSecondClass(line), second ? 12 : 0); // "m" is no class character
            // The last argument must say whether a second class is there, since the base form then
            // starts one character later.
            EXPECT_EQ(ReferenceBaseForm(line, true, false, second), u"mouse");
            EXPECT_EQ(ReferenceBaseForm(line, false, false, second), QStringLiteral("mouse") + QChar(c.mark));
            EXPECT_EQ(ReferencePriority(line), c.priority);
        }
    }
}

TEST(ReferenceLine, DefaultPriorityAndUnknownPriorities) {
    // 50 is the priority of no mark; 40 has no mark of its own.
    for (int priority : {50, 40, -1, 101}) {
        const QString line = BuildReferenceLine(u"mice", 7, 0, u"mouse", false, priority);
        EXPECT_EQ(line, QStringLiteral("mice\\") + ClassToChar(DictionaryClassFromCode(7)) + QStringLiteral("mouse")) << priority;
        // The round trip loses such a priority: 40, -1 and 101 are written without a mark and come
        // back as 50.
        EXPECT_EQ(ReferencePriority(line), 50);
    }
    EXPECT_TRUE(PriorityToMark(50).isNull());
    EXPECT_EQ(MarkToPriority(u'x'), 50);
    EXPECT_EQ(ReferencePriority(u""), 50);
    // The mark is read from the end of the text; no separator or class has to come before it.
    EXPECT_EQ(ReferencePriority(u"abc±"), 90);
}

TEST(ReferenceLine, SecondClassZeroIsNotWritten) {
    const QString line = BuildReferenceLine(u"a", 3, 0, u"b", true, 50);
    // Class 0 means no second class, so 0x3400 is left out even though the flag is on.
    EXPECT_EQ(line, QStringLiteral("a\\") + ClassToChar(DictionaryClassFromCode(3)) + QStringLiteral("b"));
}

TEST(ReferenceLine, SeparatorInsideKeyOrBaseBecomesSlash) {
    const QString line = BuildReferenceLine(u"a\\b", 3, 0, u"c\\d", false, 50, u'\\');
    // A separator left inside the key would end it too early when the line is read, so "a\b"
    // becomes "a/b".
    EXPECT_EQ(line, QStringLiteral("a/b\\") + ClassToChar(DictionaryClassFromCode(3)) + QStringLiteral("c/d"));
    EXPECT_EQ(BuildReferenceLine(u"a|b", 3, 0, u"c", false, 50, u'|'),
              QStringLiteral("a/b|") + ClassToChar(DictionaryClassFromCode(3)) + QStringLiteral("c"));
    QStringList list;
    AddFormattedLine(list, u"x", 1, 2, u"y", true, 100);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0], QStringLiteral("x\\") + ClassToChar(DictionaryClassFromCode(1)) + ClassToChar(DictionaryClassFromCode(2)) + QStringLiteral("y+"));
}

TEST(ReferenceLine, MissingOrShortParts) {
    // The separator as the last character leaves no room for a class.
    EXPECT_EQ(ReferenceClass(u"mice\\"), 0);
    EXPECT_EQ(ReferenceClass(u"mice"), 0);
    EXPECT_EQ(ReferenceClass(u""), 0);
    const QString oneClass = QStringLiteral("mice\\") + ClassToChar(DictionaryClassFromCode(7));
    EXPECT_EQ(ReferenceClass(oneClass), 7);
    EXPECT_EQ(ReferenceSecondClass(oneClass), 0);
    // Nothing follows the class here, so the base form is empty, also when the reader is told to
    // skip a second class.
    EXPECT_EQ(ReferenceBaseForm(oneClass, true, true, false), u"");
    EXPECT_EQ(ReferenceBaseForm(oneClass, true, true, true), u"");
    EXPECT_EQ(ReferenceBaseForm(u"mice", true, true, false), u"");
    // A character below the class block is no class.
    EXPECT_EQ(ReferenceClass(u"a\\b"), 0);
}

TEST(ReferenceLine, BaseFormCutAtDivision) {
    const QString line = QStringLiteral("dogs\\") + ClassToChar(DictionaryClassFromCode(3)) + QStringLiteral("dog÷s*");
    EXPECT_EQ(ReferenceBaseForm(line, false, false, false), u"dog÷s*");
    EXPECT_EQ(ReferenceBaseForm(line, true, false, false), u"dog÷s");
    EXPECT_EQ(ReferenceBaseForm(line, true, true, false), u"dog");
    // A mark left in place stays behind the cut.
    EXPECT_EQ(ReferenceBaseForm(line, false, true, false), u"dog*");
    // A "÷" at the very end is cut as well and, being no priority mark, is not put back.
    EXPECT_EQ(
        ReferenceBaseForm(QStringLiteral("a\\") + ClassToChar(DictionaryClassFromCode(3)) + QStringLiteral("b÷"), false, true, false),
        u"b");
}

TEST(ReferenceLine, ClassRenumberingPerLanguage) {
    struct Case {
        int cls;
        int language;
        int expected;
    };
    // The new number depends on the language and is no fixed offset: 209 becomes 9 in English,
    // while 26, 27 and 28 become 9, 10 and 13 in German. A pair without a mapping, such as 15 in
    // French, keeps its number.
    const Case cases[] = {
        {209, LanguageEnglish, 9},  {210, LanguageEnglish, 10}, {213, LanguageEnglish, 13},
        {26, LanguageEnglish, 26},  {26, LanguageGerman, 9},    {27, LanguageGerman, 10},
        {28, LanguageGerman, 13},   {209, LanguageGerman, 209}, {15, LanguageItalian, 11},
        {16, LanguageSpanish, 12},  {17, LanguageSpanish, 13},  {15, LanguageFrench, 15},
        {209, LanguagePolish, 209},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenumberClassForLanguage(c.cls, c.language), c.expected) << c.cls << " " << c.language;

    const QString line = QStringLiteral("x\\") + ClassToChar(DictionaryClassFromCode(209)) + ClassToChar(DictionaryClassFromCode(213)) + QStringLiteral("y");
    EXPECT_EQ(ReferenceClassForLanguage(line, LanguageEnglish), 9);
    EXPECT_EQ(ReferenceSecondClassForLanguage(line, LanguageEnglish), 13);
    EXPECT_EQ(ReferenceClassForLanguage(line, LanguageGerman), 209);
    EXPECT_TRUE(IsHungarian(LanguageHungarian));
    EXPECT_FALSE(IsHungarian(LanguageGerman));
}

} // namespace
} // namespace wf
