#include "platform/Platform.h"
#include "platform/TemporaryFolder.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/Display.h"

#include <gtest/gtest.h>

namespace brackwell {
namespace {

using Type = WindowEvent::Type;

// Does something to the window from outside, and gives the first event of that type to follow.
WindowEvent eventAfter(const std::string& action, Type type) {
    constexpr double PATIENCE_SECONDS = 60;
    actOnWindow(action);
    for (const double start = Platform::clock().realSeconds();
         Platform::clock().realSeconds() < start + PATIENCE_SECONDS;) {
        Platform::window().waitForEvent(1);
        if (const auto event = Platform::window().pollEvent(); event && event->type == type) {
            return *event;
        }
    }
    ADD_FAILURE() << "Nothing came of " << action;
    return {};
}

TEST(DesktopWindowTest, ReportsTheMouseKeysAndChangesOfARealWindow) {
    ASSERT_NO_FATAL_FAILURE(startDisplay());
    const TemporaryFolder folder;
    const DesktopPlatform platform({.dataFolder = folder.path()});
    Window& window = Platform::window();
    EXPECT_LT(window.height(), 600) << "It must fit a small display.";
    EXPECT_LT(window.width(), window.height());

    eventAfter("windowsize 300 400", Type::RESIZED);
    EXPECT_EQ(window.safeArea(), (ScreenArea{0, 0, 300, 400}));

    const WindowEvent press = eventAfter("mousemove --window %1 30 100 click --window 0 1", Type::POINTER_DOWN);
    EXPECT_EQ(std::pair(press.x, press.y), std::pair(30.0f, 300.0f));

    window.startTextInput({});
    EXPECT_EQ(eventAfter("windowfocus --sync key --window 0 Return", Type::KEY_DOWN).key, Key::RETURN);
    EXPECT_EQ(eventAfter("key --window 0 q", Type::TEXT).text, "q");

    eventAfter("windowunmap", Type::PAUSED);
    eventAfter("windowmap", Type::RESUMED);
}

} // namespace
} // namespace brackwell
