#include "support/EngineTest.h"

#include "engine/core/Time.h"
#include "platform/desktop/SqlitePreferences.h"

namespace brackwell {
namespace {

struct LifeWatcher : Component {
    std::vector<std::string> heard;
    int frames = 0;
    int lastFrame = -1;

    void update() override {
        if (++frames == lastFrame) {
            Engine::quit();
        }
    }
    void onApplicationPause(bool isPaused) override {
        heard.emplace_back(isPaused ? "paused" : "resumed");
        Platform::preferences().setInt("frames", frames);
    }
    void onApplicationFocus(bool hasFocus) override { heard.emplace_back(hasFocus ? "focused" : "unfocused"); }
};

using FrameLoopTest = EngineTest;

TEST_F(FrameLoopTest, APausedAppIsToldOnceSavesAndRunsNoFrames) {
    const auto& watcher = Scene::root().addComponent<LifeWatcher>();
    pause();
    const int framesBefore = watcher.frames;
    pause();
    wait(30);
    EXPECT_EQ(watcher.frames, framesBefore);
    EXPECT_TRUE(SqlitePreferences(Platform::dataFolder() + "/preferences.db").hasKey("frames"));

    resume();
    EXPECT_THAT(watcher.heard, testing::ElementsAre("unfocused", "paused", "resumed", "focused"));
    EXPECT_GT(Time::realTime(), 30);
    EXPECT_LT(Time::time(), 1);
}

TEST(FramePacingTest, RunsSixtyFramesASecondUntilToldToQuit) {
    const HeadlessPlatform platform({.width = 9, .height = 16});
    Engine engine;
    Scene::root().addComponent<LifeWatcher>().lastFrame = 120;
    engine.run();
    EXPECT_NEAR(platform.clock.realSeconds(), 2, 0.001);
}

} // namespace
} // namespace brackwell
