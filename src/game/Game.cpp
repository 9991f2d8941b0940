// The game's life from creation to clean-up, its counters, and the work of each frame.
#include "game/Game.h"

#include "common/json/JSON.h"
#include "common/random/Randomizer.h"
#include "common/text/Formatting.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "game/board/BlockGrid.h"
#include "game/letters/PossibleWord.h"
#include "game/letters/Rack.h"
#include "game/letters/ScoringAnimation.h"
#include "game/meters/BombFX.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/scores/GameType.h"
#include "online/scores/PlayedWord.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/sound/Sound.h"
#include "social/ingame/IngameMenuDialog.h"
#include "tutorial/FTUE.h"

namespace brackwell {
namespace {

constexpr const char* TRASH_HINT_COUNT_KEY = "trash_hint_count";
// Counted across games, through the preferences.
constexpr int MAX_TRASH_HINTS = 3;

} // namespace

Game::Game() = default;
Game::~Game() = default;

void Game::awake() {
    instance = this;
    isInProgress = true;
    threeD->setActive(true);
    scoringAnimation->setActive(false);
    setIsTileDragged(false);
}

void Game::cleanup() {
    // It has moved out of the screen's own tree.
    foregroundElements->destroy();
    node().destroy();
    // A static member, so it would otherwise carry over into the next game.
    IngameMenuDialog::opponentFriend = nullptr;
    isInProgress = false;
}

void Game::setWordsRemaining(int value) {
    // Never below 0, the exact value that checkGameOver looks for in a word-count game.
    _wordsRemaining = std::max(value, 0);
    wordCountTimedUI->wordCountLabel->setText(Common::formatNumber(_wordsRemaining));
}

void Game::setWilds(int value) {
    _wilds = value;
    wildButton->setActive(value > 0);
    wildCountLabel->setText(Common::formatNumber(value));
}

void Game::setTrashedTileCount(int value) {
    _trashedTileCount = value;
    wordCountTimedUI->refreshTrashedTileCount(value);
}

void Game::refreshScoreLabel() {
    wordCountTimedUI->scoreLabel->setText(Common::formatNumber(score));
}

// Says whether the game is over, and ends it if its type's condition has just been met. Once
// isGameOver is set, it answers without calling endGame again.
bool Game::checkGameOver() {
    if (isGameOver) {
        return true;
    }
    // A timed game needs an expired timer, a word-count game no words left. The race ends when the
    // required length passes the rack: with 7 slots, 7 can still be played and 8 ends it.
    const bool hasEnded = (gameType == GameType::TIMED && gameTimer && gameTimer->isExpired()) ||
                          (gameType == GameType::WORD_COUNT && wordsRemaining() == 0) ||
                          (gameType == GameType::PROGRESSIVE_RACE && progressiveWordLength > letterRack->slotCount());
    if (hasEnded) {
        // The race's label is a frame behind the time that is about to be scored.
        if (gameType == GameType::PROGRESSIVE_RACE) {
            updateClock();
        }
        endGame(false);
    }
    return hasEnded;
}

void Game::update() {
    // Until there is a first highlight, none of the frame's work is done, the clock included.
    if (!firstBlockHighlight) {
        return;
    }
    if (!isGameOver && gameTimer) {
        updateClock();
    }
    updateBlockHighlighters();
    updateSwapHintIndicator();
    if (grid->isReady) {
        readDeveloperKeys();
        updateTrashHint();
        updateReplay();
    }
    // Must come last: updateReplay compares this with the current state to notice the frame in
    // which the grid becomes ready.
    lastGridIsReady = grid->isReady;
}

void Game::setUpHints() {
    const Preferences& preferences = Platform::preferences();
    trashHintCount = preferences.getInt(TRASH_HINT_COUNT_KEY);
    // Once the stored count reaches 3, the hint is treated as already shown and updateTrashHint
    // returns at once.
    didShowTrashHint = trashHintCount >= MAX_TRASH_HINTS;
    didShowWordHintHint = preferences.getInt("did_show_word_hint_hint") == 1;
    refreshWordHint();
    for (Node* bubble : {rackHint.get(), trashHint.get(), wordHintHint.get()}) {
        bubble->setActive(false);
    }
}

void Game::updateTrashHint() {
    if (didShowTrashHint || !isFrozen) {
        return;
    }
    const bool isLessonInTheWay = !trash->isActive() || ftue->stage->shownBox();
    // The ice stays through the scoring of the word that thaws it, when the player is no longer stuck.
    const bool isStuck = hasMaxTiles() && !scoringAnimation->isBusy();
    if (!isStuck || Dialog::isShowing() || isDraggingBenefit || isLessonInTheWay || wordHintHint->isActive() ||
        rackHint->isActive()) {
        // Starts the wait over on each frame in which the player is not stuck or something else
        // has the attention, so the hint appears only after an unbroken wait.
        trashHintTimer.reset();
    } else if (trashHintTimer.isExpired()) {
        Sound::play("Dialog Open");
        trashHint->setActive(true);
        // One showing is enough until setUpHints runs again. The raised count is saved straight
        // away, so it holds even if the game is left early.
        didShowTrashHint = true;
        Platform::preferences().setInt(TRASH_HINT_COUNT_KEY, ++trashHintCount);
        Platform::preferences().save();
    }
}

void Game::updateReplay() {
    // The grid has just become ready, so the pause before the next move is measured from this
    // frame.
    if (!lastGridIsReady) {
        replayTimer.reset();
    }
    // Moves are replayed one at a time: a busy grid, a bomb effect or a move still under way each
    // hold back the next, even when the timer has run out.
    if (isReplay && !isGameOver && !isGridBusy() && !bombFX->isBusy && !isBusyReplayingMove &&
        replayTimer.isExpired()) {
        startRoutine(doNextReplayMove());
    }
}

} // namespace brackwell
