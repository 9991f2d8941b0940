/*
 * Builds buttons, toggles and sliders from short markup, drives them with simulated taps and
 * drags, and checks the events they send and the rectangles they end up with. Events go into a
 * counter or a list, so a surplus event fails a test just as a missing one does. Rectangles are
 * measured from the middle of the screen: a centred node 400 wide runs from -200 to 200.
 */
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/UiTest.h"

namespace brackwell {
namespace {

class ControlsTest : public UiTest {
protected:
    // Buttons watched through here share one count, so a zero means that none of them was clicked.
    void countClicks(std::string_view name) {
        find<Button>(name).onClick.add({UNOWNED, [this] { ++clicks; }});
    }

    int clicks = 0;
};

TEST_F(ControlsTest, ButtonLooksPressedOnlyUnderTheFingerAndClicksOnlyThere) {
    show(R"(<Button id="button" size="400 120" pressedScale="0.9" pressedSprite="Button Go Pressed">
              <Image id="face" anchor="fill" sprite="Button Go"/>
            </Button>)");
    countClicks("button");
    // The button reaches to 200 at rest but only to 180 once it has shrunk to 0.9. A finger at 198
    // must still count as on it, or the press would end itself.
    const Vec2 edge = at("button", {198, 0});
    press(edge);
    EXPECT_FLOAT_EQ(rectOf("button").width, 360);
    EXPECT_EQ(find<Image>("face").overrideSprite.name(), "Button Go Pressed");
    release();
    EXPECT_EQ(clicks, 1);

    press(edge);
    moveTo(edge + Vec2(200, 0));
    EXPECT_EQ(rectOf("button").width, 400);
    EXPECT_FALSE(find<Image>("face").overrideSprite);
    release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ButtonThatIsNotInteractableShowsItAndShieldsWhatIsBehind) {
    show(R"(<Button id="behind" size="600"/>
            <CanvasGroup id="group">
              <Button id="tab" size="200" interactable="false" whileEnabled="@plain" whileDisabled="@chosen">
                <Node id="plain"/><Node id="chosen"/>
              </Button>
            </CanvasGroup>)");
    countClicks("behind");
    countClicks("tab");
    tap(at("tab"));
    EXPECT_FALSE(find("plain").isActive());
    EXPECT_TRUE(find("chosen").isActive());

    find<Button>("tab").setInteractable(true);
    EXPECT_TRUE(find("plain").isActive());
    find<CanvasGroup>("group").interactable = false;
    tap(at("tab"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ButtonHiddenWhilePressedComesBackAtRest) {
    Node& button = show(R"(<Button id="button" size="200" pressedOffset="0 -8"/>)");
    press(at("button"));
    button.setActive(false);
    release();
    button.setActive(true);
    EXPECT_EQ(rectOf("button"), (Rect{-100, -100, 200, 200}));
}

TEST_F(ControlsTest, GroupKeepsExactlyOneToggleOn) {
    show(R"(<Row script="ToggleGroup">
              <Toggle id="a" size="100" isOn="true" whileOn="@tick"><Node id="tick"/></Toggle>
              <Toggle id="b" size="100"/>
            </Row>)");
    std::vector<bool> heard;
    find<Toggle>("a").onChanged.add({UNOWNED, [&](bool isOn) { heard.push_back(isOn); }});
    tap(at("b"));
    tap(at("b"));
    EXPECT_TRUE(find<Toggle>("b").isOn());
    EXPECT_FALSE(find("tick").isActive());

    // This turns b off as well, yet a reports nothing: the list still holds just the false from
    // the first tap on b.
    find<Toggle>("a").setIsOnWithoutNotify(true);
    EXPECT_FALSE(find<Toggle>("b").isOn());
    EXPECT_EQ(heard, std::vector{false});
}

TEST_F(ControlsTest, SliderFollowsTheFingerInWholeStepsAndStopsAtItsEnds) {
    show(R"(<Slider id="slider" size="400 100" maxValue="4" wholeNumbers="true" fill="@fill" handle="@handle">
              <Image id="fill" anchor="fill" sprite="Button Go"/><Node id="handle" size="60"/>
            </Slider>)");
    auto& slider = find<Slider>("slider");
    EXPECT_EQ(rectOf("fill").width, 0);
    std::vector<float> heard;
    slider.onChanged.add({UNOWNED, [&](float value) { heard.push_back(value); }});
    slider.onReleased.add({UNOWNED, [&] { heard.push_back(-1); }});

    // A whole step is 100 wide. The drag starts 110 from the left end, which is 1.1 and rounds to
    // 1, and it finishes beyond the right end and far below the slider, where the value stays at
    // 4. The -1 cannot be a value of this slider, so it marks the release.
    drag(at("slider", {-90, 0}), at("slider", {400, 300}), 20);
    EXPECT_THAT(heard, testing::ElementsAre(1, 2, 3, 4, -1));

    slider.setMaxValue(2);
    slider.setValueWithoutNotify(1);
    // A value of 1 out of 2 fills half of 400 and puts the handle in the middle.
    EXPECT_EQ(rectOf("fill").width, 200);
    EXPECT_EQ(rectOf("handle").center().x, 0);
    EXPECT_EQ(heard.size(), 5U);
}

} // namespace
} // namespace brackwell
