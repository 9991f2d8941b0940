/*
 * Builds small screens from markup, resizes the window and checks what the layout scripts made of
 * it. Some values follow the shape of the screen at each resize, while the size class stays as it
 * was first chosen. Panels and cameras are measured again, to keep out of the notch.
 */
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "presentation/layout/DeviceUISwitcher.h"
#include "support/UiTest.h"

namespace brackwell {
namespace {

using ScreenLayoutTest = UiTest;

TEST_F(ScreenLayoutTest, ValuesFollowTheShapeOfTheScreen) {
    show(R"(<DeviceAspectSizer id="sized" size="10 20" direction="horizontal">
              <Aspect name="iPad" value="600 500"/><Aspect name="iPhoneX" aspectRatio="0" value="300 500"/>
            </DeviceAspectSizer>
            <DeviceAspectScaler id="scaled"><Aspect aspectRatio="0.6" value="2 2 1"/></DeviceAspectScaler>
            <Image id="image" script="DeviceAspectImagePPI" image="@self" baseValue="100" minValue="80" maxValue="140"/>
            <DeviceAspectObjectSwitcher wideObject="@wide" aspectRatioThreshold="0.7"><Node id="wide"/></DeviceAspectObjectSwitcher>)");
    struct Case {
        int width;
        float sized;
        float ppi;
        bool isWide;
    };
    // Width over the height of 4000 gives the shape. Sizes run from 300 at 0.462 to 600 at 0.75
    // and stop at both ends: 2424 / 4000 = 0.606 is halfway, so 450. The image has its base of 100
    // at 0.5625 and its maximum of 140 at 0.75: 100 + 40 * 0.0435 / 0.1875 = 109.28. 2800 / 4000
    // is exactly the threshold of 0.7, which already counts as wide.
    for (const Case& screen :
         {Case{1600, 300, 80, false}, Case{2250, 404.69f, 100, false}, Case{2424, 450, 109.28f, false},
          Case{2800, 547.92f, 129.33f, true}, Case{3600, 600, 140, true}}) {
        SCOPED_TRACE(screen.width);
        resize(screen.width, 4000);
        EXPECT_NEAR(find("sized").size().x, screen.sized, 0.01);
        EXPECT_EQ(find("sized").size().y, 20);
        // With a single aspect there is nothing to blend, so the scale is the same for all shapes.
        EXPECT_EQ(find("scaled").localScale().x, 2);
        EXPECT_NEAR(1 / find<Image>("image").spriteScale, screen.ppi, 0.01);
        EXPECT_EQ(find("wide").isActive(), screen.isWide);
    }
}

TEST_F(ScreenLayoutTest, SizeClassIsChosenOnce) {
    show(R"(<DeviceUIScaler id="scaled" smallDeviceScale="0.8"/>
            <DeviceUIRectSizer id="sized" size="100" smallDeviceSize="30 40" direction="vertical"/>
            <Grid cellSize="60" script="DeviceUIGridCellSizer" tabletSize="90"><Node id="cell"/></Grid>
            <DeviceUISwitcher id="switcher" tabletScript="@tablet" smallDeviceScript="@phone">
              <SwitchableUI id="tablet"/><SwitchableUI id="phone"/>
            </DeviceUISwitcher>)");
    // A tablet's shape, but it comes after the nodes were set up, so the small device's values
    // stay.
    resize(1536, 2048);
    EXPECT_EQ(find("scaled").localScale(), Vec3(0.8f, 0.8f, 1));
    // The direction is vertical, so 40 is taken from the small size and the width stays 100.
    EXPECT_EQ(find("sized").size(), Vec2(100, 40));
    EXPECT_EQ(find("cell").size(), Vec2(60));
    // The switcher removes the half that isn't used, and keeps the other hidden until
    // showCurrent().
    EXPECT_FALSE(Scene::root().find("tablet"));
    EXPECT_FALSE(find("phone").isActive());
    find<DeviceUISwitcher>("switcher").showCurrent();
    EXPECT_TRUE(find("phone").isActive());
}

TEST_F(ScreenLayoutTest, PanelsAndCamerasKeepClearOfANotchAfterAResize) {
    show(R"(<NotchedUIRectViewport id="safe" anchor="fill"/>
            <Camera id="camera" script="NotchedCameraViewport" centerOnUIViewport="@safe" fixedWidthInsteadOfHeight="true"/>)");
    EXPECT_EQ(rectOf("safe"), (Rect{-540, -960, 1080, 1920}));
    resize(540, 1200, 60);
    // The canvas stays 1080 wide, twice the window, so it is 2400 high and the notch takes 120 of
    // that.
    EXPECT_EQ(rectOf("safe"), (Rect{-540, -1200, 1080, 2280}));
    // 2280 / 2400 = 0.95.
    EXPECT_EQ(find<Camera>("camera").viewport, (Rect{0, 0, 1, 0.95f}));
    EXPECT_FLOAT_EQ(find<Camera>("camera").fieldOfView, 28.5f);
    // The middle of the safe panel: -1200 + 2280 / 2 = -60.
    EXPECT_EQ(find("camera").worldPosition().y, -60);
}

} // namespace
} // namespace brackwell
