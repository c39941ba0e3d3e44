// Core lexicon lines the noun groups read by name: the era marks after a year and "a host of".
#include "tools/dictionary-import/core_lexicon.h"
#include "tools/dictionary-import/store_output.h"

#include <QDir>
#include <gtest/gtest.h>

namespace wf::core_lexicon_eras_test {
using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the English-German core file and compares three headwords with lines given to the letter,
// codes included. If the file can't be read, the test stops before the rows, where each headword
// would only report a count of 0.
TEST(CoreLexiconEras, EraMarksAndHostOfHaveTheirCodes) {
    QStringList lines;
    QString error;
    const QString path = QDir(QStringLiteral(WRENFIELD_CORE_LEXICON_DATA)).filePath(u"core_engdeu.txt"_s);
    ASSERT_TRUE(ReadCoreLexiconFile(path, lines, &error)) << error.toStdString();
    const struct {
        const char16_t* headword;
        const char16_t* line;
    } rows[] = {
        {u"B.C.", u"B.C._1 v. Chr. *69"},
        {u"A.D.", u"A.D._1 n. Chr. *69"},
        {u"a host of", u"a host of_56 zahlreich *70"},
    };
    for (const auto& row : rows) {
        const QString headword = QString::fromUtf16(row.headword);
        int found = 0;
        for (const QString& line : lines)
            if (LineHeadword(line) == headword) {
                ++found;
                EXPECT_EQ(line, QString::fromUtf16(row.line));
            }
        // The count catches what the comparison can't: a lost line gives 0, and two equal copies
        // of a line would both match but give 2.
        EXPECT_EQ(found, 1) << headword.toStdString();
    }
}

} // namespace

} // namespace wf::core_lexicon_eras_test
