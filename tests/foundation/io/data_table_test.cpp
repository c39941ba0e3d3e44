/*
 * Checks how ParseDataTable turns tab-separated text into rows of fields: which lines it skips,
 * which line ends it takes and that empty fields survive. The rows are joined back to text by
 * rowsText, so a failure prints as readable lines.
 */
#include "foundation/io/data_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// The rows as "field|field" lines, one per row.
QString rowsText(const QList<QStringList>& rows) {
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(u'|');
    return lines.join(u'\n');
}

TEST(DataTable, ParseKeepsEveryFieldOfTheRowsItReads) {
    const struct {
        const char* name;
        QString text;
        QString rows;
    } cases[] = {
        {"empty text", u""_s, u""_s},
        {"comments and blank lines", u"# head\n\n1\ta\n#\tx\n"_s, u"1|a"_s},
        {"last line without a line end", u"1\ta\n2\tb"_s, u"1|a\n2|b"_s},
        {"carriage returns", u"1\ta\r\n\r\n2\tb\r"_s, u"1|a\n2|b"_s},
        {"empty fields inside and at the end", u"1\t\tb\t\n\t\n"_s, u"1||b|\n|"_s},
        {"a row of one field", u"one\n"_s, u"one"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QStringList> rows = ParseDataTable(c.text);
        EXPECT_EQ(rowsText(rows).toStdString(), c.rows.toStdString());
        // Joined text cannot tell an empty row from a row with one empty field, so this is checked
        // apart.
        for (const QStringList& row : rows)
            EXPECT_FALSE(row.isEmpty());
    }
    // Three tabs make four fields: "1", empty, "b", empty.
    const QList<QStringList> rows = ParseDataTable(u"1\t\tb\t"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].size(), 4);
}

} // namespace
} // namespace wf
