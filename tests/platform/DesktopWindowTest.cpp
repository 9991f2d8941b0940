/*
 * Drives a real X11 window from outside and checks the events it reports and the pixels it shows.
 * Actions on the window are followed by a wait for their event, and pixels are read back through a
 * separate display connection until they settle. The drawing tests present chosen areas of a kept
 * picture, so what was drawn and what is shown can differ.
 */
#include "platform/Platform.h"
#include "platform/TemporaryFolder.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/Display.h"

#include <GLES3/gl3.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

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
    // Made after the folder, so it is gone before its data folder is removed.
    const DesktopPlatform platform({.dataFolder = folder.path()});
    Window& window = Platform::window();
    EXPECT_LT(window.height(), 600) << "It must fit a small display.";
    EXPECT_LT(window.width(), window.height());

    eventAfter("windowsize 300 400", Type::RESIZED);
    EXPECT_EQ(window.safeArea(), (ScreenArea{0, 0, 300, 400}));

    const WindowEvent press = eventAfter("mousemove --window %1 30 100 click --window 0 1", Type::POINTER_DOWN);
    // The pointer is put 100 below the top, but events count from the bottom: 400 - 100 is 300.
    // This relies on the resize above.
    EXPECT_EQ(std::pair(press.x, press.y), std::pair(30.0f, 300.0f));

    // Text input has to be on before the letter is typed for it to arrive as text.
    window.startTextInput({});
    EXPECT_EQ(eventAfter("windowfocus --sync key --window 0 Return", Type::KEY_DOWN).key, Key::RETURN);
    EXPECT_EQ(eventAfter("key --window 0 q", Type::TEXT).text, "q");

    eventAfter("windowunmap", Type::PAUSED);
    eventAfter("windowmap", Type::RESUMED);
}

// Where the window shows the frames drawn into it; pixels are counted from the bottom-left corner.
class ShownPicture {
public:
    ShownPicture() {
        // The search waits for the window to appear, for at most a minute. The pipe is closed by
        // pclose, as popen requires.
        std::unique_ptr<std::FILE, decltype(&pclose)> search(
            popen("timeout 60 xdotool search --sync --name '^Quillory$'", "r"), pclose);
        EXPECT_EQ(std::fscanf(search.get(), "%lu", &window), 1);
    }

    // The colour as 0xRRGGBB, once it is `expected` or a few seconds have gone by.
    unsigned long colorAt(int x, int y, unsigned long expected) const {
        constexpr double PATIENCE_SECONDS = 10;
        unsigned long color = 0;
        for (const double start = Platform::clock().realSeconds();
             Platform::clock().realSeconds() < start + PATIENCE_SECONDS;) {
            // The attributes are read on each pass because the window may have been resized; X11
            // counts rows from the top, so y is turned over with the current height.
            XWindowAttributes attributes{};
            XGetWindowAttributes(display.get(), window, &attributes);
            XImage* image = XGetImage(display.get(), window, x, attributes.height - 1 - y, 1, 1, AllPlanes, ZPixmap);
            // The mask leaves the three colour bytes. A grab that gives no image counts as 0, the
            // same as black.
            color = image ? XGetPixel(image, 0, 0) & 0xffffff : 0;
            if (image) {
                XDestroyImage(image);
            }
            if (color == expected) {
                break;
            }
            Platform::clock().sleep(0.05);
        }
        // On a timeout this is the last colour seen, so the caller's check can report it.
        return color;
    }

private:
    // A connection of its own, so it sees what the display holds and not what the game has drawn.
    // The window below is X11's numeric id, not the platform's Window class.
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    ::Window window = 0;
};

// The scissor limits the clear to the area, leaving the rest of the picture as it was. It stays
// enabled afterwards.
void fill(const ScreenArea& area, float red, float green, float blue) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A real window drawn by the software renderer, which keeps its picture between frames.
using KeptPictureTest = SoftwareWindowTest;

TEST_F(KeptPictureTest, OnlyTheAreasThatChangedAreShown) {
    Window& window = Platform::window();

    const ScreenArea whole{0, 0, window.width(), window.height()};
    fill(whole, 1, 0, 0);
    window.present({&whole, 1});
    const ScreenArea changed{4, 8, 20, 10};
    fill(changed, 0, 1, 0);
    // Blue is drawn outside the area presented next, so the window must go on showing red there.
    fill({40, 40, 10, 10}, 0, 0, 1);
    window.present({&changed, 1});

    const ShownPicture shown;
    // Green is awaited first: once it shows, the second present has arrived, and the red seen
    // after it can't be a picture from before. The area covers rows 8 to 17, so row 20 lies just
    // outside.
    EXPECT_EQ(shown.colorAt(10, 12, 0x00ff00), 0x00ff00);
    EXPECT_EQ(shown.colorAt(10, 20, 0xff0000), 0xff0000);
    EXPECT_EQ(shown.colorAt(45, 45, 0xff0000), 0xff0000) << "drawn, but not among the areas shown";
    fill(whole, 0, 0, 1);
    window.present({&whole, 1});
    EXPECT_EQ(shown.colorAt(10, 12, 0x0000ff), 0x0000ff);
}

TEST_F(KeptPictureTest, AllOfItIsShownOnceTheWindowIsResized) {
    Window& window = Platform::window();
    // Reads the size at each call, so after a resize it covers the new window and not the old one.
    const auto showAll = [&window](std::array<float, 3> color) {
        const ScreenArea whole{0, 0, window.width(), window.height()};
        fill(whole, color[0], color[1], color[2]);
        window.present({&whole, 1});
    };
    showAll({1, 0, 0});

    const ShownPicture shown;
    struct Case {
        const char* size;
        std::array<float, 3> color;
        unsigned long shown;
    };
    // Smaller, then larger than it was, looking at each corner of the window.
    for (const Case& test : {Case{"220 300", {0, 0, 1}, 0x0000ff}, Case{"420 570", {0, 1, 0}, 0x00ff00}}) {
        // Waiting for the event makes sure that the window knows its new size before it is drawn
        // and its corners are worked out.
        eventAfter(std::string("windowsize ") + test.size, Type::RESIZED);
        showAll(test.color);
        const int right = window.width() - 1;
        const int top = window.height() - 1;
        // A picture still cut to the old size, or shifted, would miss at least one corner.
        for (const auto& [x, y] : {std::pair(0, 0), {right, 0}, {0, top}, {right, top}}) {
            EXPECT_EQ(shown.colorAt(x, y, test.shown), test.shown) << test.size << " at " << x << "," << y;
        }
    }
}

} // namespace
} // namespace brackwell
