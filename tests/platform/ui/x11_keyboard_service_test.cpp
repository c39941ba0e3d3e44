#include "platform/ui/x11_keyboard_service.h"
#include "tests/qt_event_loop.h"

#include <QGuiApplication>

#include <algorithm>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace wf {
namespace {

// Off an X11 display (the offscreen platform of the other widget tests) there is no service.
TEST(X11KeyboardService, ExistsOnlyOnAnX11Display) {
    auto service = X11KeyboardService::Create();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        EXPECT_EQ(service, nullptr);
        return;
    }
    EXPECT_NE(service, nullptr);
}

// ---- on a virtual X display (the CTest test platform_ui_tests.x11 runs these under xvfb-run) ----

constexpr int CtrlAltShift = HotKeyModControl | HotKeyModAlt | HotKeyModShift;

// The strokes of a key pressed and released with its modifiers held.
std::vector<TKeyStroke> chord(int modifiers, int key) {
    std::vector<int> held;
    if (modifiers & HotKeyModControl) held.push_back(17);
    if (modifiers & HotKeyModAlt) held.push_back(18);
    if (modifiers & HotKeyModShift) held.push_back(16);
    std::vector<TKeyStroke> strokes;
    for (int k : held) strokes.push_back({k, {}, true});
    strokes.push_back({key, {}, true});
    strokes.push_back({key, {}, false});
    for (auto k = held.rbegin(); k != held.rend(); ++k) strokes.push_back({*k, {}, false});
    return strokes;
}

class X11Display : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb")) << "run under an X display (xvfb-run)";
        service = X11KeyboardService::Create();
        ASSERT_NE(service, nullptr);
        service->OnHotKey = [this](int id) { pressed.push_back(id); };
    }
    // Sends the chord and runs the event loop until one more hot key has come.
    bool press(int modifiers, int key) {
        const std::size_t before = pressed.size();
        EXPECT_TRUE(service->SendKeys(chord(modifiers, key)));
        return testing::pumpUntil([&] { return pressed.size() > before; }, 60000);
    }
    std::unique_ptr<X11KeyboardService> service;
    std::vector<int> pressed;
};

TEST_F(X11Display, AHotKeyPressedAnywhereReachesItsId) {
    // A key grabbed twice by one client is fine; a key without a symbol cannot be grabbed.
    ASSERT_TRUE(service->RegisterHotKey(1, CtrlAltShift, 'J'));
    EXPECT_TRUE(service->RegisterHotKey(1, CtrlAltShift, 'J'));
    EXPECT_FALSE(service->RegisterHotKey(2, HotKeyModControl, 0));
    ASSERT_TRUE(press(CtrlAltShift, 'J'));
    EXPECT_EQ(pressed, std::vector<int>{1});
    // Unregistered, the key is nobody's: only the other hot key comes (the keys come in order, so the first
    // would have come before it). The same key with other modifiers is not the hot key either.
    service->UnregisterHotKey(1);
    ASSERT_TRUE(service->RegisterHotKey(2, HotKeyModControl | HotKeyModAlt, 'K'));
    EXPECT_TRUE(service->SendKeys(chord(CtrlAltShift, 'J')));
    EXPECT_TRUE(service->SendKeys(chord(CtrlAltShift, 'K')));
    ASSERT_TRUE(press(HotKeyModControl | HotKeyModAlt, 'K'));
    EXPECT_EQ(pressed, (std::vector<int>{1, 2}));
}

TEST_F(X11Display, AKeyAnotherProgramHoldsIsRefused) {
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const KeyCode l = XKeysymToKeycode(other, XK_l);
    XGrabKey(other, l, ControlMask | Mod1Mask, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync);
    XSync(other, False);
    EXPECT_FALSE(service->RegisterHotKey(4, HotKeyModControl | HotKeyModAlt, 'L'));
    // The refused grab left nothing behind; once the other program is gone the key is free.
    XCloseDisplay(other);
    EXPECT_TRUE(service->RegisterHotKey(4, HotKeyModControl | HotKeyModAlt, 'L'));
    ASSERT_TRUE(press(HotKeyModControl | HotKeyModAlt, 'L'));
    EXPECT_EQ(pressed, std::vector<int>{4});
}

TEST_F(X11Display, ModifiersHeldAndTheLayout) {
    EXPECT_FALSE(service->State().Shift);
    ASSERT_TRUE(service->SendKeys({{16, {}, true}, {17, {}, true}}));
    // The state is asked in a round trip after the strokes, so the server has them by then.
    const TKeyboardState held = service->State();
    EXPECT_TRUE(held.Shift);
    EXPECT_TRUE(held.Ctrl);
    EXPECT_FALSE(held.Alt);
    ASSERT_TRUE(service->SendKeys({{16, {}, false}, {17, {}, false}}));
    EXPECT_FALSE(service->State().Shift);
    EXPECT_FALSE(service->State().Ctrl);
    EXPECT_EQ(service->KeyboardLayout(), 0u);
    EXPECT_TRUE(service->SetKeyboardLayout(0));
    EXPECT_FALSE(service->SetKeyboardLayout(4));
}

} // namespace
} // namespace wf
