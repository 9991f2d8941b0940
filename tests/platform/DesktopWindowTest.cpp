#include "platform/Platform.h"
#include "platform/TemporaryFolder.h"
#include "platform/desktop/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace brackwell {
namespace {

using Type = WindowEvent::Type;

// An X server of this process's own, which ends with it.
void startDisplay() {
    std::FILE* output = popen("exec setpriv --pdeathsig TERM Xvfb -displayfd 3 -noreset -screen 0 800x600x24 "
                              "3>&1 >/dev/null 2>&1",
                              "r");
    int number = 0;
    ASSERT_EQ(std::fscanf(output, "%d", &number), 1);
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
}

// Does something to the window from outside, and gives the first event of that type to follow.
WindowEvent eventAfter(const std::string& action, Type type) {
    constexpr double PATIENCE_SECONDS = 60;
    EXPECT_EQ(std::system(("xdotool search --sync --name '^Quillory$' " + action).c_str()), 0);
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
