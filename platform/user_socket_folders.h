#pragma once

// The folders where the programs of the suite keep their local sockets: below the user's runtime folder,
// each a folder that only the user can enter.

#include <QString>

namespace wf {

// The user's runtime folder (XDG_RUNTIME_DIR), or "wrenfield-<uid>" in the temporary folder when there
// is none.
QString UserRuntimeFolder();

// Creates the folder when missing and makes sure it is a real folder (not a link) of the running user
// with mode 0700 (an existing one with wider rights is narrowed). False, with the reason in error, when it
// belongs to another user or cannot be made so.
bool PrepareUserOnlyFolder(const QString& folder, QString& error);

// The folder exists, is no link, belongs to the running user and nobody else may enter it.
bool IsUserOnlyFolder(const QString& folder);

} // namespace wf
