#pragma once

// The registration record of the plug-in server: how a client starts the server when nobody answers on
// its socket. The server writes it when it is registered and removes it when it is unregistered; it lives
// in the user's part of the settings store, under the class id of the automation class:
//
//   Software\Classes\CLSID\{4EE1C2C9-ED0A-46F8-BF07-3AA795C07601}\LocalServer   "Command"   (text)
//   Software\Classes\OBWMarlowenExt.MarlowenExt                                "CLSID"     (text)
//
// "Command" is the argument vector as a JSON array of texts: the program's absolute path first, then its
// arguments. The program is started with that vector as it stands, never through a shell.

#include <QString>
#include <QStringList>

namespace wf {

inline constexpr char ExtProgId[] = "OBWMarlowenExt.MarlowenExt";
inline constexpr char ExtClassId[] = "{4EE1C2C9-ED0A-46F8-BF07-3AA795C07601}";

// The key that holds "Command".
QString ExtServerRegistrationKey();
// The key of the ProgID.
QString ExtProgIdKey();

// Writes the record; false when the vector is empty, its program is not an absolute path or the store
// refuses the write.
bool WriteExtRegistration(const QStringList& command);
// Reads the record; false, with the reason in error, when it is missing or malformed or its program is
// not an executable file.
bool ReadExtRegistration(QStringList& command, QString& error);
// Removes both keys; true when nothing of them is left.
bool RemoveExtRegistration();

} // namespace wf
