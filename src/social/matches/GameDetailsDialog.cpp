/*
 * Fills a dialog with one game's score, its game type and a row for each word. show hands the
 * score and the player over as arguments, and init takes them out again. The score must not be
 * null, as init reads it at once. Both are kept for watchReplayClicked.
 */
#include "social/matches/GameDetailsDialog.h"

#include "common/scene/SceneObjects.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/Friend.h"
#include "online/scores/GameScore.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Main.h"
#include "social/matches/TopWordEntry.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(GameDetailsDialog) {
    BASE(DialogScript);
    FIELDS(scoreLabel, wordsHeaderLabel, gameTypeIcons, entryTemplate, noWordsNotice, replayableContent);
    HANDLERS(watchReplayClicked, closeClicked);
}

void GameDetailsDialog::show(std::shared_ptr<GameScore> gameScore, FriendPtr player) {
    Dialog::addToQueue("Game Details Dialog",
                       {{"gameScore", std::move(gameScore)}, {"friend", std::move(player)}, {"stack", true}});
}

void GameDetailsDialog::init() {
    gameScore = arg("gameScore", std::shared_ptr<GameScore>());
    player = arg("friend", FriendPtr());
    const GameType gameType = gameScore->gameType;
    scoreLabel->setText((gameType == GameType::PROGRESSIVE_RACE ? "Time: " : "Score: ") + gameScore->scoreDisplay());
    wordsHeaderLabel->setText(fmt::format("{0} Words Played", gameScore->words.size()));
    Common::showOnly(gameTypeIcons, static_cast<int>(gameType));
    // The replay part shows only for a WORD_COUNT game whose replay has a random_hash.
    const bool hasSoundReplay = !gameScore->replay.getValue("random_hash", "").empty();
    replayableContent->setActive(gameType == GameType::WORD_COUNT && hasSoundReplay);
    noWordsNotice->setActive(gameScore->words.empty());

    int rank = 0;
    // Numbers the rows from 1 in the order in which the words are stored. An empty list adds no
    // rows and leaves just the notice.
    for (const PlayedWord& word : gameScore->words) {
        Common::createItemForLayout(*entryTemplate)->init(++rank, word, gameType);
    }
}

void GameDetailsDialog::watchReplayClicked() {
    // For an offline game, player is null and is passed on like that.
    Main::replayGame(gameScore->replay, player);
}

} // namespace brackwell
