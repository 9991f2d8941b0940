/*
 * Tests widgets that fade, slide, follow a finger, change parent or move between keyframes. Each
 * test builds its widget from markup, starts a movement and advances the engine by frames or
 * seconds before looking at the result. Several interrupt a movement halfway, to see that the next
 * one goes on from there and that the old one leaves nothing behind.
 */
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "presentation/widgets/AlphaFader.h"
#include "presentation/widgets/DraggedObject.h"
#include "presentation/widgets/EdgeSlider.h"
#include "presentation/widgets/FadingUI.h"
#include "presentation/widgets/Layers.h"
#include "presentation/widgets/SceneNodeKeyframer.h"

#include "support/EngineTest.h"

namespace brackwell {
namespace {

using MovingWidgetsTest = EngineTest;

TEST_F(MovingWidgetsTest, AFaderOnItsOwnHiddenGroupTurnsBackFromWhereItIs) {
    auto& fader = instantiate<AlphaFader>(R"(<CanvasGroup script="AlphaFader" canvasGroup="@self"/>)");
    EXPECT_FALSE(fader.node().isActive());
    // The fader sits on the node it hides, so it has to activate that node itself.
    fader.fadeUp();
    step(12);
    EXPECT_TRUE(fader.node().isActive() && fader.canvasGroup->blocksRaycasts);

    fader.fadeDown();
    // No frame has passed since fadeDown(), so this is the level the rise had reached. The fade
    // turns back from there without a jump to 1.
    EXPECT_NEAR(fader.alpha(), 0.75f, 0.01f);
    const Task<> waiting = fader.waitForFade();
    wait(0.9);
    // Touches pass through as soon as the group fades out, not just when it is gone.
    EXPECT_FALSE(waiting.isDone() || fader.canvasGroup->blocksRaycasts);
    wait(0.2);
    // The wait has to end even though the fader's own node is switched off at the end of the fade.
    EXPECT_TRUE(waiting.isDone());
    EXPECT_FALSE(fader.node().isActive());
}

TEST_F(MovingWidgetsTest, AGroupFadesOnceForATargetAskedForOnEveryFrame) {
    auto& fading = instantiate<FadingUI>(R"(<CanvasGroup script="FadingUI" canvasGroup="@self"/>)");
    for (const float target : {0.0f, 1.0f}) {
        for (int frame = 0; frame < 32; ++frame) {
            // 32 frames at 60 a second are just over the half second of the fade. If a repeated
            // call began the fade anew, the target would not be reached.
            fading.fadeTo(target, 0.5f);
            step();
        }
        EXPECT_EQ(fading.canvasGroup->alpha, target);
        EXPECT_EQ(fading.isActive(), target != 0);
    }
    fading.fadeTo(0, 0.1f);
    // Setting the alpha by hand ends the running fade; otherwise it would be 0 after the wait.
    fading.setAlpha(0.5f);
    wait(0.5);
    EXPECT_EQ(fading.canvasGroup->alpha, 0.5f);
}

TEST_F(MovingWidgetsTest, AReplacedSlideNeverCallsBack) {
    auto& slider = instantiate<EdgeSlider>(R"(<EdgeSlider size="9 9" x="4" direction="vertical" offPosition="200"/>)");
    EXPECT_EQ(slider.node().anchoredPosition(), Vec2(4, 200));
    std::string calls;
    slider.slide(false, {UNOWNED, [&] { calls += "off"; }});
    step(5);
    // Replaces the first slide while it is under way. Its callback must not come now or later, so
    // "on" stands alone.
    slider.slide(true, {UNOWNED, [&] { calls += "on"; }});
    wait(0.3);
    EXPECT_EQ(calls, "on");
    EXPECT_EQ(slider.node().anchoredPosition(), Vec2(4, 0));
}

TEST_F(MovingWidgetsTest, ADraggedObjectStaysWithTheFingerUnderAnyParent) {
    auto& dragged =
        instantiate<DraggedObject>(R"(<Node x="200"><DraggedObject active="false" dragOffset="0 50"/></Node>)");
    press(Canvas::worldToScreen({-100, 0}));
    dragged.show();
    // The parent stands at 200, so the local x has to be -300 for the object to be at the finger.
    // The offset lifts it by 50.
    EXPECT_EQ(dragged.node().worldPosition(), Vec3(-100, 50, 0));
    moveTo(Canvas::worldToScreen({300, 0}));
    EXPECT_EQ(dragged.node().worldPosition(), Vec3(300, 50, 0));
}

TEST_F(MovingWidgetsTest, NodesChangeParentWithoutMovingOnTheScreen) {
    instantiate(R"(
        <Node>
          <Node x="30">
            <ParentSetter id="early" parent="@front"/>
            <UILayerSetter id="late" uiLayer="UI_1" setAsFirstSibling="true"/>
          </Node>
          <Node id="front" x="500"/>
        </Node>)");
    Layers::setUiParents({nullptr, &find("front")});
    // "early" has moved by itself, while "late" waits for the layers' parents and moves during the
    // next frames.
    EXPECT_EQ(find("front").childCount(), 1);
    step(3);
    EXPECT_EQ(find("front").child(0).name, "late");
    // The new parent stands at 500, so keeping the place on the screen means a local x of -470.
    EXPECT_EQ(find("early").worldPosition().x, 30);
    EXPECT_EQ(find("late").worldPosition().x, 30);
}

TEST_F(MovingWidgetsTest, AKeyframerTurnsTheShortWayAndKnowsWhereItStands) {
    auto& keyframer = instantiate<SceneNodeKeyframer>(R"(
        <SceneNodeKeyframer>
          <Keyframe name="A" rotation="0 0 350" tweenToTime="0"/>
          <Keyframe name="B" position="100 0 0" rotation="0 0 10" scale="3"/>
        </SceneNodeKeyframer>)");
    keyframer.setToKeyframe("A");
    keyframer.tweenToKeyframe("B");
    step(30);
    // From 350 to 10 the short way leads up over 360, which is the middle. Plain interpolation of
    // the two numbers would pass 180.
    EXPECT_NEAR(keyframer.node().localEulerAngles().z, 360, 0.01f);
    EXPECT_NEAR(keyframer.node().localScale().x, 2, 0.01f);

    std::string from;
    std::string to;
    EXPECT_NEAR(keyframer.getNormalizedPosition(from, to), 0.5f, 0.001f);
    EXPECT_EQ(from + to, "AB");
    // When no position is found the result is 0, and the names left by the call before are
    // cleared.
    EXPECT_EQ(keyframer.getNormalizedPosition(from, to, "A"), 0);
    EXPECT_EQ(from + to, "");

    keyframer.tweenToKeyframe("C");
    EXPECT_THAT(takeWarnings(), testing::SizeIs(2));
}

} // namespace
} // namespace brackwell
