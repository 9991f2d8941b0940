/*
 * Renders small 3D stages and checks them through pixels, clicks and camera positions. The fixture
 * builds STAGE for each test, and two tests destroy that canvas first to put up their own.
 * onScreen turns a point of the stage into a screen position, which redAt uses to read a pixel and
 * the click test to aim. Red tells the surfaces apart: the green box has none, the lit wall has
 * much, and the wall in shadow has only the 0x40 of the ambient light.
 */
#include "engine/core/Time.h"
#include "engine/mesh/CameraRig.h"
#include "engine/mesh/RayPicker.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <ranges>

namespace brackwell {
namespace {

// A small green box before a white wall, lit from the left so that its shadow falls to the right of it.
constexpr const char* STAGE = R"(
<Canvas script="RayPicker" camera="@camera">
  <With script="CameraBlender" camera="@camera" rigs="@front; @side"/>
  <Camera id="camera" root="@group" perspective="true" farClip="20"/>
  <MeshGroup id="group" skyLight="#404040" groundLight="#404040">
    <CameraRig id="front" distance="5" frame="4 4"/>
    <CameraRig id="side" distance="5" frame="4 4" rotation="0 -40 0" active="false"/>
    <Light isBeam="true" range="12" rotation="0 45 0"/>
    <Box id="box" color="#00ff00" extent="0.6" pos="0 -0.3 -1" script="Collider"/>
    <Box id="wall" extent="4 4 0.1" pos="0 -2 0.05"><With script="Collider" extent="4 4 0.1"/></Box>
  </MeshGroup>
</Canvas>)";

class MeshTest : public EngineTest {
protected:
    MeshTest() { instantiate(STAGE); }

    static Vec2 onScreen(Vec3 point) { return find<Camera>("camera").worldToScreen(point); }

    static int redAt(Vec3 point) {
        const Bitmap picture = screenshot();
        const IVec2 pixel = onScreen(point);
        // Screen y counts from the bottom and the picture's rows from the top, so the row is
        // turned round. The first byte of a pixel is its red.
        return picture.pixels.at(((picture.height - 1 - pixel.y) * picture.width + pixel.x) * Bitmap::BYTES_PER_PIXEL);
    }
};

TEST_F(MeshTest, NearShapesHideAndShadeFarOnesUntilTheyMove) {
    // The front of the box is at z -1 - 0.3. The light comes in at 45 degrees, so a box 1 before
    // the wall throws its shadow 1 to the right, on x 1, and leaves x -1 lit.
    EXPECT_EQ(redAt({0, 0, -1.3}), 0);
    EXPECT_GT(redAt({-1, 0, 0}), 200);
    EXPECT_NEAR(redAt({1, 0, 0}), 0x40, 4);
    EXPECT_EQ(Renderer::drawCalls(), 1) << "a scene at rest is not drawn anew";

    find("box").setLocalPosition({0, 1, -1});
    step();
    // With the box moved up, the same screen position shows the wall behind it, and the shadow has
    // left x 1.
    EXPECT_GT(redAt({0, 0, -1.3}), 200);
    EXPECT_GT(redAt({1, 0, 0}), 200);
}

// What a window shows, without the alpha that a screenshot leaves out.
std::vector<std::uint8_t> windowColors() {
    Renderer::drawFrame();
    Bitmap picture = readFramebuffer(IVec2(Canvas::screenSize()));
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += Bitmap::BYTES_PER_PIXEL) {
        picture.pixels[alpha] = UINT8_MAX;
    }
    return picture.pixels;
}

TEST_F(MeshTest, AWindowShowsANewGroupAtOnceAndGetsItsSmoothEdgesAFewFramesLater) {
    // Has to be read before any step, as the picture changes within the next few frames.
    const std::vector<std::uint8_t> first = windowColors();
    std::vector<std::uint8_t> last;
    for (int frame = 0; frame < 4; ++frame) {
        step();
        last = windowColors();
    }
    const std::vector<std::uint8_t> taken = screenshot().pixels;
    EXPECT_EQ(last, taken) << "the smooth picture is finished";
    EXPECT_NE(first, taken) << "the first frame has rough edges";
    const auto differences = std::ranges::count_if(std::views::iota(size_t{0}, taken.size()),
                                                   [&](size_t i) { return first[i] != taken[i]; });
    // Edges are a small part of a picture, so fewer than one byte in fifty may differ; of
    // 1,000,000 bytes that is under 20,000.
    EXPECT_LT(differences, std::ssize(taken) / 50) << "and differs nowhere else";
}

