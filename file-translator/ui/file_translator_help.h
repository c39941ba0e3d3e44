#pragma once

// Help of the batch translator: the help context of the place the user asks from, and the one call the
// window makes to open help there.

class QWidget;

namespace wf {

// The help context of the focused control, walking up through its parents while a control has none;
// the window's own context when nothing on the way has one. Starts at window when no control has the
// focus. 1 when no context is found at all.
int HelpContextFromFocus(QWidget* window);

// Opens the program's help at the context of the focused control of the window. Returns the context
// it opened.
int OpenFileTranslatorHelp(QWidget* window);

} // namespace wf
