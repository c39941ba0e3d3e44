#pragma once

// What the translator hears from outside its windows: the desktop's global hot keys (X11 key grabs; none
// on Wayland or offscreen) and the notices of the suite's other programs. Both are handed to the main
// window.

namespace wf {

class TDictionaryOpening;
class TfrmMain;

// Installs the keyboard service of the display (when there is one) with its hot keys going to the window,
// and starts listening for the notices of the other programs; the dictionary opening then tells them of
// saved user dictionaries.
void ConnectProgramMessages(TfrmMain& window, TDictionaryOpening* opening);
// Stops both before the window goes.
void DisconnectProgramMessages();

} // namespace wf
