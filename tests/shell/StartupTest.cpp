/*
 * Follows the app from launch to the menu, the first lesson, a resumed game or one of the notices
 * that stand in for the menu. The tests prepare the server's state and the stored preferences
 * before launching, since the start reads both. Later changes on the server are picked up by a
 * Retry, a direct refresh or a long simulated absence. The number of "startup" requests tells
 * whether the data was fetched again.
 */
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "game/Game.h"
#include "harness/ScreenQueries.h"
#include "online/api/APIManager.h"
#include "online/api/GameEnv.h"
#include "online/player/PlayerData.h"
#include "online/scores/GameType.h"
#include "presentation/dialogs/AlertDialog.h"
#include "shell/Loading.h"
#include "shell/menu/MainMenu.h"
#include "support/ShellTest.h"
#include "wordguess/WordGuess.h"

namespace brackwell {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class StartupTest : public ShellTest {
protected:
    // The clock jumps between pause and resume, so the app sees the whole time as spent in the
    // background. The tests use 299 seconds for an absence that is too short to refresh the data
    // and 301 for one that is long enough.
    void stayAway(double seconds) {
        pause();
        harness().platform.clock.advance(seconds);
        resume();
        settle();
    }
};

TEST_F(StartupTest, ANewPlayerIsCreatedWelcomedAndLedToTheFirstLesson) {
    launch();
    // A single step, since settling would run past the early frames in which the menu could flash.
    harness().step();
    EXPECT_FALSE(shows("LEARN TO PLAY")) << "The menu must not flash before the curtain.";
    readPage("I'm Pipkin");
    readPage("start the first lesson");

    EXPECT_THAT(requests("createPlayer"), SizeIs(1));
    EXPECT_EQ(pref("player_id"), PlayerData::playerId);
    EXPECT_EQ(pref("did_ftue_intro"), "1");
    EXPECT_TRUE(MainMenu::didGetStartupData);
    EXPECT_TRUE(shows("10,000"));

    choose("text:LEARN TO PLAY");
    wait(1);
    tap("text:A new student");
    // The game begins some steps after the tap, so its instance may be read only once this
    // condition holds.
    ASSERT_TRUE(harness().stepUntil([] { return Game::isInProgress; }));
    EXPECT_EQ(Game::instance->ftueNumber, 1);
}

TEST_F(StartupTest, AFailureToCreateThePlayerEndsAtTheOfflineScreenFromWhichRetryRecovers) {
    // The first sending and all its resends fail, which uses up the fault. The Retry below
    // therefore succeeds without the fault being lifted.
    spoil("createPlayer", "http500", 1 + APIManager::MAX_RESENDS);
    launch();
    settle();
    EXPECT_TRUE(shows("The server couldn't be reached."));
    choose("text:Retry");
    EXPECT_TRUE(shows("I'm Pipkin"));
}

TEST_F(StartupTest, AServerThatAnswersNothingUsableEndsAtTheOfflineScreenWithinSeconds) {
    signUp();
    for (const char* kind : {"empty", "http500"}) {
        SCOPED_TRACE(kind);
        spoil("startup", kind, -1);
        // The first kind is met at launch. The second is met from the offline screen that the
        // first one left behind, so the order of the kinds matters.
        if (std::string_view(kind) == "empty") {
            launch();
        } else {
            choose("text:Retry");
        }
        // The time is the harness clock's, so the limit of 10 seconds covers every resend and
        // pause before the notice comes up.
        const double start = harness().platform.clock.realSeconds();
        settle();
        EXPECT_LT(harness().platform.clock.realSeconds() - start, 10);
        EXPECT_TRUE(shows("The server couldn't be reached."));
        EXPECT_FALSE(Loading::isVisible());
    }
    // Zero times lifts the standing fault on "startup", though another kind was the last to be
    // set.
    spoil("startup", "empty", 0);
    choose("text:Retry");
    EXPECT_TRUE(isAtMenu());
}

TEST_F(StartupTest, ASignedOutPlayerAsksTheServerNothingUntilChoosingANewPlayer) {
    // Set before the launch, because the start must find it and hold back its request.
    preferences().setInt("is_signed_out", 1);
    launch();
    settle();
    EXPECT_THAT(requests("startup"), IsEmpty());
    choose("text:Create New Player");
    EXPECT_TRUE(shows("I'm Pipkin"));
    EXPECT_FALSE(shows("Signed Out"));
}

TEST_F(StartupTest, TheFurtherLessonNumberWinsAndTheServerIsTold) {
    // The server knows of lesson 1 and the device of lesson 2. The higher number must win on the
    // device and also be written back to the server.
    const std::string playerId = signUp("main", {{"ftueNumber", 1}});
    preferences().setInt("ftue_number", 2);
    // A version without its words is worth nothing: the app must report 0 and not 12, or the
    // server could take the list as up to date.
    preferences().setInt("words_version", 12);
    launch();
    settle();
    EXPECT_EQ(PlayerData::ftueNumber(), 2);
    EXPECT_EQ(playerOnServer(playerId).getValue("ftueNumber", 0), 2);
    EXPECT_EQ(requests("startup").at(0).getValue("wordsVersion", -1), 0) << "No word list is cached.";
}

TEST_F(StartupTest, ADamagedStoredWordListAsksTheServerForAFreshOne) {
    signUp();
    preferences().setString("words_zip", "damaged");
    preferences().setInt("words_version", 12);
    launch();
    settle();
    // The stored version is 12, but the list can't be read, so the app asks as if it had none.
    EXPECT_EQ(requests("startup").at(0).getValue("wordsVersion", -1), 0);
    expectWarning("The cached words can't be read.");
}

TEST_F(StartupTest, ASlowServerBringsTheRetryBannerAndThenTheOfflineScreen) {
    signUp();
    // The fault is set directly because spoil() takes no number of seconds. Each answer takes 30
    // seconds, longer than the app is willing to wait.
    server().control("fault", {{"command", "startup"}, {"kind", "slow"}, {"times", -1}, {"seconds", 30}});
    launch();
    // Lets the waits below pass while the request is still open. The checks then fall at 4, 6, 16
    // and 32 seconds after this point.
    harness().waitsForRequests = false;
    wait(4);
    // Both banners end in these words, so this one check rules out either of them.
    EXPECT_FALSE(shows("reach the server..."));
    wait(2);
    EXPECT_TRUE(shows("Still trying to reach the server..."));
    wait(10);
    EXPECT_TRUE(shows("Struggling hard to reach the server..."));
    wait(16);
    EXPECT_FALSE(shows("reach the server..."));
    EXPECT_TRUE(shows("The server couldn't be reached."));
}

TEST_F(StartupTest, ProductionReadsTheStatusDocumentAndTakesOnlyAHostNameFromIt) {
    options.environment = "prod";
    launchToMenu();
    EXPECT_TRUE(isAtMenu());
    EXPECT_FALSE(shows("Server Environment"));
    // Kept from a good start, to compare with after each unusable value below.
    const std::string goodDomain = GameEnv::apiDomain();
    EXPECT_EQ(pref("last_good_api_domain"), goodDomain);

    // An empty value, one with a path and a query, and one with a user part: none is a bare host
    // name, so the last good domain must stay and the menu must still come up.
    for (const char* domain : {"", "example.com/steal?from=", "user@example.com"}) {
        server().control("configure", {{"status", Dictionary{{"apiDomain", domain}}}});
        // An absence of 301 seconds makes the app start its data afresh, and so read the changed
        // status document.
        stayAway(301);
        EXPECT_TRUE(isAtMenu()) << domain;
        EXPECT_EQ(pref("last_good_api_domain"), goodDomain);
    }

    network(false);
    stayAway(301);
    EXPECT_TRUE(shows("No internet detected."));
    network(true);
    choose("text:Retry");
    EXPECT_TRUE(isAtMenu());
}

// The line icon of the notice that stands in for the menu.
std::string noticeIcon() {
    // Takes the first image whose sprite name begins with "Icon " and passes over the others. An
    // empty result means that there is no such image.
    for (const Image* image : ScreenQueries::activeNode("Offline Screen")->getComponentsInChildren<Image>()) {
        if (image->sprite.name().starts_with("Icon ")) {
            return image->sprite.name();
        }
    }
    return "";
}

TEST_F(StartupTest, MaintenanceShowsTheLatestMessageUntilItIsOver) {
    const auto setState = [this](bool isDown, const char* message) {
        const Dictionary state{{"isDown", isDown}, {"downMessage", message}};
        server().control("configure", {{"status", Dictionary{{"prod", state}}}});
    };
    options.environment = "prod";
    // With no message from the server, the app's own wording must appear.
    setState(true, "");
    launchToMenu();
    EXPECT_TRUE(shows("The server is temporarily unavailable due to maintenance."));
    EXPECT_EQ(noticeIcon(), "Icon Maintenance");

    // The first message has a tag that is never closed, and it must show as written. The empty one
    // after it must leave that message standing, so the order matters.
    for (const char* message : {"Dusting the <b>shelves.", ""}) {
        setState(true, message);
        choose("text:Retry");
        EXPECT_TRUE(shows("Dusting the <b>shelves."));
    }
    // While the server is down, neither the launch nor a Retry may go on to ask for the start-up
    // data.
    EXPECT_THAT(requests("startup"), IsEmpty());

    setState(false, "");
    choose("text:Retry");
    EXPECT_TRUE(isAtMenu());

    // The same screen serves for a lost connection, and only the icon tells the two apart here.
    network(false);
    stayAway(301);
    EXPECT_EQ(noticeIcon(), "Icon Offline");
}

TEST_F(StartupTest, TheVersionGateOffersAnUpdateOrInsistsOnIt) {
    // A latest version equal to the app's own must bring no offer.
    server().control("configure", {{"latestVersion", Platform::appVersion()}});
    launchToMenu();
    EXPECT_FALSE(shows("Update"));

    server().control("configure", {{"latestVersion", "99.0.0"}});
    stayAway(301);
    EXPECT_TRUE(isAtMenu());
    EXPECT_TRUE(shows("Update Available"));

    // A newer latest version leaves the menu usable, but a required one that is above the app's
    // takes the menu away and marks the start-up data as not received.
    server().control("configure", {{"minRequiredVersion", "99.0.0"}});
    stayAway(301);
    EXPECT_FALSE(isAtMenu());
    EXPECT_FALSE(MainMenu::didGetStartupData);
    choose("node:Update Button");
    EXPECT_THAT(harness().platform.device.openedUrls, SizeIs(1));
}

TEST_F(StartupTest, OnlyALongAbsenceOutsideAGameRefreshesTheData) {
    const std::string playerId = launchToMenu();
    // Changed on the server alone, so the new balance can show only after a refresh.
    server().control("setPlayer", {{"playerId", playerId}, {"balances", Dictionary{{"coins", 4321}}}});
    stayAway(299);
    EXPECT_THAT(requests("startup"), SizeIs(1));

    // The refresh after a long absence must also clear away a dialog that was left open.
    AlertDialog::showAlert("Left open");
    stayAway(301);
    wait(2);
    EXPECT_THAT(requests("startup"), SizeIs(2));
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_TRUE(shows("4,321"));

    run({"start", "word_count", "seed"});
    settle();
    stayAway(301);
    // Still the launch and the one refresh: a game in progress holds off the next one, however
    // long the absence.
    EXPECT_THAT(requests("startup"), SizeIs(2));
    EXPECT_TRUE(Game::isInProgress);
}

TEST_F(StartupTest, ALongAbsenceWhileTheCurtainFallsDoesNotStrandTheGameBehindIt) {
    launchToMenu();
    choose("text:Word Guess");
    tap("node:Start Button");
    // The absence follows the tap with no wait between, so it falls while the curtain is still on
    // its way down.
    stayAway(301);
    EXPECT_TRUE(WordGuess::isInProgress);
    EXPECT_THAT(requests("startup"), SizeIs(1));
}

TEST_F(StartupTest, TwoRefreshesThatWaitForADialogRunOnce) {
    launchToMenu();
    AlertDialog::showAlert("Still reading");
    MainMenu::instance->getStartupData(false);
    // Both calls come while the dialog is open. Closing it must add one request to the one from
    // the launch, not two.
    MainMenu::instance->getStartupData(false);
    settle();
    EXPECT_THAT(requests("startup"), SizeIs(1));
    choose("text:OK");
    EXPECT_THAT(requests("startup"), SizeIs(2));
    EXPECT_TRUE(isAtMenu());
}

TEST_F(StartupTest, WarningsAndErrorsReachTheServerLogOnlyWhileTheStartUpDataIsApplied) {
    // Other messages may reach the server's log as well, so only those that name a shelf are
    // counted.
    const auto sentAboutShelves = [this] {
        Words messages;
        for (const JSON& request : requests("logClientMessage")) {
            if (const std::string message = request.getValue("message", "");
                message.find("Shelf") != std::string::npos) {
                messages.push_back(message);
            }
        }
        return messages;
    };
    options.environment = "prod";
    server().control("configure", {{"system", Dictionary{{"logClientMessagesToServer", true}}}});
    launchToMenu();
    allowWarning("crooked");
    // Information stays on the device, so only the two lines after it are expected at the server.
    Log::info("Shelf 6 is dusted.");
    Log::warning("Shelf {0} is crooked.", 7);
    Log::error("Shelf {0} is more crooked.", 8);
    settle();
    // The entries are read by index next, so a wrong count must end the test here.
    ASSERT_THAT(sentAboutShelves(), SizeIs(2));
    EXPECT_THAT(sentAboutShelves()[0], StartsWith("WARNING: Shelf 7 is crooked.\n"));
    EXPECT_THAT(sentAboutShelves()[1], StartsWith("ERROR: Shelf 8 is more crooked.\n"));

    MainMenu::instance->getStartupData(false);
    // Logged after the refresh was asked for and before settling lets its answer be applied, so it
    // must not be sent.
    Log::warning("Shelf 9 is crooked.");
    settle();
    EXPECT_TRUE(isAtMenu());
    EXPECT_THAT(sentAboutShelves(), SizeIs(2));
}

// Covers what becomes of a game that an earlier run left in the preferences: it is resumed
// offline, and dropped once the server is reached or its match turns out to be finished.
class StoredGameTest : public ShellTest {
protected:
    // Leaves a game that was begun on the offline screen, as a killed app does.
    void leaveOfflineGame() {
        signUp();
        options.isOffline = true;
        // The earlier run is a process of its own, so it can be killed without ending the test. It
        // starts offline because the option is set just before.
        DriverProcess& earlier = launchProcess("main");
        earlier.choose("text:Timed");
        // Pausing makes the app save its game. The check that follows proves this before the kill,
        // after which nothing more could be written.
        earlier.pause();
        ASSERT_TRUE(earlier.pref("game_in_progress"));
        earlier.kill();
        // Put back so that each test can choose for itself whether its own launch is online.
        options.isOffline = false;
    }
};

TEST_F(StoredGameTest, AnOfflineGameGoesOnInPlaceOfTheOfflineScreen) {
    leaveOfflineGame();
    launchOffline();
    settle();
    ASSERT_TRUE(Game::isInProgress);
    EXPECT_EQ(Game::instance->gameType, GameType::TIMED);
    EXPECT_TRUE(Game::instance->isOffline);
}

TEST_F(StoredGameTest, AnOfflineGameIsDroppedOnceTheServerIsReached) {
    leaveOfflineGame();
    launch();
    settle();
    EXPECT_TRUE(isAtMenu());
    EXPECT_EQ(pref("game_in_progress"), std::nullopt);
}

TEST_F(StoredGameTest, AMatchThatHasFinishedMeanwhileIsDropped) {
    const std::string playerId = signUp();
    const std::string matchId = joinMatch(playerId);
    // The match is finished by a direct call, so the device still holds a game that the server
    // regards as over.
    callAs(playerId, "finishGame", {{"matchId", matchId}, {"retryId", matchId}, {"score", "10"}});
    // The match's id alone is stored, which is enough for the app to ask the server about it.
    preferences().setString("game_in_progress", JSON::createJsonString(Dictionary{{"matchId", matchId}}));
    launch();
    settle();
    EXPECT_THAT(requests("isMatchFinished"), SizeIs(1));
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_TRUE(isAtMenu());
    EXPECT_EQ(pref("game_in_progress"), std::nullopt);
}

} // namespace
} // namespace brackwell
