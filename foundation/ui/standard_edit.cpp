// The standard edit commands on the focused edit control.

#include "foundation/ui/standard_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace wf {

namespace {

// Accepts both the MIME name and the name Windows uses for the same clipboard format.
bool isHtmlFormat(const QString& format) {
    return format == u"text/html" || format == u"HTML Format";
}

// RTF goes by several names. One not listed here would be passed over by ClipboardHasHtmlFirst.
bool isRtfFormat(const QString& format) {
    return format == u"text/rtf" || format == u"application/rtf" || format == u"text/richtext" ||
           format == u"Rich Text Format";
}

} // namespace

QWidget* StandardEditTarget(QWidget* focused) {
    if (!focused) return nullptr;
    // QTextEdit and QPlainTextEdit are not derived from each other, so each needs its own test
    // here and in the commands below.
    if (qobject_cast<QTextEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused) ||
        qobject_cast<QLineEdit*>(focused))
        return focused;
    if (auto* combo = qobject_cast<QComboBox*>(focused)) return combo->lineEdit();
    return nullptr;
}

// A null or foreign target matches no branch and keeps the defaults, all false, so callers can
// pass the result of StandardEditTarget unchecked. CanUndo also needs Editable: a read-only editor
// with an undo history reports false.
TStandardEditState StandardEditState(const QWidget* target) {
    TStandardEditState state;
    if (const auto* rich = qobject_cast<const QTextEdit*>(target)) {
        state.Editable = !rich->isReadOnly();
        state.CanUndo = state.Editable && rich->document()->isUndoAvailable();
        state.HasSelection = rich->textCursor().hasSelection();
        state.HasText = !rich->document()->isEmpty();
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(target)) {
        state.Editable = !plain->isReadOnly();
        state.CanUndo = state.Editable && plain->document()->isUndoAvailable();
        state.HasSelection = plain->textCursor().hasSelection();
        state.HasText = !plain->document()->isEmpty();
    } else if (const auto* line = qobject_cast<const QLineEdit*>(target)) {
        state.Editable = !line->isReadOnly();
        state.CanUndo = state.Editable && line->isUndoAvailable();
        state.HasSelection = line->hasSelectedText();
        state.HasText = !line->text().isEmpty();
    }
    return state;
}

void StandardEditUndo(QWidget* target) {
    if (auto* rich = qobject_cast<QTextEdit*>(target))
        rich->undo();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
        plain->undo();
    else if (auto* line = qobject_cast<QLineEdit*>(target))
        line->undo();
}

void StandardEditCut(QWidget* target) {
    if (auto* rich = qobject_cast<QTextEdit*>(target))
        rich->cut();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
        plain->cut();
    else if (auto* line = qobject_cast<QLineEdit*>(target))
        line->cut();
}

void StandardEditCopy(QWidget* target) {
    if (auto* rich = qobject_cast<QTextEdit*>(target))
        rich->copy();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
        plain->copy();
    else if (auto* line = qobject_cast<QLineEdit*>(target))
        line->copy();
}

void StandardEditDelete(QWidget* target) {
    // Changes made through a QTextCursor ignore the editor's read-only flag, so it has to be
    // tested here.
    if (!StandardEditState(target).Editable) return;
    if (auto* rich = qobject_cast<QTextEdit*>(target)) {
        QTextCursor cursor = rich->textCursor();
        cursor.removeSelectedText();
        // textCursor returns a copy; setting it back moves the editor's own caret to the place of
        // the deletion.
        rich->setTextCursor(cursor);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        QTextCursor cursor = plain->textCursor();
        cursor.removeSelectedText();
        plain->setTextCursor(cursor);
    } else if (auto* line = qobject_cast<QLineEdit*>(target)) {
        // Without a selection, del would remove the character after the caret. The cursor branches
        // need no such test, as removeSelectedText then does nothing.
        if (line->hasSelectedText()) line->del();
    }
}

void StandardEditSelectAll(QWidget* target) {
    if (auto* rich = qobject_cast<QTextEdit*>(target))
        rich->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
        plain->selectAll();
    else if (auto* line = qobject_cast<QLineEdit*>(target))
        line->selectAll();
}

void StandardEditPaste(QWidget* target) {
    // insertPlainText below would also change a read-only editor.
    if (!StandardEditState(target).Editable) return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (auto* rich = qobject_cast<QTextEdit*>(target)) {
        // An editor that does not accept rich text pastes plain text by itself, so only the others
        // need this detour.
        if (data && rich->acceptRichText() && ClipboardHasHtmlFirst(data)) {
            QString text = data->text();
            // Some sources offer HTML without a plain version, and the text is then taken from the
            // markup.
            if (text.isEmpty()) text = QTextDocumentFragment::fromHtml(data->html()).toPlainText();
            rich->insertPlainText(text);
            return;
        }
        rich->paste();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        plain->paste();
    } else if (auto* line = qobject_cast<QLineEdit*>(target)) {
        // A line edit without the property yields an invalid value, which reads as false. The
        // trimming has to come first because paste reads the clipboard itself.
        if (line->property(PasteTrimmedProperty).toBool()) TrimClipboardText();
        line->paste();
    }
}

// Relies on the order in which the formats are listed and decides at the first RTF one: HTML then
// RTF gives true, RTF then HTML gives false, and HTML without RTF gives false.
bool ClipboardHasHtmlFirst(const QMimeData* data) {
    if (!data) return false;
    // HTML alone is the editors' own rich format here (their copies carry it): only HTML that a program
    // offers ahead of its RTF is the web page's kind.
    bool html = false;
    for (const QString& format : data->formats()) {
        if (isHtmlFormat(format)) html = true;
        if (isRtfFormat(format)) return html;
    }
    return false;
}

// Line breaks and tabs at the ends count as blanks, those inside the text stay. A text of blanks
// alone becomes empty.
bool TrimClipboardText() {
    QClipboard* clipboard = QApplication::clipboard();
    const QString text = clipboard->text();
    const QString trimmed = text.trimmed();
    // Setting text replaces the whole clipboard content, including its other formats, so it is
    // done only when trimming changes something.
    if (trimmed == text) return false;
    clipboard->setText(trimmed);
    return true;
}

// Looks only at the formats on offer: a picture alone gives false, an empty text can still give
// true.
bool ClipboardOffersText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && (data->hasText() || data->hasHtml());
}

bool IsPasteKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Paste)) return true;
    const QKeyCombination combination = key.keyCombination();
    // Ins on the numeric keypad carries the keypad modifier, which would defeat the exact
    // comparison below. That comparison keeps out combinations with further modifiers, such as
    // Ctrl+Shift+V, unless the desktop itself defines them as paste.
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers() & ~Qt::KeypadModifier;
    return (combination.key() == Qt::Key_V && modifiers == Qt::ControlModifier) ||
           (combination.key() == Qt::Key_Insert && modifiers == Qt::ShiftModifier);
}

} // namespace wf
