#include "dictionary/spelling/line_joining.h"

#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

QString Joined(const QString& text, int language = LanguageEnglish) {
    return ApplyLineJoinEdits(text, LineJoinEdits(text, language));
}

TEST(LineJoining, SingleBreaksJoinedSentenceEndsListsAndEmptyLinesKept) {
    struct Case {
        const char16_t* text;
        const char16_t* joined;
        int language;
    };
    const Case cases[] = {
        {u"line one\rline two", u"line one line two", LanguageEnglish},
        {u"line one\r\nline two", u"line one line two", LanguageEnglish},
        {u"the inter-\rnational trade", u"the inter-national trade", LanguageEnglish},
        {u"ends with a blank \rnext", u"ends with a blank next", LanguageEnglish},
        {u"the line\r more", u"the line more", LanguageEnglish},
        {u"it is the End.\rNext line", u"it is the End.\rNext line", LanguageEnglish},
        {u"it is the End.\r(next line)", u"it is the End. (next line)", LanguageEnglish},
        // The first line counts as beginning with neither a capital nor a digit.
        {u"- one\r- two\r- three", u"- one - two\r- three", LanguageEnglish},
        {u"1. one\r2. two\r3. three", u"1. one 2. two\r3. three", LanguageEnglish},
        // After a line beginning with a capital a break before a word stays, even inside a sentence.
        {u"so\rThe line\rgoes on", u"so The line\rgoes on", LanguageEnglish},
        {u"first\r\rsecond\rline", u"first\r\rsecond line", LanguageEnglish},
        {u"first\r\n\r\nsecond", u"first\r\n\r\nsecond", LanguageEnglish},
        {u"中文的\r文本", u"中文的文本", LanguageChinese},
        {u"日本語の\r文章", u"日本語の文章", LanguageJapanese},
        {u"Das ist gut.\rÜber alles", u"Das ist gut.\rÜber alles", LanguageGerman},
        {u"die Straße\rund", u"die Straße und", LanguageGerman},
        {u"", u"", LanguageEnglish},
        {u"\r", u" ", LanguageEnglish},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Joined(QString::fromUtf16(c.text), c.language), QString::fromUtf16(c.joined))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(LineJoining, RangeIsMappedThroughTheEdits) {
    const QString text = u"aa\r\nbb\rcc\rdd"_qs;
    const QList<TLineJoinEdit> edits = LineJoinEdits(text, LanguageEnglish);
    const QString joined = ApplyLineJoinEdits(text, edits);
    EXPECT_EQ(joined, u"aa bb cc dd"_qs);
    // "cc" starts at 7 before and at 6 after; the end of the text moves by one per CR LF.
    EXPECT_EQ(MapPositionThroughEdits(7, edits), 6);
    EXPECT_EQ(MapPositionThroughEdits(int(text.size()), edits), int(joined.size()));
    EXPECT_EQ(MapPositionThroughEdits(0, edits), 0);
    EXPECT_EQ(MapPositionThroughEdits(3, edits), 2); // inside the CR LF: the break's place
}

TEST(LineJoining, StoppingKeepsTheJoinsMade) {
    const QString text = u"one\rtwo\rthree\rfour"_qs;
    int calls = 0;
    const QList<TLineJoinEdit> edits = LineJoinEdits(text, LanguageEnglish, [&](int) { return ++calls < 3; });
    EXPECT_EQ(ApplyLineJoinEdits(text, edits), u"one two three\rfour"_qs);
}

} // namespace
} // namespace wf
