#pragma once

// A window of a program that runs in the background opens behind the window the user works in unless it
// asks to come forward. KeepInFront makes a window stay on top while it is shown and raise and activate
// itself each time it is shown.

class QWidget;

namespace wf {

// Call before the window is shown; calling it again does nothing more.
void KeepInFront(QWidget& window);

} // namespace wf
