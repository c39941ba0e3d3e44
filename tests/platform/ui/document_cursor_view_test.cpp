#include "platform/ui/document_cursor_view.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace wf::document_cursor_view_test {

// The view types and formats as the widget's own view does, at a selection of its own: the widget's
// caret stays where it was until the view hands its own over.
TEST(DocumentCursorView, WritesAtItsOwnSelectionAndHandsItOver) {
    QTextEdit edit;
    TextEditView widgetView(&edit);
    widgetView.setText(QStringLiteral("one two"));
    widgetView.setSelection(1, 2);
    DocumentCursorView view(&edit);
    EXPECT_EQ(view.selectionStart(), 1);
    EXPECT_EQ(view.selectionLength(), 2);
    EXPECT_EQ(view.selectedText(), QStringLiteral("ne"));

    view.setSelection(view.length(), 0);
    RichTextCharFormat bold = view.currentFormat();
    bold.bold = true;
    view.setCurrentFormat(bold);
    view.replaceSelection(QStringLiteral(" three\rfour"));
    EXPECT_EQ(view.text(), QStringLiteral("one two three\rfour"));
    EXPECT_EQ(view.selectionStart(), view.length());
    EXPECT_TRUE(view.currentFormat().bold);
    EXPECT_TRUE(view.formatAt(9).bold);
    EXPECT_FALSE(view.formatAt(2).bold);
    // The widget's selection has only moved with the text (nothing was inserted before it).
    EXPECT_EQ(widgetView.selectionStart(), 1);
    EXPECT_EQ(widgetView.selectionLength(), 2);

    // Merging a colour into a selection changes that range only.
    view.setSelection(4, 3);
    RichTextCharFormat red;
    red.colour = 0xFF0000;
    view.mergeCurrentFormat(red, RichTextPartColour);
    EXPECT_EQ(view.formatAt(5).colour, std::optional<quint32>(0xFF0000));
    EXPECT_FALSE(view.formatAt(1).colour.has_value() && *view.formatAt(1).colour == 0xFF0000);

    view.setSelection(view.length(), 0);
    view.showCursor();
    EXPECT_EQ(edit.textCursor().position(), view.length());
    EXPECT_EQ(widgetView.selectionLength(), 0);
}

// Inside one edit block of the document, any number of insertions is one change of the document.
TEST(DocumentCursorView, InsertionsInOneEditBlockAreOneChange) {
    QTextEdit edit;
    DocumentCursorView view(&edit);
    int changes = 0;
    QObject::connect(edit.document(), &QTextDocument::contentsChange, edit.document(),
                     [&changes](int, int, int) { ++changes; });
    QTextCursor block(edit.document());
    block.beginEditBlock();
    for (int n = 0; n < 50; ++n) {
        view.setSelection(view.length(), 0);
        view.replaceSelection(QStringLiteral("word "));
    }
    block.endEditBlock();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(view.length(), 250);
}

} // namespace wf::document_cursor_view_test
