/*
 * Helpers for code that works with a rich-text view: one unifies paragraph ends, the other copies
 * chosen parts of a character format.
 */
#include "platform/rich_text_view.h"

namespace wf {

QString ParagraphEndsToSeparators(const QString& text) {
    QString result;
    result.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text[i];
        if (ch == u'\r') {
            // Skips the LF of a pair so that it yields one separator; "a\r\nb" shrinks from four
            // characters to three.
            if (i + 1 < n && text[i + 1] == u'\n') ++i;
            result += QChar::ParagraphSeparator;
        } else if (ch == u'\n') {
            result += QChar::ParagraphSeparator;
        } else {
            result += ch;
        }
    }
    return result;
}

// Flags combine as bits: 9 copies the font name and all four style switches. Values are copied
// even when unset, so a source without a colour clears the target's; isProtected is left alone.
void MergeRichTextFormat(RichTextCharFormat& target, const RichTextCharFormat& source, int parts) {
    if (parts & RichTextPartName) target.fontName = source.fontName;
    if (parts & RichTextPartSize) target.halfPoints = source.halfPoints;
    if (parts & RichTextPartCharset) target.charset = source.charset;
    if (parts & RichTextPartStyle) {
        target.bold = source.bold;
        target.italic = source.italic;
        target.underline = source.underline;
        target.strikeOut = source.strikeOut;
    }
    if (parts & RichTextPartColour) target.colour = source.colour;
    if (parts & RichTextPartRaise) target.raiseTwips = source.raiseTwips;
}

} // namespace wf
