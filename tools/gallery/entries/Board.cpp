/*
 * Brings the game board into states that pass quickly or need a setting, and stops there for the
 * picture. Most entries go through start, which begins an offline game with fixed arguments, and
 * then use input, a wait or a direct change to the game. The waits are part of the result, as they
 * choose the moment that is seen.
 */
#include "gallery/GalleryEntry.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "game/board/GridSlot.h"
#include "online/player/PlayerData.h"

namespace brackwell {
namespace {

void start(Scenario& app, const std::string& type) {
    app.launchOffline();
    app.settle();
    app.run({"start", type, "abc"});
    app.settle();
}

void swapHint(Scenario& app) {
    start(app, "word_count");
    app.wait(5.5);
}

void swipe(Scenario& app) {
    start(app, "word_count");
    const auto cell = [](int index) { return ScreenQueries::centerOf(Game::instance->grid->gridSlots[index]->node()); };
    // The press is never released, so the tile is still held between the two cells when the
    // picture is taken.
    app.harness().press(cell(22));
    app.harness().moveTo(cell(23), 3);
    app.wait(0.08);
}

void burst(Scenario& app) {
    start(app, "timed");
    app.drag("cell:7,4", "cell:7,5");
    // Counts the 0.15 seconds from the moment the grid gets busy, not from the end of the drag.
    app.harness().stepUntil([] { return !Game::instance->grid->isReady; });
    app.wait(0.15);
}

void colorBlind(Scenario& app) {
    start(app, "race");
    // The grid is already on screen when the flag changes, so it has to be refreshed by hand.
    PlayerData::isColorBlind = true;
    Game::instance->grid->refreshColorBlind();
}

void writersBlock(Scenario& app) {
    // The key is a tester's.
    app.launchToMenu({{"badges", "1"}});
    app.run({"start", "word_count", "abc"});
    app.settle();
    app.key("W");
    app.wait(0.7);
}

const GalleryEntry SWAP_HINT{"board-swap-hint", swapHint};
const GalleryEntry SWIPE{"board-swipe", swipe};
const GalleryEntry BURST{"board-burst", burst};
const GalleryEntry COLOR_BLIND{"board-color-blind", colorBlind};
const GalleryEntry WRITERS_BLOCK{"board-writers-block", writersBlock};

} // namespace
} // namespace brackwell
