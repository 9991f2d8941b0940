/*
 * Turns one record of the open matches into a row, and keeps its id and wager for the callback
 * that a tap on the join button runs.
 */
#include "social/matches/OpenMatchListItem.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "social/matches/GamePlayerScoresDialog.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(OpenMatchListItem) {
    BASE(MatchListItem);
    FIELDS(wagerLabel, prizeLabel);
    HANDLERS(joinClicked, seePlayersClicked);
}

void OpenMatchListItem::init(const JSON& data, JoinCallback onJoin) {
    joinMatchCallback = std::move(onJoin);
    wager = data.getValue("wager", 0);
    // Has to precede gameTypeName() below, which would otherwise name the type of the row's former
    // content.
    showMatch(data.getValue("id", ""), static_cast<GameType>(data.getValue("game_type", 0)));
    showPlayersMeter(data.getValue("players_joined_count", 0), data.getValue("player_count", 0));
    headerLabel->setLiteralText(gameTypeName());
    wagerLabel->setText(Common::formatNumber(wager));
    prizeLabel->setLiteralText(fmt::format(
        "{0} {1}", Common::formatNumber(data.getValue("prize_pool", std::int64_t{0})), data.getValue("currency", "")));
}

void OpenMatchListItem::seePlayersClicked() {
    // The match is still open, so it is passed as unfinished and without a seed, and the dialog
    // then offers no replay.
    GamePlayerScoresDialog::show(matchId, false, gameType, "");
}

} // namespace brackwell
