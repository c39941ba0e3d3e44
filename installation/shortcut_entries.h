#pragma once

// The desktop entries that stand for the shortcut rows of the edition tables: one entry per row, named
// after the row's target, its Name in English with the other captions as localised names, and an Exec
// line quoted for the desktop (programs are started directly, documents through the desktop's opener).

#include "installation/edition_tables.h"

#include <QByteArray>
#include <QString>

namespace wf {

// Whether the row's target is a program (a name without extension) rather than a document.
bool IsProgramShortcut(const TShortcutData& row);
// The entry's file name: the target's name without its extension, in lower case, + ".desktop".
QString ShortcutEntryFileName(const TShortcutData& row);
// The entry of the row whose target is installed at targetPath; iconPath (may be empty) is an icon file
// for the entry, a document without one gets the desktop's help icon.
QByteArray BuildShortcutEntry(const TShortcutData& row, const QString& targetPath, const QString& iconPath);

} // namespace wf
