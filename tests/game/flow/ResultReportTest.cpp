/*
 * Checks what is sent for a finished game by building the arguments, writing them as JSON and
 * reading that text back, so names and number formats are tested as a receiver would meet them.
 */
#include "game/flow/ResultReport.h"

#include "common/text/Culture.h"
#include "online/scores/GameScore.h"

#include <gmock/gmock.h>

namespace brackwell {
namespace {

using testing::ElementsAre;

JSON report(const GameScore& result) {
    return JSON(JSON::createJsonString(ResultReport::arguments(result, "seed", {})));
}

TEST(ResultReportTest, ASoloRaceIsWorthPointsByItsTime) {
    // Points stop at 2000 above and 200 below. Between them the time counts in whole hundreds,
    // rounded half up, and each hundred past 18000 costs 10 points: 18050 counts as 18100 and
    // gives 1990, and 20000 gives 1800.
    const std::pair<int, int> cases[] = {{100, 2000},   {18049, 2000}, {18050, 1990}, {20000, 1800},
                                         {27000, 1100}, {36000, 200},  {40000, 200}};
    for (const auto& [time, points] : cases) {
        const JSON sent = report({"", time, GameType::PROGRESSIVE_RACE});
        EXPECT_EQ(sent.getValue("score", 0), points) << time;
        EXPECT_EQ(sent.getValue("singleProgressiveTime", 0), time);
    }
}

TEST(ResultReportTest, AMatchSendsItsOwnScoreUnderItsOwnId) {
    EXPECT_EQ(JSON::createJsonString(ResultReport::arguments({"m1", 20000, GameType::PROGRESSIVE_RACE}, "seed", {})),
              R"({"matchId":"m1","retryId":"m1","gameType":2,"score":"20000","wordsData":[]})");
}

TEST(ResultReportTest, AWordCountGameSendsItsBestWordFirstAndAReplayInAnyCulture) {
    Culture::setCurrent("de_DE");
    // The word worth 1042 stands second here and must be sent first.
    GameScore result("", 1044, GameType::WORD_COUNT, {{"AT", 2}, {"[B]O(X)", 1042, 1.5f}});
    const JSON sent = report(result);

    EXPECT_THAT(sent.getKeyList(), ElementsAre("matchId", "retryId", "gameType", "score", "wordsData", "replayZip",
                                               "singlePlayerGameId", "singlePlayerGameType"));
    EXPECT_EQ(sent.getValue("score", ""), "1044");
    // Different defaults keep two absent keys from passing as equal.
    EXPECT_EQ(sent.getValue("retryId", "a"), sent.getValue("singlePlayerGameId", "b"));
    EXPECT_EQ(sent.getJsonArray("wordsData").at(0).getValue("multiplier", ""), "1.50");
    result.setReplayFromZip(sent.getValue("replayZip", ""));
    EXPECT_EQ(result.replay.jsonString(), R"({"random_hash":"seed","moves":[]})");
}

} // namespace
} // namespace brackwell
