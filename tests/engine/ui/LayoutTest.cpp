/*
 * Lays out rows, columns and grids from markup and compares the resulting rectangles with sums
 * worked out by hand. Each rectangle is x, y, width and height from its lower left corner, with
 * the middle of the screen as origin and y going up. After a change, a test lets a frame pass or
 * calls LayoutPass::runNow before it measures again.
 */
#include "engine/ui/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/LayoutPass.h"
#include "support/UiTest.h"

namespace brackwell {
namespace {

using LayoutTest = UiTest;

constexpr auto LONG_TEXT = "A message that is far too long for one line, and so has to wrap onto several of them.";

TEST_F(LayoutTest, RowSharesSpareRoomAndSkipsInactiveAndAnchoredChildren) {
    show(R"(<Row size="1000 200" padding="20" spacing="10">
              <Node id="back" anchor="fill"/>
              <Node id="fixed" size="100 60"/>
              <Node id="hidden" width="310" active="false"/>
              <Node id="one" width="999" grow="1"/>
              <Node id="two" grow="2" height="40" anchor="top"/>
            </Row>)");
    EXPECT_EQ(rectOf("back"), (Rect{-500, -100, 1000, 200}));
    EXPECT_EQ(rectOf("fixed"), (Rect{-480, -30, 100, 60}));
    // Padding leaves 960. Less 100 for the fixed node and two gaps of 10, 840 is shared one to two
    // as 280 and 560. The width of 999 plays no part, because a growing child takes its width from
    // the share.
    EXPECT_EQ(rectOf("one"), (Rect{-370, -80, 280, 160}));
    EXPECT_EQ(rectOf("two"), (Rect{-80, 40, 560, 40}));

    find("hidden").setActive(true);
    find("fixed").destroy();
    step();
    // Now 310 and two gaps come off the 960, which leaves 630, and a third of it is 210.
    EXPECT_EQ(rectOf("one"), (Rect{-160, -80, 210, 160}));
}

TEST_F(LayoutTest, ColumnAlignsItsChildrenAndAnEmptyNodeIsASpacer) {
    show(R"(<Column size="400 600" align="left">
              <Node id="first" size="100 50"/>
              <Node id="right" size="100 50" anchor="right"/>
              <Node/>
              <Node id="last" height="50" anchor="fill-x" inset="20 0"/>
            </Column>)");
    EXPECT_EQ(rectOf("first"), (Rect{-200, 250, 100, 50}));
    EXPECT_EQ(rectOf("right"), (Rect{100, 200, 100, 50}));
    // The three sized children use 150 of the 600, so the empty node takes 450 and pushes the last
    // one down to the bottom edge.
    EXPECT_EQ(rectOf("last"), (Rect{-180, -300, 360, 50}));
}

TEST_F(LayoutTest, FrameGrowsAndShrinksWithWrappedTextNestedInIt) {
    show(R"(<Column id="frame" width="700" padding="40" spacing="20">
              <Row><Node size="100 20"/><Node id="bubble"><Label id="text" anchor="fill" inset="10" text="Hi"/></Node></Row>
              <Node id="button" size="300 100"/>
            </Column>)");
    auto& label = find<Label>("text");
    const Rect small = rectOf("frame");
    // The 220 is everything but the text: 80 of padding, 20 of spacing, 100 for the button and 20
    // for the label's insets.
    EXPECT_NEAR(small.height, label.preferredSize().y + 220, 1);

    label.setText(LONG_TEXT);
    LayoutPass::runNow(label.node());
    // Of the frame's 700, padding takes 80 and the row's first node 100, which leaves 520. The
    // insets bring the text down to 500, the width asked about below.
    EXPECT_FLOAT_EQ(rectOf("bubble").width, 520);
    EXPECT_NEAR(rectOf("frame").height, label.preferredSize(500).y + 220, 1);
    EXPECT_GT(label.layout().lines.size(), 2U);
    EXPECT_EQ(label.layout().fontSize, label.format.fontSize);
    EXPECT_FLOAT_EQ(rectOf("button").y, rectOf("frame").y + 40);

    label.setText("Hi");
    step();
    EXPECT_EQ(rectOf("frame"), small);
}

TEST_F(LayoutTest, GridWrapsIntoRowsAndFitsTheirHeight) {
    show(R"(<Grid id="auto" width="340" cellSize="100 50" spacing="20 10">
              <Repeat count="4"><Node id="a${index}"/></Repeat>
            </Grid>
            <Grid id="divided" width="420" columns="2" spacing="20" fromBottom="true">
              <Repeat count="3"><Node id="b${index}"/></Repeat>
            </Grid>)");
    EXPECT_EQ(rectOf("auto").height, 110);
    // Three cells of 100 with two gaps of 20 fill the 340 exactly, so the fourth cell starts a
    // second row.
    EXPECT_EQ(rectOf("a2"), (Rect{70, 5, 100, 50}));
    EXPECT_EQ(rectOf("a3"), (Rect{-170, -55, 100, 50}));
    // Two columns share 420 less one gap of 20, so a cell is 200 wide, and as high since no cell
    // size is given. Rows are stacked upwards here, so b2 lies above b0.
    EXPECT_EQ(rectOf("b0"), (Rect{-210, -210, 200, 200}));
    EXPECT_EQ(rectOf("b2"), (Rect{-210, 10, 200, 200}));
}

TEST_F(LayoutTest, FollowsTheWindowAndCatchesUpOnChangesMadeWhileHidden) {
    show(R"(<Node anchor="fill"><Column id="page" anchor="fill">
              <Node id="head" height="120"/><Node id="body"/>
            </Column></Node>)");
    resize(1080, 2320);
    EXPECT_EQ(rectOf("body").height, 2200);

    find("page").setActive(false);
    find("head").setSizeDelta({0, 320});
    step();
    find("page").setActive(true);
    step();
    EXPECT_EQ(rectOf("body").height, 2000);
}

TEST_F(LayoutTest, LeavesUnchangedBranchesAlone) {
    struct Counter : Component, LayoutListener {
        int count = 0;
        void onLayout() override { ++count; }
    };
    show(R"(<Column id="still" width="500"><Label text="Same"/></Column><Row><Label id="score"/></Row>)");
    // Added after show has done the first layout, so it counts just what the later changes cause.
    const auto& counter = find("still").addComponent<Counter>();
    find<Label>("score").setText("1,284");
    find("still").setAnchoredPosition({0, 300});
    step(3);
    EXPECT_EQ(counter.count, 0);
}

} // namespace
} // namespace brackwell
