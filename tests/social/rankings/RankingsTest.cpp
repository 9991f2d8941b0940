// The weekly leaderboards and raffles.
#include "social/inbox/InboxData.h"
#include "social/inbox/InboxDialog.h"
#include "social/rankings/Standings.h"
#include "support/ListsTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

// Such as "1 ada 900", or "ada 900" in a week that has no ranks yet.
Words summaryOf(const std::vector<LeaderboardEntry>& entries) {
    // Joins rank, player and score in one line each, so that a single comparison checks the order
    // and the contents of a board.
    Words lines;
    for (const LeaderboardEntry& entry : entries) {
        const std::string rank = entry.rank > 0 ? std::to_string(entry.rank) + " " : "";
        lines.push_back(fmt::format("{}{} {}", rank, entry.player.getValue("player_id", ""), entry.score));
    }
    return lines;
}

TEST(StandingsTest, EachBoardTakesItsOwnRowsInItsOwnOrder) {
    // Two players tie at 900, and the last current row has no game type: were that read as 0, its
    // 99999 would lead the word-count board. The previous rows are out of order and mix both kinds
    // of board.
    const JSON reply(R"({"current": [
        {"player_id": "ada", "game_type": 0, "high_score": 500, "total_score": 2000},
        {"player_id": "bo", "game_type": 0, "high_score": 900, "total_score": 900},
        {"player_id": "cy", "game_type": 0, "high_score": 900, "total_score": 1000},
        {"player_id": "di", "game_type": 0, "total_score": 40},
        {"player_id": "ada", "game_type": 2, "high_score": 30000},
        {"player_id": "bo", "game_type": 2, "high_score": 20000},
        {"player_id": "lost", "high_score": 99999}],
      "previous": [
        {"player_id": "ada", "game_type": 1, "rank": 14, "score": 10, "leaderboard_type": "high score"},
        {"player_id": "bo", "game_type": 1, "rank": 1, "score": 70, "leaderboard_type": "high score"},
        {"player_id": "cy", "game_type": 1, "rank": 3, "score": 80, "leaderboard_type": "sum"}]})");
    using enum GameType;
    using namespace Standings;
    EXPECT_THAT(summaryOf(currentLeaders(reply, WORD_COUNT, false)),
                ElementsAre("bo 900", "cy 900", "ada 500", "di 40"));
    EXPECT_THAT(summaryOf(currentLeaders(reply, WORD_COUNT, true)),
                ElementsAre("ada 2000", "cy 1000", "bo 900", "di 40"));
    // In the race a lower score is better, so 20000 comes before 30000.
    EXPECT_THAT(summaryOf(currentLeaders(reply, PROGRESSIVE_RACE, false)), ElementsAre("bo 20000", "ada 30000"));
    // Last week's rows go by the rank they were sent with, so 1 comes before 14 although it was
    // listed later.
    EXPECT_THAT(summaryOf(previousLeaders(reply, TIMED, false)), ElementsAre("1 bo 70", "14 ada 10"));
    EXPECT_THAT(summaryOf(previousLeaders(reply, TIMED, true)), ElementsAre("3 cy 80"));
}

TEST(StandingsTest, TicketHoldersGoByTicketsAndWinnersStayAsSent) {
    // Only the rows of type 1 belong to the raffle asked for; the one without a type must not slip
    // in.
    const std::string list = R"([{"type": 1, "entries": 2}, {"type": 0, "entries": 9}, {"entries": 7},
                                 {"type": 1, "entries": 5}])";
    const JSON reply(R"({"current":)" + list + R"(,"winners":)" + list + "}");
    const auto holding = [](int count) { return testing::Field(&RaffleEntry::entries, count); };
    constexpr RaffleType TYPE = RaffleType::MULTIPLAYER_GAMES_FINISHED;
    // The same rows serve as both lists: holders are sorted by tickets, 5 before 2, while winners
    // keep the order 2, 5 of the reply.
    EXPECT_THAT(Standings::ticketHolders(reply, TYPE), ElementsAre(holding(5), holding(2)));
    EXPECT_THAT(Standings::raffleWinners(reply, TYPE), ElementsAre(holding(2), holding(5)));
}

using RankingsTest = ListsTest;

