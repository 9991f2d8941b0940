#include "platform/desktop/SessionEnd.h"
#include "platform/Platform.h"
#include "platform/TemporaryFolder.h"
#include "platform/desktop/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace brackwell {
namespace {

// A process that is still running by then would run for ever.
constexpr double PATIENCE_SECONDS = 30;

// An X server that the test can take away, as a logout does.
pid_t startOwnDisplay() {
    int ready[2] = {-1, -1};
    if (pipe(ready) != 0) {
        return -1;
    }
    const pid_t server = fork();
    if (server == 0) {
        dup2(ready[1], 3);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "800x600x24", nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ready[1]);
    std::FILE* output = fdopen(ready[0], "r");
    int number = -1;
    if (std::fscanf(output, "%d", &number) != 1) {
        return -1;
    }
    std::fclose(output);
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    return server;
}

void takeDisplayAway(pid_t server) {
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
}

// Opens a window, takes its display away, and goes on with `frame` until the process ends.
template <class Frame>
void loseTheDisplay(Frame frame) {
    const pid_t server = startOwnDisplay();
    if (server < 0) {
        std::exit(EXIT_FAILURE);
    }
    const TemporaryFolder folder;
    const DesktopPlatform platform({.dataFolder = folder.path()});
    Platform::window().makeContextCurrent();
    const SessionEnd::Saving saving([] { std::fputs("saved\n", stderr); });
    const ScreenArea whole{0, 0, Platform::window().width(), Platform::window().height()};
    Platform::window().present({&whole, 1});
    takeDisplayAway(server);
    for (const double start = Platform::clock().realSeconds();
         Platform::clock().realSeconds() < start + PATIENCE_SECONDS;) {
        frame(Platform::window());
    }
}

TEST(SessionEndDeathTest, SavesAndEndsWhenTheDisplayGoesAwayWhileWaitingForEvents) {
    EXPECT_EXIT(loseTheDisplay([](Window& window) { window.waitForEvent(0.01); }),
                testing::ExitedWithCode(SessionEnd::EXIT_STATUS), "saved");
}

TEST(SessionEndDeathTest, SavesAndEndsWhenTheDisplayGoesAwayWhileAFrameIsHandedOver) {
    // Only drawing, so that the driver is the first to meet the closed connection.
    EXPECT_EXIT(loseTheDisplay([](Window& window) {
                    const ScreenArea whole{0, 0, window.width(), window.height()};
                    window.present({&whole, 1});
                }),
                testing::ExitedWithCode(SessionEnd::EXIT_STATUS), "saved");
}

TEST(SessionEndDeathTest, AHangUpIsARequestToQuit) {
    EXPECT_EXIT(
        {
            const pid_t server = startOwnDisplay();
            const TemporaryFolder folder;
            const DesktopPlatform platform({.dataFolder = folder.path()});
            std::raise(SIGHUP);
            for (const double start = Platform::clock().realSeconds();
                 Platform::clock().realSeconds() < start + PATIENCE_SECONDS;) {
                Platform::window().waitForEvent(0.01);
                while (const auto event = Platform::window().pollEvent()) {
                    if (event->type == WindowEvent::Type::QUIT) {
                        kill(server, SIGKILL);
                        _exit(3);
                    }
                }
            }
        },
        testing::ExitedWithCode(3), "");
}

} // namespace
} // namespace brackwell
