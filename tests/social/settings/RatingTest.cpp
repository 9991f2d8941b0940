/*
 * Checks when the app asks for a rating and where the answer leads. Most of it calls showDialog()
 * directly and takes its result as the sign of whether the dialog opened; the last test instead
 * finishes games and lets the app decide. State carries over within a test: a good rating, the
 * installed prompt and the stored counter all change what the next call does.
 */
#include "online/api/Url.h"
#include "platform/Platform.h"
#include "platform/ReviewPrompt.h"
#include "social/settings/RatingDialog.h"
#include "support/WholeGameTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using RatingTest = ScenarioTest;

TEST_F(RatingTest, APoorRatingAsksForFeedbackAndAGoodOneEndsTheAsking) {
    launchToMenu();
    ASSERT_TRUE(RatingDialog::showDialog({}));
    settle();
    EXPECT_FALSE(shows("Submit"));
    choose("node:Star 3");
    wait(1);
    choose("text:Submit");
    choose("text:Facebook");
    // Three stars lead to the feedback page and leave the dialog open, so the same dialog can take
    // the better rating next.
    ASSERT_THAT(dialogs(), ElementsAre("Rating Dialog"));

    choose("node:Star 4");
    wait(1);
    choose("text:Submit");
    EXPECT_THAT(dialogs(), ElementsAre());
    EXPECT_THAT(harness().platform.device.openedUrls,
                ElementsAre(Url::getUrl(Url::FACEBOOK), Url::getUrl(Url::GOOGLE_RATING)));
    EXPECT_FALSE(RatingDialog::showDialog({}));
    // The second argument opens the dialog even after the asking has ended.
    EXPECT_TRUE(RatingDialog::showDialog({}, true));
}

TEST_F(RatingTest, ABetaTesterIsNeverAsked) {
    options.environment = "prod"; // Anywhere else, everyone counts as a developer.
    launchToMenu({{"badges", "1"}});
    // Even the argument that overrides an ended asking does not help here.
    EXPECT_FALSE(RatingDialog::showDialog({}, true));
}

TEST_F(RatingTest, ADeviceWithARequestOfItsOwnUsesThat) {
    struct CountingPrompt : ReviewPrompt {
        bool isAvailable() const override { return true; }
        void request() override { ++requests; }
        int requests = 0;
    };
    launchOffline();
    // Has to be installed before the call. The dialog then stays away, so the result is false, and
    // the request goes to the prompt.
    const auto& prompt = Platform::install<ReviewPrompt>(std::make_unique<CountingPrompt>());
    EXPECT_FALSE(RatingDialog::showDialog({}));
    EXPECT_EQ(prompt.requests, 1);
}

using RatingPromptTest = WholeGameTest;

TEST_F(RatingPromptTest, EveryFourthFinishedGameOfThisVersionAsks) {
    // The six games below raise the count from 2 to 8, and the dialog comes at 4 and at 8. Were
    // the other version's 3 used instead, the first game would already ask.
    preferences().setInt(RatingDialog::ratingDialogCounterKey(), 2);
    preferences().setInt("rating_dialog_counter_0.9.1", 3); // an earlier version's count
    launchToMenu();
    for (const bool isAsked : {false, true, false, false, false, true}) {
        start("race");
        game().endGame(false);
        wait(1.5);
        choose("text:Continue");
        EXPECT_EQ(dialogs() == Words{"Rating Dialog"}, isAsked) << RatingDialog::ratingCounter();
        if (isAsked) {
            choose("node:Close Button");
        }
    }
    EXPECT_EQ(preferences().getInt(RatingDialog::ratingDialogCounterKey()), 8);
}

} // namespace
} // namespace brackwell