TEST_F(MeshTest, APreparerShowsNothingWhileItReadiesTheDrawingOfMeshes) {
    // Destroys the canvas that the fixture built, so that none of the stage is in the picture.
    find("camera").parent()->destroy();
    instantiate(R"(
<Canvas>
  <MeshPreparer/>
  <Image sprite="White" color="#ff0000/0.5" size="400 300"/>
</Canvas>)");
    // The image lets half of what is behind it through, so anything the preparer drew there would
    // change these colours.
    const std::vector<std::uint8_t> preparing = windowColors();
    // Its programs, its buffers, its first picture and the four bands of its still, a step every few frames, and a
    // frame after it is done.
    for (int frame = 0; frame < 8 * Time::AMBIENT_FRAMES; ++frame) {
        step();
        EXPECT_EQ(preparing, windowColors()) << "frame " << frame;
    }
}

TEST_F(MeshTest, SeeThroughShapesLieInTheOrderOfTheTreeWhateverTheirTextures) {
    find("camera").parent()->destroy();
    // The panels share one place, so depth cannot order them. Only the second has a sprite:
    // drawing panels grouped by texture would take it out of turn and change the colour in the
    // middle.
    instantiate(R"(
<Canvas>
  <Camera id="eye" root="@layers" perspective="true" z="-5"/>
  <MeshGroup id="layers">
    <Panel color="#000000/0.1" glow="1"/>
    <Panel color="#000000/0" sprite="White" glow="1"/>
    <Panel color="#000000/0.5" glow="1"/>
  </MeshGroup>
</Canvas>)");
    const Bitmap picture = screenshot();
    const int middle = *picture.pixel(picture.width / 2, picture.height / 2);
    EXPECT_NEAR(middle, 128, 4);
}

TEST_F(MeshTest, ATapClicksTheNearestColliderUnderBothPressAndRelease) {
    std::vector<std::string> clicks;
    for (const char* name : {"box", "wall"}) {
        find<Collider>(name).onClick.add({UNOWNED, [&clicks, name] { clicks.emplace_back(name); }});
    }
    // Box and wall both lie under this point, and the box is nearer. The second tap meets only the
    // wall. The third passes above it, as the wall ends at y -2 + 4 = 2. The drag presses on the
    // box but lets go over the wall, so it clicks neither.
    tap(onScreen({0, 0, -1}));
    tap(onScreen({1.5, 1.5, 0}));
    tap(onScreen({0, 2.5, 0}));
    drag(onScreen({0, 0, -1}), onScreen({1.5, 1.5, 0}));
    EXPECT_THAT(clicks, testing::ElementsAre("box", "wall"));
}

TEST_F(MeshTest, TheCameraFitsItsRigsFrameAndGlidesToTheNextRig) {
    // The rig's frame is 4 wide around 0, so x 2 has to fall on the right edge of the screen.
    EXPECT_NEAR(onScreen({2, 0, 0}).x, Canvas::screenSize().x, 0.5);

    find("front").setActive(false);
    find("side").setActive(true);
    Vec3 last = find("camera").worldPosition();
    for (int frame = 0; frame < 70; ++frame) {
        step();
        const Vec3 place = find("camera").worldPosition();
        // exchange hands back the previous place while storing the new one. A jump between the
        // rigs would be about 3.4 in one frame, far over the limit.
        ASSERT_LT(glm::distance(std::exchange(last, place), place), 0.12);
    }
    // The side rig is turned by 40 degrees at a distance of 5, so the camera ends at x 5 * sin 40,
    // about 3.21.
    EXPECT_NEAR(last.x, 5 * 0.6428, 0.01);
}

} // namespace
} // namespace brackwell
