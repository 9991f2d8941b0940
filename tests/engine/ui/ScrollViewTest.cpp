/*
 * Scrolls a list of fifty buttons by finger, by wheel and from code, and checks that a gesture
 * either scrolls or clicks, never both. The fixture builds the list afresh for each test and
 * counts the clicks of its rows. The rows are 200 high, 10000 together, in a view of 1000, so the
 * offset runs from 0 to 9000 and the view's edges lie at 500 and -500.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/Button.h"
#include "support/UiTest.h"

namespace brackwell {
namespace {

class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        view = show(R"(<ScrollView id="view" size="600 1000">
                         <Column><Repeat count="50"><Button id="row${index}" height="200"/></Repeat></Column>
                       </ScrollView>)")
                   .getComponent<ScrollView>();
        for (Button* button : view->node().getComponentsInChildren<Button>()) {
            button->onClick.add({UNOWNED, [this] { ++clicks; }});
        }
    }

    float offset() const { return view->scrollOffset().y; }

    Ref<ScrollView> view;
    int clicks = 0;
};

TEST_F(ScrollViewTest, DraggingFromAButtonScrollsAndDoesNotClick) {
    press(at("row2"));
    moveTo(at("view", {0, 20}));
    EXPECT_FALSE(find<Button>("row2").isPressed());
    moveTo(at("view", {0, 320}), 10);
    // Holding still before the release lets the speed die away, so the list does not coast on.
    wait(0.5);
    release();
    wait(1);
    // The finger moved 320, but the first 20 went into turning the press into a drag.
    EXPECT_FLOAT_EQ(offset(), 300);
    EXPECT_EQ(clicks, 0);

    tap(at("row3"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, FlickCoastsUntilATapStopsItWithoutClicking) {
    drag(at("view"), at("view", {0, 400}));
    const float released = offset();
    wait(0.2);
    EXPECT_GT(offset(), released + 150);

    tap(at("view"));
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, EdgesGiveAndSpringBack) {
    press(at("view"));
    moveTo(at("view", {0, -600}), 30);
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-400)));
    release();
    ASSERT_TRUE(stepUntil([&] { return !view->isMoving(); }, 2));
    EXPECT_EQ(rectOf("row0").max().y, 500);

    view->setScrollOffset({0, 8500});
    // The finger alone can bring the offset no further than 8950, so the speed it leaves behind
    // has to carry the list past its end at 9000.
    drag(at("view"), at("view", {0, 450}));
    ASSERT_TRUE(stepUntil([&] { return !view->isMoving(); }, 2));
    EXPECT_EQ(rectOf("row49").y, -500);
    EXPECT_EQ(rectOf("Scroll Indicator").y, -500);
}

TEST_F(ScrollViewTest, StaysWithinContentThatChanges) {
    turnWheel(at("view"), -2);
    EXPECT_GT(offset(), 0);
    turnWheel(at("view"), 50);
    EXPECT_EQ(offset(), 0);

    Templates::clone(find("row0"), view->content());
    view->scrollToBottom();
    // Fifty-one rows make 10200, less the view's 1000. No step comes before this, so
    // scrollToBottom has to reckon with the new row itself.
    EXPECT_EQ(offset(), 9200);

    // The loop ends only if a destroyed child leaves the count at once.
    while (view->content().childCount() > 2) {
        view->content().child(2).destroy();
    }
    step();
    // Two rows fill 400 of the 1000, so there is nothing left to scroll and the old offset must
    // go.
    EXPECT_EQ(rectOf("row0").max().y, 500);
    EXPECT_FALSE(find("Scroll Indicator").isActive());
}

TEST_F(ScrollViewTest, StripInsideAListTakesOnlySidewaysDrags) {
    Templates::instantiateXml(R"(<ScrollView id="strip" anchor="fill" direction="horizontal">
                                   <Row><Node width="3000"/></Row></ScrollView>)",
                              find("row2"));
    step();
    const auto& strip = find<ScrollView>("strip");
    drag(at("strip"), at("strip", {0, 60}));
    EXPECT_GT(offset(), 0);
    EXPECT_EQ(strip.scrollOffset().x, 0);

    view->scrollToTop();
    drag(at("strip"), at("strip", {-200, 30}));
    EXPECT_GT(strip.scrollOffset().x, 100);
    EXPECT_EQ(offset(), 0);
}

} // namespace
} // namespace brackwell