TEST_F(RankingsTest, PastSundayThePrizesArriveOnceAndTheWeekShowsAsOver) {
    constexpr int A_SATURDAY_NOON = 1'767'441'600;
    constexpr int DAY = 24 * 60 * 60;
    constexpr int PRIZE = 25000;
    // The clock is set before anybody plays, so the scores fall in the week that is about to end.
    server().control("setClock", {{"timestamp", A_SATURDAY_NOON}});
    const std::string me = signUp();
    const std::string ada = makePlayer("Ada", {{"friendOf", me}});
    const Match match = join(me);
    join(ada);
    // The eight-letter word gives this player tickets in the second raffle. Ada plays none, so
    // that prize has a certain winner.
    finish(me, match, 1800, "BOOKCASE");
    finish(ada, match, 1300);
    launch();
    waitOutToasts();

    choose("node:Leaderboard Button");
    EXPECT_THAT(texts(), IsSupersetOf({"Ada", "High Score:", "1,800", "1,300"}));
    choose("node:Help Button");
    EXPECT_TRUE(shows("25,000 coins"));
    choose("text:Got It");
    choose("text:Last Week");
    EXPECT_TRUE(shows("Nobody was ranked last week."));
    closeDialog();

    // One day on it is Sunday noon, and the week has turned.
    server().control("advanceClock", {{"seconds", DAY}});
    // The app isn't launched again; it has to notice the new week while running, and gets just
    // over a minute for it.
    wait(61);
    waitOutToasts();
    choose("node:Leaderboard Button");
    EXPECT_TRUE(shows("No scores yet this week."));
    choose("text:Last Week");
    // Each player finished one match, so the totals equal the high scores.
    choose("node:Total Score Filter");
    EXPECT_THAT(texts(), IsSupersetOf({"Ada", "Total Score:", "1,800", "1,300"}));
    closeDialog();
    choose("node:Raffles Button");
    EXPECT_TRUE(shows("No tickets yet this week."));
    choose("text:Winners");
    choose("text:Eight-Letter Words");
    EXPECT_TRUE(shows("Tickets in the draw:") && ScreenQueries::activeNode("Own Row"));
    closeDialog();

    // Both word-count boards and the eight-letter raffle; the other raffle may go to either player.
    const auto isPrize = [](const InboxDataPtr& record) {
        return record->type == InboxData::Type::LEADERBOARD_PRIZE || record->type == InboxData::Type::RAFFLE_PRIZE;
    };
    const auto prizeCount = std::ranges::count_if(InboxData::all, isPrize);
    // Three prizes are certain: two boards and one raffle. The fourth depends on the draw, so the
    // later sums use the count found here.
    ASSERT_THAT(prizeCount, testing::AnyOf(3, 4));
    // Read before collecting, so that the final comparison covers the prizes alone.
    const std::int64_t coinsBefore = PlayerData::getBalance(PlayerStat::coins);
    choose("node:Inbox Button");
    for (int collected = 0; collected < prizeCount; ++collected) {
        // Other items would push the prizes out of view.
        std::erase_if(InboxData::all, std::not_fn(isPrize));
        // The list was changed behind the dialog's back, so the open inbox has to be rebuilt
        // before a prize can be chosen.
        InboxDialog::refreshOpenInbox();
        choose("node:Collect Prize");
    }
    closeDialog();

    // A further week in which nobody played must bring no new prizes, nor the old ones again.
    server().control("advanceClock", {{"seconds", 7 * DAY}});
    wait(61);
    EXPECT_EQ(std::ranges::count_if(InboxData::all, isPrize), 0);
    // Asks the server, not the app, so the coins are really credited. Three prizes add 75000, four
    // add 100000.
    EXPECT_EQ(playerOnServer(me).getValue("coins", 0), coinsBefore + prizeCount * PRIZE);
}

TEST_F(RankingsTest, TheRaceHasOnlyItsLowestTimeBoard) {
    const std::string me = signUp();
    const std::string rival = makePlayer("Rival");
    const Match match = join(me, GameType::PROGRESSIVE_RACE);
    join(rival, GameType::PROGRESSIVE_RACE);
    finish(me, match, 12345);
    finish(rival, match, 23456);
    launch();
    choose("node:Leaderboard Button");
    // Chosen first, so that the race has to replace a board it doesn't have.
    choose("node:Total Score Filter");
    choose("node:Progressive Race Filter");
    // Race scores are hundredths of a second: 12345 is 123.45 seconds, or 2 minutes and 3.45
    // seconds.
    EXPECT_THAT(texts(), IsSupersetOf({"Lowest Time", "Lowest Time:", "02:03.45"}));
    EXPECT_FALSE(shows("Total Score"));
    // Back on a type with both boards, the total score is offered again.
    choose("node:Timed Filter");
    EXPECT_TRUE(shows("Total Score") && !shows("Lowest Time"));
    // One reply serves all the filters; switching between them sends nothing.
    EXPECT_THAT(requests("getLeaderboardFriends"), SizeIs(1));
}

TEST_F(RankingsTest, BothOpenOverAGameAndTellAFailureFromAnEmptyWeek) {
    launchToMenu();
    start("word_count");
    choose("node:Menu Button");
    for (const auto& [shortcut, command] : {std::pair("node:Leaders Shortcut", "getLeaderboardFriends"),
                                            std::pair("node:Raffles Shortcut", "getRaffleFriends")}) {
        // Spoils only the first request for this command, so the first opening fails and the
        // second gets an honest empty week. The order of the loop below depends on that.
        spoil(command);
        for (const bool doesFail : {true, false}) {
            choose(shortcut);
            // Each message must be absent where the other is expected, so a failure never passes
            // for a week without entries.
            EXPECT_EQ(shows("Failed to retrieve"), doesFail) << command;
            EXPECT_EQ(shows("yet this week"), !doesFail) << command;
            closeDialog();
        }
    }
}

} // namespace
} // namespace brackwell
