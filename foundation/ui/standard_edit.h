#pragma once

// The standard edit commands (undo, cut, copy, paste, delete, select all) on the edit control that has the
// focus: a rich or plain text editor, a one-line edit, or the edit of an editable combo box.

class QKeyEvent;
class QMimeData;
class QWidget;

namespace wf {

// A one-line edit with this property set takes a pasted text without the blanks around it (and the
// clipboard keeps the trimmed text).
inline constexpr const char* PasteTrimmedProperty = "pasteTrimmed";

// The edit control the commands act on for a focused widget: the widget when it is one, the edit of an
// editable combo box, else null.
QWidget* StandardEditTarget(QWidget* focused);

struct TStandardEditState {
    bool Editable = false;     // not read-only
    bool CanUndo = false;
    bool HasSelection = false;
    bool HasText = false;
};
TStandardEditState StandardEditState(const QWidget* target);

void StandardEditUndo(QWidget* target);
void StandardEditCut(QWidget* target);
void StandardEditCopy(QWidget* target);
void StandardEditDelete(QWidget* target);
void StandardEditSelectAll(QWidget* target);
// Pastes the clipboard into the control: into a rich editor as plain text when the clipboard offers HTML
// before RTF (a web page's markup brings styles the editors cannot keep), into a one-line edit marked with
// PasteTrimmedProperty without the surrounding blanks, otherwise as the control pastes.
void StandardEditPaste(QWidget* target);

// Whether the clipboard's formats name HTML before an RTF format.
bool ClipboardHasHtmlFirst(const QMimeData* data);
// Puts the clipboard's text back without its leading and trailing blanks when it has any; true when it
// changed the clipboard.
bool TrimClipboardText();
// Whether the clipboard holds something a paste can insert.
bool ClipboardOffersText();
// Ctrl+V, Shift+Ins and the desktop's own paste keys.
bool IsPasteKey(const QKeyEvent& key);

} // namespace wf
