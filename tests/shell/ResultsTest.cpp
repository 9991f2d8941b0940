/*
 * Checks how finished games are stored, reported to the server and paid out. Each test puts
 * results into the store, often after telling the server to spoil its next replies, and lets the
 * simulated time run. It then compares the ids that were sent, the rewards that came up and the
 * balances on both sides. The retry id ties a repeated report to its first sending, so a list of
 * ids shows the order and the number of attempts.
 */
#include "game/flow/SavedGame.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "platform/desktop/SqlitePreferences.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Main.h"
#include "shell/TopCommon.h"
#include "shell/flyers/IconFlyer.h"
#include "shell/results/UnreportedResults.h"
#include "support/ShellTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StoredResultsTest : public ShellTest {
protected:
    // The retry id also serves as the game's id, so results with different ids count as different
    // games.
    static Dictionary soloResult(const std::string& retryId, int score) {
        return {{"retryId", retryId}, {"singlePlayerGameId", retryId}, {"gameType", 0}, {"score", score}};
    }

    static void store(Dictionary result) {
        Main::saveResultsForFutureReporting(APIManager::makeRawDataString("finishGame", std::move(result)));
    }

    // Lists the ids in the order in which the server got them, with repeats, so a retry shows as a
    // second entry.
    Words sentIds() {
        Words ids;
        for (const JSON& request : requests("finishGame")) {
            ids.push_back(request.getValue("retryId", ""));
        }
        return ids;
    }

    // Closes whatever the rewards open, until they have all been shown. Gives every text that came up.
    Words sitThroughRewards() {
        Words seen;
        // It settles before each look, since closing one dialog can bring up the next. The texts
        // are read before the closing, or they would be gone.
        for (settle(); !dialogs().empty(); settle()) {
            std::ranges::copy(texts(), std::back_inserter(seen));
            Dialog::close();
        }
        return seen;
    }
};

TEST_F(StoredResultsTest, FailingResultsTakeTurnsWithAGrowingPauseAndNoneIsLost) {
    const std::string playerId = launchToMenu();
    // A count of -1 keeps the fault up until a later call with 0 lifts it.
    spoil("finishGame", "error", -1);
    store(soloResult("a", 100));
    store(soloResult("b", 200));

    wait(0.5);
    EXPECT_THAT(sentIds(), ElementsAre("a", "b"));
    EXPECT_TRUE(shows("Reporting results"));
    // They go again after 1, 3 and 7 seconds in all.
    wait(6);
    // The checks stand at 0.5 and 6.5 seconds. By then the rounds at 0, 1 and 3 seconds have gone
    // out, and the one at 7 has not, which makes three pairs.
    EXPECT_THAT(sentIds(), ElementsAre("a", "b", "a", "b", "a", "b"));

    spoil("finishGame", "error", 0);
    // This moves from 6.5 to 8 seconds, past the round that is due at 7 and now succeeds.
    wait(1.5);
    sitThroughRewards();
    EXPECT_EQ(pref("unreported_results"), std::nullopt);
    EXPECT_FALSE(shows("Reporting results"));
    const JSON player = playerOnServer(playerId);
    // The scores of 100 and 200 bring 300 coins on top of the first 10,000, so neither result was
    // lost or paid twice.
    EXPECT_EQ(player.getValue("coins", 0), 10300);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 10300);
}

TEST_F(StoredResultsTest, AResultWhoseRepliesAreEmptyDoesNotHoldUpTheNext) {
    launchToMenu();
    // Only one reply is spoilt, the first one for "a". Then "b" goes ahead, and "a" follows on its
    // second try.
    spoil("finishGame", "empty");
    store(soloResult("a", 100));
    store(soloResult("b", 200));
    wait(3);
    EXPECT_THAT(sentIds(), ElementsAre("a", "b", "a"));
    EXPECT_TRUE(Main::unreportedResults().isEmpty());
}

TEST_F(StoredResultsTest, ARefusalIsToldOnceAndAnotherPlayersResultEarnsNothing) {
    launchToMenu();
    spoil("finishGame", "refusal");
    store(soloResult("refused", 100));
    settle();
    EXPECT_TRUE(shows("Failed to Report Results"));
    choose("text:OK");

    // The other player's id is in place only while the result is stored. Everything after that
    // runs under the player's own id again.
    const std::string ownId = std::exchange(PlayerData::playerId, makePlayer());
    store(soloResult("theirs", 2500));
    PlayerData::playerId = ownId;
    EXPECT_THAT(sitThroughRewards(), IsEmpty());
    EXPECT_THAT(sentIds(), ElementsAre("refused", "theirs"));
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 10000);
    EXPECT_FALSE(shows("badge")) << "The badge that this score earns is the other player's.";
}

