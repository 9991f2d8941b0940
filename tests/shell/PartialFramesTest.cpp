// The app as played with every frame drawn, each over the last: it must look as if drawn whole.
#include "bot/Bot.h"
#include "driver/Scenario.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "harness/FrameRunner.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

namespace brackwell {
namespace {

// Draws every frame, and now and then compares what it drew over the frames before with the same frame drawn whole.
struct Comparer : FrameRunner {
    // A prime, so that the comparisons catch every kind of moment.
    static constexpr int FRAMES_BETWEEN = 5;

    void runFrame(Engine& engine) override {
        engine.step(Engine::Drawing::ON);
        if (Time::frameCount() % FRAMES_BETWEEN != 0) {
            return;
        }
        // The first draws over the frame too, and lets the glyph atlas start afresh where it is due to, so that the
        // frame drawn whole shows the same glyphs.
        Renderer::capture();
        const Bitmap drawnOver = Renderer::capture();
        Renderer::drawAnew();
        ++compared;
        if (Renderer::capture().pixels != drawnOver.pixels) {
            ADD_FAILURE() << "frame " << Time::frameCount();
        }
    }

    int compared = 0;
};

TEST(PartialFramesTest, TheMenuItsDialogsTheLibraryAndAGameLookAsIfEachFrameWereDrawnWhole) {
    const Comparer& comparer = Platform::install<FrameRunner>(std::make_unique<Comparer>());
    Scenario app;
    app.signUp("main", {{"balances", Dictionary{{"librarySubject", 3}, {"booksPlaced", 172}}}});
    app.launch();
    app.settle();
    app.choose("node:Settings Button");
    app.choose("node:Close Button");
    app.choose("node:Library Button");
    app.wait(2);
    app.choose("node:Close Button");
    app.run({"start", "word_count", "partial frames"});
    Bot(app, Bot::Style::PLAIN, 3).play(3);
    EXPECT_GT(comparer.compared, 100);
}

} // namespace
} // namespace brackwell
