/*
 * Checks the records kept of a finished game: how a score is shown, how its words are ordered and
 * saved, how a packed replay is taken in, and how the age of a high score is worded.
 */
#include "common/encoding/PackedText.h"
#include "online/api/ServerTime.h"
#include "online/scores/GameScore.h"
#include "online/scores/HighScore.h"

#include <gmock/gmock.h>

namespace brackwell {
namespace {

using namespace testing;

// A race keeps its result in hundredths of a second: 12345 is 123.45 seconds, so 2 minutes and
// 3.45 seconds. Zero means that the race was not finished.
TEST(ScoreRecordsTest, ARaceShowsItsTimeAndOtherGamesTheirPoints) {
    EXPECT_EQ(GameScoreBase(GameType::PROGRESSIVE_RACE, 0).scoreDisplay(), "Forfeit");
    EXPECT_EQ(GameScoreBase(GameType::PROGRESSIVE_RACE, 12345).scoreDisplay(), "02:03.45");
    EXPECT_EQ(GameScoreBase(GameType::WORD_COUNT, 12345).scoreDisplay(), "12,345");
}

TEST(ScoreRecordsTest, WordsAreListedBestFirstAndSurviveSaving) {
    std::vector<PlayedWord> words{{"AT", 10}, {"QUIZ", 30, 2.5f}, {"OWL", 20}};
    const GameScore result("", 60, GameType::TIMED, words);
    EXPECT_THAT(result.words, ElementsAre(Field(&PlayedWord::score, 30), Field(&PlayedWord::score, 20),
                                          Field(&PlayedWord::score, 10)));
    // This reads the caller's own vector, which began with AT, so it also holds the constructor to
    // sorting that vector in place.
    EXPECT_THAT(PlayedWord(JSON(JSON::createJsonString(words[0].getSaveData()))), FieldsAre("QUIZ", 30, 2.5f));
}

TEST(ScoreRecordsTest, ADamagedReplayLeavesTheEarlierOne) {
    GameScoreBase record(GameType::WORD_COUNT, 1);
    // The valid replay has to come first, as the three bad ones after it are checked against what
    // it left.
    for (const std::string& zip :
         {PackedText::pack(R"({"random_hash":"abc"})"), PackedText::pack("[]"), std::string("!"), std::string()}) {
        record.setReplayFromZip(zip);
        EXPECT_EQ(record.replay.getValue("random_hash", ""), "abc");
    }
}

TEST(ScoreRecordsTest, AHighScoreTellsItsAge) {
    const HighScore best(GameType::TIMED, 1, "2024-01-05 13:00:00");
    // The first pair makes the minutes a double, which 119.9 needs. Parts of a unit are dropped:
    // 4380 minutes are 73 hours, told as 3 days.
    for (const auto& [minutes, text] : {std::pair{-5.0, "Just Now"},
                                        {1, "Just Now"},
                                        {119.9, "119 Minutes Ago"},
                                        {120, "2 Hours Ago"},
                                        {1439, "23 Hours Ago"},
                                        {1440, "Yesterday"},
                                        {2879, "Yesterday"},
                                        {4380, "3 Days Ago"}}) {
        ServerTime::serverTime = best.timestamp + TimeSpan::fromMinutes(minutes);
        EXPECT_EQ(best.whenDisplay(), text);
    }
}

} // namespace
} // namespace brackwell
