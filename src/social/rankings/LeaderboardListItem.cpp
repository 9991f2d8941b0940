/*
 * Fills one row from a LeaderboardEntry; the game type decides both the caption and how the score
 * is written out.
 */
#include "social/rankings/LeaderboardListItem.h"

#include "common/text/Text.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/scores/GameScoreBase.h"
#include "social/rankings/Standings.h"
#include "social/widgets/RankMedal.h"

namespace brackwell {

DESCRIBE(LeaderboardListItem) {
    BASE(PlayerListItem);
    FIELDS(rankMedal, scoreNameLabel, scoreLabel, winnerCrown);
}

void LeaderboardListItem::init(const LeaderboardEntry& entry) {
    showPlayer(entry.player);
    const bool isRace = entry.gameType == GameType::PROGRESSIVE_RACE;
    scoreNameLabel->setLiteralText(isRace ? "Lowest Time:" : Common::titleCase(entry.typeWord) + ":");
    scoreLabel->setText(GameScoreBase(entry.gameType, entry.score).scoreDisplay());
    // The layout for the current week has neither a medal nor a crown, so they may be touched only
    // for a final entry.
    if (entry.isFinal) {
        rankMedal->setRank(entry.rank);
        winnerCrown->setActive(entry.rank == 1);
    }
}

} // namespace brackwell
