/*
 * Checks the text view laid over a QTextEdit, mostly by putting text or a rich text document in
 * through the view and reading it back by position, selection, format or paragraph. The positions
 * are the shared ground: a paragraph end counts as one character and reads as CR, whatever break
 * it was set with, while a line break inside a paragraph reads as LF. Each test makes its own
 * widget and wraps the view around its address, so the widget is declared first and outlives the
 * view. Changes made through the view are visible in the widget's document, which some tests look
 * at directly.
 */
#include "platform/ui/text_edit_view.h"

#include "platform/rtf_format.h"

#include <gtest/gtest.h>

#include <QTextEdit>

namespace wf::text_edit_view_test {

// CR LF, a lone CR and a lone LF each end a paragraph here. The five breaks make six blocks, the
// empty one between "cd" and "ef" included, and 15 positions in all, with "i" at 14.
TEST(TextEditView, PositionsOfMultiParagraphTextSetWithCrLf) {
    QTextEdit edit;
    TextEditView view(&edit);
    view.setText(QString::fromUtf8("ab\r\ncd\r\n\r\nef\u00A0g\rh\ni"));
    // Every paragraph end is one position; a no-break space stays one.
    const QString expected = QString::fromUtf8("ab\rcd\r\ref\u00A0g\rh\ri");
    EXPECT_EQ(view.text(), expected);
    EXPECT_EQ(view.length(), expected.size());
    EXPECT_EQ(edit.document()->blockCount(), 6);
    struct Range {
        int start, count;
        QString text;
    };
    // The last four rows are the edges. A count past the end is cut, so 14 with 5 gives just "i".
    // A negative start is taken as 0 with the count kept, so -3 with 2 gives "ab". A start past
    // the end or a count of 0 gives an empty string.
    const Range ranges[] = {
        {0, 2, "ab"}, {2, 1, "\r"},  {3, 2, "cd"}, {5, 3, "\r\re"}, {8, 3, QString::fromUtf8("f\u00A0g")},
        {14, 5, "i"}, {-3, 2, "ab"}, {20, 4, ""},  {3, 0, ""},
    };
    for (const Range& r : ranges)
        EXPECT_EQ(view.textRange(r.start, r.count), r.text) << r.start << "," << r.count;

    view.setSelection(3, 2);
    EXPECT_EQ(view.selectedText(), QStringLiteral("cd"));
    EXPECT_EQ(view.selectionStart(), 3);
    EXPECT_EQ(view.selectionLength(), 2);
    // The four characters put in take three positions, since CR LF becomes one paragraph end: X at
    // 3, the break at 4, Y at 5. The caret therefore lands at 6 with nothing selected.
    view.replaceSelection(QStringLiteral("X\r\nY"));
    EXPECT_EQ(view.text().left(9), QStringLiteral("ab\rX\rY\r\re"));
    EXPECT_EQ(view.selectionStart(), 6);
    EXPECT_EQ(view.selectionLength(), 0);
}

TEST(TextEditView, LineBreaksInsideAParagraphReadAsLf) {
    QTextEdit edit;
    TextEditView view(&edit);
    RichTextDocument document;
    // Unlike setText, where LF starts a new paragraph, an LF inside a run of the document stays
    // within its paragraph, so the widget still has one block.
    document.append(QStringLiteral("one\ntwo"), {});
    view.setDocument(document);
    EXPECT_EQ(view.text(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(view.length(), 7);
    EXPECT_EQ(edit.document()->blockCount(), 1);
}

TEST(TextEditView, DocumentRoundTripKeepsRaiseCharsetAndParagraphs) {
    QTextEdit edit;
    TextEditView view(&edit);
    RichTextDocument document;
    RichTextCharFormat plain;
    plain.fontName = QStringLiteral("DejaVu Sans");
    plain.halfPoints = 20;
    RichTextCharFormat special = plain;
    // QTextCharFormat has no charset of its own, so the view has to carry this value along with
    // the text for it to come back.
    special.charset = CharsetEastEurope;
    special.raiseTwips = 60;
    special.italic = special.bold = special.underline = special.strikeOut = true;
    special.colour = 0x102030;
    RichTextCharFormat lowered = plain;
    lowered.raiseTwips = -60;
    document.append(QStringLiteral("base "), plain);
    document.append(QStringLiteral("up"), special);
    document.append(QStringLiteral("down"), lowered);
    document.newParagraph({RichTextAlignment::Centre, 0, false});
    document.append(QStringLiteral("centre"), plain);
    document.newParagraph({RichTextAlignment::Left, 720, true});
    document.append(QStringLiteral("bullet one"), plain);
    document.newParagraph({RichTextAlignment::Left, 720, true});
    document.append(QStringLiteral("bullet two"), plain);
    document.newParagraph({RichTextAlignment::Right, 0, false});
    document.append(QStringLiteral("right"), plain);
    view.setDocument(document);

    const RichTextDocument back = view.document();
    EXPECT_EQ(back.plainText(), document.plainText());
    // The sizes have to match before the loop, which indexes both documents with the same i.
    ASSERT_EQ(back.paragraphs().size(), document.paragraphs().size());
    for (qsizetype i = 0; i < back.paragraphs().size(); ++i) {
        EXPECT_EQ(back.paragraphs()[i].format, document.paragraphs()[i].format) << i;
        EXPECT_EQ(back.paragraphs()[i].runs, document.paragraphs()[i].runs) << i;
    }
    // "base " fills positions 0 to 4, so 5 is the first character of "up" and 0 is still plain
    // text.
    EXPECT_EQ(view.formatAt(5).raiseTwips, 60);
    EXPECT_EQ(view.formatAt(5).charset, CharsetEastEurope);
    EXPECT_EQ(view.formatAt(0).raiseTwips, 0);

    // Through RTF and back into a second view.
    QTextEdit other;
    TextEditView otherView(&other);
    RichTextDocument read;
    // Takes what the view gave back rather than the document first built, so the view's output has
    // to survive RTF and a second widget unchanged.
    ASSERT_TRUE(ReadRtf(WriteRtf(back), read));
    otherView.setDocument(read);
    EXPECT_EQ(otherView.document(), back);
}

TEST(TextEditView, FormatsReadOnlyAndFind) {
    QTextEdit edit;
    TextEditView view(&edit);
    view.setText(QStringLiteral("alpha beta Alpha"));
    // Selects "beta", positions 6 to 9. The spaces at 5 and 10 are the neighbours that must stay
    // as they were.
    view.setSelection(6, 4);
    RichTextCharFormat bold;
    bold.bold = true;
    view.setCurrentFormat(bold);
    EXPECT_TRUE(view.formatAt(6).bold);
    EXPECT_TRUE(view.formatAt(9).bold);
    EXPECT_FALSE(view.formatAt(10).bold);
    EXPECT_FALSE(view.formatAt(5).bold);

    view.setReadOnly(true);
    EXPECT_TRUE(view.isReadOnly());
    view.setSelection(0, 0);
    view.replaceSelection(QStringLiteral(">"));
    EXPECT_EQ(view.text(), QStringLiteral(">alpha beta Alpha")) << "code may still change a read-only view";

    // The ">" moved everything by one, so "alpha" is now at 1 and "Alpha" at 12. Starting at 2
    // passes the first and finds the second, unless case has to match. With a count of 5 the
    // search stops long before 12, and "alp" fails as a whole word because it is just the start of
    // one.
    EXPECT_EQ(view.find(QStringLiteral("alpha"), 0, 100, false, false), 1);
    EXPECT_EQ(view.find(QStringLiteral("alpha"), 2, 100, false, false), 12);
    EXPECT_EQ(view.find(QStringLiteral("alpha"), 2, 100, true, false), -1);
    EXPECT_EQ(view.find(QStringLiteral("Alpha"), 2, 5, true, false), -1);
    EXPECT_EQ(view.find(QStringLiteral("alp"), 0, 100, false, true), -1);
}

TEST(TextEditView, PositionAtAPoint) {
    QTextEdit edit;
    edit.resize(400, 200);
    edit.show();
    TextEditView view(&edit);
    view.setText(QStringLiteral("first line\rsecond"));
    // The found cursor selects the word and stands at its end, so this rectangle lies behind
    // "first". Three pixels to its left is a point inside the word, and the range 0 to 5 leaves
    // room for differing fonts.
    const QRect first = edit.cursorRect(edit.document()->find(QStringLiteral("first")));
    const int position = view.positionAt(first.left() - 3, first.center().y());
    EXPECT_GE(position, 0);
    EXPECT_LE(position, 5);
    EXPECT_EQ(view.positionAt(390, first.center().y()), -1) << "beyond the end of the line";
    EXPECT_EQ(view.positionAt(5, 190), -1) << "below the text";
}

TEST(TextEditView, FormatBarSetsParagraphFormats) {
    QTextEdit edit;
    TextEditView view(&edit);
    view.setText(QStringLiteral("one\rtwo\rthree\rfour"));
    // Positions 5 to 10 cover "wo", the paragraph end and "th" with "r" following at 10, so both
    // paragraphs are touched in part. The format still applies to each of them whole, and "one"
    // and "four" keep the default.
    view.setSelection(5, 6); // from "two" into "three"
    view.setParagraphFormat({RichTextAlignment::Centre, 360, true});
    RichTextDocument document = view.document();
    const auto& p = document.paragraphs();
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0].format, RichTextParagraphFormat{});
    EXPECT_EQ(p[1].format, (RichTextParagraphFormat{RichTextAlignment::Centre, 360, true}));
    EXPECT_EQ(p[2].format, (RichTextParagraphFormat{RichTextAlignment::Centre, 360, true}));
    EXPECT_EQ(p[3].format, RichTextParagraphFormat{});
    EXPECT_EQ(view.paragraphFormat().alignment, RichTextAlignment::Centre);
    EXPECT_EQ(view.text(), QStringLiteral("one\rtwo\rthree\rfour")) << "bullets are no characters";

    view.setSelection(9, 0); // inside "three"
    view.setParagraphFormat({RichTextAlignment::Right, 0, false});
    // The document is fetched again, as the one read earlier does not follow later changes of the
    // view.
    document = view.document();
    EXPECT_TRUE(document.paragraphs()[1].format.bullet);
    // With nothing selected, the paragraph holding the caret is the one that changes; "two" keeps
    // its bullet.
    EXPECT_EQ(document.paragraphs()[2].format, (RichTextParagraphFormat{RichTextAlignment::Right, 0, false}));
    EXPECT_EQ(view.paragraphFormat().alignment, RichTextAlignment::Right);
}

} // namespace wf::text_edit_view_test