TEST_F(StoredResultsTest, TheSaveThatKeepsAResultAlsoDropsItsGame) {
    launchToMenu();
    SavedGame::store({{"gameType", 0}});
    store(soloResult("first", 100));

    // The file is opened straight after the store call, with no settling between, so both changes
    // must already have been written when that call returns.
    const SqlitePreferences onDisk(dataFolder() + "/" + SqlitePreferences::FILE_NAME);
    EXPECT_TRUE(onDisk.hasKey("unreported_results"));
    EXPECT_FALSE(onDisk.hasKey(SavedGame::PREFERENCE));
}

TEST_F(StoredResultsTest, ANewBestIsAnnouncedAfterThePrize) {
    launchToMenu();
    store(soloResult("first", 100));
    EXPECT_THAT(sitThroughRewards(), testing::Contains("You have earned coins for finishing a single player game!"));
    // 25 hours is just over a day, which gives the "1 day" in the message below.
    server().control("advanceClock", {{"seconds", 25 * 3600}});
    store(soloResult("better", 400));
    EXPECT_THAT(sitThroughRewards(), testing::Contains("Congratulations! You just set a new personal best score!\n\n"
                                                       "The old best score was held for 1 day."));
    EXPECT_TRUE(TopCommon::isShowingNewPersonalBest());
    // Both prizes are in the balance: 10,000 + 100 + 400.
    EXPECT_TRUE(shows("10,500"));
}

TEST_F(StoredResultsTest, AMatchsTicketsAndThenItsBooksFlyIn) {
    const std::string matchId = joinMatch(launchToMenu());
    const Dictionary word{{"word", "BOOKWORM"}, {"score", 90}, {"multiplier", "1.00"}};
    store({{"retryId", matchId}, {"matchId", matchId}, {"gameType", 0}, {"score", 90}, {"wordsData", ValueList{word}}});
    wait(0.5);
    EXPECT_TRUE(IconFlyer::isAnyFlying());
    // Half a second in, icons are flying but no books are credited yet. Only after the rewards
    // have been seen through must the balance match the server's.
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::books), 0);
    sitThroughRewards();
    const JSON player = playerOnServer(PlayerData::playerId);
    EXPECT_GT(player.getValue("books", 0), 0);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::books), player.getValue("books", 0));
}

// The server carried the result out, and the answer was lost on its way back. It is sent again later, when the balances
// have moved on.
TEST_F(StoredResultsTest, AResultAnsweredAgainLeavesTheBalancesAsTheServerHasThem) {
    const std::string playerId = launchToMenu();
    spoil("finishGame", "lost");
    store(soloResult("lost", 475));
    // Stops when the first report has come in and its call is over, but before the retry that is
    // due a second later.
    ASSERT_TRUE(harness().stepUntil([&] { return !requests("finishGame").empty() && !APIManager::isBusy(); }));
    // Meanwhile, a purchase.
    server().control("setPlayer", {{"playerId", playerId}, {"balances", Dictionary{{"coins", 15475}}}});
    // The client's balance follows the server's by hand, as after a purchase: 10,000 + 475 for the
    // result + 5,000 bought.
    PlayerData::setStatBalance(PlayerStat::coins, 15475);
    wait(1.5);
    sitThroughRewards();
    EXPECT_THAT(sentIds(), ElementsAre("lost", "lost"));
    // The second answer tells of the same 475 coins. Adding them again would give 15,950.
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 15475);

    const std::string matchId = joinMatch(playerId);
    const Dictionary word{{"word", "BOOKWORM"}, {"score", 90}, {"multiplier", "1.00"}};
    spoil("finishGame", "lost");
    store({{"retryId", matchId}, {"matchId", matchId}, {"gameType", 0}, {"score", 90}, {"wordsData", ValueList{word}}});
    // Two of the three requests belong to the solo game above, and the third is the match's first
    // report.
    ASSERT_TRUE(harness().stepUntil([&] { return requests("finishGame").size() == 3 && !APIManager::isBusy(); }));
    // The refresh comes before the match's retry is answered, so the books may already be in the
    // balance when the reward is shown. They must not be counted twice.
    Main::refreshGame();
    sitThroughRewards();
    EXPECT_EQ(requests("finishGame").size(), 4u);
    const std::int64_t books = playerOnServer(playerId).getValue("books", std::int64_t{0});
    EXPECT_GT(books, 0);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::books), books);
}

} // namespace
} // namespace brackwell
