#pragma once

// Finding and naming files, and keeping a string list in a file one byte per character.

#include <QString>
#include <QStringList>

class QByteArray;
class QSaveFile;

namespace wf {

// Attribute bits of ListFilesCommaText. On this system a file is read-only when it cannot be written,
// hidden when its name starts with ".", an archive when it is a regular file; a folder has
// faDirectory.
inline constexpr int faReadOnly = 0x01;
inline constexpr int faHidden = 0x02;
inline constexpr int faSysFile = 0x04;
inline constexpr int faDirectory = 0x10;
inline constexpr int faArchive = 0x20;

// Every file of the folder whose name matches the mask ("*.*" matches all; "?" one character, "*" any
// run; letters match regardless of case) and, unless attributes is 0, that shares an attribute with it,
// as comma text of full paths (an item with a space, a comma or a double quote is quoted, inner quotes
// doubled). With attributes sharing a bit with a sub-folder, the sub-folder's own path is listed as
// well. With recurse the sub-folders' results follow, joined with ","; a folder with no matches adds
// nothing (no empty items), and a folder reached again through a symbolic link is not searched twice.
// Entries come in name order. A missing folder gives an empty text.
QString ListFilesCommaText(const QString& folder, const QString& mask, int attributes, bool recurse);

// A name that no entry of the folder has yet: name + "." + extension, else name + n (or name + "[n]"
// when bracketed) + "." + extension for n = 1, 2, ... The folder must end with "/" already. An empty
// name and extension give "noname". A candidate of 256 characters or more gets its name shortened
// so that it is 255. withFolder puts the folder in front of the result.
QString MakeUniqueFileName(const QString& folder, const QString& name, const QString& extension,
                           bool bracketed, bool withFolder);

// The lines of a text, split at CR LF, CR or LF; a break at the very end starts no further line.
QStringList SplitTextLines(const QString& text);

// Reads the whole file, each byte becoming the character with that code, and replaces the list with its
// lines (split at CR LF, CR or LF). False on any error, the list then unchanged.
bool LoadStringsFromFileRaw(QStringList& list, const QString& path);
// Writes the lines, each followed by CR LF, as the low byte of every character. The file is replaced
// atomically, so a failure leaves the old file in place. False on any error.
bool SaveStringsToFileRaw(const QStringList& list, const QString& path);

// Finishes a save begun with QSaveFile: the written bytes are flushed first, and only when the disk took
// them all is the new file renamed over the old one. Use it in place of QSaveFile::commit, which would put a
// file the disk cut short (full, or over the file size limit) in place of the old one and report success.
// A failed flush cancels the save, leaving the old file as it was. False on any failure; errorText, when
// given, then gets the reason (the file's own error text is "Writing canceled" after a cancel).
bool CommitSaveFile(QSaveFile& file, QString* errorText = nullptr);
// Writes the bytes to the open save file and finishes it with CommitSaveFile. A write the disk takes only
// in part cancels the save as well.
bool WriteAndCommitSaveFile(QSaveFile& file, const QByteArray& bytes, QString* errorText = nullptr);

// The file-name part of a path without its extension (the part from the name's last ".").
QString ExtractFileNameNoExt(const QString& path);

} // namespace wf
