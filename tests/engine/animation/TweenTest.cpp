/*
 * Runs tweens on one node and checks their values frame by frame, and what becomes of them when
 * they are replaced, stopped or lose their node. Most tests count calls of onComplete in
 * completions, which tells a tween that finished from one that was cut short. Times are in seconds
 * and steps in frames, 15 frames being a quarter of a second.
 */
#include "engine/animation/Tween.h"

#include "support/EngineTest.h"

namespace brackwell {
namespace {

class TweenTest : public EngineTest {
protected:
    Callback<> countCompletion() {
        // The callback has no owner and holds the fixture's this, so it must not be called after
        // the test has ended.
        return {UNOWNED, [this] { ++completions; }};
    }

    Node& node = instantiate(R"(<Node name="mover"/>)");
    int completions = 0;
};

TEST_F(TweenTest, WaitsForItsDelayThenRunsForItsTimeAndEndsExactly) {
    const Task<> tween = Tween::moveTo(
        node, Vec3(100, 0, 7), {.time = 0.5f, .ease = Ease::LINEAR, .delay = 0.25f, .onComplete = countCompletion()});
    step(15);
    EXPECT_EQ(node.localPosition().x, 0);
    step(15);
    EXPECT_NEAR(node.localPosition().x, 50, 0.01f);
    // Delay and time add up to 0.75 seconds or 45 frames: 44 are over after this step, and the
    // next one must finish it.
    step(14);
    EXPECT_FALSE(tween.isDone());
    step();
    EXPECT_TRUE(tween.isDone());
    EXPECT_EQ(node.localPosition(), Vec3(100, 0, 7));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OneThatBeginsPartWayTakesItsFirstStepFromThereAndEndsThatMuchSooner) {
    const Task<> tween = Tween::moveTo(
        node, Vec3(100, 0, 0), {.time = 0.5f, .ease = Ease::LINEAR, .elapsed = 0.25f, .onComplete = countCompletion()});
    // Half of the time counts as already spent, so the node stands half way before the first step
    // and 15 frames remain.
    EXPECT_NEAR(node.localPosition().x, 50, 0.01f);
    step(14);
    EXPECT_FALSE(tween.isDone());
    step();
    EXPECT_EQ(node.localPosition().x, 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ReplacesOnlyATweenThatChangesTheSameThing) {
    Tween::moveY(node, 100, {.time = 2, .onComplete = countCompletion()});
    Tween::scaleTo(node, Vec3(2), {.time = 0.5f, .ease = Ease::LINEAR});
    Tween::scaleTo(node, Vec3(3), {.delay = 0.75f});
    step(10);
    Tween::moveTo(node, Vec2(-5, 30), {});
    step(25);
    // After 35 frames the first scaling, of 30 frames, has reached its end. The second waits until
    // frame 45 and must not cut it off while it is only waiting.
    EXPECT_EQ(node.localScale(), Vec3(2));
    wait(2);
    EXPECT_EQ(node.localPosition(), Vec3(-5, 30, 0));
    EXPECT_EQ(node.localScale(), Vec3(3));
    // moveTo replaced moveY after 10 frames, and a replaced tween does not report completion.
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, MovesARectangleByItsAnchorsOrInTheWorld) {
    instantiate(R"(<Node size="400 400" x="50" scale="2"><Node id="panel" size="10 10" anchor="top"/></Node>)");
    Tween::moveTo(find("panel"), Vec2(0, -20), {.time = 0});
    // A Vec2 is measured from the anchor: the parent's top edge is at 400 / 2 = 200, and 20 below
    // that is 180.
    EXPECT_EQ(find("panel").localPosition(), Vec3(0, 180, 0));
    Tween::moveTo(find("panel"), Vec3(10, 10, 0), {.time = 0, .space = Space::WORLD});
    EXPECT_EQ(find("panel").worldPosition(), Vec3(10, 10, 0));
}

TEST_F(TweenTest, APathPassesThroughEachOfItsPoints) {
    // The path begins at its first point at once, even though the node stood at 0.
    Tween::moveAlong(node, {{5, 0, 0}, {50, 80, -100}, {100, 0, 0}}, {.ease = Ease::LINEAR});
    EXPECT_EQ(node.localPosition(), Vec3(5, 0, 0));
    step(30);
    EXPECT_LT(glm::distance(node.localPosition(), Vec3(50, 80, -100)), 0.01f);
    step(30);
    EXPECT_EQ(node.localPosition(), Vec3(100, 0, 0));
}

TEST_F(TweenTest, PunchesInQuickSuccessionLeaveTheScaleAsItWas) {
    for (int i = 0; i < 5; ++i) {
        // Each punch interrupts the one before while the scale is still large. If it took that
        // scale for the resting one, the node would not come back to 1.
        Tween::punchScale(node, Vec3(1.2f), {});
        step(4);
        EXPECT_GT(node.localScale().x, 1.5f);
    }
    wait(1);
    EXPECT_EQ(node.localScale(), Vec3(1));
}

TEST_F(TweenTest, StoppingEndsDelayedTweensAndLetsAWaiterGoOn) {
    bool wentOn = false;
    // The flag is a parameter and not a capture because the lambda object is gone after this
    // statement, while the parameters live on in the coroutine's frame.
    [](Task<> tween, bool* flag) -> Task<> {
        co_await tween;
        *flag = true;
    }(Tween::rotateTo(node, {0, 0, 90}, {.delay = 0.1f, .onComplete = countCompletion()}), &wentOn);
    EXPECT_TRUE(Tween::isRunning(node));
    Tween::stop(node);
    wait(2);
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(node.localEulerAngles(), Vec3(0));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ATweenMayDestroyItsOwnNode) {
    // 0.5 destroys the node in the middle of the tween and 1 on its last value. The longer scaling
    // has to end with the node too, and completion must not be reported in either case.
    for (const float fatalValue : {0.5f, 1.0f}) {
        Node& doomed = node.createChild("doomed");
        Tween::scaleTo(doomed, Vec3(2), {.time = 5});
        auto apply = [&doomed, fatalValue](float value) {
            if (value >= fatalValue) {
                doomed.destroy();
            }
        };
        Tween::value(doomed, 0, 1, apply, {.time = 0.2f, .ease = Ease::LINEAR, .onComplete = countCompletion()});
        wait(0.5);
        EXPECT_EQ(node.childCount(), 0);
    }
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace brackwell
