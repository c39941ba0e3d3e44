#pragma once

// Small settings-store, file and text routines of the installation programs. None of them raises: a
// failure is a false result.

#include "platform/registry_tree.h"

#include <QString>

namespace wf {

// The key opens for reading and holds the value.
bool RegValueExists(RegistryRoot root, const QString& key, const QString& name);
// Opens the key for writing (without creating it) and deletes the value when present; false when the key
// does not open or the deletion fails. A missing value counts as deleted.
bool RegDeleteValueIfPresent(RegistryRoot root, const QString& key, const QString& name);

// Deletes the folder's files and, with withSubFolders, its sub-folders, then the folder itself. A
// symbolic link (to a file or a folder, or dangling) is removed itself and never followed; a link
// standing where the folder is expected is removed as well. False when the folder does not exist or
// anything could not be deleted; true only when everything went and the folder is gone. Without
// withSubFolders a folder with sub-folders stays and the result is false.
bool DeleteFolder(const QString& folder, bool withSubFolders);
// True when the file (or a link of that name) does not exist; otherwise deletes it and answers whether
// it is gone.
bool DeleteFileIfPresent(const QString& file);

// Picks a text from a list of "code=text" lines (split at CR LF, CR or LF) for the interface language:
// the text of the line named by the language's two-letter code (compared ignoring case); when that is
// empty, the text of the first line, or the first line itself when it is no "code=text" line. Escaped
// line breaks become line breaks. An empty list gives an empty text.
QString PickLanguageText(const QString& list, int language);

} // namespace wf
