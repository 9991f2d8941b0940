// The word-block game, as the driver sees and touches it.
#include "common/text/Text.h"
#include "driver/Extensions.h"
#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/board/GridSlot.h"
#include "game/letters/Letter.h"
#include "game/letters/LetterTile.h"
#include "game/letters/Rack.h"
#include "game/letters/RackSlot.h"
#include "game/letters/ScoringAnimation.h"
#include "game/meters/BombFX.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/GameIntroAnimation.h"
#include "game/panels/GameTypeUI.h"

#include <algorithm>

namespace brackwell {
namespace {

// Throwing here lets the locators below use the game without a test of their own. The reporter and
// the settle conditions look at Game::instance themselves, because having no game is no error for
// them.
Game& runningGame() {
    if (!Game::instance) {
        throw DriverError("No word-block game is on the screen.");
    }
    return *Game::instance;
}

// --- Targets

Vec2 locateCell(const std::string& argument) {
    const BlockGrid& grid = *runningGame().grid;
    const glm::ivec2 cell(parsePair(argument));
    // Cells count from zero. The check has to come before the lookup: on a board 7 wide, 7,0 would
    // otherwise give index 7, which is the first cell of the next row.
    if (cell.x < 0 || cell.x >= grid.width() || cell.y < 0 || cell.y >= grid.height()) {
        throw DriverError("The board has no cell " + argument + ".");
    }
    // Slots are stored row by row, so on a board 7 wide the cell 2,3 is slot 2 + 3 * 7 = 23.
    return ScreenQueries::centerOf(grid.gridSlots[cell.x + cell.y * grid.width()]->node());
}

// The rack is chosen by a template argument, so each instance is a plain function of the text
// alone and one body serves both racks.
template <Ref<Rack> Game::* Member>
Vec2 locateSlot(const std::string& argument) {
    const Rack& rack = *(runningGame().*Member);
    const int index = parseInteger(argument);
    if (index < 0 || index >= rack.slotCount()) {
        throw DriverError("The rack has no slot " + argument + ".");
    }
    return ScreenQueries::centerOf(rack.slots[index]->node());
}

Vec2 locateTrash(const std::string&) {
    return ScreenQueries::centerOf(*runningGame().trash);
}

Vec2 locateMeter(const std::string& name) {
    const Game& game = runningGame();
    // Built anew on each call, so the pointers are those of the game now running.
    const std::map<std::string, const CollectionMeter*> meters{
        {"row", game.rowMeter}, {"column", game.columnMeter}, {"bomb", game.bombMeter}, {"wild", game.wildMeter}};
    if (!meters.contains(name)) {
        throw DriverError("There is no meter \"" + name + "\".");
    }
    return ScreenQueries::centerOf(meters.at(name)->node());
}

const DriverTarget CELL{"cell:X,Y", locateCell};
const DriverTarget RACK{"rack:N", locateSlot<&Game::letterRack>};
const DriverTarget WORD{"word:N", locateSlot<&Game::wordRack>};
const DriverTarget TRASH{"trash", locateTrash};
const DriverTarget METER{"meter:row|column|bomb|wild", locateMeter};

// --- State

// The colour's initial, then the letter in lower case or a dot. An empty cell is two dots.
std::string describe(const Block* block) {
    if (!block) {
        return "..";
    }
    // A block whose type name starts with R gives "Ra" when it carries an A, and "R." when it has
    // no letter.
    return enumName(block->type).front() + (block->letter ? Common::toLower(block->letter->letter) : ".");
}

// A text for each row, from the top.
Words describe(const BlockGrid& grid) {
    Words rows;
    // Row 0 is the bottom of the board, hence the count downwards.
    for (int y = grid.height() - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (const Block* block : grid.getBlocksInRow(y, -1)) {
            row += (row.empty() ? "" : " ") + describe(block);
        }
    }
    return rows;
}

// Goes by slot and puts a dot for an empty one, so C, nothing and T read "C.T". The dots keep the
// gaps countable when working out the N of rack:N.
std::string describe(const Rack& rack) {
    std::string slots;
    for (int index = 0; index < rack.slotCount(); ++index) {
        const LetterTile* tile = rack.tileAt(index);
        slots += tile ? tile->letter()->letter : ".";
    }
    return slots;
}

// With no game this adds none of its keys, rather than empty values.
void reportGame(Dictionary& state) {
    if (const Game* game = Game::instance) {
        state["board"] = describe(*game->grid);
        state["rack"] = describe(*game->letterRack);
        state["word"] = describe(*game->wordRack);
        state["score"] = game->score;
        state["wordsRemaining"] = game->wordsRemaining();
        state["frozen"] = game->isFrozen;
    }
}

const StateReporter GAME{reportGame};

// --- What keeps a player waiting

template <bool (*Test)(const Game&)>
bool inGame() {
    // Turns a test of a game into the function without arguments that a settle condition takes.
    // With no game the answer is false, so there is nothing to wait for.
    return Game::instance && Test(*Game::instance);
}

bool isIntroShowing(const Game& game) {
    return game.introAnimation->isActive();
}

bool isBoardMoving(const Game& game) {
    // Any one of the four is enough. The sliding count is kept for all blocks together, not by
    // this game's grid.
    return game.isGridBusy() || game.bombFX->isBusy || !game.grid->isReallyReady() || Block::globalSlidingCount() > 0;
}

bool isAnythingFlying(const Game& game) {
    return game.scoringAnimation->isBusy() || game.isAnyTileFlying();
}

bool isMeterAboutToFire(const Game& game) {
    return std::ranges::any_of(game.ui->collectionMeters, [](const auto& meter) { return meter->isAboutToFire(); });
}

const SettleCondition INTRO{"the game's intro", inGame<isIntroShowing>};
const SettleCondition CASCADE{"a cascade", inGame<isBoardMoving>};
const SettleCondition FLIGHT{"a flight", inGame<isAnythingFlying>};
const SettleCondition FIRING{"a meter about to fire", inGame<isMeterAboutToFire>};

} // namespace
} // namespace brackwell
