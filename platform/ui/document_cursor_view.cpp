/*
 * Redirects the selection, typing and character-format operations of TextEditView to m_cursor,
 * leaving the widget's own caret alone until showCursor copies the cursor over. Positions and
 * format conversions are the same as in the base class.
 */
#include "platform/ui/document_cursor_view.h"

#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace wf {

DocumentCursorView::DocumentCursorView(QTextEdit* edit) : TextEditView(edit), m_cursor(edit->textCursor()) {}

int DocumentCursorView::selectionStart() const {
    return m_cursor.selectionStart();
}

int DocumentCursorView::selectionLength() const {
    return m_cursor.selectionEnd() - m_cursor.selectionStart();
}

void DocumentCursorView::setSelection(int start, int length) {
    const int n = this->length();
    start = std::clamp(start, 0, n);
    // Clamped against the start already clamped: in a text of 12, start 8 and length 10 select 4
    // characters.
    length = std::clamp(length, 0, n - start);
    // A new cursor, as the widget gets one: its typing format is that of the text before it.
    m_cursor = QTextCursor(widget()->document());
    m_cursor.setPosition(start);
    // KeepAnchor leaves the anchor at start, so the selection runs from there to the new position.
    m_cursor.setPosition(start + length, QTextCursor::KeepAnchor);
}

QString DocumentCursorView::selectedText() const {
    QString text = m_cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\r');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void DocumentCursorView::replaceSelection(const QString& text) {
    // Read before the insertion removes the selected text, so the replacement takes over the
    // format found there.
    const QTextCharFormat format = m_cursor.charFormat();
    m_cursor.insertText(ParagraphEndsToSeparators(text), format);
}

RichTextCharFormat DocumentCursorView::currentFormat() const {
    return FromQtCharFormat(m_cursor.charFormat());
}

void DocumentCursorView::setCurrentFormat(const RichTextCharFormat& format) {
    m_cursor.setCharFormat(ToQtCharFormat(format));
}

void DocumentCursorView::mergeCurrentFormat(const RichTextCharFormat& format, int parts) {
    m_cursor.mergeCharFormat(mergeModifier(format, parts));
}

void DocumentCursorView::showCursor() {
    widget()->setTextCursor(m_cursor);
}

} // namespace wf
