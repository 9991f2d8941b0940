// How the current row is typed, rearranged and submitted.
#include "common/scene/ScreenPositions.h"
#include "common/text/Text.h"
#include "engine/render/Image.h"
#include "game/letters/WordList.h"
#include "presentation/sound/Sound.h"
#include "shell/Main.h"
#include "wordguess/WordGuess.h"
#include "wordguess/grid/WordGuessDraggedLetter.h"
#include "wordguess/grid/WordGuessGrid.h"
#include "wordguess/grid/WordGuessKeyboardKey.h"

#include <algorithm>

namespace brackwell {
namespace {

constexpr std::string_view BLANK = WordGuessLetterBox::BLANK;
constexpr Color ENTER_READY_COLOR{0, 1, 0, 1};
constexpr Color ENTER_IDLE_COLOR{0.5f, 0.5f, 0.5f, 1};
// The hint waits a second longer each time it has been seen, within these limits.
constexpr int MIN_HINT_SECONDS = 3;
constexpr int MAX_HINT_SECONDS = 10;

} // namespace

// Fills the leftmost blank, which may lie between letters: with boxes 0, 1 and 3 filled, the key
// goes to box 2. In a full row no blank is found and the key is ignored.
void WordGuess::letterClicked(const std::string& key) {
    if (key.empty()) {
        backspaceClicked();
    } else if (const std::size_t box = grid->letters().find(BLANK); takesInput() && box != std::string::npos) {
        setLetter(static_cast<int>(box), key);
    }
}

// Clears the rightmost letter, whichever was typed last: with boxes 0, 1 and 3 filled, that is box
// 3.
void WordGuess::backspaceClicked() {
    if (const std::size_t box = grid->letters().find_last_not_of(BLANK); takesInput() && box != std::string::npos) {
        setLetter(static_cast<int>(box), BLANK);
    }
}

// Keys and drags both change the row through here, so the Enter key's colour and the hint can't
// lag behind the letters.
void WordGuess::setLetter(int boxIndex, std::string_view letter) {
    grid->setLetters(Common::replaceCharacter(grid->letters(), boxIndex, letter));
    validateWord();
}

void WordGuess::startDraggingLetter(const std::string& letter) {
    draggedLetter->setLetter(letter);
    draggedLetter->setActive(true);
    Sound::play("Drag Tile Start");
}

void WordGuess::onDragLetter(Vec2 screenPosition) {
    const Vec2 onCanvas = Common::uiPositionOfScreen(screenPosition, nullptr, *Main::instance->canvasRect);
    draggedLetter->node().setLocalPosition(Vec3(onCanvas, 0));
}

void WordGuess::endDraggingLetter(const WordGuessLetterBox* sourceBox) {
    draggedLetter->setActive(false);
    // A box counts only in the current row and while input is taken. Otherwise it becomes null,
    // and a drop with neither box changes nothing.
    const auto ifInCurrentRow = [this](const WordGuessLetterBox* box) {
        return takesInput() && box && box->rowIndex == grid->currentRowIndex() ? box : nullptr;
    };
    const WordGuessLetterBox* target = ifInCurrentRow(WordGuessLetterBox::over);
    const WordGuessLetterBox* source = ifInCurrentRow(sourceBox);
    WordGuessLetterBox::over = nullptr;

    if (target) {
        // Read before the target is overwritten, because it goes back to the source: A dragged
        // from box 0 onto T in box 3 leaves T in 0 and A in 3. A letter from a key has no source,
        // so the T is just replaced.
        const std::string replaced = target->letter();
        setLetter(target->index, draggedLetter->letter());
        if (source) {
            setLetter(source->index, replaced);
        }
        Sound::play(draggedLetter->letter() == BLANK ? "Trash Tile" : "Drag Tile End");
    } else if (source) {
        setLetter(source->index, BLANK);
        Sound::play("Trash Tile");
    }
}

void WordGuess::validateWord() {
    const std::string word = grid->letters();
    isValidWord = isFiveLetters(word) && std::ranges::count(guesses, word) == 0 && WordList::isValidWord(word);
    enterButtonImage->color = isValidWord ? ENTER_READY_COLOR : ENTER_IDLE_COLOR;
    // After the last guess there is no current row to paint.
    if (grid->hasRowLeft()) {
        grid->currentRow().refreshBackground(isValidWord);
    }
    // Each call starts the wait anew. Counts of 0 to 3 give 3 seconds, 7 gives 7, and 10 or more
    // give 10.
    hintTimer = GameTimer(std::clamp(hintCount(), MIN_HINT_SECONDS, MAX_HINT_SECONDS));
    submitHintBox->setActive(false);
}

Task<> WordGuess::submitWord(bool isContinue) {
    if (!takesInput() || !isValidWord) {
        co_return;
    }
    const std::string guess = grid->letters();
    guesses.push_back(guess);
    // The row now repeats a guess, so this takes away its glow, the green key and the hint.
    validateWord();
    if (!isContinue) {
        Sound::play("Word Guess Enter");
    }

    // takesInput is false while this is set, so neither letters nor a second submission can get in
    // during the reveal.
    isRevealUnderWay = true;
    const GuessScore score = co_await grid->evaluate(isContinue);
    isRevealUnderWay = false;
    // Abandoned meanwhile, and reported as that.
    if (!isInProgress) {
        co_return;
    }

    for (std::size_t i = 0; i < score.size(); ++i) {
        keyboardKeysIndexed.at(guess.substr(i, 1))->setState(score[i]);
    }
    // The win is checked first, because a right guess in the last row leaves no row either.
    if (guess == grid->answerWord()) {
        win();
    } else if (!grid->hasRowLeft()) {
        lose();
    } else if (!isContinue) {
        // A replayed guess skips this: it came from stored data already, and startGame validates
        // once after the whole replay.
        validateWord();
        saveProgress();
    }
}

} // namespace brackwell
