/*
 * Plays word guess games through the API: a game is started, its answer is read out of the reply,
 * and a result built from that answer is sent back. A start with a date asks for that day's free
 * game, and one with an empty date for a game that costs the wager. The server checks a claimed
 * result against the guesses sent with it, so the helpers can build true and false claims alike.
 */
#include "ServerTest.h"
#include "common/encoding/PackedText.h"

namespace brackwell::server {
namespace {

class ServerWordGuess : public ServerTest {
protected:
    static Dictionary on(const char* date) {
        return {{"clientDate", date}, {"gameType", "word_guess"}, {"currency", "coins"}, {"wagerTier", 1}};
    }
    static std::string answerOf(const JSON& game) { return PackedText::unpack(game.getValue("data", "")).value(); }
    // The retry id is the game's own, so sending the same result twice counts as one request
    // repeated. Zero tries stand for a game that was not won.
    static Dictionary result(const JSON& game, int tries, const std::vector<std::string>& guesses) {
        return {{"id", game.getValue("id", "")},
                {"retryId", game.getValue("id", "")},
                {"tries", tries},
                {"gameData", JSON::createJsonString(Dictionary{{"guesses", guesses}})}};
    }
    JSON playForWager(bool doesWin) {
        const JSON game = ok(ann, "startBonusGame", on(""));
        return ok(ann, "finishBonusGame", doesWin ? result(game, 1, {answerOf(game)}) : result(game, 0, {}));
    }
};

TEST_F(ServerWordGuess, EachDateHasOneFreeGameThatPaysOnceForATrueWin) {
    const JSON game = ok(ann, "startBonusGame", on("2024-03-06"));
    EXPECT_EQ(game.getValue("balance", 0), START_COINS);
    // The word depends on the date and not on the player.
    EXPECT_EQ(answerOf(ok(bob, "startBonusGame", on("2024-03-06"))), answerOf(game));
    // The server's date is 2024-03-06, and a client may be one day ahead of it or behind.
    ok(ann, "startBonusGame", on("2024-03-07"));
    // Until it is played, the day's game is handed out again, and afterwards it is refused.
    EXPECT_EQ(ok(ann, "startBonusGame", on("2024-03-06")).getValue("id", ""), game.getValue("id", "-"));
    ok(ann, "startBonusGame", on("2024-03-05"));
    // A device's clock, turned, would give a free game each time.
    for (const char* farDay : {"2024-03-08", "2024-03-04", "2031-05-05", "1999-01-01", "2042-12-31"}) {
        EXPECT_THAT(refused(ann, "startBonusGame", on(farDay)).getValue("failedReason", ""),
                    testing::HasSubstr("date"));
    }
    // Dates must be written in the one exact form, or one day could be claimed under several
    // names. "2024-02-35", for example, would roll over to 6 March, as that February has 29 days.
    for (const char* sameDayInDisguise : {"2024-3-6", "2024-03-06 ", "2024-02-35", "2024-02-30"}) {
        error(ann, "startBonusGame", on(sameDayInDisguise));
    }

    const Dictionary win = result(game, 2, {"XXXXX", answerOf(game)});
    refused(bob, "finishBonusGame", win);
    refused(ann, "finishBonusGame", result(game, 1, {"XXXXX"}));
    // Two guesses cannot be a win in one try. The refused claims leave the game open, so the true
    // one still counts afterwards.
    refused(ann, "finishBonusGame", result(game, 1, {"XXXXX", answerOf(game)}));
    ok(ann, "finishBonusGame", win);
    EXPECT_EQ(refused(ann, "startBonusGame", on("2024-03-06")).getValue("lastDailyChallengeDate", ""), "2024-03-06");
    ok(ann, "finishBonusGame", win);
    // A new retry id makes this a second finish rather than a repeat. It is answered without a
    // second prize, as the balance below shows.
    EXPECT_TRUE(ok(ann, "finishBonusGame", merged(win, {{"retryId", "new"}})).getValue("isAlreadyFinished", false));
    EXPECT_EQ(balance(ann), START_COINS + setup.economy.dailyBonusWordGuessPrizes[2]);

    // Three games were started, but just the finished one is in the history.
    const auto history = ok(ann, "getBonusGameHistory", on("")).getJsonArray("history");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(JSON(history[0].getValue("game_data", "")).getValue("answerWord", ""), answerOf(game));
}

TEST_F(ServerWordGuess, WagersStatisticsAndStreakBadgesFollowTheGames) {
    EXPECT_EQ(playForWager(false).getValue("balance", 0), START_COINS - WAGER);
    for (int win = 0; win < 10; ++win) {
        playForWager(true);
    }
    // The losses fall on the next day, so that the date of the longest streak can be told from
    // that of the last game.
    control.advanceClock(Calendar::DAY);
    playForWager(false);
    const JSON stats = playForWager(false).getJSON("wordGuessStats");
    // Place 0 counts the three lost games and place 1 the ten won with one guess. The first loss
    // is not in the streak of two, because the wins came between.
    EXPECT_THAT(stats.getIntArray("winsByGuesses"), testing::ElementsAre(3, 10, 0, 0, 0, 0, 0));
    EXPECT_EQ(stats.getJSON("streak").ToString(), R"({"w":"0","l":"2"})");
    EXPECT_EQ(stats.getJSON("longestWinStreak").ToString(), R"({"w":"10","date":"2024-03-06 12:00:00"})");
    EXPECT_THAT(waitingBadges(ann), testing::ElementsAre(17, 23));
    refused(makePlayer({{"balances", Dictionary{{"coins", 0}}}}), "startBonusGame", on(""));
}

} // namespace
} // namespace brackwell::server
