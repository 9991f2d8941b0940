/*
 * Turns a score into text according to its game type, and unpacks a stored replay.
 */
#include "online/scores/GameScoreBase.h"

#include "common/encoding/PackedText.h"
#include "common/text/Formatting.h"

namespace brackwell {

std::string GameScoreBase::scoreDisplay() const {
    if (gameType != GameType::PROGRESSIVE_RACE) {
        return Common::formatNumber(score);
    }
    // The cast keeps the fraction: 1234 becomes 12.34 seconds, where whole-number division would
    // give 12.
    return score == 0 ? "Forfeit" : Common::secondsFormatted(static_cast<double>(score) / HUNDREDTHS_PER_SECOND, false);
}

void GameScoreBase::setReplayFromZip(std::string_view replayZip) {
    if (replayZip.empty()) {
        return;
    }
    // Parsed into a local first, so that only valid JSON replaces the replay.
    if (JSON unpacked(PackedText::unpack(replayZip).value_or(""), false); unpacked) {
        replay = std::move(unpacked);
    }
}

} // namespace brackwell
