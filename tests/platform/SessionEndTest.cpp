#include "platform/desktop/SessionEnd.h"
#include "platform/Platform.h"
#include "platform/TemporaryFolder.h"
#include "platform/desktop/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_syswm.h>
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
        // Ends with the test, and holds none of its pipes, through which the test's end is told.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ready[1], 3);
        close_range(4, ~0U, 0);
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

// Destroys the game's window from a connection of another program's, after which the game's requests on it fail.
void destroyFromOutside(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    ASSERT_EQ(SDL_GetWindowWMInfo(window, &system), SDL_TRUE);
    void* xlib = SDL_LoadObject("libX11.so.6");
    ASSERT_NE(xlib, nullptr);
    auto* open = reinterpret_cast<Display* (*)(const char*)>(SDL_LoadFunction(xlib, "XOpenDisplay"));
    auto* destroy = reinterpret_cast<int (*)(Display*, ::Window)>(SDL_LoadFunction(xlib, "XDestroyWindow"));
    auto* closeDisplay = reinterpret_cast<int (*)(Display*)>(SDL_LoadFunction(xlib, "XCloseDisplay"));
    Display* other = open(nullptr);
    ASSERT_NE(other, nullptr);
    destroy(other, system.info.x11.window);
    closeDisplay(other); // which waits for the server to have done it
}

// Runs frames over a window that another program destroyed, and ends with 3 if it gets through them.
void outliveTheWindow() {
    const pid_t server = startOwnDisplay();
    const TemporaryFolder folder;
    const DesktopPlatform platform({.dataFolder = folder.path()});
    Platform::setWarningReceiver([](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); });
    Platform::window().makeContextCurrent();
    destroyFromOutside(SDL_GL_GetCurrentWindow());
    for (int frame = 0; frame < 30; ++frame) {
        const ScreenArea whole{0, 0, Platform::window().width(), Platform::window().height()};
        Platform::window().present({&whole, 1});
        Platform::window().waitForEvent(0.01);
        while (Platform::window().pollEvent()) {
        }
    }
    kill(server, SIGKILL);
    _exit(3);
}

TEST(SessionEndDeathTest, GoesOnAfterARequestOnTheDisplayFails) {
    EXPECT_EXIT(outliveTheWindow(), testing::ExitedWithCode(3), "Display: request .* failed");
}

// A game that was asked to quit and never looks at its events again, stuck where `stuck` is.
template <class Stuck>
void neverHeedTheQuit(Stuck stuck) {
    const pid_t server = startOwnDisplay();
    const TemporaryFolder folder;
    const DesktopPlatform platform({.dataFolder = folder.path()});
    const SessionEnd::Saving saving([] { std::fputs("saved\n", stderr); });
    std::raise(SIGTERM);
    for (const double start = Platform::clock().realSeconds();
         Platform::clock().realSeconds() < start + PATIENCE_SECONDS;) {
        stuck();
    }
    kill(server, SIGKILL);
}

TEST(SessionEndDeathTest, AnUnheededRequestToQuitEndsTheGameAllTheSame) {
    // In a driver call the game can still be saved; spinning in its own code, it can't be.
    EXPECT_EXIT(neverHeedTheQuit([] { SessionEnd::outsideTheGame([] { SDL_Delay(10); }); }),
                testing::KilledBySignal(SIGTERM), "saved");
    EXPECT_EXIT(neverHeedTheQuit([] {}), testing::KilledBySignal(SIGTERM), "");
}

} // namespace
} // namespace brackwell
