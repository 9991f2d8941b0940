/*
 * Shows how a match ended, and lets the player collect the prize or dismiss the result. init keeps
 * what later clicks need: the rank for the sound, and the match id, game type and hash for the
 * scores dialog. Collecting and dismissing send the same answer and differ only in their sound.
 */
#include "social/inbox/items/MatchResultListItem.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/PlayerData.h"
#include "online/scores/GameScoreBase.h"
#include "presentation/sound/Sound.h"
#include "social/matches/GamePlayerScoresDialog.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(MatchResultListItem) {
    BASE(AcknowledgeableListItemBase);
    FIELDS(winnerNameLabel, scoreTextLabel, scoreLabel, opponentScoreLabel, topScoreTextLabel, topScoreLabel);
    FIELDS(placeLabel, dismissButton);
    HANDLERS(playersClicked, dismissClicked);
}

void MatchResultListItem::init(const InboxDataPtr& record) {
    // inboxData is null only before the first record, while the labels still hold the template's
    // text. This must come before the base init, which sets inboxData. Later the labels may hold a
    // race's captions instead.
    if (!inboxData) {
        scoreCaption = scoreTextLabel->text();
        topScoreCaption = topScoreTextLabel->text();
    }
    InboxListItemBase::init(record);
    const JSON& data = record->data;
    matchId = data.getValue("game_match_id", "");
    gameType = static_cast<GameType>(data.getValue("game_type", 0));
    randomHash = data.getValue("random_hash", "");
    rank = data.getValue("place", 0);

    const int playerCount = data.getValue("player_count", 0);
    const bool isRace = gameType == GameType::PROGRESSIVE_RACE;
    const bool isDuel = playerCount == 2;
    // Formats a score as its game type needs; a missing key counts as 0.
    const auto display = [&](std::string_view key) {
        return GameScoreBase(gameType, data.getValue(key, 0)).scoreDisplay();
    };
    setGameTypeIcon(gameType);
    winnerNameLabel->setLiteralText(data.getValue("winner_name", "Anonymous"));
    scoreTextLabel->setText(isRace ? "Your Time:" : scoreCaption);
    scoreLabel->setText(display("score"));
    topScoreTextLabel->setText(isRace ? "Best Time:" : topScoreCaption);
    if (isDuel) {
        // Set after topScoreTextLabel, because both may be one label, and then the duel's caption
        // has to win.
        opponentScoreLabel->setText(isRace ? "Opp. Time:" : "Opp. Score:");
    }
    topScoreLabel->setText(display(isDuel ? "opponent_score" : "top_score"));
    placeLabel->setText(fmt::format("{0} of {1}", Common::formatNumber(rank), Common::formatNumber(playerCount)));

    const std::int64_t prize = amountOf("prize_amount");
    amountLabel->setText(fmt::format("Collect\n{0}", PlayerData::getFormattedPrizeString(prize, currency())));
    // A prize of 0 shows the dismiss button in place of the collect button.
    collectButton->setActive(prize > 0);
    dismissButton->setActive(prize == 0);
}

void MatchResultListItem::acknowledgeClicked() {
    answer();
    // Only first place hears the win: a player who is second of four and collects a prize gets
    // "Match Loss".
    Sound::play(rank == 1 ? "Match Win" : "Match Loss");
}

void MatchResultListItem::dismissClicked() {
    answer();
    Sound::play("Match Loss");
}

void MatchResultListItem::playersClicked() {
    GamePlayerScoresDialog::show(matchId, true, gameType, randomHash);
}

} // namespace brackwell
