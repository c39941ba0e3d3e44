#pragma once

// Loading and saving an editor's content in the file-format types of the open and save dialogs
// (1 all documents, 2 all documents with PDF, 3 rich text, 4 text, 5 Unicode text, 6 word-processor
// document, 7 HTML, 8 XML, 9 PDF, 10 any file; 4, 5 and 10 are plain text). All routines return false on
// failure and never raise; the view is back in rich-text mode afterwards.
//
// User files are written to a temporary file in the same folder that then replaces the old one, and a
// file the user made read-only is never overwritten.

#include "foundation/encodings/encodings.h"
#include "platform/rich_text_view.h"

#include <QString>

namespace wf {

inline constexpr int FileTypeRichText = 3;
inline constexpr int FileTypeText = 4;
inline constexpr int FileTypeUnicodeText = 5;
inline constexpr int FileTypeAnyFile = 10;

bool IsPlainTextFileType(int formatType);

// A missing file gives false with the view untouched. Through the named converter when one is given;
// else a byte-order mark decides the encoding (also for type 3); without a mark, type 5 reads as text
// (UTF-8 when the bytes are valid UTF-8, else the system's ANSI code page), types 4 and 10 with
// convertAnsi read the bytes in the single-byte code page of the language, and everything else loads
// as RTF when it begins like RTF and as plain text otherwise. An RTF file that is refused leaves the
// view untouched.
bool LoadEditFromFile(RichTextView* edit, const QString& fileName, int formatType,
                      const QString& converterName, bool convertAnsi, int language);
// Whether bytes read without a converter are no text (a program, a picture, an archive): they hold a NUL
// byte and no UTF-16 byte-order mark (UTF-16 text is full of them). Such a file is refused by
// LoadEditFromFile rather than shown as code-page text.
bool IsBinaryFileData(const QByteArray& bytes);
// IsBinaryFileData of the file's contents; false when it cannot be read.
bool IsBinaryFile(const QString& fileName);

// Saves through the converter, as text (types 4, 5 and 10) in the encoding, or as RTF. Text in UTF-8
// or UTF-16 starts with its byte-order mark; ANSI text is written one byte per character without one,
// and replaced (when given) receives the number of characters that became "?" because the code page
// lacks them. A read-only file is refused.
bool SaveEditToFile(RichTextView* edit, const QString& fileName, int formatType, const QString& converterName,
                    TextEncoding encoding, int* replaced = nullptr);
// SaveEditToFile with the encoding of the kind (0 UTF-8, 1 UTF-16LE, other ANSI).
bool SaveEditToFileInEncoding(RichTextView* edit, const QString& fileName, int formatType,
                              const QString& converterName, int encodingKind, int* replaced = nullptr);
// The content as RTF, or with plain as UTF-8 text.
bool SaveRichEditLines(RichTextView* edit, const QString& fileName, bool plain);

// The name of an installed converter, or empty.
QString GetConverterName(int index, bool import);
bool ImportEditWithConverter(RichTextView* edit, const QString& fileName, const QString& converterName);
bool ExportEditWithConverter(RichTextView* edit, const QString& fileName, const QString& converterName);
// An import converter for a file name: HTML names get the first converter with "html" in its name,
// ".doc" the newest word-processor converter available; anything else (".docx" too) none.
QString FindConverterForExtension(const QString& fileName);

} // namespace wf
