#pragma once

// Keys as the settings store them: classic virtual-key numbers with a shift state (Shift 1, Alt 2,
// Ctrl 4), shown as "Shift+Ctrl+Alt+A"-style texts, and read from the editors' key events.

#include <QString>

namespace wf {

// The display name of a key ("A", "7", "F5", ",", "Space", "Home" ...); empty for a key without one.
QString KeyName(int virtualKey);
// "Shift+", "Ctrl+", "Alt+" as held, then the key's name; empty when the key has no name.
QString ShortCutText(int virtualKey, int shiftState);
// The virtual key of an editor key code. A symbol that a US keyboard types with Shift ("@", "?", "!")
// gives the key it is on ("2", "/", "1"), so that Shift+2 reads "Shift+2" whatever the editor reports.
// 0 for a key without a virtual key.
int VirtualKeyOfQtKey(int qtKey);

} // namespace wf
