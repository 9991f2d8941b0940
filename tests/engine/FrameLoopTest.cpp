/*
 * The main loop is tested for what it does while the app is in the background and for how it
 * spaces its frames. Components placed under the scene root record what they hear and when, and
 * they end the loop by calling quit. A headless platform with a virtual clock replaces real
 * waiting, so frame times can be compared almost exactly.
 */
#include "support/EngineTest.h"

#include "engine/core/Time.h"
#include "platform/desktop/SqlitePreferences.h"
#include "platform/headless/VirtualClock.h"

#include <algorithm>

namespace brackwell {
namespace {

struct LifeWatcher : Component {
    std::vector<std::string> heard;
    int frames = 0;
    // The frame count is raised before it is compared and so starts at 1; with -1 the watcher
    // never quits by itself.
    int lastFrame = -1;

    void update() override {
        if (++frames == lastFrame) {
            Engine::quit();
        }
    }
    void onApplicationPause(bool isPaused) override {
        heard.emplace_back(isPaused ? "paused" : "resumed");
        // Written without an explicit save, so the test can tell whether the engine itself stores
        // preferences on a pause.
        Platform::preferences().setInt("frames", frames);
    }
    void onApplicationFocus(bool hasFocus) override { heard.emplace_back(hasFocus ? "focused" : "unfocused"); }
};

using FrameLoopTest = EngineTest;

TEST_F(FrameLoopTest, APausedAppIsToldOnceSavesAndRunsNoFrames) {
    const auto& watcher = Scene::root().addComponent<LifeWatcher>();
    pause();
    const int framesBefore = watcher.frames;
    // The second pause must be silent: the list below holds "paused" once.
    pause();
    wait(30);
    EXPECT_EQ(watcher.frames, framesBefore);
    // Opens the file through a separate object, so the value has to be on disk and not merely in
    // the engine's memory.
    EXPECT_TRUE(SqlitePreferences(Platform::dataFolder() + "/preferences.db").hasKey("frames"));

    resume();
    // Focus goes before the pause and comes back after the resume. The 30 seconds away count as
    // real time but not as game time.
    EXPECT_THAT(watcher.heard, testing::ElementsAre("unfocused", "paused", "resumed", "focused"));
    EXPECT_GT(Time::realTime(), 30);
    EXPECT_LT(Time::time(), 1);
}

TEST(FramePacingTest, RunsSixtyFramesASecondUntilToldToQuit) {
    const HeadlessPlatform platform({.width = 9, .height = 16});
    Engine engine;
    Scene::root().addComponent<LifeWatcher>().lastFrame = 120;
    engine.run();
    // 120 frames at 60 a second make 2 seconds on the platform's clock.
    EXPECT_NEAR(platform.clock.realSeconds(), 2, 0.001);
}

// Ends a sleep at each of its moments, as a reply that comes in while the frame loop waits does.
struct InterruptedClock : VirtualClock {
    std::vector<double> interruptions;

    void sleep(double seconds) override {
        const double end = realSeconds() + seconds;
        // The moments must be in ascending order, as the first match is taken. The strict
        // comparison with the current time keeps a moment already reached from cutting the next
        // sleep to zero.
        const auto cut = std::ranges::find_if(interruptions, [&](double at) { return at > realSeconds() && at < end; });
        advance(cut == interruptions.end() ? seconds : *cut - realSeconds());
    }
};

struct FrameTimes : Component {
    std::vector<double> times;

    void update() override {
        times.push_back(Time::realTime());
        if (times.size() == 6) {
            Engine::quit();
        }
    }
};

TEST(FramePacingTest, AFrameComesAtOnceForAReplyAndTheDueFramesStillCome) {
    const HeadlessPlatform platform({.width = 9, .height = 16});
    // Two in one wait between frames get one frame between them.
    Platform::install<Clock>(std::make_unique<InterruptedClock>()).interruptions = {0.02, 0.025, 0.06};
    Engine engine;
    const auto& watcher = Scene::root().addComponent<FrameTimes>();
    engine.run();
    // Frames are due at 0, 0.0167, 0.0333 and 0.05. The reply at 0.02 brings an extra frame, the
    // one at 0.025 falls in the same gap and brings none, and 0.06 lies in a new gap. Extra frames
    // don't shift the due ones.
    constexpr double FRAME = 1.0 / 60;
    EXPECT_THAT(watcher.times, testing::Pointwise(testing::DoubleNear(1e-9),
                                                  std::vector{0.0, FRAME, 0.02, 2 * FRAME, 3 * FRAME, 0.06}));
}

} // namespace
} // namespace brackwell
