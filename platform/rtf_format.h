#pragma once

// Reading and writing rich text in RTF, the stream form of the editors, the workplace files and the
// document converters.
//
// The reader understands the part of RTF that the editors use and that word processors write for such
// text: font and colour tables, the ANSI code page and font character sets (bytes written as \'hh are
// decoded together in the code page of the current font), \uN with \ucN fallback skipping, size, bold,
// italic, underline, strike-out, raised and lowered text, paragraphs with alignment, left indent and
// bullets, line breaks, tabs and the special-character words. Every other destination is skipped.
// The writer emits 7-bit ASCII only: other characters go out as \uN with a "?" fallback.
//
// The reader never trusts a number from the file: group nesting, \binN lengths, table sizes and control
// word parameters are bounded, and a file beyond those bounds is refused with an error instead of being
// read in part.

#include "platform/rich_text_document.h"

#include <QByteArray>
#include <QString>

namespace wf {

// Bounds of the reader. Deeper nesting, a \bin longer than the rest of the file, or more table
// entries than these refuse the file.
inline constexpr int RtfMaxGroupDepth = 512;
inline constexpr int RtfMaxFonts = 16384;
inline constexpr int RtfMaxColours = 16384;

// Whether the bytes begin like an RTF file ("{\rtf", leading blanks allowed). Anything else is plain text.
bool LooksLikeRtf(const QByteArray& bytes);

// Reads an RTF file into document. On failure the document is left as it was and error (when given)
// tells why; the text does not begin like RTF, or one of the bounds above was exceeded.
bool ReadRtf(const QByteArray& bytes, RichTextDocument& document, QString* error = nullptr);

// The document as RTF (7-bit ASCII), with \ansicpg1252 and a font and colour table built from the runs.
QByteArray WriteRtf(const RichTextDocument& document);

// The Windows code page of a font character set (0 1252, 238 1250, 204 1251, ...); defaultCodePage for
// character set 1 and for unknown sets, 0 for the symbol set (bytes stand for themselves).
int CodePageOfCharset(int charset, int defaultCodePage);

} // namespace wf
