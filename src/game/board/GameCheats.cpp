// Aids for developers: a fixed board, letters at will, and two keys. None of it is recorded for a replay, so the keys
// are only for those who may open the developer panel, and never in a match or a lesson: every desktop player has a
// keyboard, and an opponent or the lesson's script relies on the board and the rack.
#include "common/random/Randomizer.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "game/letters/Letter.h"
#include "game/letters/Rack.h"
#include "online/scores/GameType.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/dev/DevPanel.h"

namespace brackwell {
namespace {

// By length.
constexpr std::array<std::string_view, 9> progressiveRaceCheatWords{"",      "",       "BE",      "BUT",     "ROLL",
                                                                    "SHAKE", "RATTLE", "SUCCUMB", "LOLLYGAG"};

// A line for each column, from its bottom.
std::vector<BlockType> testBoard() {
    using enum BlockType;
    // clang-format off
    return {BLUE,    MAGENTA, BLUE,    FREE,    BLUE,    YELLOW,
            BLUE,    CYAN,    MAGENTA, CYAN,    RED,     RED,
            CYAN,    YELLOW,  GREEN,   MAGENTA, YELLOW,  BLUE,
            MAGENTA, CYAN,    RED,     CYAN,    FREE,    CYAN,
            CYAN,    BLUE,    MAGENTA, RED,     MAGENTA, CYAN,
            MAGENTA, RED,     CYAN,    RED,     GREEN,   GREEN,
            MAGENTA, CYAN,    YELLOW,  MAGENTA, YELLOW,  MAGENTA,
            CYAN,    RED,     FREE,    BLUE,    MAGENTA, GREEN,
            CYAN,    MAGENTA, BLUE,    RED,     YELLOW,  YELLOW};
    // clang-format on
}

} // namespace

Task<> Game::fillGridWithTestBlocks(bool doFinishGridAction) {
    isGridActionOpen = true;
    co_await grid->fillGridWithGivenBlocks(testBoard(), *rng, *letterRng);
    co_await checkForMatches();
    if (doFinishGridAction) {
        finishGridAction();
    }
}

void Game::createCheatLetters(std::string_view word) {
    wordRack->reset(false);
    letterRack->reset(false);
    for (const char character : word) {
        if (const Letter* letter = Letter::find(character)) {
            addLetterToGame(letter);
            createLetterTile(letter, trash->worldPosition(), 0);
        }
    }
    refreshPossibleWords();
}

void Game::readDeveloperKeys() {
    if (!DevPanel::isAllowed() || !matchId.empty() || isFTUE() || isReplay || Dialog::isShowing() ||
        DevPanel::isShowing() || isGameOver || isGridBusy() || isSpecialMode() || _firstHighlightBlock) {
        return;
    }
    if (Input::wasKeyPressed(Key::W)) {
        resetGrid();
    }
    if (Input::wasKeyPressed(Key::P) && gameType == GameType::PROGRESSIVE_RACE) {
        createCheatLetters(progressiveRaceCheatWords.at(progressiveWordLength));
    }
}

} // namespace brackwell
