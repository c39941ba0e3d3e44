#pragma once

// Help of the batch translator: the help context of the place the user asks from, and the one call the
// window makes to open the help book there.

class QWidget;

namespace wf {

// The help context of the focused control of the window, walking up through its parents while a control
// has none: the window's own context when nothing on the way has one. Starts at the window when no control
// of it has the focus; 1 when nothing names a context.
int HelpContextFromFocus(QWidget* window);

// Opens the program's help book (the settings' help file) at the context of the focused control of the
// window: a page of the help viewer, or the book's file with the desktop (see ShowHelpTopic). Returns the
// context it asked for.
int OpenFileTranslatorHelp(QWidget* window);

} // namespace wf
