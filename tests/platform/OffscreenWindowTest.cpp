/*
 * Checks that a headless window can grow without losing its GL state, by clearing after the resize
 * with a colour set before it.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>

namespace brackwell {
namespace {

TEST(OffscreenWindowTest, GrowsItsSurfaceAndKeepsItsContext) {
    const HeadlessPlatform platform({.width = 20, .height = 30});
    platform.window.makeContextCurrent();
    glClearColor(0, 1, 0, 1);

    platform.window.resize(60, 90, 10);
    platform.window.makeContextCurrent();
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<GLubyte, 4> corner{};
    // The far corner of the new surface, well outside the first 20 by 30.
    glReadPixels(59, 89, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());

    EXPECT_EQ(corner, (std::array<GLubyte, 4>{0, 255, 0, 255}));
    // The inset of 10 comes off the height: 90 - 10 = 80.
    EXPECT_EQ(platform.window.safeArea(), (ScreenArea{0, 0, 60, 80}));
    EXPECT_EQ(platform.window.pollEvent().value().type, WindowEvent::Type::RESIZED);
}

} // namespace
} // namespace brackwell
