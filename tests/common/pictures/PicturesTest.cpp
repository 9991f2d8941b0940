/*
 * Small scenes written as markup are drawn by the real engine, and the tests read the result back
 * as pixels, node states or files. The refresh test counts frames, as the camera, the texture and
 * the image that shows it change on different steps. The light and viewport tests check one
 * picture or rectangle worked out by hand. The last test needs no scene: it saves JPEGs into a
 * temporary folder, loads them again and clears them by name prefix.
 */
#include "common/pictures/RenderTexToUIImage.h"
#include "common/pictures/Textures.h"
#include "common/pictures/UICameraViewport.h"
#include "common/scene/Lighting.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "platform/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace brackwell {
namespace {

using PicturesTest = EngineTest;

TEST_F(PicturesTest, ARefreshDrawsTheCameraOnceAndThenShowsTheImage) {
    instantiate(R"(
        <Node>
            <RenderTexToUIImage id="view" cam="@camera" rawImage="@image" clearColor="#00f" textureHeight="64"/>
            <Camera id="camera" root="@stage" orthographicSize="100" active="false"/>
            <Image id="stage" size="2000 100" y="50" color="#f00"/>
            <RawImage id="image" active="false" color="#0000"/>
        </Node>)");
    auto& view = find<RenderTexToUIImage>("view");
    auto& image = find<RawImage>("image");
    // The steps below are the contract: the texture is assigned on the second, the image is still
    // off after the fourth and comes on at the fifth. Showing it earlier could put an unfinished
    // picture on the screen.
    view.refresh(2);
    step();
    EXPECT_FALSE(image.texture);
    step();
    const auto texture = image.texture;
    ASSERT_TRUE(texture);
    step(2);
    EXPECT_FALSE(image.isActive());
    step();
    EXPECT_TRUE(image.isActive());
    EXPECT_EQ(image.color, Color::white());
    EXPECT_FALSE(view.cam->isEnabled());

    // Rows count from the top. The stage covers y 0 to 100, the upper half of the view, so row 8
    // of 64 is red and row 56 shows the blue clear colour.
    const Bitmap copy = view.copyRenderTexture()->bitmap();
    EXPECT_EQ(IVec2(copy.width, copy.height), IVec2(256, 64));
    EXPECT_EQ(copy.pixel(128, 8)[0], 255);
    EXPECT_EQ(copy.pixel(128, 56)[2], 255);

    // A repeated init must keep the texture that the image already shows. Destroying the view then
    // has to switch the image off and take the target away from the camera.
    view.init();
    EXPECT_EQ(image.texture, texture);
    view.node().destroy();
    EXPECT_FALSE(image.isActive());
    EXPECT_FALSE(find<Camera>("camera").targetTexture);
}

TEST_F(PicturesTest, AShapeWithoutItsLightProbeLosesTheSkyLight) {
    instantiate(R"(
        <Node>
            <Camera root="@room" perspective="true" z="-5" clearColor="#00f"/>
            <MeshGroup id="room" layer="8" skyLight="#fff" groundLight="#fff"><Panel extent="20 20" color="#f00"/></MeshGroup>
        </Node>)");
    const auto middle = [] {
        const Bitmap picture = Renderer::capture();
        const std::uint8_t* color = picture.pixel(picture.width / 2, picture.height / 2);
        return std::pair<int, int>(color[0], color[2]);
    };
    EXPECT_GT(middle().first, 200);
    Common::setLightProbeUsageRecursively(find("room"), LightProbeUsage::OFF);
    // Blue stays 0 as well, so the panel still covers the blue background and has merely turned
    // black. A panel that vanished would give 255 here.
    EXPECT_EQ(middle(), std::pair(0, 0));
}

TEST_F(PicturesTest, AViewportFollowsItsTwoMarkers) {
    resize(1000, 1000);
    instantiate(R"(
        <UICameraViewport uiCamera="@ui" viewportCamera="@room" topLeft="@first" bottomRight="@second">
            <Camera id="ui"/><Camera id="room" perspective="true"/><Node id="first"/><Node id="second"/>
        </UICameraViewport>)");
    find("first").setWorldPosition({Canvas::screenToWorld({100, 900}), 0});
    find("second").setWorldPosition({Canvas::screenToWorld({500, 300}), 0});
    step();
    const Rect viewport = find<Camera>("room").viewport;
    // The viewport is a fraction of the 1000 by 1000 screen, measured from the lower left: x
    // 100/1000, y 300/1000, width (500 - 100)/1000 and height (900 - 300)/1000.
    EXPECT_LT(glm::distance(Vec4(viewport.min(), viewport.size()), Vec4(0.1, 0.3, 0.4, 0.6)), 1e-4F);
}

TEST_F(PicturesTest, SavedPicturesLoadAgainWithThumbnailsThatNeverGrow) {
    const TemporaryFolder temporary;
    const std::string folder = temporary.file("new/pictures");
    const BitmapTexture texture(Bitmap::blank(100, 50));
    const auto sizeOf = [&](const std::string& name) { return Common::loadImage(folder + "/" + name)->size(); };

    const auto alone = Common::saveTextureAsJpg(texture, folder);
    ASSERT_EQ(alone.size(), 1U);
    EXPECT_EQ(sizeOf(alone[0]), IVec2(100, 50));
    // The second name returned is the thumbnail. Fitting 100 by 50 into 30 by 30 scales by 0.3 to
    // 30 by 15; a box of 300 would scale by 3, so the size stays as it was.
    EXPECT_EQ(sizeOf(Common::saveTextureAsJpg(texture, folder, 30, 30).at(1)), IVec2(30, 15));
    EXPECT_EQ(sizeOf(Common::saveTextureAsJpg(texture, folder, 300, 300).at(1)), IVec2(100, 50));
    EXPECT_FALSE(Common::loadImage(folder + "/missing.jpg"));

    // The call gets the root folder while the pictures lie two levels down, so it has to descend.
    // One file is left, which means that twelve characters are enough to tell this save from the
    // later ones.
    Common::deleteFilesWithoutPrefix(temporary.path(), alone[0].substr(0, 12));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_TRUE(Common::loadImage(folder + "/" + alone[0]));
}

} // namespace
} // namespace brackwell
