#include "engine/render/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Game.h"
#include "harness/ScreenQueries.h"
#include "online/player/PlayerData.h"
#include "support/ScenarioTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;

class SettingsTest : public ScenarioTest {
protected:
    void confirmDeletion() {
        choose("text:Settings");
        choose("text:Delete Account");
        EXPECT_TRUE(shows("If you delete your account (\"Marian\"),"));
        choose("text:Yes");
        EXPECT_TRUE(shows("lose all of Marian's progress"));
        choose("text:Yes");
    }
};

TEST_F(SettingsTest, ChoicesLastUntilTheNextRun) {
    signUp();
    DriverProcess& firstRun = launchProcess("main");
    firstRun.choose("text:Settings");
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
        EXPECT_EQ(pref("player_id"), me);
        choose("text:OK");
    }
    confirmDeletion();
    EXPECT_EQ(PlayerData::playerId, "");
    EXPECT_TRUE(shows("Create New Player"));
}

TEST_F(SettingsTest, ResettingTheTutorialTellsTheServerAndBringsPipkinBack) {
    launchToMenu();
    choose("text:Settings");
    choose("text:Reset Tutorial");
    choose("text:Yes");
    EXPECT_THAT(dialogs(), ElementsAre("Pipkin Dialog"));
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
    EXPECT_FALSE(requests("setColorBlind").back().getValue("isColorBlind", true));
    EXPECT_EQ(emblems(), 0);

    choose("text:Choose");
    choose("text:Color Blind");
    EXPECT_EQ(emblems(), 0);
    choose("node:Close Button");
    ASSERT_THAT(requests("setColorBlind"), testing::SizeIs(2));
    EXPECT_TRUE(requests("setColorBlind").back().getValue("isColorBlind", false));
    EXPECT_GT(emblems(), 0);
}

} // namespace
} // namespace brackwell
