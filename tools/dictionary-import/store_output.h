#pragma once
// Sorting and writing the built dictionary lines.
#include <QString>
#include <QStringList>

namespace wf {

// The headword of a dictionary line: the text before the first "_".
QString LineHeadword(const QString& line);

// Sorts lines by their headword under the collation of `languageNumber`, keeping lines with equal
// headwords in their order.
void SortDictionaryLines(QStringList& lines, int languageNumber);

// Writes a text store: UTF-8 with a byte-order mark, lines ended by CR LF, replacing the file atomically.
// False with `error` set when the file cannot be written.
bool WritePlainTextStore(const QString& path, const QStringList& lines, QString* error);

} // namespace wf
