/*
 * Shows one player's line in the scores of a match, and opens the words behind it. init takes the
 * GameScore from a cache that all rows share, and hides other players' figures until the match is
 * finished. wordsClicked opens the details at once if the words are there, and fetches them if
 * not. The reply is written into the cached object, so a later row for the same player and match
 * finds it filled.
 */
#include "social/matches/GamePlayerScoreListItem.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "online/api/BusyCall.h"
#include "online/player/Friend.h"
#include "online/scores/GameScore.h"
#include "social/matches/GameDetailsDialog.h"
#include "social/widgets/RankMedal.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

// Kept for the whole run, so that a player's words and replay are fetched once.
std::map<std::string, std::shared_ptr<GameScore>> cachedScores;

// Match "m1" and player "p7" give "m1-p7".
std::string getCacheKey(const std::string& matchId, const std::string& playerId) {
    return fmt::format("{0}-{1}", matchId, playerId);
}

std::shared_ptr<GameScore> cacheScore(const std::string& matchId, const std::string& playerId, int score,
                                      GameType gameType) {
    // A reference into the map, null for a new key, so that assigning to it also stores the score.
    std::shared_ptr<GameScore>& kept = cachedScores[getCacheKey(matchId, playerId)];
    // A score of 0 doesn't replace a kept one. With 120 kept, 0 or 120 returns the same object and
    // its words, while 150 makes a new one without words, which are then fetched again.
    if (!kept || (score > 0 && score != kept->score)) {
        kept = std::make_shared<GameScore>(matchId, score, gameType);
    }
    return kept;
}

std::vector<PlayedWord> readWords(const std::string& wordsJson) {
    std::vector<PlayedWord> words;
    for (const JSON& data : JSON(wordsJson, false).getJsonArray("words")) {
        // Drops entries that have no word or no positive score.
        if (PlayedWord word(data); word.score > 0 && !word.word.empty()) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

} // namespace

DESCRIBE(GamePlayerScoreListItem) {
    BASE(PlayerListItem);
    FIELDS(rankBox, finishedIcon, playingIcon, scoreLabel, highWordScoreLabel, wordsButton, wordsButtonLabel);
    HANDLERS(wordsClicked);
}

void GamePlayerScoreListItem::init(const std::string& matchId, bool isFinishedMatch, int rank, const JSON& data,
                                   GameType gameType) {
    // Comes before the cache lookup, which needs player.
    showPlayer(data);
    result = cacheScore(matchId, player->playerId, data.getValue("score", 0), gameType);

    const bool isPending = data.getValue("is_pending", 0) != 0;
    rankBox->setActive(isFinishedMatch);
    rankBox->setRank(rank);
    finishedIcon->setActive(!isFinishedMatch && !isPending);
    playingIcon->setActive(!isFinishedMatch && isPending);

    const bool isRevealed = isFinishedMatch || player == Friend::currentPlayer;
    const auto unlessSecret = [isRevealed](const std::string& text) { return isRevealed ? text : "???"; };
    scoreLabel->setText(unlessSecret(result->scoreDisplay()));
    if (highWordScoreLabel) {
        highWordScoreLabel->setText(unlessSecret(Common::formatNumber(data.getValue("high_word_score", 0))));
    }
    wordsButtonLabel->setText("Words: " + unlessSecret(Common::formatNumber(data.getValue("word_count", 0))));
    wordsButton->setInteractable(isRevealed);
}

void GamePlayerScoreListItem::wordsClicked() {
    // Both have to hold, so a row with a score of 0 asks the server on each click.
    if (!result->words.empty() && result->score > 0) {
        GameDetailsDialog::show(result, player);
        return;
    }
    BusyCall{.busyText = "Loading words...",
             .command = "getWordsPlayed",
             .args = {{"matchPlayerId", player->playerId}, {"matchId", result->matchId}},
             .failureMessage = "",
             .onGranted = {this, &GamePlayerScoreListItem::getWordsPlayedCallback}}
        .send();
}

void GamePlayerScoreListItem::getWordsPlayedCallback(const JSON& reply) {
    // An empty or missing list leaves the words that are already kept.
    if (std::vector<PlayedWord> words = readWords(reply.getValue("words_json", "")); !words.empty()) {
        result->words = std::move(words);
    }
    // Set before the dialog is shown, since it reads the replay from the same object.
    result->setReplayFromZip(reply.getValue("replay_zip", ""));
    GameDetailsDialog::show(result, player);
}

} // namespace brackwell
