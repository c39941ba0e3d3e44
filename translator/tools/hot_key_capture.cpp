#include "translator/tools/hot_key_capture.h"

#include "foundation/desktop/key_names.h"
#include "foundation/settings/trans_settings.h"
#include "translator/tools/option_widgets.h"

#include <QKeyEvent>

namespace wf {

HotKeyEditEvent ClassifyHotKeyEditEvent(QEvent* event, int& virtualKey, int& shiftState) {
    virtualKey = 0;
    shiftState = 0;
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return HotKeyEditEvent::PassOn;
    auto* key = static_cast<QKeyEvent*>(event);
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
    text.clear();
    // Modifier keys alone, Escape and the like, and the page, end, home and arrow keys are no hot keys.
    if (virtualKey <= 30 || (virtualKey >= 33 && virtualKey <= 40)) return HotKeyCapture::Ignored;
    const QString shown = ShortCutText(virtualKey, shiftState);
    if (shown.isEmpty()) return HotKeyCapture::Ignored;
    if (shown == current) return HotKeyCapture::Unchanged;
    if (!settings.IsHotKeyFree(which, virtualKey, shiftState, separate)) return HotKeyCapture::Taken;
    if (!other.isEmpty() && shown == other) return HotKeyCapture::Taken;
    text = shown;
    return HotKeyCapture::Accepted;
}

} // namespace wf
