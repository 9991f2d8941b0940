/*
 * Plays whole matches against the server and checks who is paired, who is paid and who may see
 * what. A match runs through joinMatch, which takes the wager, and finishGame; once it is over, a
 * match_result event holds a player's place and prize, and acknowledgeResult pays it out. The
 * fixture stops the clock and tests move it with advanceClock, so deadlines and weekly prizes are
 * reached exactly. Several tests add up coinsInTheWorld, which shows coins that were lost or paid
 * twice.
 */
#include "ServerTest.h"

namespace brackwell::server {
namespace {

using ServerMatches = ServerTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(ServerMatches, TwoPlayersShareABoardAndTheWinnerCollectsThePoolOnce) {
    const JSON first = ok(ann, "joinMatch", terms());
    const std::string match = first.getValue("game_match_id", "");
    EXPECT_EQ(first.getValue("balance", 0), START_COINS - WAGER);
    // Each variation changes one term only, and one is enough to keep the player out of Ann's
    // match.
    for (const Dictionary& other : {terms(1), terms(0, {{"wagerTier", 2}}), terms(0, {{"playerCountTier", 2}})}) {
        EXPECT_NE(join(makePlayer(), other), match);
    }
    const JSON second = ok(bob, "joinMatch", terms());
    EXPECT_EQ(second.getValue("game_match_id", ""), match);
    EXPECT_EQ(second.getValue("random_hash", "?"), first.getValue("random_hash", ""));
    EXPECT_EQ(second.getJsonArray("players").at(0).getValue("name", ""), "Ann");

    const JSON earned = finish(ann, match, 900, {"B(O)OKCA[S]E", "(L)IBRARY"});
    EXPECT_EQ(earned.getValue("earnedRaffleTickets", 0), 2);
    EXPECT_EQ(earned.getValue("earnedBooks", 0), 2);
    // The same retryId makes this a repeat: the higher score is ignored, and xp and books stay as
    // first earned.
    EXPECT_EQ(finish(ann, match, 5000).getValue("xp", 0), earned.getValue("xp", -1));
    EXPECT_EQ(balance(ann, "books"), 2);
    finish(bob, match, 700);

    const JSON win = event(ann, "match_result");
    EXPECT_EQ(win.getValue("data.prize_amount", 0), 2 * WAGER);
    EXPECT_EQ(win.getValue("data.opponent_score", 0), 700);
    EXPECT_THAT(error(bob, "acknowledgeResult", idOf(win)), HasSubstr("another player"));
    error(ann, "acknowledgeCurrencyGift", idOf(win));
    // Ann paid 1 wager and collects the pool of 2, which leaves her 1 above the start. The refused
    // second attempt must not pay again.
    EXPECT_EQ(ok(ann, "acknowledgeResult", idOf(win)).getValue("balance", 0), START_COINS + WAGER);
    refused(ann, "acknowledgeResult", idOf(win));
    EXPECT_EQ(balance(ann), START_COINS + WAGER);

    const JSON loss = event(bob, "match_result");
    EXPECT_EQ(loss.getValue("data.winner_name", ""), "Ann");
    ok(bob, "acknowledgeResult", idOf(loss));
    EXPECT_EQ(balance(bob), START_COINS - WAGER);
    EXPECT_EQ(balance(bob, "hints"), setup.economy.startingHints + setup.economy.wordHintsPrize);

    // A game that its player has not played yet is what the same terms give again, paid for once.
    const std::string unplayed = join(ann);
    EXPECT_EQ(join(ann), unplayed);
    // She stood at START_COINS + WAGER, and the two joins took one wager between them.
    EXPECT_EQ(balance(ann), START_COINS);
    finish(ann, unplayed, 10);
    EXPECT_NE(join(ann), unplayed);
}

TEST_F(ServerMatches, PlacesAndPrizesFollowTheScoresAndNoCoinIsLost) {
    // One match: the scores in order of joining, and the place and coins each of those players
    // must get.
    struct Case {
        int gameType;
        std::vector<int> scores, places, coins;
    };
    // An odd wager makes an uneven split: three players pay 3003, and the two winners get 1501 and
    // 1502, so the spare coin is kept.
    setup.economy.wagerTiers = {1001};
    // In game type 2 the number is a time: the lowest wins, but 0 ranks last, so 99999 beats two
    // zeros. Equal results share the better place, and equal winners share the pool.
    for (const Case& match : std::vector<Case>{
             {0, {500, 500}, {1, 1}, {1001, 1001}},
             {1, {100, 900, 900}, {3, 1, 1}, {0, 1501, 1502}},
             {2, {30000, 20000}, {2, 1}, {0, 2002}},
             {2, {0, 99999, 0}, {2, 1, 2}, {0, 3003, 0}},
             {2, {0, 0}, {1, 1}, {1001, 1001}},
         }) {
        std::vector<std::string> players;
        for (const int score : match.scores) {
            players.push_back(makePlayer());
            // The tier is one less than the number of seats, so each case fills its match exactly
            // and the next one starts another.
            const Dictionary size{{"playerCountTier", std::ssize(match.scores) - 1}};
            finish(players.back(), join(players.back(), terms(match.gameType, size)), score);
        }
        std::vector<int> places, coins;
        for (const std::string& player : players) {
            const JSON result = event(player, "match_result").getJSON("data");
            places.push_back(result.getValue("place", 0));
            coins.push_back(result.getValue("currency", "") == "coins" ? result.getValue("prize_amount", 0) : 0);
        }
        EXPECT_EQ(places, match.places);
        EXPECT_EQ(coins, match.coins);
    }
    // Nobody has collected anything, so this also proves that prizes waiting in events add up to
    // the wagers paid.
    EXPECT_EQ(coinsInTheWorld(), START_COINS * db.number("SELECT count(*) FROM players"));
}

TEST_F(ServerMatches, APlayerShortOfCoinsIsRefusedAndLeavesNoMatchBehind) {
    const std::string poor = makePlayer({{"friendOf", ann}, {"balances", Dictionary{{"coins", WAGER - 1}}}});
    EXPECT_EQ(refused(poor, "joinMatch", terms(0, {{"challengePlayerId", ann}})).getValue("balance", 0), WAGER - 1);
    EXPECT_TRUE(events(ann, "invitation").empty());
    EXPECT_EQ(db.number("SELECT count(*) FROM matches"), 0);

    join(ann, terms(0, {{"challengePlayerId", poor}}));
    refused(poor, "acknowledgeInvitation", idOf(event(poor, "invitation")));
    // The refusal keeps the invitation, so the player can still answer it later.
    EXPECT_EQ(events(poor, "invitation").size(), 1u);
}

TEST_F(ServerMatches, AChallengeIsForOneFriendAndADeclineReturnsTheWager) {
    const Dictionary challenge = terms(1, {{"challengePlayerId", bob}});
    refused(ann, "joinMatch", challenge);
    befriend(ann, bob);
    const std::string match = join(ann, challenge);
    const std::string outsider = makePlayer();
    refused(outsider, "joinMatch", {{"matchId", match}});
    error(outsider, "getPlayerScores", {{"matchId", match}});
    refused(outsider, "finishGame", {{"matchId", match}, {"retryId", match}, {"score", 1}});

    const JSON invitation = event(bob, "invitation");
    EXPECT_EQ(invitation.getValue("data.senderName", ""), "Ann");
    EXPECT_EQ(invitation.getValue("data.wager", 0), WAGER);
    EXPECT_TRUE(
        ok(bob, "acknowledgeInvitation", merged(idOf(invitation), {{"declined", true}})).getValue("declined", false));
    EXPECT_FALSE(ok(ann, "isMatchFinished", {{"matchId", match}}).getValue("isFinished", true));
    // A decline does not end the match: Ann still plays, and as nobody joined, her result returns
    // the 1 wager she paid.
    finish(ann, match, 300);
    ok(ann, "acknowledgeResult", idOf(event(ann, "match_result")));
    EXPECT_EQ(balance(ann), START_COINS);
    EXPECT_EQ(balance(bob), START_COINS);
}

TEST_F(ServerMatches, ARematchRepeatsTheSeedOfAMatchThatBothFinished) {
    playMatch(ann, 10, bob, 20);
    const std::string seed = event(ann, "match_result").getValue("data.random_hash", "");
    // A seed counts only if it comes from a match both have finished; otherwise a player could
    // practise a known board and then challenge a friend on it.
    refused(ann, "joinMatch", terms(0, {{"challengePlayerId", bob}, {"rematchRandomHash", "practised"}}));
    refused(ann, "joinMatch", terms(0, {{"challengePlayerId", ann}, {"rematchRandomHash", seed}}));
    join(ann, terms(0, {{"challengePlayerId", bob}, {"rematchRandomHash", seed}}));

    const JSON invitation = event(bob, "invitation");
    EXPECT_TRUE(invitation.getValue("data.isRematch", false));
    EXPECT_EQ(ok(bob, "acknowledgeInvitation", idOf(invitation)).getValue("random_hash", ""), seed);
}

TEST_F(ServerMatches, After72HoursGamesScoreZeroAndUnansweredWagersReturn) {
    const std::string match = join(ann);
    join(bob);
    finish(ann, match, 5);
    const std::string cat = makePlayer({{"friendOf", ann}});
    finish(cat, join(cat, terms(1, {{"challengePlayerId", ann}})), 50);

    // One step before the limit nothing has ended, and the next step ends both matches. Bob's
    // missing game counts as 0, so Ann's 5 points win the pool of 2 wagers; the challenge that Ann
    // never answered gives its 1 wager back.
    control.advanceClock(72 * Calendar::HOUR - 1);
    EXPECT_FALSE(ok(bob, "isMatchFinished", {{"matchId", match}}).getValue("isFinished", true));
    control.advanceClock(1);
    EXPECT_TRUE(ok(bob, "isMatchFinished", {{"matchId", match}}).getValue("timedOut", false));
    EXPECT_TRUE(finish(bob, match, 9000).getValue("isAlreadyFinished", false));
    EXPECT_EQ(event(ann, "match_result").getValue("data.prize_amount", 0), 2 * WAGER);
    EXPECT_EQ(event(cat, "match_result").getValue("data.prize_amount", 0), WAGER);
    EXPECT_TRUE(events(ann, "invitation").empty());
    EXPECT_EQ(coinsInTheWorld(), 3 * START_COINS);
}

TEST_F(ServerMatches, AnOpponentsResultIsHiddenEverywhereUntilTheMatchIsOver) {
    befriend(ann, bob);
    const std::string match = join(ann);
    // The score, the word and the replay text are unusual enough to be searched for in whole
    // replies, whatever member might carry them.
    finish(ann, match, 7777777, {"SECRET"});
    EXPECT_EQ(ok(bob, "getOpenMatches").getJsonArray("matches").at(0).getValue("id", ""), match);
    const Dictionary aboutAnn{{"matchId", match}, {"matchPlayerId", ann}, {"friendId", ann}};
    const auto allThatBobSees = [&] {
        std::string seen;
        for (const char* command : {"getPlayerScores", "getHighScores", "getGameHistory", "getLeaderboardFriends"}) {
            seen += ok(bob, command, aboutAnn).ToString();
        }
        return seen;
    };
    EXPECT_THAT(ok(bob, "joinMatch", {{"matchId", match}}).ToString() + allThatBobSees(),
                testing::Not(testing::AnyOf(HasSubstr("7777777"), HasSubstr("replay of"))));
    error(bob, "getWordsPlayed", aboutAnn);
    ok(ann, "getWordsPlayed", aboutAnn);

    finish(bob, match, 10);
    EXPECT_EQ(ok(bob, "getPlayerScores", aboutAnn).getJsonArray("players").at(0).getValue("score", 0), 7777777);
    const JSON words = ok(bob, "getWordsPlayed", aboutAnn);
    EXPECT_EQ(words.getValue("words_json", ""), R"({"words":[{"word":"SECRET","score":12,"multiplier":1.500}]})");
    EXPECT_EQ(words.getValue("replay_zip", ""), "replay of " + ann);
    const JSON entry = ok(bob, "getGameHistory").getJsonArray("history").at(0);
    EXPECT_EQ(entry.getValue("winner_name", ""), "Ann");
    EXPECT_EQ(entry.getValue("place", 0), 2);
    EXPECT_EQ(entry.getValue("match_finished_timestamp", ""), "2024-03-06 12:00:00");
}

TEST_F(ServerMatches, ASoloRaceIsPaidOnceForItsPointsAndRememberedByItsTime) {
    // Without a matchId the game is a solo one. The score is the prize in coins, while the time
    // decides the best result.
    const auto race = [&](const char* retryId, int time) {
        return ok(ann, "finishGame",
                  {{"retryId", retryId}, {"gameType", 2}, {"score", "1800"}, {"singleProgressiveTime", time}});
    };
    EXPECT_EQ(race("first", 20000).getValue("prize", 0), 1800);
    EXPECT_EQ(race("first", 20000).getValue("balance", 0), START_COINS + 1800);
    EXPECT_THAT(waitingBadges(ann), ElementsAre(9, 10));

    control.advanceClock(3 * Calendar::DAY);
    EXPECT_FALSE(race("slower", 25000).getValue("newBestScore.didSetNewBest", true));
    const JSON faster = race("faster", 19000);
    EXPECT_TRUE(faster.getValue("newBestScore.didSetNewBest", false));
    // The slower race did not replace the record, so the days count from the first race.
    EXPECT_EQ(faster.getValue("newBestScore.daysSinceOldBest", 0), 3);
    EXPECT_EQ(faster.getValue("highScores.gameType_2.score", 0), 19000);
    EXPECT_THAT(waitingBadges(ann), ElementsAre(9, 10));
}

TEST_F(ServerMatches, ADeletedPlayerForfeitsAndNobodyElseLosesCoins) {
    befriend(ann, bob);
    finish(ann, join(ann), 100);
    const std::string match = join(bob);
    finish(ann, join(ann, terms(0, {{"challengePlayerId", bob}})), 100);
    ok(ann, "giftCurrency", {{"friendId", bob}, {"currency", "coins"}, {"amount", 5000}});
    ok(bob, "deletePlayer");

    for (const JSON& result : events(ann, "match_result")) {
        ok(ann, "acknowledgeResult", idOf(result));
    }
    // Two wagers and a gift of 5000 left her balance. The match Bob forfeits pays 2 wagers, the
    // unanswered challenge returns 1, and the unclaimed gift must be back too: -2 + 2 + 1 wagers
    // makes START_COINS + WAGER.
    EXPECT_EQ(balance(ann), START_COINS + WAGER);
    EXPECT_TRUE(ok(ann, "startup").getJsonArray("friends").empty());
    EXPECT_THAT(ok(ann, "getPlayerScores", {{"matchId", match}}).ToString(), testing::Not(HasSubstr("Bob")));
    refused(bob, "finishGame", {{"matchId", match}, {"retryId", match}, {"score", 1}});
}

TEST_F(ServerMatches, WeeklyPrizesArriveOnSundayExactlyOnce) {
    befriend(ann, bob);
    const std::string stranger = makePlayer();
    playMatch(ann, 900, bob, 800);
    playMatch(stranger, 100, bob, 800);
    playMatch(ann, 30000, bob, 0, 2);
    playMatch(ann, 40000, stranger, 35000, 2);
    EXPECT_EQ(ok(bob, "getLeaderboardFriends").getJsonArray("current").size(), 3u);

    // Wednesday noon plus 3 days and 12 hours is the first moment of Sunday, so this stops one
    // step short.
    control.advanceClock(3 * Calendar::DAY + 12 * Calendar::HOUR - 1);
    EXPECT_TRUE(events(ann, "leaderboard_prize").empty());
    control.advanceClock(1);
    EXPECT_EQ(events(ann, "leaderboard_prize").size(), 2u);
    EXPECT_THAT(waitingBadges(ann), testing::IsSupersetOf({3, 5}));
    const JSON total = event(bob, "leaderboard_prize");
    EXPECT_EQ(total.getValue("data.type", ""), "total score");
    ok(bob, "acknowledgePrize", idOf(total));
    // Bob paid 3 wagers. He won one match, but has not acknowledged its result, so only the weekly
    // prize is added.
    EXPECT_EQ(balance(bob), START_COINS - 3 * WAGER + setup.economy.leaderboardPrize);

    const JSON boards = ok(bob, "getLeaderboardFriends");
    EXPECT_TRUE(boards.getJsonArray("current").empty());
    EXPECT_EQ(boards.getJsonArray("previous").size(), 5u);
    const JSON winner = ok(bob, "getRaffleFriends").getJsonArray("winners").at(0);
    EXPECT_EQ(winner.getValue("total_entries", 0), 8);
    EXPECT_EQ(event(winner.getValue("player_id", ""), "raffle_prize").getValue("data.type", -1), 1);

    // Not even a clock that is put back and a week that is played again pays twice.
    const int64_t coins = coinsInTheWorld();
    // Going back a day returns to the week already paid, and the new match falls into it. Two
    // weeks on, checkEvents lets any prize that is due be handed out; coinsInTheWorld counts
    // waiting prizes, so a second one would show.
    control.advanceClock(-Calendar::DAY);
    playMatch(ann, 1, bob, 2);
    control.advanceClock(2 * Calendar::WEEK);
    ok(ann, "checkEvents");
    EXPECT_EQ(coinsInTheWorld(), coins);
}

} // namespace
} // namespace brackwell::server
