/*
 * Draws small scenes through the whole renderer and reads back pixels, draw calls, draw order and
 * the number of pixels kept. Many tests follow one pattern: draw a first frame, change something,
 * show further frames drawn over the old one, then compare the result with the same scene drawn
 * whole. For this the order matters: the picture drawn over is captured first, then drawAnew is
 * called, then a second capture is taken. Other tests count the frames that had something new, to
 * see that a resting screen is left alone.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"

#include <random>

namespace brackwell {
namespace {

class RendererTest : public EngineTest {
protected:
    // Puts the content over a black background, so bare places read as 000. The frame is captured
    // and presented at once, so the first showFrame after it compares with this picture and not
    // with an empty window.
    void draw(std::string_view content) {
        instantiate(fmt::format(R"(<Canvas><Image anchor="fill" color="#000"/>{0}</Canvas>)", content));
        picture = Renderer::capture();
        Platform::window().present(Renderer::takeChangedAreas());
    }

    // Draws a frame and shows it, as the frame loop does. Says whether it had anything new to show.
    static bool showFrame() {
        const bool isNew = Renderer::drawFrame();
        Platform::window().present(Renderer::takeChangedAreas());
        return isNew;
    }

    // As three hexadecimal digits.
    std::string colorAt(Vec2 worldPoint) const {
        // Screen heights are counted the opposite way to the rows of the bitmap, hence the flip.
        const IVec2 pixel = Canvas::worldToScreen(worldPoint);
        const std::uint8_t* color = picture.pixel(pixel.x, picture.height - 1 - pixel.y);
        // Rounds each channel to the nearest of 16 levels, which lie 17 apart: 102 gives 110 / 17
        // = 6 and 255 gives 263 / 17 = 15, or f. A channel may be up to 8 off and still read the
        // same.
        return fmt::format("{0:x}{1:x}{2:x}", (color[0] + 8) / 17, (color[1] + 8) / 17, (color[2] + 8) / 17);
    }

    // Reads the picture last stored, so a test that changes the scene has to capture again before
    // calling this.
    void expectColors(std::initializer_list<std::pair<Vec2, std::string_view>> expected) const {
        for (const auto& [point, color] : expected) {
            EXPECT_EQ(colorAt(point), color) << "at " << point.x << ", " << point.y;
        }
    }

    Bitmap picture;
};

TEST_F(RendererTest, BlendsGroupsMasksAndFills) {
    draw(R"(
        <Image size="100" y="600" color="#800"/> <Image size="100" y="600" color="#080" blend="additive"/>
        <CanvasGroup alpha="0.5" y="400"><CanvasGroup alpha="0.8"><Image size="100"/></CanvasGroup></CanvasGroup>
        <Mask size="200" y="200"><Mask size="200" x="100"><Image size="900" rotation="30" color="#00f"/></Mask></Mask>
        <Image size="400 50" fill="right" fillAmount="0.25"/>
        <Image size="200" y="-200" fill="radial" fillAmount="0.375"/>
        <Image size="100" y="-500" rotation="0 170 0" hideBackFace="true"/>
        <Image size="100" y="-700" rotation="0 170 0"/>)");
    // Red and additive green add up to 880. The nested groups multiply their alphas, 0.5 * 0.8 =
    // 0.4, so white over black gives 102, which reads as 6.
    expectColors({{{0, 600}, "880"}, {{0, 400}, "666"}});
    // The outer mask shows x from -100 to 100 and the inner one from 0 to 200, so only 0 to 100 is
    // left. Of the two black points, the first is outside the inner mask and the second outside
    // the outer one.
    expectColors({{{50, 200}, "00f"}, {{-50, 200}, "000"}, {{150, 200}, "000"}});
    // The bar spans -200 to 200, and a quarter filled from the right is 100 to 200, with the
    // points 10 units to either side of its edge.
    expectColors({{{110, 0}, "fff"}, {{90, 0}, "000"}});
    // The fill begins at the top and runs clockwise for 0.375 of a turn, or 135 degrees. Seen from
    // the centre at (0, -200), the point (90, -270) lies at about 128 degrees and is filled, while
    // (70, -290) lies at about 142 and is not.
    expectColors({{{90, -110}, "fff"}, {{90, -270}, "fff"}, {{70, -290}, "000"}, {{-10, -110}, "000"}});
    expectColors({{{0, -500}, "000"}, {{0, -700}, "fff"}});
}

TEST_F(RendererTest, AlternatingTexturesShareDrawCallsButKeepTheirOrderWhereTheyOverlap) {
    draw(R"(
        <Repeat count="9"><Node x="-400"><Node x="${index}00">
            <Image size="96" sprite="White" color="#f00"/><Label text="W"/><Image size="20" color="#0f0"/>
        </Node></Node></Repeat>
        <Image size="30" sprite="White" color="#00f"/>)");
    // The 96 wide squares stand 100 apart, so the nine groups don't overlap and their equal parts
    // can be drawn together. Within a group the square, letter and dot do overlap and must keep
    // their order, as the colours below check.
    EXPECT_LE(Renderer::drawCalls(), 5);
    expectColors({{{100, 0}, "0f0"}, {{140, 40}, "f00"}, {{0, 0}, "00f"}});
}

TEST_F(RendererTest, SortingGroupsLiftOnlyWithinTheirOwnGroup) {
    Node& root = instantiate(R"(
        <Node id="root">
            <SortingGroup id="screen">
                <Node id="rack"><SortingGroup id="dragged" order="1"><Node id="letter"/></SortingGroup></Node>
                <SortingGroup id="board" sortByDepth="true">
                    <Node id="near" z="-2"/><Node id="far" z="-1"><Node id="emblem"/></Node><Node id="off" active="false"/>
                </SortingGroup>
            </SortingGroup>
            <Node id="dialog"/>
        </Node>)");
    std::string names;
    for (const DrawEntry& entry : DrawOrder::of(root)) {
        names += entry.node->name + " ";
    }
    // The dragged group comes after the board because of its order, but still before the dialog,
    // which lies outside the screen group. Sorting by depth puts far before near and carries the
    // emblem along with far. The inactive node is left out.
    EXPECT_EQ(names, "root screen rack board far emblem near dragged letter dialog ");
}

TEST_F(RendererTest, ADarkenerDrawnThroughATextureHasRealHoles) {
    draw(R"(
        <Image anchor="fill"/> <Camera id="camera" root="@stage"/> <RawImage id="view" anchor="fill"/>
        <Node id="stage" anchor="fill">
            <Image anchor="fill" color="#000/0.6"/><Image size="200" pos="300 500" blend="erase"/>
        </Node>)");
    // The texture can only be given to the camera and the view once they exist, so what draw
    // captured is of no use here and the picture is taken again below.
    const auto texture = std::make_shared<RenderTexture>(270, 480, 4);
    find<Camera>("camera").targetTexture = texture;
    find<RawImage>("view").texture = texture;
    picture = Renderer::capture();
    // In the hole the white beneath shows in full. Elsewhere black at 0.6 leaves 0.4 of the white,
    // 102, which reads as 6.
    expectColors({{{300, 500}, "fff"}, {{300, -500}, "666"}, {{-300, 500}, "666"}});
}

TEST_F(RendererTest, APerspectiveCameraDrawsWhereItsConversionsSay) {
    draw(R"(
        <Camera id="camera" layers="8" perspective="true" z="-1000" rotation="0 3 0" clearColor="#00f"/>
        <Image id="book" layer="8" size="30" pos="120 100 200" color="#f00"/>
        <Image size="100" pos="-300 300" color="#0f0"/>)");
    auto& camera = find<Camera>("camera");
    // The camera draws to the upper half of the screen only, so the blue it clears to must not
    // show at (0, -100).
    camera.viewport = {0, 0.5F, 1, 0.5F};
    picture = Renderer::capture();

    const Vec3 onScreen = camera.worldToScreen(find("book").worldPosition());
    // The book lies deeper than the canvas, so it appears away from its own x and y: at (120, 100)
    // there is only the clear colour. The green image shows that the canvas's own content is still
    // drawn with the camera's.
    expectColors(
        {{Canvas::screenToWorld(onScreen), "f00"}, {{120, 100}, "00f"}, {{0, -100}, "000"}, {{-300, 300}, "0f0"}});
    // Converting back needs the depth that worldToScreen puts in z, so the whole vector is passed
    // on.
    EXPECT_LT(glm::distance(camera.screenToWorld(onScreen), find("book").worldPosition()), 0.1F);
    EXPECT_LT(glm::length(camera.screenToLocal(onScreen, find("book"))), 0.1F);
}

TEST_F(RendererTest, AWideWindowKeepsAPortraitCanvasBetweenBars) {
    resize(800, 480);
    draw(R"(<Image size="5000"/>)");
    // At a height of 480 pixels for 1440 units, three units make a pixel. The canvas is then 360
    // pixels wide, which leaves 220 for the bar on each side.
    EXPECT_EQ(find("Canvas").size(), Vec2(1080, 1440));
    // The canvas ends at 540 units from the middle. The image is far larger than the window, so
    // only the limit of the canvas keeps it out of the point at 550.
    EXPECT_EQ(colorAt({530, 710}), "fff");
    EXPECT_NE(colorAt({550, 0}), "fff");
}

TEST_F(RendererTest, TextSurvivesTheGlyphAtlasFillingUp) {
    draw(R"(<Label id="label" text="ABCDEFGHIJKLMNOPQRSTUVWXYZ" outline="2"/>)");
    auto& label = find<Label>("label");
    // A copy, not a reference, since the loop below changes the size in the label's own format.
    const TextStyle original = label.format;
    label.node().setSizeDelta({1000, 0});
    const Bitmap before = Renderer::capture();
    // Each of the twelve sizes needs its own large glyphs for 26 letters, and each is shown so
    // that they are really made. The small glyphs may be lost on the way, and the last capture
    // must then get them back exactly.
    for (int size = 300; size < 312; ++size) {
        label.format.fontSize = static_cast<float>(size);
        showFrame();
    }
    label.format = original;
    EXPECT_TRUE(Renderer::capture().pixels == before.pixels);
}

TEST_F(RendererTest, AFrameDrawsOnlyWhatChangedAndMatchesAWholeOne) {
    draw(R"(<Image id="moved" size="100" pos="-200 300" color="#f00"/> <Label id="label" text="One" y="-300"/>
            <Image id="faded" size="100" pos="200 300" color="#0f0"/>)");
    // What draw presented is still up to date, so this frame has nothing to show.
    EXPECT_FALSE(showFrame()) << "nothing has changed";

    // Three kinds of change in one frame: a place, a text and a transparency. The areas of all
    // three must be drawn again together.
    find("moved").setLocalPosition({-150, 250, 0});
    find<Label>("label").setText("Two");
    find<Image>("faded").setAlpha(0.5F);
    EXPECT_TRUE(showFrame());
    const Bitmap drawnOver = Renderer::capture();
    Renderer::drawAnew();
    EXPECT_TRUE(Renderer::capture().pixels == drawnOver.pixels);

    find("faded").setActive(false);
    picture = Renderer::capture();
    // The point (-250, 350) is at a corner of the moved square's first place, so a trace left
    // there would show, as would one of the hidden square at (200, 300).
    expectColors({{{-150, 250}, "f00"}, {{-250, 350}, "000"}, {{200, 300}, "000"}});
}

// Slides its node along on the ambient clock, as a menu's sway does.
class AmbientSlide : public Component {
public:
    // Sets the place from the clock instead of adding to it, so the node stands still whenever its
    // clock does.
    void update() override { node().setLocalPosition({Time::ambientTime() * 40, 0, 0}); }
};

// A dialog that opens between two frames, just before a step of the ambient motion, holds still the text beneath that
// moved on the step before: it comes to rest crisp in a frame of its own after that, so that the dialog's first frame
// has nothing beneath it to draw anew.
TEST_F(RendererTest, TextWhoseAmbientMotionIsHeldOnAStepComesToRestInTheFrameAfter) {
    draw(R"(<Node id="menu"><Label id="label" text="ABCDEFGH"/></Node>)");
    bool isDialogShowing = false;
    // Reads the flag through a reference each time it is asked, so setting the flag later is
    // enough to hold the motion.
    Time::AmbientHold hold{[&] { return isDialogShowing; }};
    Node& menu = find("menu");
    menu.setAmbientHold(&hold);
    find("label").addComponent<AmbientSlide>();
    const auto frame = [this] {
        step();
        return showFrame();
    };
    // Runs for at least three steps of the ambient motion, so that the text is really moving. It
    // then goes on until the next frame count is a multiple of AMBIENT_FRAMES, which makes the
    // dialog open just before a step.
    for (int frames = 0; frames < 3 * Time::AMBIENT_FRAMES || (Time::frameCount() + 1) % Time::AMBIENT_FRAMES != 0;
         ++frames) {
        frame();
    }
    isDialogShowing = true;
    EXPECT_FALSE(frame()) << "a step held still";
    EXPECT_TRUE(frame()) << "put crisp in its place";
    // After the one frame that settles the text, nothing may be drawn for two more steps.
    for (int frames = 0; frames < 2 * Time::AMBIENT_FRAMES; ++frames) {
        EXPECT_FALSE(frame()) << frames;
    }
    // The hold is a local of this test while the node belongs to the scene, so the pointer is
    // taken away before the hold goes out of scope.
    menu.setAmbientHold(nullptr);
}

TEST_F(RendererTest, ASlowDriftIsShownOnceItComesToHalfAPixelAndExactlyOnceItStops) {
    draw(R"(<Image id="drifting" size="100" color="#f00"/>)");
    Node& drifting = find("drifting");
    // The size of one screen pixel in canvas units, so the drifts below are the same fraction of a
    // pixel at any window size.
    const float pixel = 1 / Canvas::pixelsPerUnit();
    drifting.setLocalPosition({0.3F * pixel, 0, 0});
    EXPECT_FALSE(showFrame()) << "held back";
    drifting.setLocalPosition({0.6F * pixel, 0, 0});
    EXPECT_TRUE(showFrame()) << "it has come half a pixel from where it was shown";
    // Measured from the last place shown, 0.6, this is only 0.3 of a pixel, so it is held back
    // again at first.
    drifting.setLocalPosition({0.9F * pixel, 0, 0});
    int framesDrawn = 0;
    for (int frame = 0; frame < 40; ++frame) {
        framesDrawn += showFrame() ? 1 : 0;
    }
    // One frame exactly: none would leave the image 0.3 of a pixel off for good, and more would
    // mean that a resting screen keeps being drawn.
    EXPECT_EQ(framesDrawn, 1) << "put in its place after a while, and then left alone";
}

TEST_F(RendererTest, AShadeFadingOverAStillScreenIsDrawnOverACopyOfItAndLooksAsIfDrawnWhole) {
    draw(R"(<Image anchor="fill" sprite="White" color="#048"/> <Image anchor="fill" sprite="White" color="#4808"/>
            <Image id="beneath" size="200" sprite="White" color="#f80" y="-300"/> <Label text="Shelves" y="300"/>
            <Image anchor="fill" sprite="White" color="#0f04"/>
            <Image id="shade" anchor="fill" color="#0000"/> <Image id="panel" size="300" color="#fff"/>)");
    Image& shade = find<Image>("shade");
    const auto expectAsIfWhole = [&](std::string_view when) {
        const Bitmap drawnOver = Renderer::capture();
        Renderer::drawAnew();
        EXPECT_TRUE(Renderer::capture().pixels == drawnOver.pixels) << when;
    };
    // The panel moves off what lies beneath as the shade comes over it.
    for (float alpha : {0.1F, 0.2F, 0.3F}) {
        shade.setAlpha(alpha);
        // Goes up by 10 units a frame, so what the panel uncovers must come from beneath the
        // shade.
        find("panel").setLocalPosition({0, 100 * alpha, 0});
        EXPECT_TRUE(showFrame());
    }
    expectAsIfWhole("fading");

    // What lies beneath changes where the shade is, and then comes and goes.
    for (int frame = 0; frame < 3; ++frame) {
        shade.setAlpha(0.4F + 0.1F * static_cast<float>(frame));
        find("beneath").setLocalPosition({20.0F * static_cast<float>(frame), -300, 0});
        showFrame();
    }
    expectAsIfWhole("moved beneath");
    shade.setAlpha(0.7F);
    // The image has to vanish although the shade above it still covers the place, so a copy made
    // earlier with the image in it can't be used there unchanged.
    find("beneath").setActive(false);
    showFrame();
    expectAsIfWhole("gone from beneath");

    // A while of small changes alone, and then the shade fades again.
    for (int frame = 0; frame < 40; ++frame) {
        // The fade left the panel at a height of 100 * 0.3 = 30, so from here on it only shifts by
        // one unit to the side and back, while the shade stays as it is.
        find("panel").setLocalPosition({static_cast<float>(frame % 2), 30, 0});
        showFrame();
    }
    for (float alpha : {0.6F, 0.7F}) {
        shade.setAlpha(alpha);
        showFrame();
    }
    expectAsIfWhole("fading again");
    picture = Renderer::capture();
    // Nothing but the full-screen layers lies at (300, -300). The same colour at (0, -300) shows
    // that no trace is left of the image that was there, without working out how the layers mix.
    const std::string elsewhere = colorAt({300, -300});
    expectColors({{{0, -300}, elsewhere}, {{0, 0}, "fff"}});
}

TEST_F(RendererTest, SmallShapesMovingOverManyLayersAreDrawnOverACopyOfThemAndLookAsIfDrawnWhole) {
    draw(R"(<Image anchor="fill" sprite="White" color="#0484"/> <Image anchor="fill" sprite="White" color="#4808"/>
            <Image id="beneath" size="120" sprite="White" color="#f80" y="-400"/> <Label text="Shelves" y="300"/>
            <Image anchor="fill" sprite="White" color="#0f04"/> <Image anchor="fill" sprite="White" color="#8084"/>
            <Image id="one" size="220" color="#fff8" x="-300"/> <Image id="two" size="220" color="#fff8"/>
            <Image id="three" size="220" color="#fff8" x="300"/>)");
    const int screen = picture.width * picture.height;
    // Whatever is kept before anything moves, which may differ between platforms, so later counts
    // are compared with this and not with a fixed number.
    const int window = Renderer::keptPixels();
    const auto expectAsIfWhole = [&](std::string_view when) {
        const Bitmap drawnOver = Renderer::capture();
        Renderer::drawAnew();
        EXPECT_TRUE(Renderer::capture().pixels == drawnOver.pixels) << when;
    };
    // Hides the fixture's own step() within this test. The three shapes go up 10 units on even
    // frames and down again on odd ones, so every frame has something new.
    const auto step = [&](int frame) {
        for (const char* name : {"one", "two", "three"}) {
            Node& node = find(name);
            node.setLocalPosition(node.localPosition() + Vec3(0, frame % 2 == 0 ? 10.0F : -10.0F, 0));
        }
        EXPECT_TRUE(showFrame());
    };
    for (int frame = 0; frame < 4; ++frame) {
        step(frame);
    }
    // Exactly one more picture the size of the screen is kept, and not one for each of the three
    // shapes.
    EXPECT_EQ(Renderer::keptPixels(), window + screen);
    expectAsIfWhole("moving");

    // What lies beneath turns a little as they move, and the picture is drawn again just there.
    for (int frame = 0; frame < 3; ++frame) {
        // Turns to 5, 10 and then 15 degrees, so the layers under the moving shapes are no longer
        // what they were when copied.
        find("beneath").setLocalEulerAngles({0, 0, 5.0F * static_cast<float>(frame + 1)});
        step(frame);
    }
    expectAsIfWhole("turned beneath");

    // No frame is new while the copy is let go, so dropping it must not cause anything to be
    // drawn.
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_FALSE(showFrame());
    }
    EXPECT_EQ(Renderer::keptPixels(), window) << "let go once they rest";
}

TEST_F(RendererTest, APictureOfWhatLiesUnderAShadeIsLetGoOnceTheScreenRests) {
    draw(R"(<Image anchor="fill" sprite="White" color="#048"/> <Image anchor="fill" sprite="White" color="#4808"/>
            <Label text="Shelves" y="300"/> <Image anchor="fill" sprite="White" color="#0f04"/>
            <Image id="shade" anchor="fill" color="#0000"/>)");
    const int screen = picture.width * picture.height;
    // Where the window doesn't keep its own picture, one is kept for it.
    const int window = Renderer::keptPixels();
    // Two frames of fading are enough for the copy to be made, as the count below expects.
    for (float alpha : {0.1F, 0.2F}) {
        find<Image>("shade").setAlpha(alpha);
        showFrame();
    }
    EXPECT_EQ(Renderer::keptPixels(), window + screen);
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_FALSE(showFrame());
    }
    // Back to exactly the first number, so nothing of the copy stays behind.
    EXPECT_EQ(Renderer::keptPixels(), window);
}

TEST_F(RendererTest, DriftHeldUnderAFadingShadeIsPutInItsPlaceOnceTheScreenRests) {
    draw(
        R"(<Image anchor="fill" sprite="White" color="#048"/> <Image id="glow" size="300" sprite="White" color="#4808"/>
            <Image anchor="fill" sprite="White" color="#0f04"/> <Image id="shade" anchor="fill" color="#0000"/>)");
    // Less than half a pixel, so it is held back as drift. The shade then gives every one of the
    // next 45 frames something else to draw.
    find("glow").setLocalPosition({0.3F / Canvas::pixelsPerUnit(), 0, 0});
    for (int frame = 0; frame < 45; ++frame) {
        find<Image>("shade").setAlpha(0.01F * static_cast<float>(frame + 1));
        EXPECT_TRUE(showFrame());
    }
    int framesDrawn = 0;
    for (int frame = 0; frame < 80; ++frame) {
        framesDrawn += showFrame() ? 1 : 0;
    }
    // The glow's drift still has to be settled, although frames went on being drawn while it was
    // held. That takes one frame, and the rest of the 80 must be empty.
    EXPECT_EQ(framesDrawn, 1) << "put in its place, and then left alone";
}

TEST_F(RendererTest, AnOpaquePanelHidesWhatLiesBeneathItAndNothingElse) {
    draw(R"(<Image size="600" sprite="White" color="#f00"/> <Image size="600" sprite="White" color="#f00" y="700"/>
            <CanvasGroup alpha="0.5"><Image size="600" color="#0f0"/></CanvasGroup>
            <Image size="400" color="#00f"/> <Image size="100" sprite="White" color="#ff0"/>)");
    // The panel reaches 200 units from the middle. The points at 195 are just inside it and those
    // below at 205 just outside, so a hole cut too large in what lies beneath would show.
    expectColors({{{0, 0}, "ff0"}, {{100, 100}, "00f"}, {{-195, 195}, "00f"}, {{195, -195}, "00f"}});
    // Green at half alpha over red gives about 127 red and 128 green, which round to 7 and 8. The
    // red square at y = 700 isn't beneath the panel and stays whole.
    expectColors({{{-205, 205}, "780"}, {{205, -205}, "780"}, {{290, 290}, "780"}, {{0, 700}, "f00"}});
}

TEST_F(RendererTest, APanelThatMovesOverAPictureItHidesShowsAsADrawingAnewWould) {
    draw(R"(<Image size="800" sprite="White" color="#f00"/> <Image id="panel" size="500" color="#00f"/>)");
    find("panel").setLocalPosition({60, -40, 0});
    EXPECT_TRUE(showFrame());
    const Bitmap drawnOver = Renderer::capture();
    Renderer::drawAnew();
    EXPECT_TRUE(Renderer::capture().pixels == drawnOver.pixels);
    // The colours are read from the picture drawn over, not from the whole one. The panel now
    // spans -190 to 310 across and -290 to 210 in height, so (-210, 0) and (0, 230) were under it
    // before and must show red again.
    picture = drawnOver;
    expectColors({{{-210, 0}, "f00"}, {{-170, 0}, "00f"}, {{0, 230}, "f00"}, {{0, -270}, "00f"}, {{330, 0}, "f00"}});
}

// Random frames of shapes that come, go, move, drift, recolour, change places and textures, several at once: each frame
// drawn over the ones before must look as if drawn whole.
TEST_F(RendererTest, RandomChangesDrawnOverLookAsIfDrawnWhole) {
    std::string content;
    constexpr int SHAPES = 40;
    // Sizes go from 40 to 160 in steps of 30, on a grid narrow enough for many shapes to overlap.
    // Shape 13, for example, is 130 wide at (180, -210).
    for (int shape = 0; shape < SHAPES; ++shape) {
        content += fmt::format(R"(<Image id="s{0}" size="{1}" pos="{2} {3}"/>)", shape, 40 + shape % 5 * 30,
                               shape % 7 * 60 - 180, shape % 11 * 70 - 350);
    }
    draw(content);
    std::mt19937 random(5);
    // Turned to unsigned so that the remainder can't be negative. The count has to be above zero.
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    const char* const sprites[] = {"", "White", "Coin", "Dialog Frame"};
    const float pixel = 1 / Canvas::pixelsPerUnit();
    int differed = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // Counts down to 0 inclusive, so a frame gets one to four changes.
        for (int change = pick(4); change >= 0; --change) {
            Image& image = find<Image>(fmt::format("s{0}", pick(SHAPES)));
            Vec3 at = image.node().localPosition();
            switch (pick(7)) {
            case 0: image.node().setActive(!image.node().isActive()); break;
            case 1: image.node().setLocalPosition(at + Vec3(pick(41) - 20, pick(41) - 20, 0)); break;
            // Up to 0.4 of a pixel, which is held back by itself but can add up over several
            // frames until it has to be shown.
            case 2: image.node().setLocalPosition(at + Vec3(0.1F * static_cast<float>(pick(5)) * pixel, 0, 0)); break;
            case 3: image.color = Color(pick(256) / 255.0F, 0.5F, 1, pick(3) == 0 ? 0.5F : 1); break;
            // The background is a sibling as well, which makes 41 places, so a shape may also end
            // up behind it.
            case 4: image.node().setSiblingIndex(pick(SHAPES + 1)); break;
            case 5: image.setSprite(sprites[pick(4)]); break;
            default: image.blend = pick(2) == 0 ? Blend::NORMAL : Blend::ADDITIVE;
            }
        }
        showFrame();
        // Drawing whole wipes out any mistake made so far, so it is done only on every third
        // frame. That leaves room for errors that take several frames drawn over one another to
        // appear.
        if (frame % 3 == 2) {
            const Bitmap drawnOver = Renderer::capture();
            Renderer::drawAnew();
            if (Renderer::capture().pixels != drawnOver.pixels) {
                ADD_FAILURE() << "frame " << frame;
                // Gives up after the third frame that differs, as more of them would add little
                // but output.
                if (++differed == 3) {
                    return;
                }
            }
        }
    }
}

TEST_F(RendererTest, ImagesTakeTheirSpritesSizeAndUnknownSpritesAreErrors) {
    EXPECT_EQ(instantiate(R"(<Image sprite="Coin" anchor="top"/>)").size(), Sprite("Coin").size());
    // With only a width given, the height becomes 40 too and isn't left at the sprite's own.
    EXPECT_EQ(instantiate(R"(<Image sprite="Coin" width="40"/>)").size(), Vec2(40));

    instantiate<Image>(R"(<Image sprite="No Such"/>)").setSprite("Nor This");
    // Expects exactly these two in this order: one from building the image and one from the later
    // setSprite.
    EXPECT_THAT(takeWarnings(), testing::ElementsAre(testing::HasSubstr("No Such"), testing::HasSubstr("Nor This")));
}

} // namespace
} // namespace brackwell
