/*
 * Queues and fills the dialog at the end of a game. init() takes the score out of the arguments,
 * words the message by game type, and compares the score with the player's record to choose
 * between the animations for a best, a finished and an abandoned game. The score is kept for the
 * details button.
 */
#include "social/results/GameOverDialog.h"

#include "common/scene/SceneObjects.h"
#include "engine/animation/Animator.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "online/device/Share.h"
#include "online/player/Friend.h"
#include "online/scores/GameScore.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/sound/Sound.h"
#include "social/matches/GameDetailsDialog.h"

#include <fmt/core.h>

namespace brackwell {

namespace {

// The argument of withScore is the wording for a normal end and gives way to "abandoned the game"
// when the player gave up. A forfeited race mentions no time, and an unlisted game type gets an
// empty message.
std::string messageFor(const GameScore& result, bool didAbandon) {
    const auto withScore = [&](const char* ranOut) {
        return fmt::format("You have {}.\nYour final score is {}.", didAbandon ? "abandoned the game" : ranOut,
                           result.scoreDisplay());
    };
    switch (result.gameType) {
    case GameType::WORD_COUNT: return withScore("run out of words");
    case GameType::TIMED: return withScore("run out of time");
    case GameType::PROGRESSIVE_RACE:
        return didAbandon ? "You have abandoned the game, resulting in a forfeit."
                          : fmt::format("You have finished the race.\nYour final time is {}.", result.scoreDisplay());
    default: return "";
    }
}

bool isPersonalBest(const GameScore& result) {
    // Replays and offline games never count as a best.
    const bool isUnrecorded = Game::instance && (Game::instance->isReplay || Game::instance->isOffline);
    const FriendPtr& player = Friend::currentPlayer;
    if (isUnrecorded || result.score <= 0 || !player || !player->highScores) {
        return false;
    }
    const auto best = player->highScores->find(result.gameType);
    // No entry, or one with a score of 0, means nothing to beat, so a first positive score is a
    // best.
    if (best == player->highScores->end() || best->second.score == 0) {
        return true;
    }
    // A race is won by the lower time: against a best of 95, 90 counts. Both comparisons are
    // strict, so a tie is no best, and neither is a result already entered in highScores before
    // this dialog opens.
    return result.gameType == GameType::PROGRESSIVE_RACE ? result.score < best->second.score
                                                         : result.score > best->second.score;
}

} // namespace

DESCRIBE(GameOverDialog) {
    BASE(DialogScript);
    FIELDS(messageLabel, scoreLabel, gameTypeBoxes, celebration, bestBanner, share);
    HANDLERS(detailsButtonClicked, closeClicked);
}

void GameOverDialog::show(std::string matchId, GameType gameType, std::shared_ptr<GameScore> score, bool didAbandon,
                          DialogCallback callback) {
    Dialog::addToQueue("Game Over Dialog",
                       {{"matchId", matchId}, {"gameType", gameType}, {"score", score}, {"didAbandon", didAbandon}},
                       std::move(callback));
}

void GameOverDialog::init() {
    // The default is null, but the score is dereferenced below, so show() has to be given one.
    score = arg("score", std::shared_ptr<GameScore>());
    Common::showOnly(gameTypeBoxes, arg("gameType", -1));
    const bool didAbandon = arg("didAbandon", false);
    messageLabel->setText(messageFor(*score, didAbandon));
    scoreLabel->setText(score->scoreDisplay());
    share->init(arg("matchId", ""), "game_score.jpg");

    // An abandoned game is never a best, whatever its score.
    const bool isBest = !didAbandon && isPersonalBest(*score);
    bestBanner->setActive(isBest);
    if (didAbandon) {
        Sound::play("Negative");
        celebration->play("Abandoned");
    } else {
        celebration->play(isBest ? "Best" : "Finished");
    }
}

void GameOverDialog::detailsButtonClicked() {
    GameDetailsDialog::show(score, Friend::currentPlayer);
}

void GameOverDialog::closeClicked() {
    close();
}

} // namespace brackwell
