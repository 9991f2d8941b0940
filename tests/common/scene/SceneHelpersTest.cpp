/*
 * Helpers for nodes, rectangles, colours and coordinates are run against small live scenes. Most
 * tests build a tree from markup, call one helper and compare the tree or the returned numbers
 * with values worked out by hand. Bad input is part of the contract: a missing component, a null
 * rectangle or an unreadable colour gives a fixed fallback, and where a warning is expected the
 * test takes it from the fixture.
 */
#include "common/scene/Colors.h"
#include "common/scene/SceneObjects.h"
#include "common/scene/ScreenPositions.h"
#include "common/scene/TransformExt.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

#include "support/EngineTest.h"

namespace brackwell {
namespace {

using SceneHelpersTest = EngineTest;

TEST_F(SceneHelpersTest, LayoutItemsAreActiveCopiesAfterTheHiddenRow) {
    Node& list = instantiate(R"(<Node name="List"><Image id="row" active="false"/></Node>)");
    std::vector<Ref<Image>> rows;
    Common::createItemForLayout(find<Image>("row"), &rows);
    const Image* last = Common::createItemForLayout(find<Image>("row"), &rows);
    // The hidden template stays child 0, so the two copies are children 1 and 2. A copy is active
    // although its template is not, and it keeps the template's name.
    EXPECT_EQ(&list.child(2), &last->node());
    EXPECT_TRUE(last->isActive());
    EXPECT_EQ(TransformExt::getPath(last->node()), "/List/row");

    Common::destroyLayoutItems(&rows);
    EXPECT_TRUE(rows.empty());
    // The row has no Label, so the result is null. The child count afterwards shows that no
    // half-made copy is left in the list.
    EXPECT_EQ(Common::instantiateWithComponent<Label>(find("row"), list), nullptr);
    EXPECT_THAT(takeWarnings(), testing::ElementsAre(testing::HasSubstr("Label")));
    EXPECT_EQ(list.childCount(), 1);
}

TEST_F(SceneHelpersTest, HiddenCornersSayOnWhichSideTheyLie) {
    Node& outer = instantiate(R"(<Node size="100 100"><Node id="inner" anchor="fill"/></Node>)");
    TransformExt::CornerDirections hidden;
    EXPECT_TRUE(TransformExt::isFullyWithinRect(&find("inner"), &outer, hidden));
    TransformExt::setBottom(find("inner"), -10);
    EXPECT_EQ(TransformExt::getCornersWithinRect(&find("inner"), &outer, hidden), 2);
    // Entries 0 and 3 are the lower corners, now 10 below the outer edge, hence y = -1; a zero
    // entry means inside. With a null rectangle the entries are cleared too, so zeros alone don't
    // prove visibility: the count must be read as well.
    EXPECT_THAT(hidden, testing::ElementsAre(IVec2(0, -1), IVec2(0), IVec2(0), IVec2(0, -1)));
    EXPECT_EQ(TransformExt::getCornersWithinRect(nullptr, &outer, hidden), 0);
    EXPECT_THAT(hidden, testing::Each(IVec2(0)));
}

TEST_F(SceneHelpersTest, ColoursSurviveTheirHexText) {
    EXPECT_EQ(Common::hexFromColor(Common::colorFromHex("ff00a180")), "FF00A180");
    // Channels are clamped to 0 to 1 before scaling, and 0.5 * 255 = 127.5 rounds up to 128, which
    // is 80 in hex.
    EXPECT_EQ(Common::hexFromColor({2, -1, 0.5f, 1}), "FF0080FF");
    EXPECT_EQ(Common::colorFromHex("nope"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_THAT(takeWarnings(), testing::ElementsAre(testing::HasSubstr("Invalid hex string for color: nope")));
}

TEST_F(SceneHelpersTest, AMaskedLayerKeepsItsColourButForImages) {
    Node& tree =
        instantiate(R"(<Node layer="3"><Image id="image" active="false"/><Label id="label" color="#fff"/></Node>)");
    // The mask names layers to leave alone, and bit 3 matches the tree. The label keeps its white,
    // yet the image turns black despite the mask and although it is inactive.
    Common::colorSceneObject(&tree, Color::black(), 1U << 3);
    EXPECT_EQ(find<Image>("image").color, Color::black());
    EXPECT_EQ(find<Label>("label").color, Color::white());
}

TEST_F(SceneHelpersTest, WorldAndScreenPointsAreFoundOnACanvasRectangle) {
    const auto& camera = instantiate<Camera>("<Camera/>");
    const Node& panel = instantiate(R"(<Node size="500 500" x="100" scale="2"/>)");
    // In the panel's own units the point is ((300 - 100) / 2, 40 / 2) = (100, 20), to which this
    // call adds the offsets 1 and 2.
    EXPECT_EQ(Common::uiPositionOfScreen(Canvas::worldToScreen({300, 40}), nullptr, panel, 1, 2), Vec2(101, 22));
    EXPECT_EQ(Common::screenPositionOfWorld(&camera, panel, {300, 40, 0}), Vec2(100, 20));
}

} // namespace
} // namespace brackwell
