#pragma once

// The keyboard check of a scene: a user who drives a window with the keyboard alone reaches a command by
// its underlined letter, so no two commands of one menu, and no two captioned controls of one window, may
// share a letter (a second press of it only moves between them).

#include <QString>
#include <QStringList>
#include <QWidget>

namespace wf::shots {

// The faults of the scene's window and its menus and popups, one line each ("menu File: letter d twice:
// &Delete, &Duplicate"); empty when the keyboard reaches everything.
QStringList KeyboardFaults(QWidget& window);

// The underlined letter of a caption ("Save &as..." -> 'a', "&&" is a literal ampersand), lower case; a
// null QChar when it has none.
QChar AcceleratorOf(const QString& caption);

} // namespace wf::shots
