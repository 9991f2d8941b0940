/*
 * Fills the parts that all rows about a match share. gameTypeName() reads the type that
 * showMatch() stores, so a derived row has to call showMatch() first.
 */
#include "social/matches/MatchListItem.h"

#include "common/scene/SceneObjects.h"
#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "presentation/widgets/SlicedMeter.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(MatchListItem) {
    FIELDS(headerLabel, gameTypeIcons, matchIdLabel, playersMeter, playersMeterLabel);
}

void MatchListItem::showMatch(std::string id, GameType type) {
    matchId = std::move(id);
    gameType = type;
    matchIdLabel->setLiteralText(matchId);
    Common::showOnly(gameTypeIcons, static_cast<int>(type));
}

void MatchListItem::showPlayersMeter(int count, int playerCount) {
    playersMeterLabel->setText(
        fmt::format("{0} / {1}", Common::formatNumber(count), Common::formatNumber(playerCount)));
    // With 3 of 4 players the meter stands at 0.75. A player count of 0 leaves it empty instead of
    // dividing by zero.
    playersMeter->setFillAmount(playerCount > 0 ? static_cast<float>(count) / static_cast<float>(playerCount) : 0);
}

std::string_view MatchListItem::gameTypeName() const {
    const auto index = static_cast<size_t>(gameType);
    // A negative type becomes a huge size_t, so this one test catches it too.
    return index < Game::gameTypeNames.size() ? Game::gameTypeNames[index] : "Unknown";
}

} // namespace brackwell
