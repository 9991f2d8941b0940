/*
 * Drives the settings dialog as a player would and checks the outcome in three places: on the
 * screen, in the app's own state and on the server. The deletion tests share the fixture's
 * helpers, which take the dialog through its confirmations and differ in how the server's answers
 * are spoiled beforehand. The other tests cover choices that outlive a process, the tutorial, and
 * what the dialog offers during a game.
 */
#include "engine/render/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Game.h"
#include "harness/ScreenQueries.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "support/ScenarioTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;

class SettingsTest : public ScenarioTest {
protected:
    // Starts at the menu and goes through both confirmations. It does not look at the outcome,
    // since callers use it for deletions that fail as well as for those that succeed.
    void confirmDeletion() {
        choose("text:Settings");
        choose("text:Delete Account");
        EXPECT_TRUE(shows("If you delete your account (\"Marian\"),"));
        choose("text:Yes");
        EXPECT_TRUE(shows("lose all of Marian's progress"));
        choose("text:Yes");
    }

    void launchAndLoseDeletion() {
        launchToMenu();
        // The first sending and all its resends lose their answers. With one fewer, the last
        // resend would be answered and no failure shown.
        spoil("deletePlayer", "lost", 1 + APIManager::MAX_RESENDS);
        allowWarning("deletePlayer");
        confirmDeletion();
        EXPECT_TRUE(shows("Failed to delete your account."));
        choose("text:OK");
    }

    // Both halves count: the app has dropped the player's id, and the screen offers a new start.
    void expectSignedOut() {
        EXPECT_EQ(PlayerData::playerId, "");
        EXPECT_TRUE(shows("Create New Player"));
    }
};

TEST_F(SettingsTest, ChoicesLastUntilTheNextRun) {
    signUp();
    // The choices are made in another process, because statics in this one would keep them even if
    // nothing were stored. It has to quit before launch() reads them here.
    DriverProcess& firstRun = launchProcess("main");
    firstRun.choose("text:Settings");
    // Ends at the left edge of the screen, which pulls the slider down to 0. The sounds slider is
    // left alone, to show that the others did not take it along.
    firstRun.drag("node:Music Slider", "0,480");
    firstRun.drag("node:Hint Slider", "0,480");
    firstRun.choose("node:Animate Toggle");
    firstRun.choose("text:Choose");
    firstRun.choose("text:Color Blind");
    firstRun.choose("node:Close Button");
    firstRun.quit();

    launch();
    choose("text:Settings");
    EXPECT_THAT(texts(), testing::Contains("Off"));
    EXPECT_EQ(ScreenQueries::activeNode("Music Slider")->getComponent<Slider>()->value(), 0);
    EXPECT_GT(ScreenQueries::activeNode("Sounds Slider")->getComponent<Slider>()->value(), 0);
    EXPECT_FALSE(ScreenQueries::activeNode("Animate Toggle")->getComponent<Toggle>()->isOn());
    EXPECT_TRUE(PlayerData::isColorBlind);
}

TEST_F(SettingsTest, AnAccountIsForgottenOnlyOnceTheServerHasDeletedIt) {
    const std::string me = launchToMenu();
    allowWarning("deletePlayer");
    for (const char* kind : {"error", "refusal"}) {
        spoil("deletePlayer", kind);
        confirmDeletion();
        EXPECT_TRUE(shows("Failed to delete your account."));
        // The stored id must survive a failure, or the player would lose an account that still
        // exists.
        EXPECT_EQ(pref("player_id"), me);
        choose("text:OK");
    }
    // Nothing is spoiled by now, so the same steps succeed.
    confirmDeletion();
    EXPECT_EQ(PlayerData::playerId, "");
    EXPECT_TRUE(shows("Create New Player"));
}

// The server deleted the account, and every answer was lost. Trying again, or only waiting, signs the player out as
// a deletion does, rather than ask after a player whom the server no longer has.
TEST_F(SettingsTest, ADeletionWhoseAnswersWereAllLostIsSettledByTryingAgain) {
    launchAndLoseDeletion();
    // The lost answers were used up by the first attempt, so this one hears from the server.
    confirmDeletion();
    expectSignedOut();
}

TEST_F(SettingsTest, ADeletionWhoseAnswersWereAllLostIsSettledByWaiting) {
    launchAndLoseDeletion();
    // Longer than the keep-alive interval, so the app finds out without a touch from the player.
    wait(APIManager::KEEP_ALIVE_SECONDS + 5);
    expectSignedOut();
}

TEST_F(SettingsTest, ResettingTheTutorialTellsTheServerAndBringsPipkinBack) {
    launchToMenu();
    choose("text:Settings");
    choose("text:Reset Tutorial");
    choose("text:Yes");
    EXPECT_THAT(dialogs(), ElementsAre("Pipkin Dialog"));
    // Asks the server's database rather than the app. The test has one player, so the first row is
    // the right one, and the default of 0 makes a missing value fail.
    EXPECT_EQ(server()
                  .control("query", {{"sql", "SELECT ftue_number FROM players"}})
                  .getJsonArray("rows")
                  .at(0)
                  .getValue("ftue_number", 0),
              1);
}

TEST_F(SettingsTest, TheAccountIsOutOfReachDuringAGame) {
    launchOffline();
    run({"start", "timed", "seed"});
    choose("node:Settings Button");
    EXPECT_TRUE(shows("unavailable during a game"));
    EXPECT_FALSE(shows("Reset Tutorial"));
    EXPECT_FALSE(shows("Delete Account"));
}

TEST_F(SettingsTest, TheColorBlindChoiceIsSentAtEveryCloseAndRedrawsTheBoard) {
    launchToMenu();
    run({"start", "timed", "seed"});
    // Counts afresh at each call, as the redrawn board may hold other images.
    const auto emblems = [] {
        int count = 0;
        for (const Image* image : Game::instance->node().getComponentsInChildren<Image>()) {
            count += image->sprite.name().ends_with(" Emblem") ? 1 : 0;
        }
        return count;
    };
    choose("node:Settings Button");
    choose("text:Choose");
    choose("node:Close Button");
    ASSERT_THAT(requests("setColorBlind"), testing::SizeIs(1));
    // The default is the opposite of what is expected, so a request without the field fails. The
    // same holds for the second request below.
    EXPECT_FALSE(requests("setColorBlind").back().getValue("isColorBlind", true));
    EXPECT_EQ(emblems(), 0);

    choose("text:Choose");
    choose("text:Color Blind");
    // Choosing alone changes nothing on the board; closing the dialog does.
    EXPECT_EQ(emblems(), 0);
    choose("node:Close Button");
    ASSERT_THAT(requests("setColorBlind"), testing::SizeIs(2));
    EXPECT_TRUE(requests("setColorBlind").back().getValue("isColorBlind", false));
    EXPECT_GT(emblems(), 0);
}

} // namespace
} // namespace brackwell
