/*
 * Dates a high score, and words its age against the server's clock instead of the device's.
 */
#include "online/scores/HighScore.h"

#include "common/text/Formatting.h"
#include "online/api/ServerTime.h"

#include <fmt/core.h>

namespace brackwell {

HighScore::HighScore(GameType gameType, int score, std::string_view timestampString)
    : GameScoreBase(gameType, score), timestamp(ServerTime::parseOrNow(timestampString)) {}

std::string HighScore::whenDisplay() const {
    const TimeSpan age = ServerTime::serverTime - timestamp;
    // A timestamp ahead of the server time gives a negative age, which lands here too.
    if (age <= TimeSpan::fromMinutes(1)) {
        return "Just Now";
    }
    // Minutes run up to two hours, so 119 minutes stays in minutes and 120 becomes "2 Hours Ago".
    if (age < TimeSpan::fromHours(2)) {
        return fmt::format("{0} Minutes Ago", static_cast<int>(age.totalMinutes()));
    }
    if (age.days() == 0) {
        return fmt::format("{0} Hours Ago", age.hours());
    }
    // Counts whole days of 24 hours, not calendar dates: 47 hours is still "Yesterday".
    return age.days() == 1 ? "Yesterday" : fmt::format("{0} Days Ago", Common::formatNumber(age.days()));
}

} // namespace brackwell
