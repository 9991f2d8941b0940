/*
 * Draws single sprites on a fresh canvas and compares the pixels, to check that a picture does not
 * depend on its size or on what was shown before it. pictureOf destroys its canvas after the
 * screenshot, so that nothing of it is left in the next one.
 */
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

class AtlasPageTest : public EngineTest {
protected:
    Bitmap pictureOf(const std::string& attributes) {
        Node& canvas = instantiate(fmt::format("<Canvas><Image {0}/></Canvas>", attributes));
        step(3);
        Bitmap picture = screenshot();
        canvas.destroy();
        return picture;
    }

    Color middleOfFrame(const std::string& size) {
        Bitmap picture = pictureOf(fmt::format(R"(sprite="Dialog Frame" size="{0}")", size));
        const std::uint8_t* pixel = picture.pixel(picture.width / 2, picture.height / 2);
        return {pixel[0] / 255.F, pixel[1] / 255.F, pixel[2] / 255.F, 1};
    }
};

TEST_F(AtlasPageTest, APanelKeepsItsColourAtEverySizeOfPageAndWhenItsMiddleIsFilled) {
    const Color paper = middleOfFrame("300 312");
    // A panel that came out black at every size would pass the comparisons below, so the first
    // colour is checked by itself.
    EXPECT_GT(paper.r, 0.9);
    for (const char* size : {"120 125", "50 52", "1000 1400"}) {
        EXPECT_EQ(middleOfFrame(size), paper) << size;
    }
}

TEST_F(AtlasPageTest, APageThatWasUnloadedToMakeRoomComesBack) {
    const Bitmap before = pictureOf(R"(sprite="Dialog Frame")");
    // Between them these six must need enough room to push out the first page; otherwise it would
    // not have to be loaded again.
    for (const char* sprite : {"Backdrop Menu", "Pipkin", "Bomb", "Type Race", "Avatar_000", "Logo"}) {
        pictureOf(fmt::format(R"(sprite="{0}")", sprite));
    }
    EXPECT_TRUE(pictureOf(R"(sprite="Dialog Frame")").pixels == before.pixels);
}

} // namespace
} // namespace brackwell
