#include "platform/ui/x11_keyboard_service.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(X11KeyboardService, ExistsOnlyOnAnX11Display) {
    auto service = X11KeyboardService::Create();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        EXPECT_EQ(service, nullptr);
        return;
    }
    ASSERT_NE(service, nullptr);
    // A key grabbed twice by one client is fine; the grab goes with the service.
    EXPECT_TRUE(service->RegisterHotKey(1, HotKeyModControl | HotKeyModAlt | HotKeyModShift, 'J'));
    EXPECT_TRUE(service->RegisterHotKey(1, HotKeyModControl | HotKeyModAlt | HotKeyModShift, 'J'));
    service->UnregisterHotKey(1);
    EXPECT_FALSE(service->RegisterHotKey(2, HotKeyModControl, 0)); // no such key
}

} // namespace
} // namespace wf
