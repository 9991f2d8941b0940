/*
 * Checks that a game which was broken off continues from its stored snapshot as it was, and that a
 * bad snapshot is deleted with an alert. The snapshot is JSON text under one preference key, and
 * the tests read it there, alter it or write it themselves. Most tests take the snapshot of a
 * fresh game, leave that game, change some keys and let Main continue from the result. Others
 * pause the app in mid-action, since going to the background is what saves. Where a whole position
 * matters, the text lines of GameRecord::position() are compared before and after.
 */
#include "game/Score.h"
#include "game/letters/BonusTile.h"
#include "game/letters/Rack.h"
#include "game/meters/ImageFillCollectionMeter.h"
#include "game/panels/ProgressiveRaceTypeUI.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "presentation/widgets/AlphaFader.h"
#include "shell/Main.h"
#include "support/WholeGameTest.h"

namespace brackwell {
namespace {

class SavedGameTest : public WholeGameTest {
protected:
    // The first snapshot of a new game, which is then left.
    Dictionary snapshotOf(const std::string& type) {
        start(type);
        const JSON snapshot(pref(SavedGame::PREFERENCE).value());
        // Leaving the game deletes the stored snapshot, so it has to be read before this.
        abandon(*this);
        return *snapshot.getDict();
    }

    static void continueFrom(Dictionary snapshot, const std::string& changes) {
        const JSON changed(changes);
        // Changes replace whole top-level values and don't merge nested ones: a new
        // "meterThresholds" drops every threshold that the snapshot had. The snapshot is taken by
        // value, so a caller can reuse its own for several changes.
        for (const auto& [key, value] : *changed.getDict()) {
            snapshot[key] = value;
        }
        SavedGame::store(snapshot);
        Main::setContinueData(JSON(JSON::createJsonString(snapshot)));
        Main::continueGame();
    }
};

TEST_F(SavedGameTest, AKilledGameGoesOnAsIfItHadNeverStopped) {
    options.isOffline = true;
    // The first half runs in a process of its own, so that it can be killed without any chance to
    // save on the way out. What the second half knows comes from storage alone.
    DriverProcess& firstRun = launchProcess("main");
    start(firstRun, "word_count");
    firstRun.run({"bot", "careful", "4"});
    const Words saved = firstRun.run({"position"}).getStringArray("lines");
    firstRun.kill();

    launch();
    waitFor("text:Continuing Unfinished Game");
    settle();
    EXPECT_EQ(GameRecord::position(), saved);

    // The replay plays both halves without the break.
    Bot bot(*this, Bot::Style::CAREFUL);
    bot.play(2);
    const Words played = GameRecord::position();
    const JSON replay = GameRecord::replay();
    abandon(*this);
    bot.leave();
    EXPECT_EQ(pref(SavedGame::PREFERENCE), std::nullopt);
    GameRecord::watch(*this, replay);
    EXPECT_EQ(GameRecord::position(), played);
}

TEST_F(SavedGameTest, GoingToTheBackgroundSavesABoardAtRestButNotOneInMidMove) {
    launchOffline();
    start("word_count");
    const std::optional<std::string> first = pref(SavedGame::PREFERENCE);
    dragAMatchingSwap();
    // Pauses once directly after the swap and then every three frames, so that each stage of the
    // move gets a chance to be saved by mistake. While the grid is busy, the stored text must stay
    // the one from the start of the game.
    do {
        pause();
        ASSERT_EQ(pref(SavedGame::PREFERENCE), first);
        resume();
        harness().step(3);
    } while (game().isGridBusy());

    settle();
    pause();
    EXPECT_EQ(JSON(pref(SavedGame::PREFERENCE).value()).getJsonArray("replayMoves").size(), 1U);
}

// No frame runs in the background to land them, and the app may be ended there.
TEST_F(SavedGameTest, ABonusAndAFreeTileOnTheirWayWhenTheAppIsSentAwayLandInItsSnapshot) {
    launchOffline();
    start("word_count");
    CollectionMeter& letters = *game().wordCountTimedUI->letterMultiplierMeter;
    letters.addPoints(letters.amountToArm);
    // Exactly the points that fill the meter, which sends a bonus flying to the word rack.
    harness().stepUntil([] {
        return std::ranges::any_of(game().wordRack->node().getComponentsInChildren<BonusTile>(), &BonusTile::isFlying);
    });
    game().createFreeTile(*game().grid->getBlock(4, 2), 0);
    harness().step(2);
    pause();
    const JSON snapshot(pref(SavedGame::PREFERENCE).value());
    resume();
    settle();
    const Words landed = GameRecord::position();
    abandon(*this);

    // No key is changed. The continued game must reach the position in which the uninterrupted one
    // came to rest.
    continueFrom(*snapshot.getDict(), "{}");
    settle();
    EXPECT_EQ(GameRecord::position(), landed);
}

TEST_F(SavedGameTest, AFreeTileOnItsWayInATimedGameKeepsItsSecondsInTheSnapshot) {
    launchOffline();
    start("timed");
    game().createFreeTile(*game().grid->getBlock(4, 2), 0);
    harness().step(2);
    const float secondsLeft = game().gameTimer->timeRemaining();
    pause();
    // The seconds of a tile in flight aren't on the clock yet, so the snapshot has to add them to
    // the time left.
    EXPECT_NEAR(JSON(pref(SavedGame::PREFERENCE).value()).getValue("timeRemaining", 0.0f),
                secondsLeft + Score::SECONDS_ADDED_PER_FREE_TILE, 0.05);
}

TEST_F(SavedGameTest, ATimedGameRunsAtOnceAndARaceWaitsForTheIntro) {
    launchOffline();
    continueFrom(snapshotOf("timed"), R"({"timeRemaining": 8, "letterTiles": [{"letter": "A", "isWild": true}]})");
    // One second from 8 leaves about 7: the timed clock runs while the continuing message is still
    // to come. The race below still stands at its saved 61.5 after half a second.
    wait(1);
    EXPECT_NEAR(game().gameTimer->timeRemaining(), 7, 0.1);
    EXPECT_TRUE(game().wordCountTimedUI->endGameWarning->isActive());
    waitFor("text:Continuing Timed Game - HURRY!");
    EXPECT_TRUE(game().letterRack->tileAt(0)->isWild());
    settle();
    abandon(*this);

    continueFrom(snapshotOf("race"), R"({"timeElapsed": 61.5, "progressiveWordLength": 5})");
    wait(0.5);
    EXPECT_FLOAT_EQ(game().gameTimer->timeElapsed(), 61.5f);
    // A race starts with words of two letters, so being asked for five means that lengths 2, 3 and
    // 4 are done: 3 points.
    EXPECT_EQ(game().progressiveRaceUI->progressMeter->points(), 3);
    waitFor("text:Continuing Race - HURRY!");
    settle();
    EXPECT_FALSE(game().isTimerPaused());
}

TEST_F(SavedGameTest, AMultiplierSavedAsItsMeterFilledIsNotGivenTwice) {
    launchOffline();
    // The meter holds 9 points of a threshold of 8, as if saved between filling and being emptied.
    // Continuing takes off the 8 and leaves 1, but the multiplier already has its reward and must
    // stay 1.5.
    continueFrom(snapshotOf("word_count"),
                 R"({"wordMultiplier": 1.5, "wordMultiplierMeter": 9, "meterThresholds": {"wordMultiplierMeter": 8}})");
    settle();
    EXPECT_EQ(game().wordMultiplier, 1.5f);
    EXPECT_EQ(game().wordCountTimedUI->wordMultiplierMeter->points(), 1);
}

TEST_F(SavedGameTest, ADamagedSnapshotIsDeletedWithAnAlert) {
    launchOffline();
    allowWarning("JSON");
    const Dictionary sound = snapshotOf("word_count");
    // Each entry spoils one thing in an otherwise sound snapshot: a wrong type, an unknown letter,
    // or a number out of range. The last also turns the game into a race, whose word length of 40
    // exceeds the eight slots of the word rack.
    for (const char* damage :
         {R"({"blocks": [{"type": 2}]})", R"({"blocks": "none"})", R"({"letterMultipliers": [1]})",
          R"({"letterTiles": [{"letter": "?"}]})", R"({"letterRng": null})", R"({"score": 2147483647})",
          R"({"wordMultiplier": 1e30})", R"({"trashedTileCount": -3})", R"({"meterThresholds": {"rowMeter": 0}})",
          R"({"gameType": 2, "progressiveWordLength": 40})"}) {
        SCOPED_TRACE(damage);
        continueFrom(sound, damage);
        waitFor("text:couldn't be continued");
        choose("text:OK");
        ASSERT_FALSE(Game::isInProgress);
        EXPECT_EQ(pref(SavedGame::PREFERENCE), std::nullopt);
        EXPECT_TRUE(shows("No internet detected."));
    }
}

TEST_F(SavedGameTest, WhatIsNoSnapshotAtAllIsDeletedAtStartUp) {
    options.isOffline = true;
    allowWarning("Invalid JSON");
    // The first is valid JSON with an unknown game type, the second is text cut off in the middle
    // of a string.
    for (const char* stored : {R"({"gameType": 7, "isOffline": true})", R"({"gameType": 0, "blocks": [{"ty)"}) {
        preferences().setString(SavedGame::PREFERENCE, stored);
        DriverProcess& app = launchProcess("main");
        app.settle();
        EXPECT_TRUE(app.shows("couldn't be continued")) << stored;
        app.choose("text:OK");
        EXPECT_TRUE(app.shows("No internet detected."));
        EXPECT_EQ(app.pref(SavedGame::PREFERENCE), std::nullopt);
        app.quit();
    }
}

} // namespace
} // namespace brackwell
