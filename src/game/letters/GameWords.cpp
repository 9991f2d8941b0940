// Which words can be played, and what playing one does to the score or to the race.
#include "common/math/Numbers.h"
#include "common/text/Formatting.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/Game.h"
#include "game/Score.h"
#include "game/letters/Rack.h"
#include "game/letters/ScoringAnimation.h"
#include "game/letters/WordList.h"
#include "game/meters/ImageFillCollectionMeter.h"
#include "game/panels/ProgressiveRaceTypeUI.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "game/replay/ReplayMove.h"
#include "online/scores/GameType.h"
#include "online/scores/PlayedWord.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/sound/Sound.h"
#include "tutorial/FTUE.h"

#include <fmt/core.h>

namespace brackwell {

namespace {

constexpr int WORDS_ON_FIRST_SLOT_FOR_HINT = 3;
constexpr int FIRST_ENCOURAGED_LENGTH = 3;

constexpr const char* LAST_WORD_QUESTION =
    "<size=85%>Hint: Continue to collect FREE books to earn more words.\n\n</size>"
    "Are you sure you want to play your last word and end the game right now?";
constexpr const char* LAST_WORD_QUESTION_WHILE_FROZEN =
    "<size=75%>Hint: Trash a letter to unfreeze the board, allowing you to collect FREE books to earn more words."
    "\n\n</size>Are you sure you want to play your last word and end the game instead?";

// The played tiles hop off the paper one after another, and vanish.
void waveGoodbye(const Rack& rack, Node& layer) {
    // With five tiles the last one starts after 4 × 0.035 = 0.14 s and has shrunk to nothing at
    // 0.49 s.
    constexpr float STAGGER = 0.035f;
    constexpr float HOP_TIME = 0.35f;
    float delay = 0;
    for (const Ref<LetterTile>& tile : rack.getLetterTiles()) {
        // The animation runs on a picture left on the layer, so it does not depend on the tile
        // staying on the rack, which playWord clears right after this call. Each picture destroys
        // itself when its shrinking ends.
        Node& picture = tile->leavePicture(layer);
        Tween::moveBy(picture, {0, tile->node().size().y, 0},
                      {.time = HOP_TIME, .ease = Ease::OUT_QUAD, .delay = delay});
        Tween::scaleTo(
            picture, Vec3(0),
            {.time = HOP_TIME, .ease = Ease::IN_BACK, .delay = delay, .onComplete = {&picture, &Node::destroy}});
        delay += STAGGER;
    }
}

} // namespace

// The length has to be stored before the list is refreshed, because refreshPossibleWords reads it
// back through requiredWordLength.
void Game::setProgressiveWordLength(int length) {
    progressiveWordLength = length;
    wordRack->setSlotVisibility(length);
    refreshPossibleWords();
}

// 0 for any.
int Game::requiredWordLength() const {
    return gameType == GameType::PROGRESSIVE_RACE ? progressiveWordLength : 0;
}

// The list depends on the tiles, the wilds and the required length, so a change to one of these
// leaves the labels stale until this runs again. From MAX_POSSIBLE_WORDS_DISPLAY upwards the
// number gets a "+".
void Game::refreshPossibleWords() {
    possibleWords = WordList::getPossibleWords(getAllLetterTiles(), wilds(), requiredWordLength(), nullptr);
    const int count = possibleWordCount();
    ui->possibleWordsLabel->setText(Common::formatNumber(count) + (count >= MAX_POSSIBLE_WORDS_DISPLAY ? "+" : ""));
    ui->possibleWordsCaption->setText(count == 1 ? "possible word" : "possible words");
}

int Game::possibleWordCount() const {
    return static_cast<int>(possibleWords.size());
}

// An empty argument means that the word is to be read from the rack. A gap between two letters is
// part of that word as a space, so "C T" has length 3 here, and it is left to
// WordList::isValidWord to accept or refuse it.
void Game::updatePlayButton(std::string word) {
    if (word.empty()) {
        word = wordRack->getWord();
    }
    const bool hasRightLength = requiredWordLength() == 0 || std::ssize(word) == requiredWordLength();
    playButton->setInteractable(isGameButtonsEnabled && hasRightLength && WordList::isValidWord(word));
    refreshWordHint();
}

void Game::wordChanged(const std::string& word, int wordScore) {
    wordCountTimedUI->wordScoreLabel->setText(Common::formatNumber(wordScore));
    updatePlayButton(word);
}

// Works as a chain of gates: a busy grid drops the click, a move that is too early to record is
// put off, and a last word may need a yes first. What gets through ends in playWord, which checks
// nothing itself.
void Game::playWordClicked() {
    if (isGridBusy()) {
        return;
    }
    // A bonus on its way may land under the word, and a free tile may make it not the last.
    if (isTooEarlyToRecord()) {
        // Hands over this method and not playWord, so that all the checks are made again with the
        // words, bonuses and trash count of that later moment.
        holdMove({this, &Game::playWordClicked});
        return;
    }
    // One more trashed tile must still leave the count below the limit. If the limit were 3,
    // counts of 0 and 1 would pass and 2 would not, and then the word is played without a
    // question.
    const bool canStillTrash = trashedTileCount() < Score::TRASH_TILE_WORD_LOSS_COUNT - 1;
    if (gameType == GameType::WORD_COUNT && !isFTUE() && !isReplay && wordsRemaining() == 1 && canStillTrash) {
        AlertDialog::showYesNo(isFrozen ? LAST_WORD_QUESTION_WHILE_FROZEN : LAST_WORD_QUESTION, "Play Last Word?",
                               {this, &Game::playWordConfirmCallback});
    } else {
        playWord();
    }
}

// Nothing has been changed before the question, so any answer but yes simply leaves the word on
// the rack.
void Game::playWordConfirmCallback(const Dictionary& dialogArgs) {
    if (AlertDialog::isYes(dialogArgs)) {
        playWord();
    }
}

// Everything that is needed from the rack (word, score, move, starting slot, pictures) is taken
// before the reset empties it. Outside a race the score then goes through the scoring animation,
// with the controls locked; a race goes straight on to its next length.
void Game::playWord() {
    playWordParticles->play();
    Sound::play("Play Word");

    const bool isRace = gameType == GameType::PROGRESSIVE_RACE;
    std::string wordWithTokens;
    // One call yields both forms. The plain word gives the length, while the form with bonus marks
    // is kept for the list of played words: "[C]AT" still counts as 3 letters.
    const int wordLength = static_cast<int>(wordRack->getWord(wordWithTokens).size());
    const int letterScore = wordRack->getWordScore();
    // In a race the entry holds the time so far in hundredths of a second, so 12.34 s becomes
    // 1234. Otherwise it is the letter score times the multiplier, for instance 8 × 1.5 = 12.
    const int wordScore = Common::roundToInt(isRace ? gameTimer->timeElapsed() * HUNDREDTHS_PER_SECOND
                                                    : wordMultiplier * static_cast<float>(letterScore));
    // The move is built from the rack, so it must be recorded while the tiles still lie there.
    recordMove(ReplayMove::playWord(*wordRack));
    playedWords.emplace_back(wordWithTokens, wordScore, wordMultiplier);

    if (!isRace) {
        noteWhereWordStarts(wordLength);
        if (gameType == GameType::WORD_COUNT) {
            setWordsRemaining(wordsRemaining() - 1);
        }
        // Buttons, grid and clock are held from here until finishScoringAnimation, which releases
        // the clock with the same ClockHold::SCORING. A race skips this block, so playing a word
        // does not pause its clock.
        enableGameButtons(false);
        enableGridInteraction(false);
        setIsTimerPaused(true, ClockHold::SCORING);
        // The total is raised at once, but the score label is refreshed in finishScoringAnimation,
        // so the two differ while the animation runs.
        score += wordScore;
        scoringAnimation->animateScore(letterScore, wordMultiplier, wordScore, wordLength);
    }

    waveGoodbye(*wordRack, *flightLayer);
    wordRack->reset(false);
    refreshPossibleWords();
    updatePlayButton("");
    ftue->isWaiting = false;
    restartSwapHintTimer();

    if (isRace) {
        // Comes after the rack is emptied, so that the longer length starts with a clear rack and
        // a fresh list of words.
        advanceRace();
    }
}

// A player who always starts at the left may not know that a word can be moved onto the bonuses.
void Game::noteWhereWordStarts(int wordLength) {
    // A word that fills every slot has just one place to lie, so it says nothing about the
    // player's habit.
    if (didShowRackHint || wordLength >= wordRack->slotCount()) {
        return;
    }
    if (wordRack->tileAt(0)) {
        ++wordsStartedFirstOnSpace;
        showRackHintIfDue(wordRack->getBonusCount() > 0);
    } else {
        // A word that starts further right shows that the player knows, so the hint is marked as
        // shown and will not appear.
        didShowRackHint = true;
    }
}

void Game::showRackHintIfDue(bool hasBonus) {
    // The count may pass the threshold while no bonus is on the rack. The hint then waits for a
    // later call with a bonus, which is why the test is not for equality.
    if (hasBonus && !didShowRackHint && wordsStartedFirstOnSpace >= WORDS_ON_FIRST_SLOT_FOR_HINT) {
        rackHint->setActive(true);
        didShowRackHint = true;
    }
}

void Game::advanceRace() {
    setMaxTilesNotification();
    // The word that fills the letter rack is the last of the race. With seven slots the length
    // goes from 7 to 8 directly, without setProgressiveWordLength, so slots and word list stay as
    // they are.
    if (progressiveWordLength >= letterRack->slotCount()) {
        ++progressiveWordLength;
        checkGameOver();
        return;
    }
    // The length is still that of the word just played: after a three-letter word the sound is
    // "Race Progress Encourage 3", and shorter words get none. Raising the length first would pick
    // the wrong sound.
    if (progressiveWordLength >= FIRST_ENCOURAGED_LENGTH) {
        Sound::play(fmt::format("Race Progress Encourage {0}", progressiveWordLength));
    }
    setProgressiveWordLength(progressiveWordLength + 1);
    progressiveRaceUI->progressMeter->addPoints(1);
}

void Game::finishScoringAnimation(int /*wordLength*/) {
    refreshScoreLabel();
    // This also gives the board back, unless a cascade has filled the racks again meanwhile.
    setMaxTilesNotification();
    freezeButtons(hasMaxTiles());
    enableGameButtons(true);
    setIsTimerPaused(false, ClockHold::SCORING);
    ftue->isWaiting = false;
    saveProgress();

    // playWord has already taken off the word that was just scored, so 1 means that the next word
    // is the last.
    if (gameType == GameType::WORD_COUNT && wordsRemaining() == 1) {
        Sound::play("Last Word");
        wordCountTimedUI->endGameWarningChange(true);
    }
}

} // namespace brackwell
