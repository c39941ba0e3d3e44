#pragma once

#include <QString>
#include <QStringList>

namespace wf {

// Program modes: which kind of program of the suite is running. The mode is chosen by the first
// command-line argument, a switch followed by a pair code ("/trans" + "ende").
inline constexpr int ProgramModeTranslator = 1;     // key "Trans", switch "/trans"
inline constexpr int ProgramModePlugin = 3;         // key "TrIntPlugin", switch "/trintplugin"
inline constexpr int ProgramModeDictionary = 5;     // key "ExtDict", switch "/extdict"
inline constexpr int ProgramModeFileTranslator = 7; // key "TrFile", switch "/trfile"

inline constexpr bool IsValidProgramMode(int mode) {
    return mode == ProgramModeTranslator || mode == ProgramModePlugin || mode == ProgramModeDictionary ||
           mode == ProgramModeFileTranslator;
}

// The registry key name of the mode; any other mode throws std::invalid_argument("Error !!!").
QString GetModeKeyName(int mode);

// True when the argument is a mode switch ("/trans", "/extdict", "/trintplugin", "/trfile", tested in
// that order as case-insensitive prefixes); mode and pair are then set. The characters after the switch
// are the pair code; a pair that the product does not offer (extra pairs included) becomes the record's
// DefaultPair when UseDefaultPair is set, else 0. Without a switch mode and pair are left as they were.
bool ParseModeSwitch(const QString& argument, int& mode, int& pair);

// The switch of the mode followed by the pair code ("/extdict" + "ende"); any other mode throws
// std::invalid_argument("Error").
QString BuildModeSwitch(int mode, int pair);

// Sets the current record's LogEnabled to false; in test builds only, every argument that starts with
// "/log" (any case) switches logging on with the log file named after the program ("<program>.log"), and
// one that starts with "/log:" names the log file itself. Later arguments override earlier ones.
// commandLine is the program file followed by the arguments, as QCoreApplication::arguments gives it.
void ApplyLogSwitches(const QStringList& commandLine);

} // namespace wf
