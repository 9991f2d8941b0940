// For the few tests that open a real window: an X server without a screen, and a hand on the mouse and keyboard.
#pragma once

#include "platform/Platform.h"
#include "platform/TemporaryFolder.h"
#include "platform/desktop/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace brackwell {

// The server is this process's own and ends with it. Programs that the test starts afterwards use it too.
inline void startDisplay() {
    std::FILE* output = popen("exec setpriv --pdeathsig TERM Xvfb -displayfd 3 -noreset -screen 0 800x600x24 "
                              "3>&1 >/dev/null 2>&1",
                              "r");
    int number = 0;
    ASSERT_EQ(std::fscanf(output, "%d", &number), 1);
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
}

// Runs xdotool commands on the game's window, once there is one.
inline void actOnWindow(const std::string& commands) {
    EXPECT_EQ(std::system(("timeout 60 xdotool search --sync --name '^Quillory$' " + commands).c_str()), 0) << commands;
}

// A real window that the software renderer draws, which keeps its picture between frames.
class SoftwareWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startDisplay());
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        platform.emplace(PlatformOptions{.dataFolder = folder.path()});
        Platform::window().makeContextCurrent();
        ASSERT_TRUE(Platform::window().keepsPicture());
    }

    const TemporaryFolder folder;
    std::optional<DesktopPlatform> platform;
};

} // namespace brackwell
