/*
 * Launches the app without a window to learn where a button lies, then runs the program as a child
 * process on a display and clicks that place. The server's record of requests shows when a click
 * has taken effect. Both runs use the same size from the options, so the position found in one
 * holds in the other.
 */
#include "harness/ScreenQueries.h"
#include "support/Display.h"
#include "support/ShellTest.h"

#include <fmt/core.h>

#include <algorithm>

namespace brackwell {
namespace {

class RealWindowTest : public ShellTest {
protected:
    // The program runs on the real clock, so the only safe way to wait for it is to try again.
    bool repeatUntilRequest(const std::string& action, const std::string& command) {
        constexpr int MOST_TRIES = 400;
        // At 0.25 seconds a try, 400 tries give about 100 seconds of pauses. A failure that is
        // already recorded ends the loop at once.
        for (int tries = 0; tries < MOST_TRIES && !HasFailure(); ++tries) {
            // Asking before acting means that no further click follows once the request is there.
            if (!requests(command).empty()) {
                return true;
            }
            actOnWindow(action + " sleep 0.25");
        }
        return false;
    }
};

TEST_F(RealWindowTest, TheProgramSignsInAnswersAClickAndQuitsCleanly) {
    // The app without a window tells where the button is.
    options.width = 270;
    options.height = 480;
    launchToMenu();
    const auto labels = ScreenQueries::visibleTexts();
    const auto button = std::ranges::find(labels, "History", &ScreenQueries::VisibleText::text);
    ASSERT_NE(button, labels.end());
    // The button's height is counted from the bottom and the click's from the top, so a button at
    // 100 in a window 480 high is clicked at 380.
    const std::string click = fmt::format("mousemove --window %1 {0:.0f} {1:.0f} click --window 0 1",
                                          button->position.x, static_cast<float>(options.height) - button->position.y);

    ASSERT_NO_FATAL_FAILURE(startDisplay());
    signUp("desk");
    options.dataFolder = dataFolder("desk");
    server().admit(options);
    ChildProcess game("quillory",
                      {"--env", "local", "--data", options.dataFolder, "--server", options.server, "--ca",
                       options.extraCertificateFile, "--size", fmt::format("{0}x{1}", options.width, options.height)});

    EXPECT_TRUE(repeatUntilRequest(click, "getGameHistory"));
    EXPECT_EQ(game.terminate(), 0) << "The sanitizers, too, report through the exit status.";
}

} // namespace
} // namespace brackwell
