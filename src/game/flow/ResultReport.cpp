/*
 * Builds the argument dictionary that reports a finished game, from its result, seed and moves,
 * with no state kept between calls. An empty match id marks a single-player game, and that choice
 * decides which id is sent, which extra entries are added and whether a race time becomes points.
 */
#include "game/flow/ResultReport.h"

#include "common/encoding/PackedText.h"
#include "common/math/Numbers.h"
#include "common/random/Random.h"
#include "online/scores/GameScore.h"

#include <fmt/core.h>

namespace brackwell::ResultReport {

namespace {

constexpr float FAST_RACE_SECONDS = 180;
constexpr float SLOW_RACE_SECONDS = 360;
constexpr float FAST_RACE_POINTS = 2000;
constexpr float SLOW_RACE_POINTS = 200;

ValueList wordsData(const std::vector<PlayedWord>& words) {
    ValueList entries;
    for (const PlayedWord& word : words) {
        // The server reads this text, so it never follows the device's culture.
        const std::string multiplier = fmt::format("{:.2f}", word.multiplier);
        entries.emplace_back(Dictionary{{"word", word.word}, {"score", word.score}, {"multiplier", multiplier}});
    }
    return entries;
}

} // namespace

int racePoints(int raceTime) {
    // Hundredths are rounded to whole seconds before scoring. A time of 27000 gives 270 seconds,
    // halfway from 180 to 360, so slowness is 0.5 and the result is 1100 points. The clamp holds
    // times outside that range at 2000 or 200.
    const auto seconds = static_cast<float>(Common::roundToInt(raceTime / 100.0));
    const float slowness =
        std::clamp((seconds - FAST_RACE_SECONDS) / (SLOW_RACE_SECONDS - FAST_RACE_SECONDS), 0.0f, 1.0f);
    return Common::roundToInt(std::lerp(FAST_RACE_POINTS, SLOW_RACE_POINTS, slowness));
}

Dictionary arguments(const GameScore& result, const std::string& seed, const std::vector<Dictionary>& moves) {
    const bool isSinglePlayer = result.matchId.empty();
    const bool isSoloRace = isSinglePlayer && result.gameType == GameType::PROGRESSIVE_RACE;
    // Each call for a single-player game makes a new id, so two calls for one game send different
    // ids.
    const std::string retryId = isSinglePlayer ? Common::generateGuid() : result.matchId;
    const int gameType = static_cast<int>(result.gameType);

    Dictionary args{{"matchId", result.matchId},
                    {"retryId", retryId},
                    {"gameType", gameType},
                    {"score", std::to_string(isSoloRace ? racePoints(result.score) : result.score)},
                    {"wordsData", wordsData(result.words)}};
    if (result.gameType == GameType::WORD_COUNT) {
        const Dictionary replay{{"random_hash", seed}, {"moves", moves}};
        args["replayZip"] = PackedText::pack(JSON::createJsonString(replay));
    }
    if (isSinglePlayer) {
        args["singlePlayerGameId"] = retryId;
        args["singlePlayerGameType"] = gameType;
    }
    if (isSoloRace) {
        // The score entry holds points for a solo race, so the time itself travels here.
        args["singleProgressiveTime"] = result.score;
    }
    return args;
}

} // namespace brackwell::ResultReport
