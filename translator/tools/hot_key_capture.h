#pragma once

// Capturing a system-wide hot key in a read-only edit, shared by the options dialogs of the translator and
// of the dictionary program: the controls of the hot-key group, which key events the capture takes, and
// whether a pressed combination may become the hot key.

#include <QString>

class QCheckBox;
class QEvent;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;

namespace wf {

class TTransSettings;

// The property of a hot-key edit that says which hot key it shows (1 or 2).
inline constexpr char HotKeyEditProperty[] = "hotKey";

// The controls both dialogs' hot-key groups have, made in `group` and laid out on its grid: enable,
// separate keys, the two read-only key edits (filtered by `keyFilter`, which captures their keys) with their
// labels, a gap, activate the window and always show it. A dialog adds its own rows from NextRow on.
struct THotKeyGroupControls {
    QGridLayout* Grid = nullptr;
    int NextRow = 0;
    QCheckBox* Enable = nullptr;
    QCheckBox* Separate = nullptr;
    QLabel* KeyLabel = nullptr;
    QLineEdit* Key = nullptr;
    QLineEdit* Key2 = nullptr;
    QLabel* Para1 = nullptr;
    QLabel* Para2 = nullptr;
    QCheckBox* Activate = nullptr;
    QCheckBox* AlwaysShow = nullptr;
};
THotKeyGroupControls CreateHotKeyGroupControls(QGroupBox* group, QObject* keyFilter);

// What an event filter on a hot-key edit does with an event.
enum class HotKeyEditEvent {
    PassOn,   // not a key for the capture (dialog navigation, other events)
    Consumed, // swallowed without a key (a shortcut override: the key comes again as a key press)
    Pressed,  // a key press for the capture; the virtual key and shift state are set
};
HotKeyEditEvent ClassifyHotKeyEditEvent(QEvent* event, int& virtualKey, int& shiftState);

enum class HotKeyCapture {
    Ignored,   // no hot key (modifiers alone, Escape and the like, page and cursor keys)
    Unchanged, // the combination the edit already shows
    Taken,     // another program holds it, or it equals the other hot key: show text 133
    Accepted,  // the edit shows the new text
};

// A key pressed in the edit of hot key `which` (1 or 2) that shows `current`. `other` is the other hot
// key's edit text when the two must differ, empty when it does not count; `separate` is the separate-keys
// option as checked now. On Accepted `text` is the combination's text.
HotKeyCapture CaptureHotKey(TTransSettings& settings, int which, int virtualKey, int shiftState,
                            const QString& current, const QString& other, bool separate, QString& text);

} // namespace wf
