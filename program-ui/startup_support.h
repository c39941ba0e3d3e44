#pragma once

// What the programs' start-ups share: where the dictionaries are and the suite's program icon.

#include <QString>

class QIcon;

namespace wf {

// The folder that holds the dictionaries: the program's own folder when they lie there (a build), else
// the installed tree's share/wrenfield next to the program's bin folder, else the program's folder.
QString FindProgramDataFolder(const QString& programFolder);

// The program's icon: the desktop theme's "wrenfield" icon, else the same picture drawn here.
QIcon ProgramIcon();

} // namespace wf
