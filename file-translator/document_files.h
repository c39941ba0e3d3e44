#pragma once

// Reading a document of the batch translator into a rich-text document and writing its translation.
//
// A file with a byte-order mark is read in the encoding the mark announces. Plain text without a mark is
// read as UTF-8 when all of it is valid UTF-8, else in the single-byte code page of the source language;
// anything else loads as RTF when it begins like RTF and as plain text otherwise. The translation keeps
// the encoding the source was read in (a plain source read in a code page is written in the ANSI code
// page), or is written as RTF. Files are written through a temporary file that then replaces the target.

#include "foundation/encodings/encodings.h"
#include "platform/rich_text_document.h"

#include <QString>

namespace wf {

// What a source file was read as.
struct TSourceReading {
    bool Ok = false;
    // The encoding its plain-text translation is written in.
    TextEncoding Encoding = TextEncoding::UTF8;
};

// Reads fileName (of file format fileFormat, FileFormatOfExtension) into document; Ok false when the
// file cannot be read or is RTF that the reader refuses (the document then stays as it was).
TSourceReading LoadSourceDocument(const QString& fileName, int fileFormat, int language,
                                  RichTextDocument& document);

// Whether a target name is written as RTF (".rtf" and ".doc").
bool IsRichTextTarget(const QString& fileName);

// Writes the document to fileName: as RTF when IsRichTextTarget, else as text in the encoding (UTF-8
// and UTF-16 with their byte-order mark, the ANSI code page without). False when it could not be written;
// the old file is then untouched.
// language: the language whose code page ANSI text is written in.
bool SaveTargetDocument(const RichTextDocument& document, const QString& fileName, TextEncoding encoding,
                        int language);

} // namespace wf
