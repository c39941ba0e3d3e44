#pragma once

// What the program's code needs of a rich-text editor window, so that the routines over it build
// without a widget toolkit. The one implementation over a Qt text widget lives in platform/ui.
//
// Positions are 0-based character positions in which every paragraph end counts as one character
// (a text of two one-letter paragraphs has length 3). In text handed out, a paragraph end reads as CR
// and a line break inside a paragraph as LF; in text handed in, CR LF, CR and LF each become one
// paragraph end. Characters are kept as they are (a no-break space stays one).

#include "platform/rich_text_document.h"

#include <QString>

namespace wf {

// Parts of a character format (the same bits as the font parts of the settings).
enum RichTextParts : int {
    RichTextPartName = 1,
    RichTextPartSize = 2,
    RichTextPartCharset = 4,
    RichTextPartStyle = 8, // bold, italic, underline, strike-out
    RichTextPartColour = 16,
    RichTextPartRaise = 32,
    RichTextPartAll = 63,
    RichTextPartMark = 64, // the run's marking (RichTextCharFormat::runMark), set or cleared
};

// Copies the parts named by the flags from source into target.
void MergeRichTextFormat(RichTextCharFormat& target, const RichTextCharFormat& source, int parts);

class RichTextView {
public:
    virtual ~RichTextView() = default;

    virtual int length() const = 0;
    virtual QString text() const = 0;
    // count characters from start, cut to the text.
    virtual QString textRange(int start, int count) const = 0;
    // Replaces the whole content by plain text in the default format.
    virtual void setText(const QString& text) = 0;

    virtual RichTextDocument document() const = 0;
    virtual void setDocument(const RichTextDocument& document) = 0;

    virtual int selectionStart() const = 0;
    virtual int selectionLength() const = 0;
    // Cut to the text; the caret ends at start + length.
    virtual void setSelection(int start, int length) = 0;
    virtual QString selectedText() const = 0;
    // Replaces the selection by text in the current format and leaves the caret after it.
    virtual void replaceSelection(const QString& text) = 0;

    // The format of the character at position (that of the text before a paragraph end for the end).
    virtual RichTextCharFormat formatAt(int position) const = 0;
    // The format the next typed character gets; setting it also formats the selection.
    virtual RichTextCharFormat currentFormat() const = 0;
    virtual void setCurrentFormat(const RichTextCharFormat& format) = 0;
    // Sets only the parts named by the flags (RichTextParts) on the selection and on what is typed next.
    virtual void mergeCurrentFormat(const RichTextCharFormat& format, int parts) = 0;
    virtual RichTextCharFormat defaultFormat() const = 0;
    virtual void setDefaultFormat(const RichTextCharFormat& format) = 0;

    // The format of the paragraph holding the caret, and a new format for every paragraph the selection
    // touches (what the format bar sets: alignment, left indent, bullet).
    virtual RichTextParagraphFormat paragraphFormat() const = 0;
    virtual void setParagraphFormat(const RichTextParagraphFormat& format) = 0;

    virtual bool isReadOnly() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    // In plain-text mode loading and saving use plain text and pasting drops formats.
    virtual bool isPlainTextMode() const = 0;
    virtual void setPlainTextMode(bool plain) = 0;

    // The character under a point of the view's client area, or -1 when the point is on no character.
    virtual int positionAt(int x, int y) const = 0;
    // Suspends painting while a routine makes many changes; calls nest.
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;
    virtual quint32 backgroundColour() const = 0;
    // The first occurrence of text starting within [start, start + length), or -1.
    virtual int find(const QString& text, int start, int length, bool matchCase, bool wholeWord) const = 0;
};

// CR LF, CR and LF each as one paragraph end (U+2029), as the view takes text in.
QString ParagraphEndsToSeparators(const QString& text);

} // namespace wf
