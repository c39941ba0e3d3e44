/*
 * Provides the hot key controls of an options group and turns key events on their edits into hot
 * keys. The edits are read-only, so keys reach them through the event filter given at creation.
 * ClassifyHotKeyEditEvent reduces a key event to a virtual key and shift state, and CaptureHotKey
 * decides whether that combination may become the edit's new text.
 */
#include "program-ui/hot_key_capture.h"

#include "foundation/desktop/key_names.h"
#include "foundation/settings/trans_settings.h"
#include "program-ui/option_widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace wf {

// The new grid becomes the group's layout, so the group must not have one yet. Rows 0 to 6 are
// used, row 4 being only a gap of 6 pixels, and NextRow comes back as 7, the first row free for
// the caller's own controls.
THotKeyGroupControls CreateHotKeyGroupControls(QGroupBox* group, QObject* keyFilter) {
    THotKeyGroupControls c;
    c.Grid = new QGridLayout(group);
    c.Grid->setColumnStretch(3, 1);
    const auto make = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    c.Enable = make(new QCheckBox(group), "chbHotKeyWlacz");
    c.Separate = make(new QCheckBox(group), "chbHotKeyOsobny");
    c.KeyLabel = make(new QLabel(group), "lblHotKey");
    c.Key = make(new QLineEdit(group), "edtHotKey");
    c.Key2 = make(new QLineEdit(group), "edtHotKey2");
    c.Para1 = make(new QLabel(group), "lblHotkeyPara1");
    c.Para2 = make(new QLabel(group), "lblHotkeyPara2");
    c.Activate = make(new QCheckBox(group), "chbHotKeyAktywujOkno");
    c.AlwaysShow = make(new QCheckBox(group), "chbHotKeyZawszeOtwierajOkno");
    c.KeyLabel->setBuddy(c.Key);
    int row = 0;
    c.Grid->addWidget(c.Enable, row++, 0, 1, 4);
    c.Grid->addWidget(c.Separate, row++, 0, 1, 4);
    c.Grid->addWidget(c.KeyLabel, row, 0);
    c.Grid->addWidget(c.Key, row, 1);
    c.Grid->addWidget(c.Para1, row++, 2);
    c.Grid->addWidget(c.Key2, row, 1);
    c.Grid->addWidget(c.Para2, row++, 2);
    c.Grid->setRowMinimumHeight(row++, 6);
    c.Grid->addWidget(c.Activate, row++, 0, 1, 4);
    c.Grid->addWidget(c.AlwaysShow, row++, 0, 1, 4);
    c.NextRow = row;
    int which = 1;
    for (QLineEdit* edit : {c.Key, c.Key2}) {
        edit->setReadOnly(true);
        edit->setFixedWidth(180);
        edit->installEventFilter(keyFilter);
        // The numbers 1 and 2 let one shared filter tell the two edits apart.
        edit->setProperty(HotKeyEditProperty, which++);
    }
    return c;
}

// Both outputs are zero unless the result is Pressed. For one key Qt can send a ShortcutOverride
// first and the KeyPress after it, so the first is only claimed and the second delivers the key.
HotKeyEditEvent ClassifyHotKeyEditEvent(QEvent* event, int& virtualKey, int& shiftState) {
    virtualKey = 0;
    shiftState = 0;
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return HotKeyEditEvent::PassOn;
    auto* key = static_cast<QKeyEvent*>(event);
    // This test comes before the override is accepted, so the navigation keys keep working in the
    // dialog.
    if (IsDialogNavigationKey(key)) return HotKeyEditEvent::PassOn;
    if (event->type() == QEvent::ShortcutOverride) {
        // Every other key comes to the edit as a key press, not as a shortcut of the dialog.
        event->accept();
        return HotKeyEditEvent::Consumed;
    }
    virtualKey = VirtualKeyOfQtKey(key->key());
    shiftState = ShiftStateOfModifiers(key->modifiers());
    return HotKeyEditEvent::Pressed;
}

HotKeyCapture CaptureHotKey(TTransSettings& settings, int which, int virtualKey, int shiftState,
                            const QString& current, const QString& other, bool separate, QString& text) {
    // The text is cleared before anything is compared, so it must not be the same object as
    // current or other. It stays empty for every result but Accepted.
    text.clear();
    // Modifier keys alone, Escape and the like, and the page, end, home and arrow keys are no hot keys.
    if (virtualKey <= 30 || (virtualKey >= 33 && virtualKey <= 40)) return HotKeyCapture::Ignored;
    const QString shown = ShortCutText(virtualKey, shiftState);
    if (shown.isEmpty()) return HotKeyCapture::Ignored;
    // This comes before the check for free keys, so pressing the key the edit already shows is
    // never reported as taken.
    if (shown == current) return HotKeyCapture::Unchanged;
    if (!settings.IsHotKeyFree(which, virtualKey, shiftState, separate)) return HotKeyCapture::Taken;
    if (!other.isEmpty() && shown == other) return HotKeyCapture::Taken;
    text = shown;
    return HotKeyCapture::Accepted;
}

} // namespace wf
