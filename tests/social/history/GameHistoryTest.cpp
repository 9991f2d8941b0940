/*
 * Plays matches to their end on the server by player id, then opens the history dialog in the app
 * and reads what it shows. The results are judged by the visible texts, their order by height, the
 * open dialogs and the number of requests sent. Games have to be finished, and the server's clock
 * moved on, before the launch, so that the first request finds them. The last test hands JSON
 * straight to a row instead.
 */
#include "social/history/GameHistoryListItem.h"
#include "support/ListsTest.h"
#include "wordguess/WordGuess.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

class GameHistoryTest : public ListsTest {
protected:
    // The order of the visible texts that are among these, from the top of the screen.
    static Words orderOf(const Words& wanted) {
        // Larger y is higher on the screen, so the descending key puts the topmost text first, and
        // a multimap keeps two texts of equal height. A wanted text that isn't visible is left out
        // of the result, so an exact match on it also proves absence.
        std::multimap<float, std::string, std::greater<>> byHeight;
        for (const auto& [text, position] : ScreenQueries::visibleTexts()) {
            if (std::ranges::count(wanted, text) > 0) {
                byHeight.emplace(position.y, text);
            }
        }
        Words order;
        for (const auto& [height, text] : byHeight) {
            order.push_back(text);
        }
        return order;
    }
};

TEST_F(GameHistoryTest, ListsFinishedGamesNewestFirstAndPendingOnesApart) {
    const std::string me = signUp();
    const std::string rival = makePlayer("<b>Rival</b>");
    const auto play = [&](GameType type, int ownScore, int rivalScore) {
        const Match match = join(me, type);
        join(rival, type);
        finish(me, match, ownScore);
        finish(rival, match, rivalScore);
        // A minute between games gives them different finishing times; without it newest first
        // would have no clear answer.
        server().control("advanceClock", {{"seconds", 60}});
    };
    play(GameType::TIMED, 1500, 900);
    // Race scores are times in hundredths of a second: 12345 is 123.45 seconds, shown as 02:03.45.
    // The own score of 0 shows as a forfeit and takes second place.
    play(GameType::PROGRESSIVE_RACE, 0, 12345);
    // Tier 2 is a match of three, so with one player finished it stays pending and reads 1 / 3.
    finish(me, join(me, GameType::WORD_COUNT, 2), 700);
    launch();

    choose("node:History Button");
    EXPECT_THAT(orderOf({"Timed Game", "Progressive Race Game", "Word Count Game"}),
                ElementsAre("Progressive Race Game", "Timed Game"));
    EXPECT_THAT(texts(), IsSupersetOf({"Your Time:", "Forfeit", "02:03.45", "2 of 2", "<b>Rival</b>", "1,500", "1 of 2",
                                       "VS Random Player", "Up to 7 Days Ago"}));
    EXPECT_TRUE(shows("You won") && shows("Prize pool had"));

    choose("node:Pending Tab");
    EXPECT_THAT(texts(), IsSupersetOf({"Word Count Game", "700", "TBD", "1 / 3", "Waiting for Opponent to Join"}));
    EXPECT_FALSE(shows("Timed Game") || shows("You won") || shows("Your Time:"));
    // Both tabs are filled from one reply; changing tabs asks for nothing.
    EXPECT_THAT(requests("getGameHistory"), SizeIs(1));

    choose("text:High Scores");
    EXPECT_THAT(dialogs(), ElementsAre("Game History Dialog", "High Scores Dialog"));
}

TEST_F(GameHistoryTest, AWordGuessGameTakesItsPlaceByTimeAndOpens) {
    server().control("configure", {{"wordGuessAnswer", "HOUSE"}});
    const std::string me = signUp();
    const std::string rival = makePlayer("Rival");
    const Match match = join(me, GameType::TIMED);
    join(rival, GameType::TIMED);
    finish(me, match, 10);
    finish(rival, match, 20);
    server().control("advanceClock", {{"seconds", 60}});
    const JSON guessed =
        callAs(me, "startBonusGame", {{"gameType", "word_guess"}, {"currency", "coins"}, {"wagerTier", 1}});
    callAs(me, "finishBonusGame",
           {{"id", guessed.getValue("id", "")}, {"tries", 0}, {"gameData", R"({"guesses":["QUILT"]})"}});
    launch();
    waitOutToasts();

    choose("node:History Button");
    // Q is the first letter of the guess QUILT, which stands in for the row's title here. That
    // game is a minute newer than the timed one.
    EXPECT_THAT(orderOf({"Timed Game", "Q"}), ElementsAre("Q", "Timed Game"));
    choose("node:Word Guess History Item");
    EXPECT_TRUE(WordGuess::isLaunched());
}

TEST_F(GameHistoryTest, AsksAgainOnlyAfterAFailureAMinuteOrAGame) {
    launchToMenu();
    // Returns the total since the launch, not the requests of this one opening.
    const auto requestsAfterReopening = [&] {
        choose("node:History Button");
        EXPECT_TRUE(shows("You have no games in your history."));
        closeDialog();
        return requests("getGameHistory").size();
    };
    spoil("getGameHistory");
    choose("node:History Button");
    EXPECT_TRUE(shows("Failed to retrieve game history from the server."));
    closeDialog();
    // The failed request was the first, so reopening makes two. The next opening reuses the good
    // reply, a minute later a third is sent, and a finished game brings the fourth without that
    // wait.
    EXPECT_EQ(requestsAfterReopening(), 2);
    EXPECT_EQ(requestsAfterReopening(), 2);
    wait(60);
    EXPECT_EQ(requestsAfterReopening(), 3);

    start("timed");
    abandon(*this);
    EXPECT_EQ(requestsAfterReopening(), 4);
}

TEST_F(GameHistoryTest, ARowCopesWithWhateverTheServerSends) {
    const std::string me = signUp();
    const std::string ada = makePlayer("Ada", {{"friendOf", me}});
    join(me);
    launch();
    choose("node:History Button");
    choose("node:Pending Tab");

    // Ids that belong to no friend, and the player's own, are passed over when an opponent is
    // named. Counts and types out of range, or a timestamp that is no number, must still give a
    // readable row.
    const std::vector<std::pair<Dictionary, std::string>> cases{
        {{{"invited_player_ids", ada}}, "Challenged Ada"},
        {{{"invited_player_ids", "nobody"}}, "Challenged A Non-Friend"},
        {{{"invited_player_ids", "a,b,c"}}, "Challenged 3 Friends"},
        {{{"joined_player_ids", "nobody," + ada + "," + me}}, "VS Ada"},
        {{}, "See Players"},
        {{{"player_count", 0}, {"finished_player_count", 1}}, "1 / 0"},
        {{{"game_type", 9}}, "Unknown Game"},
        {{{"game_type", -1}, {"match_finished_timestamp", "then"}}, "Anonymous"},
    };
    for (const auto& [entry, expected] : cases) {
        // The same row takes every case in turn, so each must also replace what the one before it
        // left.
        rows<GameHistoryListItem>().at(0)->init(JSON(JSON::createJsonString(entry)));
        wait(0.1);
        EXPECT_TRUE(shows(expected)) << expected;
    }
}

} // namespace
} // namespace brackwell
