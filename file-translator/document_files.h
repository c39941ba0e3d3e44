#pragma once

// Reading a document of the batch translator into a rich-text document and writing its translation.
//
// A file with a byte-order mark is read in the encoding the mark announces. Plain text without a mark is
// read as UTF-8 when all of it is valid UTF-8, else in the single-byte code page of the source language;
// anything else loads as RTF when it begins like RTF and as plain text otherwise. The translation keeps
// the encoding the source was read in (a plain source read in a code page is written in the ANSI code
// page) and has a byte-order mark only when the plain source had one, or is written as RTF. Text is
// written with CR LF after every line but the last. Files are written through a temporary file that then
// replaces the target.
//
// A file that holds NUL bytes, or more control characters than anything else, is no text: the batch
// refuses it rather than "translating" its bytes.

#include "foundation/encodings/encodings.h"
#include "platform/rich_text_document.h"

#include <QString>

namespace wf {

// What a source file was read as.
struct TSourceReading {
    bool Ok = false;
    // The encoding its plain-text translation is written in.
    TextEncoding Encoding = TextEncoding::UTF8;
    // Whether that translation starts with the encoding's byte-order mark: a plain source keeps what it
    // had; the text of any other source is written with one.
    bool ByteOrderMark = true;
};

// Reads the bytes of a source file (of file format fileFormat, FileFormatOfExtension) into document; Ok
// false when they are RTF that the reader refuses (the document then stays as it was).
TSourceReading ReadSourceDocument(const QByteArray& bytes, int fileFormat, int language,
                                  RichTextDocument& document);

// Whether the bytes of a file are binary data rather than text: a NUL byte, or control characters
// (other than tab, line and page breaks) making up more than half of it. A file with a UTF-16
// byte-order mark is judged by its characters. An empty file is text.
bool IsBinaryData(const QByteArray& bytes);

// An HTML (document kind 0) or XML (1) document read one character a byte, put into the bytes of the
// encoding id the user chose for its translation: decoded from the encoding its UTF-8 byte-order mark or
// its declaration names, encoded again, and its declaration then naming the new encoding (the mark stays
// only in UTF-8). So tags, comments and scripts are in that encoding too, not only the translated text.
// False, the text untouched, when it has neither mark nor declaration, or when either encoding is none
// of bytes (the default, the dictionaries' spelling, unknown).
bool RecodeMarkupDocument(QString& document, int kind, int encoding, int language);

// Whether a target name is written as RTF (".rtf" and ".doc").
bool IsRichTextTarget(const QString& fileName);

// Writes the document to fileName: as RTF when IsRichTextTarget, else as text in the encoding (UTF-8
// and UTF-16 with their byte-order mark when byteOrderMark is set, the ANSI code page never), its
// paragraphs separated by CR LF. False when it could not be written; the old file is then untouched.
// language: the language whose code page ANSI text is written in.
bool SaveTargetDocument(const RichTextDocument& document, const QString& fileName, TextEncoding encoding,
                        bool byteOrderMark, int language);

} // namespace wf
