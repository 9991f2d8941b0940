/*
 * Fills a history row from one JSON entry and opens the players' scores on a tap. init stores the
 * match's hash and whether it is finished, then passes the entry to showOutcome and showPrize,
 * which both choose their boxes by that flag. The stored values also serve seePlayersClicked,
 * which has no entry at hand.
 */
#include "social/history/GameHistoryListItem.h"

#include "common/text/Formatting.h"
#include "common/text/Text.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/CoinText.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "social/matches/GamePlayerScoresDialog.h"
#include "social/widgets/RankMedal.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

// Empty pieces are dropped, so a missing key gives an empty list and not one empty id; "a,,b"
// gives two ids.
std::vector<std::string> idsAt(const JSON& entry, std::string_view key) {
    return Common::split(entry.getValue(key, ""), ",", Common::SplitOption::REMOVE_EMPTY_ENTRIES);
}

// The order of the checks matters: invitations come before whoever joined, so a match with two
// invited ids reads "Challenged 2 Friends" even when somebody has joined.
std::string describeOpponents(const JSON& entry) {
    const std::vector<std::string> invited = idsAt(entry, "invited_player_ids");
    if (invited.size() > 1) {
        return fmt::format("Challenged {0} Friends", invited.size());
    }
    if (invited.size() == 1) {
        const FriendPtr challenged = Friend::find(invited.front());
        return challenged ? "Challenged " + challenged->name() : "Challenged A Non-Friend";
    }
    std::vector<std::string> joined = idsAt(entry, "joined_player_ids");
    // Counted before the player's own id is taken out, so a single id is taken to be the player
    // still waiting alone.
    if (joined.size() == 1) {
        return "Waiting for Opponent to Join";
    }
    std::erase(joined, PlayerData::playerId);
    // Reached when the entry names nobody, or nobody but the player.
    if (joined.empty()) {
        return "See Players";
    }
    // With several opponents the last one is named: own id, p2 and p3 leave p2 and p3, and p3 is
    // looked up. An id that Friend::find doesn't know reads as a random player.
    const FriendPtr opponent = Friend::find(joined.back());
    return opponent ? "VS " + opponent->name() : "VS Random Player";
}

} // namespace

DESCRIBE(GameHistoryListItem) {
    BASE(MatchListItem);
    FIELDS(scoreTextLabel, scoreLabel, winnerScoreTextLabel, winnerScoreLabel, wordCountLabel, placeLabel, placeMedal);
    FIELDS(winnerNameBox, winnerNameLabel, playersMeterBox, seePlayersButtonLabel);
    FIELDS(unfinishedPrizeBox, winPrizeBox, losePrizeBox, unfinishedPrizeLabel, winPrizeLabel, losePrizeLabel);
    HANDLERS(seePlayersClicked);
}

void GameHistoryListItem::init(const JSON& entry) {
    showMatch(entry.getValue("game_match_id", ""), static_cast<GameType>(entry.getValue("game_type", 0)));
    randomHash = entry.getValue("random_hash", "");
    // Must be set before showOutcome and showPrize are called, or they would go by the previous
    // entry.
    isFinishedMatch = !entry.getValue("match_finished_timestamp", "").empty();

    const bool isRace = gameType == GameType::PROGRESSIVE_RACE;
    headerLabel->setText(fmt::format("{0} Game", gameTypeName()));
    scoreTextLabel->setText(isRace ? "Your Time:" : "Your Score:");
    winnerScoreTextLabel->setText(isRace ? "Winner Time:" : "Winner Score:");
    // The game type goes along with the number, since a race shows its score as a time.
    scoreLabel->setText(GameScoreBase(gameType, entry.getValue("score", 0)).scoreDisplay());
    wordCountLabel->setText(Common::formatNumber(entry.getValue("word_count", 0)));
    seePlayersButtonLabel->setText(describeOpponents(entry));
    showOutcome(entry);
    showPrize(entry);
}

// Both branches write the winner's name, the winner's score and the place, so a row given another
// match keeps none of the old texts. The medal's rank is set only for a finished match, as the
// medal is hidden otherwise.
void GameHistoryListItem::showOutcome(const JSON& entry) {
    winnerNameBox->setActive(isFinishedMatch);
    placeMedal->setActive(isFinishedMatch);
    playersMeterBox->setActive(!isFinishedMatch);
    const int playerCount = entry.getValue("player_count", 0);
    if (isFinishedMatch) {
        const int place = entry.getValue("place", 0);
        winnerNameLabel->setLiteralText(entry.getValue("winner_name", "Anonymous"));
        winnerScoreLabel->setText(GameScoreBase(gameType, entry.getValue("winner_score", 0)).scoreDisplay());
        placeLabel->setText(fmt::format("{0} of {1}", Common::formatNumber(place), Common::formatNumber(playerCount)));
        placeMedal->setRank(place);
    } else {
        winnerNameLabel->setText("To Be Determined (TBD)");
        winnerScoreLabel->setText("TBD");
        placeLabel->setText("TBD");
        showPlayersMeter(entry.getValue("finished_player_count", 0), playerCount);
    }
}

// Exactly one of the three boxes shows. A finished match with a prize of 50 shows the win box, one
// with 0 shows the lost pool, and an unfinished one shows the pool so far, whatever its prize. The
// labels in the hidden boxes are filled too.
void GameHistoryListItem::showPrize(const JSON& entry) {
    const std::int64_t prize = entry.getValue("prize_amount", std::int64_t{0});
    const std::string pool = CoinText::prominent(entry.getValue("prize_pool", std::int64_t{0}));
    winPrizeBox->setActive(isFinishedMatch && prize > 0);
    losePrizeBox->setActive(isFinishedMatch && prize <= 0);
    unfinishedPrizeBox->setActive(!isFinishedMatch);
    winPrizeLabel->setText("You won\n" + CoinText::prominent(prize));
    losePrizeLabel->setText("Prize pool had\n" + pool);
    unfinishedPrizeLabel->setText("Prize pool has\n" + pool);
}

void GameHistoryListItem::seePlayersClicked() {
    GamePlayerScoresDialog::show(matchId, isFinishedMatch, gameType, randomHash);
}

} // namespace brackwell
