#pragma once

// The keyboard of an X11 desktop: key strokes through the XTEST extension, system-wide hot keys as
// passive key grabs on the root window (taken with every combination of Caps Lock and Num Lock, so that
// they work whichever of those is on), the keyboard layout as the XKB group, and Caps Lock from the XKB
// indicator. Without an X11 display (Wayland, offscreen) it cannot be made: Create gives null, and the
// programs keep the null service, whose hot keys are never free.

#include "platform/desktop_services.h"

#include <QAbstractNativeEventFilter>

#include <map>
#include <memory>

namespace wf {

class X11KeyboardService : public KeyboardService, public QAbstractNativeEventFilter {
public:
    // The service on the application's X11 display, or null when the application runs on another
    // platform or the display lacks the XTEST extension.
    static std::unique_ptr<X11KeyboardService> Create();
    ~X11KeyboardService() override;

    bool SendKeys(const std::vector<TKeyStroke>& strokes) override;
    TKeyboardState State() const override;
    // The grab is checked at once (the server's refusal of a key another client holds is waited for).
    bool RegisterHotKey(int id, int modifiers, int virtualKey) override;
    void UnregisterHotKey(int id) override;
    quint64 KeyboardLayout() const override;
    // Locks the XKB group.
    bool SetKeyboardLayout(quint64 layout) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Grab {
        unsigned keycode;
        unsigned mask;
    };
    explicit X11KeyboardService(void* display);
    unsigned keycodeOf(int virtualKey) const;

    void* m_display; // Display*
    std::map<int, Grab> m_grabs;
};

} // namespace wf
