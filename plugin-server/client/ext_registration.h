#pragma once

// The registration record of the plug-in server: how a client starts the server when nobody answers on
// its socket. The server writes it when started with "/regserver" and removes it with "/unregserver". It
// is a small file "automation-server.conf" beside the settings store's file of the user's root (for an
// installation for all users, beside the machine root's file):
//
//   # The plug-in server of the translator ...
//   ProgID=OBWMarlowenExt.MarlowenExt
//   Exec=/home/user/.local/share/wrenfield/bin/WrenfieldExt
//
// "Exec=" holds the server's absolute path, the rest of the line as it stands (no quoting). A client starts
// that program without arguments, never through a shell. The user's record comes before the machine's.

#include <QString>
#include <QStringList>

namespace wf {

inline constexpr char ExtProgId[] = "OBWMarlowenExt.MarlowenExt";
inline constexpr char ExtClassId[] = "{4EE1C2C9-ED0A-46F8-BF07-3AA795C07601}";
inline constexpr char ExtRegistrationFileName[] = "automation-server.conf";

enum class TExtRegistrationScope { User, Machine };

// The record's file of the scope: beside the user root's (or the machine root's) settings file.
QString ExtRegistrationFile(TExtRegistrationScope scope);

// Writes the record naming the program, atomically; false, with the reason, when the program is not an
// absolute path, holds a line break, or the file cannot be written.
bool WriteExtRegistration(const QString& program, TExtRegistrationScope scope, QString& error);

// The program the record in the file names; false, with the reason, when the file is missing, too large
// or has no "Exec=" line with an absolute path.
bool ReadExtRegistrationFile(const QString& file, QString& program, QString& error);

// The command that starts the registered server (its program alone): the user's record, else the
// machine's. False, with the reason, when neither is there, the record is malformed or its program is not
// an executable file.
bool ReadExtRegistration(QStringList& command, QString& error);

// Removes the scope's record when it names the program; a record naming another program stays (true).
// True also when there is none; false, with the reason, when it names the program and cannot be removed.
bool RemoveExtRegistration(const QString& program, TExtRegistrationScope scope, QString& error);

// Whether two paths name the same program (the same file once links are resolved; the cleaned paths when
// either is missing).
bool SameProgram(const QString& a, const QString& b);

} // namespace wf
