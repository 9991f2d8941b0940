/*
 * Plays offline games, then feeds their recorded moves back through the replay and compares the
 * final positions. A replay needs the seed in random_hash and a list of moves: without the seed it
 * is refused, while broken moves are passed over. While one runs, the board ignores touches but
 * the menu still answers.
 */
#include "common/random/Random.h"
#include "online/player/Friend.h"
#include "shell/Main.h"
#include "support/WholeGameTest.h"

namespace brackwell {
namespace {

using ReplayTest = WholeGameTest;

TEST_F(ReplayTest, AWholeGameEndsTheSameWhateverTheUnseededDraws) {
    launchOffline();
    start("word_count");
    Bot bot(*this, Bot::Style::PLAIN);
    bot.play(3);
    // Swaps go on until no more tiles fit, so there is surely one at rack:0 to trash.
    while (!game().hasMaxTiles()) {
        dragAMatchingSwap();
        settle();
    }
    drag("rack:0", "trash");
    EXPECT_GT(game().trashedTileCount(), 0);
    bot.play();
    EXPECT_TRUE(shows("You have run out of words."));
    // Guards the comparison below: without wilds and benefits in the game, equal positions would
    // say nothing about replaying them.
    EXPECT_TRUE(bot.tally.wilds > 0 && bot.tally.benefits > 0) << "a kind of move is missing";
    // Position and moves are read before the bot leaves the finished game.
    const Words played = GameRecord::position();
    const JSON replay = GameRecord::replay();
    bot.leave();

    // Puts the shared generator in a state unrelated to the first game, so an outcome that leaned
    // on it would differ in the replay.
    Common::seedRandom(99);
    GameRecord::watch(*this, replay);
    EXPECT_EQ(GameRecord::position(), played);
    EXPECT_EQ(pref(SavedGame::PREFERENCE), std::nullopt);
    EXPECT_EQ(pref("unreported_results"), std::nullopt) << "neither an offline game nor a replay is reported";
}

TEST_F(ReplayTest, DamagedRecordsAreSkipped) {
    launchOffline();
    start("word_count", "damaged");
    dragAMatchingSwap();
    settle();
    const Words played = GameRecord::position();
    // Copied before the game is abandoned, to serve as the one good move at the end of the damaged
    // list.
    const std::string soundMove = JSON::createJsonString(game().moves.at(0));
    abandon(*this);

    // The same seed deals the same board. The bad entries include a block swapped with itself,
    // blocks far apart, and the largest int, where adding one would overflow. The good move comes
    // last, so the positions match only if the replay gets past them all.
    GameRecord::watch(*this, JSON(R"({"random_hash": "damaged", "moves": [
        7, {}, {"type": "dance"}, {"type": "swap"},
        {"type": "swap", "firstBlock": [0, 0], "secondBlock": [0, 0]},
        {"type": "swap", "firstBlock": [0, 0], "secondBlock": [5, 5]},
        {"type": "swap", "firstBlock": [-1, 0], "secondBlock": [2147483647, 0]},
        {"type": "playWord"}, {"type": "playWord", "letters": [{"slot": 99, "letter": "Q"}]},
        {"type": "trash", "letter": "Q"}, {"type": "wild", "letter": "Q", "changeTo": "?"},
        {"type": "benefitBlock", "specialMode": 8, "block": [1, 1]},
        {"type": "benefitBlock", "specialMode": 1, "block": [1, 1]},
        {"type": "benefitBlock", "specialMode": 2, "block": [1]},)" +
                                  soundMove + "]}"));
    EXPECT_EQ(GameRecord::position(), played);
    expectWarning(R"(Couldn't find letter tile for "Q", isWild: false)");
}

TEST_F(ReplayTest, OneWithoutASeedIsRefused) {
    launchOffline();
    settle();
    GameRecord::watch(*this, JSON(R"({"moves": []})"));
    EXPECT_FALSE(Game::isInProgress);
    EXPECT_TRUE(shows("This replay is damaged"));
}

TEST_F(ReplayTest, TakesNoTouchesButThoseOfTheMenu) {
    launchToMenu();
    // Idle moves keep the replay running while the test touches the board, and change nothing on
    // it themselves.
    const ValueList idleMoves(40, Dictionary{{"type", "pause"}});
    Main::replayGame(JSON(Dictionary{{"random_hash", "watched"}, {"moves", idleMoves}}), Friend::currentPlayer);
    settle();
    const Words before = GameRecord::position();
    dragAMatchingSwap();
    settle();
    EXPECT_EQ(GameRecord::position(), before);

    choose("node:Menu Button");
    choose("text:Stop Replay");
    EXPECT_FALSE(Game::isInProgress);
}

} // namespace
} // namespace brackwell
