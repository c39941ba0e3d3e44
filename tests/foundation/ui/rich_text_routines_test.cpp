/*
 * Drives the rich edit helper routines against a real QTextEdit wrapped in a TextEditView, and
 * reads the results back through the same view. Each test gets a fresh edit and view, so text,
 * selection and default format never carry over from one test to the next. Two ways of counting
 * meet here: the text range, line bounds and word routines count characters from 1, whereas
 * setSelection, formatAt, the format snapshot and GetEditCharAtPoint count from 0. Several
 * routines are also called with a null or unsuitable control, where they have to give an empty
 * result or do nothing.
 */
#include "foundation/ui/rich_text_routines.h"

#include "platform/ui/text_edit_view.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTextEdit>

namespace wf::rich_text_routines_test {

namespace {

class RichTextRoutines : public ::testing::Test {
protected:
    QTextEdit m_edit;
    // Must stay below m_edit: members are built in order of declaration, and the view takes the
    // edit's address and is destroyed before it.
    TextEditView m_view{&m_edit};
};

} // namespace

TEST_F(RichTextRoutines, ScriptConversionKeepsIrreversibleFormats) {
    const QString text = QString::fromUtf8("Привет");
    EXPECT_EQ(ConvertTextScript(text, 8, 1, 0), text);
    EXPECT_EQ(ConvertTextScript(text, 8, 0, 0), text);
    EXPECT_EQ(ConvertTextScript(text, 8, 7, 9), text);
    EXPECT_EQ(ConvertTextScript(QStringLiteral("Haus"), 2, 0, 9), QStringLiteral("Haus"));

    QTableWidget grid(2, 2);
    // The column comes before the row: 1, 0 is looked up below as item(0, 1), because
    // QTableWidget::item takes the row first.
    SetGridCellConverted(QStringLiteral("cell"), &grid, 1, 0, 1, 0, 0);
    // Cell 5, 5 lies outside the 2 by 2 grid, so this call has only to return without touching
    // anything.
    SetGridCellConverted(QStringLiteral("outside"), &grid, 5, 5, 1, 0, 0);
    ASSERT_NE(grid.item(0, 1), nullptr);
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("cell"));
    QListWidget list;
    AddListBoxItemConverted(&list, QStringLiteral("word"), 1, 0, 0, QStringLiteral(" (n)"));
    // A table passed where a list box is expected is ignored; the count of one below comes from
    // the call before.
    AddListBoxItemConverted(&grid, QStringLiteral("ignored"), 1, 0, 0, {});
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("word (n)"));
}

TEST_F(RichTextRoutines, RangesAndLineBoundsCountFromOne) {
    m_view.setText(QStringLiteral("one two\r\nthree\r\n\r\nfour"));
    // Each CR LF pair is stored as one CR, so the length is 7 + 1 + 5 + 1 + 1 + 4 = 19, not the 22
    // characters passed in.
    EXPECT_EQ(GetRichEditTextLength(&m_view), 19);
    EXPECT_EQ(GetRichEditText(&m_view), QStringLiteral("one two\rthree\r\rfour"));
    EXPECT_EQ(GetEditTextRange(&m_view, 1, 3), QStringLiteral("one"));
    EXPECT_EQ(GetEditTextRange(&m_view, 9, 5), QStringLiteral("three"));
    // Position 17 is the o of "four", and a count reaching past the end is cut to the three
    // characters left.
    EXPECT_EQ(GetEditTextRange(&m_view, 17, 50), QStringLiteral("our"));
    EXPECT_EQ(GetEditTextRange(nullptr, 1, 3), QString());
    EXPECT_EQ(GetRichEditTextLength(nullptr), 0);

    struct Case {
        int position, start, end;
    };
    // The breaks stand at positions 8, 14 and 15. The start is one past the last break at or
    // before the position, and the end is the first break at or after it, or length + 1 = 20 on
    // the last line. A position on a break therefore gives a start beyond its end: 8 gives 9 and
    // 8, 15 gives 16 and 15.
    const Case cases[] = {{1, 1, 8},    {5, 1, 8},    {8, 9, 8},   {10, 9, 14},
                          {15, 16, 15}, {17, 16, 20}, {20, 16, 20}};
    for (const Case& c : cases) {
        // The position is passed in and overwritten with the line start, so every case works on a
        // copy.
        int position = c.position;
        int end = 0;
        GetEditLineBounds(&m_view, position, end);
        EXPECT_EQ(position, c.start) << c.position;
        EXPECT_EQ(end, c.end) << c.position;
    }
}

