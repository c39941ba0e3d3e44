#pragma once

// A rich-text view over a QTextEdit that reads and writes through a cursor of its own on the widget's
// document: moving its selection, typing at it and changing its formats neither move the widget's caret
// nor make the widget show the caret (which lays out the caret's paragraph each time). Inside one edit
// block of the document a batch of such edits is then laid out once, when the block ends, however long
// the paragraph it writes into. showCursor() hands the view's selection (and its typing format) to the
// widget afterwards. Paragraph formats and everything else go through the widget as in TextEditView.

#include "platform/ui/text_edit_view.h"

#include <QTextCursor>

namespace wf {

class DocumentCursorView : public TextEditView {
public:
    // The view's selection starts as the widget's.
    explicit DocumentCursorView(QTextEdit* edit);

    int selectionStart() const override;
    int selectionLength() const override;
    void setSelection(int start, int length) override;
    QString selectedText() const override;
    void replaceSelection(const QString& text) override;
    RichTextCharFormat currentFormat() const override;
    void setCurrentFormat(const RichTextCharFormat& format) override;
    void mergeCurrentFormat(const RichTextCharFormat& format, int parts) override;

    // The widget's caret and selection become the view's (and the widget shows them).
    void showCursor();

private:
    QTextCursor m_cursor;
};

} // namespace wf
