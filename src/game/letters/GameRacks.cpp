// The buttons that rearrange the racks, and the screen's state while a tile is dragged.
#include "common/random/Random.h"
#include "engine/input/HitArea.h"
#include "game/Game.h"
#include "game/letters/Rack.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

// Tiles and drop targets are switched in opposite directions, so a drag that begins with true must
// end with false, or the tiles stay unresponsive.
void Game::setIsTileDragged(bool isDragged) {
    enableTileInteraction(!isDragged, true);
    for (const Ref<HitArea>& target : letterDropTargets) {
        target->setEnabled(isDragged);
    }
}

void Game::shuffleClicked() {
    std::vector<Ref<LetterTile>> tiles = letterRack->getLetterTiles();
    // The whole rack is emptied first, so that the shuffled tiles can be placed in any slot
    // without meeting one that hasn't moved yet.
    for (const Ref<LetterTile>& tile : tiles) {
        letterRack->removeLetter(*tile);
    }
    Common::shuffle(tiles);
    for (const Ref<LetterTile>& tile : tiles) {
        letterRack->placeLetter(*tile, letterRack->findEmptySlot());
    }
    if (tiles.size() > 1) {
        Sound::play("Shuffle Rack");
    }
}

void Game::recallClicked() {
    // The list is taken before the tiles move. The letter rack has room for them, since
    // createLetterTile adds a tile only while both racks together hold fewer than its slots.
    const std::vector<Ref<LetterTile>> tiles = wordRack->getLetterTiles();
    for (const Ref<LetterTile>& tile : tiles) {
        letterRack->placeLetter(*tile, letterRack->findEmptySlot());
    }
    if (!tiles.empty()) {
        Sound::play("Recall Rack");
    }
}

void Game::moveWordClicked(int dir) {
    if (dir != -1 && dir != 1) {
        return;
    }
    const int width =
        requiredWordLength() > 0 ? std::min(requiredWordLength(), wordRack->slotCount()) : wordRack->slotCount();
    std::vector<Ref<LetterTile>> tiles = wordRack->getLetterTiles();
    // The slot at the edge must be free. With a required length of 5, the last usable slot is 4.
    // Tiles in slots 2 and 3 can move right once, to 3 and 4, and then no further.
    if (tiles.empty() || wordRack->tileAt(dir < 0 ? 0 : width - 1)) {
        return;
    }
    // The leading tile goes first, so that each finds its new slot free.
    if (dir > 0) {
        std::ranges::reverse(tiles);
    }
    for (const Ref<LetterTile>& tile : tiles) {
        wordRack->placeLetter(*tile, tile->rackSlot + dir);
    }
    Sound::play("Slide Word");
}

} // namespace brackwell
