#pragma once

// The routines every editor window uses on its rich-text views: text in and out with conversion between
// the display formats of a language, ranges, the character and word under the mouse, line bounds,
// insertion with formats, the look of dictionary-article pieces, and the character-format snapshot
// TRETextFormat.
//
// Ranges given to GetEditTextRange and GetEditLineBounds count from 1 (as the text primitives do); the
// view's own character positions count from 0. A null view gives empty results.

#include "foundation/settings/trans_options.h"
#include "platform/rich_text_view.h"

#include <QList>
#include <QString>

#include <optional>

class QTableWidget;
class QWidget;

namespace wf {

// ---- conversion between display formats ----

// The text unchanged when from equals to or from is 1, 7 or 8 (transcriptions cannot be reversed); else
// ConvertTextFormat.
QString ConvertTextScript(const QString& text, int language, int fromFormat, int toFormat);
QString GetEditTextConverted(const RichTextView* edit, int language, int fromFormat, int toFormat);
void SetEditTextConverted(const QString& text, RichTextView* edit, int language, int fromFormat,
                          int toFormat);
void ReplaceEditSelectionConverted(const QString& text, RichTextView* edit, int language, int fromFormat,
                                   int toFormat);
void ReplaceEditSelection(const QString& text, RichTextView* edit);
void SetGridCellConverted(const QString& text, QTableWidget* grid, int column, int row, int language,
                          int fromFormat, int toFormat);
// Does nothing when the control is not a list widget.
void AddListBoxItemConverted(QWidget* listBox, const QString& text, int language, int fromFormat,
                             int toFormat, const QString& suffix);
QString GetEditRangeConverted(const RichTextView* edit, int start, int count, int language, int fromFormat,
                              int toFormat);

// ---- access ----

int GetRichEditTextLength(const RichTextView* edit);
// count characters from the 1-based start.
QString GetEditTextRange(const RichTextView* edit, int start, int count);
QString GetRichEditText(const RichTextView* edit);
// The character position (0-based) under a point of the view, or -1 beyond the end of a line, on a line
// break or outside the text.
int GetEditCharAtPoint(const RichTextView* edit, int x, int y);
// The word under a point, read in the dictionaries' spelling (format 9) from the 200 characters around
// it; start is its 1-based start in the whole text and length its length. False (and an empty word)
// when there is no word there.
bool GetRichEditWordAtPoint(const RichTextView* edit, int x, int y, int language, QString& word, int& start,
                            int& length);
// In the text (1-based): position becomes the one just after the nearest CR or LF at or before it (1 when
// there is none), end the nearest CR or LF at or after the position passed (one past the text when none).
void GetEditLineBounds(const RichTextView* edit, int& position, int& end);
// Find options: bit 2 whole words, bit 4 match case. -1 when not found or without a view.
inline constexpr int FindWholeWord = 2;
inline constexpr int FindMatchCase = 4;
int RichEditFindText(const RichTextView* edit, const QString& text, int start, int length, int options);

void SetRichEditPlainText(RichTextView* edit, bool on);
bool GetEditReadOnly(const RichTextView* edit);
void SetEditReadOnly(RichTextView* edit, bool readOnly);
int GetEditSelStart(const RichTextView* edit);
void SetEditSelStart(RichTextView* edit, int start);
void SetEditSelLength(RichTextView* edit, int length);
void SetEditUpdating(RichTextView* edit, bool on);
// Kind 0 raises the selection by 60 twips, 1 lowers it by 60, any other kind puts it on the base line.
void SetSelectionVerticalOffset(RichTextView* edit, int kind);

// ---- insertion and fonts ----

// Replaces the selection with a non-empty text, making a read-only view writable for the moment.
void InsertText(RichTextView* edit, const QString& text);
void InsertConvertedText(RichTextView* edit, const QString& text, int language, int toFormat, int fromFormat);
// The flagged parts of the font (name 1, size 2, style 8, colour 16; the character-set flag copies nothing).
void AssignFontPartsToAttributes(RichTextCharFormat& attributes, const TFontSpec& font, int parts);
// The parts of the font into the view's font and default attributes.
void AssignRichEditFont(RichTextView* edit, const TFontSpec& font, int parts);
// The parts of the font into a one-line edit's font (its text colour for the colour); nothing for any
// other control.
void AssignEditFont(QWidget* control, const TFontSpec& font, int parts);
// Some rich edits switch the font by themselves when a character of another script is typed; the view
// never does, so these keep the callers' names and do nothing (keep: leave the edit as it is).
inline void DisableRichEditAutoFont(RichTextView*) {}
inline void MaybeDisableRichEditAutoFont(RichTextView*, bool keep) {
    if (!keep) DisableRichEditAutoFont(nullptr);
}
// Whether the mouse cursor lies within the control's client area (edges included).
bool IsMouseOverControl(const QWidget* control);
// Inserts a piece of a dictionary article at the caret with the look of its kind (0-18); the colours come
// from the global settings object (its defaults when there is none). An empty text inserts nothing.
void AppendStyledEntryText(RichTextView* edit, const QString& text, int kind, int language, bool lineBefore,
                           bool lineAfter, bool smaller);

// TColor (0x00BBGGRR) and the view's 0xRRGGBB.
quint32 RgbOfColour(TColor colour);
TColor ColourOfRgb(quint32 rgb);

// ---- character-format snapshot ----

class TRETextFormat {
public:
    // Replaces the runs by those of the range [start, start + length) of the view (0-based positions).
    // A run ends where bold, colour, face, italic, size, strike-out, underline, protection or the run's
    // marking change.
    // The view's selection is left alone.
    void Capture(const RichTextView* edit, int start, int length);
    int AddRun(int start, const RichTextCharFormat& attributes);
    // The font of a run, or none out of range.
    const RichTextCharFormat* Items(int index) const;
    int Count() const { return int(m_fonts.size()); }
    int Start(int index) const { return index >= 0 && index < m_starts.size() ? m_starts[index] : -1; }
    // The last run starting at or before the position; 0 before the second run and without runs.
    int RunIndexAt(int position) const;
    void Clear();
    int CurrentIndex() const { return m_current; }

private:
    QList<RichTextCharFormat> m_fonts;
    QList<qint32> m_starts;
    int m_current = -1;
};

} // namespace wf