TEST_F(RichTextRoutines, InsertionLiftsReadOnlyAndKeepsIt) {
    m_view.setText(QStringLiteral("ab"));
    m_view.setReadOnly(true);
    // An empty selection at offset 1 puts the caret between a and b.
    m_view.setSelection(1, 0);
    InsertText(&m_view, QStringLiteral("X"));
    InsertText(&m_view, QString());
    EXPECT_EQ(m_view.text(), QStringLiteral("aXb"));
    EXPECT_TRUE(m_view.isReadOnly());
    // No selection is set again: the caret stands behind the inserted X, so replacing the empty
    // selection puts Y there. The view is still read-only at this point, and the text takes the
    // change all the same.
    ReplaceEditSelection(QStringLiteral("Y"), &m_view);
    EXPECT_EQ(m_view.text(), QStringLiteral("aXYb"));
}

TEST_F(RichTextRoutines, VerticalOffsetAndStyledEntryText) {
    RichTextCharFormat base;
    base.fontName = QStringLiteral("DejaVu Sans");
    base.halfPoints = 20;
    m_view.setDefaultFormat(base);
    m_view.setText(QString());
    AppendStyledEntryText(&m_view, QStringLiteral("house"), 0, 1, false, true, false);
    AppendStyledEntryText(&m_view, QStringLiteral("Haus"), 5, 2, false, false, false);
    AppendStyledEntryText(&m_view, QString(), 5, 2, true, true, false);
    AppendStyledEntryText(&m_view, QStringLiteral("x^y"), 15, 1, true, false, false);
    AppendStyledEntryText(&m_view, QStringLiteral("e^"), 17, 1, false, false, true);
    // Offsets used below: house 0 to 4, break 5, Haus 6 to 9, break 10, x 11, i 12, y 13, e 14,
    // combining circumflex 15. The ^ comes out in two ways: as a separate i for kind 15, and as an
    // accent on the letter before it for kind 17.
    EXPECT_EQ(m_view.text(), QString::fromUtf8("house\rHaus\rxiye\u0302"));

    const RichTextCharFormat headword = m_view.formatAt(0);
    EXPECT_TRUE(headword.bold);
    // Four half-points above the base of 20, that is 12 points instead of 10.
    EXPECT_EQ(headword.halfPoints, 24);
    const RichTextCharFormat translation = m_view.formatAt(6);
    EXPECT_FALSE(translation.bold);
    EXPECT_EQ(translation.halfPoints, 20);
    const RichTextCharFormat mark = m_view.formatAt(12);
    EXPECT_TRUE(mark.italic);
    // 60 twips are 3 points. Only the i is raised and set in the serif font; the y after it is
    // back on the baseline.
    EXPECT_EQ(mark.raiseTwips, 60);
    EXPECT_EQ(mark.halfPoints, 20);
    EXPECT_EQ(mark.fontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(m_view.formatAt(13).raiseTwips, 0);
    EXPECT_EQ(m_view.formatAt(14).halfPoints, 20) << "kind 17, smaller";

    m_view.setSelection(0, 2);
    // Mode 1 lowers the two selected characters by 3 points; mode 7 further down puts them back on
    // the baseline.
    SetSelectionVerticalOffset(&m_view, 1);
    EXPECT_EQ(m_view.formatAt(0).raiseTwips, -60);
    EXPECT_TRUE(m_view.formatAt(0).bold) << "only the offset changes";
    SetSelectionVerticalOffset(&m_view, 7);
    EXPECT_EQ(m_view.formatAt(1).raiseTwips, 0);
}

TEST_F(RichTextRoutines, FontPartsIntoDefaultAttributes) {
    TFontSpec font;
    font.Name = QStringLiteral("Liberation Serif");
    font.Size = 14;
    font.Style = fsBold | fsUnderline;
    font.Colour = RgbColour(255, 0, 0);
    // The bits choose which parts of the font are taken. With 1, 2 and 4 the name and size arrive
    // (14 points become 28 half-points), while style and colour stay unset until 8 and 16 are
    // passed.
    AssignRichEditFont(&m_view, font, 1 | 2 | 4);
    RichTextCharFormat format = m_view.defaultFormat();
    EXPECT_EQ(format.fontName, font.Name);
    EXPECT_EQ(format.halfPoints, 28);
    EXPECT_FALSE(format.bold);
    EXPECT_EQ(format.colour, std::nullopt);
    AssignRichEditFont(&m_view, font, 8 | 16);
    format = m_view.defaultFormat();
    EXPECT_TRUE(format.bold);
    EXPECT_TRUE(format.underline);
    // Red sits in the high byte of the stored value; ColourOfRgb below splits 0x102030 in the same
    // order.
    EXPECT_EQ(format.colour, std::optional<quint32>(0xFF0000));
    EXPECT_EQ(ColourOfRgb(0x102030), RgbColour(0x10, 0x20, 0x30));

    QLineEdit line;
    AssignEditFont(&line, font, 2 | 8);
    EXPECT_EQ(line.font().pointSize(), 14);
    EXPECT_TRUE(line.font().bold());
    AssignEditFont(&m_edit, font, 2); // not a one-line edit
    // The rich edit keeps its own font, so this check relies on the default size not being 14
    // points.
    EXPECT_NE(m_edit.font().pointSize(), 14);
    EXPECT_FALSE(IsMouseOverControl(nullptr));
}

TEST_F(RichTextRoutines, FormatSnapshotRuns) {
    TRETextFormat snapshot;
    // An empty snapshot still answers run 0, although there is no such run: Items(0) is null, so a
    // caller has to check before using the index.
    EXPECT_EQ(snapshot.RunIndexAt(5), 0);
    EXPECT_EQ(snapshot.Items(0), nullptr);
    EXPECT_EQ(snapshot.CurrentIndex(), -1);

    RichTextDocument document;
    RichTextCharFormat plain;
    plain.halfPoints = 20;
    RichTextCharFormat bold = plain;
    bold.bold = true;
    RichTextCharFormat raised = plain;
    raised.raiseTwips = 60; // not one of the attributes that split runs
    document.append(QStringLiteral("aa"), plain);
    document.append(QStringLiteral("bbb"), bold);
    document.append(QStringLiteral("c"), raised);
    document.append(QStringLiteral("dd"), plain);
    m_view.setDocument(document);
    // A selection that differs from the captured range, so that any change made by Capture would
    // show.
    m_view.setSelection(1, 3);

    // The text is aa at 0, bbb at 2, c at 5 and dd at 6. Runs start at the captured position and
    // wherever the attributes change, hence 1, 2 and 5.
    snapshot.Capture(&m_view, 1, 6);
    ASSERT_EQ(snapshot.Count(), 3);
    EXPECT_EQ(snapshot.Start(0), 1);
    EXPECT_EQ(snapshot.Start(1), 2);
    EXPECT_EQ(snapshot.Start(2), 5);
    EXPECT_TRUE(snapshot.Items(1)->bold);
    EXPECT_FALSE(snapshot.Items(2)->bold);
    // Positions outside the captured range are clamped: 0 falls to the first run and 99 to the
    // last.
    EXPECT_EQ(snapshot.RunIndexAt(0), 0);
    EXPECT_EQ(snapshot.RunIndexAt(3), 1);
    EXPECT_EQ(snapshot.RunIndexAt(99), 2);
    EXPECT_EQ(m_view.selectionStart(), 1) << "capturing leaves the selection alone";
    EXPECT_EQ(m_view.selectionLength(), 3);
    snapshot.Clear();
    EXPECT_EQ(snapshot.Count(), 0);
}

TEST_F(RichTextRoutines, CharacterAndWordUnderThePoint) {
    m_edit.resize(500, 200);
    // The edit is given a size and shown so that the text is laid out in a known width; x = 480
    // below then lies to the right of the second line.
    m_edit.show();
    m_view.setText(QStringLiteral("first line\rthe second house"));
    QTextCursor at(m_edit.document());
    at.setPosition(20); // inside "second"
    const QRect rect = m_edit.cursorRect(at);
    // Two pixels right of the caret position, so that the point falls on the character after it,
    // the d at offset 20.
    const int x = rect.left() + 2;
    const int y = rect.center().y();
    const int c = GetEditCharAtPoint(&m_view, x, y);
    EXPECT_EQ(c, 20);
    QString word;
    int start = 0;
    int length = 0;
    ASSERT_TRUE(GetRichEditWordAtPoint(&m_view, x, y, 1, word, start, length));
    EXPECT_EQ(word, QStringLiteral("second"));
    // The first line and its break take offsets 0 to 10 and "the " 11 to 14, so the word starts at
    // offset 15, which is 16 counted from 1.
    EXPECT_EQ(start, 16) << "1-based in the whole text";
    EXPECT_EQ(length, 6);
    EXPECT_EQ(GetEditCharAtPoint(&m_view, 480, y), -1);
    EXPECT_FALSE(GetRichEditWordAtPoint(&m_view, 480, y, 1, word, start, length));
    // A miss also clears the word left over from the successful call above.
    EXPECT_TRUE(word.isEmpty());
    EXPECT_EQ(GetEditCharAtPoint(nullptr, x, y), -1);
}

} // namespace wf::rich_text_routines_test
