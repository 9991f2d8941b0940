/*
 * The scene's rules for lifetime and time are fixed here: when components hear their callbacks,
 * what becomes of references and coroutines once their node is gone, and how rectangles follow a
 * parent. Probe and Actor write to one shared list, so the order across nodes can be compared. The
 * fixture opens a scene and steps it by hand at 60 frames a second, with no engine or window; work
 * that waits moves on during those steps.
 */
#include "engine/scene/Scene.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

struct Probe : Component {
    void note(const std::string& what) { heard.push_back(node().name + " " + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

struct Actor : Component {
    int steps = 0;

    Task<int> answerAfter(float seconds) {
        co_await waitSeconds(seconds);
        co_return 42;
    }
    Task<> count() {
        // The counter rises after a wait has ended, so it gives the number of frames lived
        // through.
        for (;; ++steps) {
            co_await nextFrame();
        }
    }
    // Puts the loop one coroutine deeper, so ending the outer routine has to end the awaited one
    // too.
    Task<> countInAStep() { co_await count(); }
    Task<> destroySelf() {
        // At 100 characters the string is too long for in-place storage and owns heap memory. A
        // memory checker would then report a coroutine frame that is abandoned without being
        // destroyed.
        [[maybe_unused]] const std::string onTheHeap(100, 'x');
        co_await nextFrame();
        // The coroutine destroys its own owner while it runs. The body must go on to its next wait
        // with its locals intact, and what follows that wait must not run.
        node().destroy();
        heard.push_back(node().name + " ran on");
        co_await answerAfter(0);
        heard.emplace_back("passed a wait");
    }
};

// The tests drop the returned Task, so the coroutine has to live on without its handle. The result
// is held by reference and must outlive the wait.
Task<> record(Task<int> task, std::optional<int>& result) {
    result = co_await task;
}

struct SceneTest : testing::Test {
    double now = 0;

    SceneTest() { Scene::open(now); }
    ~SceneTest() override { Scene::close(); }
    void run(int frames) {
        while (frames-- > 0) {
            Scene::step(now += 1.0 / 60);
        }
    }
    static Actor& actor() { return Scene::root().createChild("actor").addComponent<Actor>(); }
};

TEST_F(SceneTest, ComponentsWakeWhenFirstActiveAndHearEachStageOnce) {
    Node& parent = Scene::root().createChild("a");
    parent.setActive(false);
    parent.addComponent<Probe>();
    parent.createChild("b").addComponent<Probe>();
    run(1);
    EXPECT_THAT(heard, IsEmpty());

    parent.setActive(true);
    // Waking goes stage by stage: both nodes awake, then both are enabled, and within a stage the
    // parent comes before its child. Nothing was heard while the parent was off, although its
    // components already existed.
    run(1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a awake", "b awake", "a enable", "b enable", "a start",
                                                      "b start", "a update", "b update", "a late", "b late"));
    parent.child(0).setActive(false);
    run(1);
    parent.destroy();
    run(1);
    // b was disabled earlier, so it hears no second disable when its parent is destroyed, just the
    // destroy.
    EXPECT_THAT(heard, ElementsAre("b disable", "a update", "a late", "a disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, RefsAndCallbacksGoDeadWithTheirTarget) {
    const Ref<Actor> target = &actor();
    const Callback<int()> callback{target.get(), [] { return 7; }};
    EXPECT_EQ(callback(), 7);

    target->node().destroy();
    // The reference is dead at once, before any step has run. A dead callback returns a default
    // value, 0 for an int, whereas going through the dead reference throws.
    EXPECT_FALSE(target);
    run(1);
    EXPECT_EQ(callback(), 0);
    EXPECT_THROW(target->setActive(true), std::logic_error);
}

TEST_F(SceneTest, ATaskMayDestroyItsOwnNodeAndEndsAtItsNextWait) {
    const Task<> task = actor().destroySelf();
    run(5);
    EXPECT_TRUE(task.isDone());
    EXPECT_THAT(heard, ElementsAre("actor ran on"));
}

TEST_F(SceneTest, AwaitingGivesTheResultOrGoesOnWhenTheOwnerDies) {
    std::optional<int> kept;
    std::optional<int> orphaned;
    Actor& doomed = actor();
    record(actor().answerAfter(0.5f), kept);
    record(doomed.answerAfter(0.5f), orphaned);
    doomed.node().destroy();

    // Half a second is 30 frames, so after 29 the living task has no result yet. The orphaned one
    // has already given 0, the default int: whoever awaits a task of a dead owner continues
    // instead of hanging.
    run(29);
    EXPECT_EQ(orphaned, 0);
    EXPECT_EQ(kept, std::nullopt);
    run(1);
    EXPECT_EQ(kept, 42);
}

TEST_F(SceneTest, OnlyARoutineEndsWhenItsNodeIsSwitchedOff) {
    Actor& plain = actor();
    Actor& routine = actor();
    plain.count();
    routine.startRoutine(routine.countInAStep());
    run(2);
    // Switching off ends the routine, and switching on again does not revive it: it stays at 2
    // steps, while the plain task goes on to 2 + 3 = 5.
    for (Actor* each : {&plain, &routine}) {
        each->setActive(false);
        each->setActive(true);
    }
    run(3);
    EXPECT_EQ(plain.steps, 5);
    EXPECT_EQ(routine.steps, 2);
}

TEST_F(SceneTest, TimeInTheBackgroundPassesOnlyOnTheWallClock) {
    // The lambda captures nothing, and its parameter is copied into the coroutine frame, so
    // nothing dangles after the call returns.
    const auto wait = [](Wait what) -> Task<> { co_await what; };
    const Task<> game = wait(waitSeconds(5));
    const Task<> wall = wait(waitRealSeconds(5));
    // One step sees a jump of ten minutes. Game time does not take in the whole jump, so the
    // 5-second game wait is still open while the wall-clock wait is over.
    now += 600;
    run(1);
    EXPECT_FALSE(game.isDone());
    EXPECT_TRUE(wall.isDone());
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    Node& outer = Scene::root().createChild("outer");
    outer.setSizeDelta({1000, 500});
    Node& bar = outer.createChild("bar");
    bar.setAnchors({0, 1}, {1, 1});
    bar.setOffsets({10, -100}, {-10, 0});
    // The outer rectangle is centred on 0, spanning x from -500 to 500 with its top at 250.
    // Offsets of 10 on both sides give x = -490 and width 980, and the bar hangs 100 below the
    // top, from 150.
    EXPECT_EQ(bar.worldRect(), (Rect{-490, 150, 980, 100}));

    outer.setSizeDelta({600, 800});
    // With the parent at 600 by 800 the top edge is at 400, so y = 300, and the width shrinks to
    // 600 - 20. The height is fixed because both anchors lie on the top edge.
    EXPECT_EQ(bar.worldRect(), (Rect{-290, 300, 580, 100}));

    Node& other = Scene::root().createChild("other");
    other.setSizeDelta({50, 50});
    other.setLocalScale(Vec3(2));
    other.setLocalPosition({8, 16, 0});
    // The new parent is moved and scaled by 2, so the bar's local values have to be worked out
    // anew for its world rectangle to stay the same.
    bar.setParent(other, true);
    EXPECT_EQ(bar.worldRect(), (Rect{-290, 300, 580, 100}));
}

} // namespace
} // namespace brackwell
