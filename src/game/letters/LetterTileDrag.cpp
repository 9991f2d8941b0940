// How a letter tile is dragged, and what becomes of it where it is dropped.
#include "engine/core/Log.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "game/letters/Rack.h"
#include "game/letters/TrashCan.h"
#include "game/letters/dialogs/LetterPickerDialog.h"
#include "game/meters/CollectionMeter.h"
#include "online/scores/GameType.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

// A refused start leaves `dragged` alone, and onDrag and onEndDrag ignore a tile that is not the
// dragged one, so the rest of the gesture has no effect either.
void LetterTile::onBeginDrag(const PointerEvent& /*event*/) {
    Game& game = *Game::instance;
    if (!rack || !draggable || !game.grid->isReallyReady()) {
        return;
    }
    game.setIsTileDragged(true);
    dragged = this;
    stopFlying();
    lift();
    Sound::play("Drag Tile Start");
}

void LetterTile::onDrag(const PointerEvent& event) {
    if (dragged != this) {
        return;
    }
    defineDragOver(event.hovered);
    setHeldScale(isOverTrash || isOverExchangeTile ? dragScaleOverTarget : dragScale);
    // A smaller z is nearer to the viewer: with the game screen at 0, the held tile is at −50.
    node().setWorldPosition({event.worldPosition, Game::instance->node().worldPosition().z - DRAG_Z_DIFF});
}

void LetterTile::onEndDrag(const PointerEvent& event) {
    if (dragged != this) {
        return;
    }
    // A drag that was cut short, or that a dialog has covered, is over nothing by now.
    defineDragOver(event.hovered);
    Game& game = *Game::instance;
    game.setIsTileDragged(false);
    setHeldScale(std::nullopt);
    // Cleared before the drop is handled, so that the tile no longer counts as dragged when it
    // flies home or a dialog opens.
    dragged = nullptr;

    if (isOverTrash) {
        TrashCan::of(game).setIsOpen(false);
        game.dropTileOnTrash(this);
    } else if (isOverExchangeTile) {
        dropOnWildButton();
    } else {
        dropOnRack();
    }
}

// Works out the target afresh on each call, so nothing is left over from the previous position.
// Targets are recognised by node name, and renaming such a node would make it dead to drops. Over
// anything else both racks are out, and a drop sends the tile home.
void LetterTile::defineDragOver(const Node* object) {
    const Game& game = *Game::instance;
    const std::string_view name = object ? std::string_view(object->name) : "";
    hoverRack = nullptr;
    hoverRackSlot = -1;
    hoverTile = nullptr;
    isOverExchangeTile = name == "Exchange Tile Drop Target";
    isOverTrash = name == "Trash Drop Target";
    TrashCan::of(game).setIsOpen(isOverTrash);

    if (name == "Freeze" && rack == game.wordRack.get()) {
        hoverRack = game.letterRack;
        hoverRackSlot = hoverRack->findEmptySlot();
    } else if (name == "Rack Slot Drop Target" &&
               (determineHoverRack(*game.wordRack, *object) || determineHoverRack(*game.letterRack, *object))) {
        LetterTile* occupant = hoverRack->tileAt(hoverRackSlot);
        // Over its own slot the tile has no neighbour to push away, so nothing slides.
        hoverTile = occupant == this ? nullptr : occupant;
    }
}

bool LetterTile::determineHoverRack(Rack& candidate, const Node& object) {
    hoverRackSlot = candidate.findDropTargetSlot(object);
    hoverRack = hoverRackSlot < 0 ? nullptr : &candidate;
    return hoverRackSlot >= 0;
}

void LetterTile::dropOnWildButton() {
    // The tile goes home first, whether or not the picker opens. A tile that is already wild may
    // change its letter again even with no wilds left.
    returnToSlot();
    Game& game = *Game::instance;
    if (wild || game.wilds() > 0) {
        game.specialModeCollectionMeter = game.increaseWildsOverlayMeter;
        LetterPickerDialog::show(this, {&game, &Game::pickLetterCallback});
    }
}

// Settles which slot the tile belongs to, then lets returnToSlot fly it there. When the drop is
// refused, the old slot still stands and the same call brings the tile back.
void LetterTile::dropOnRack() {
    const Game& game = *Game::instance;
    if (hoverTile) {
        // Moves within the word rack are exempt, as they add no letter. For a tile from the letter
        // rack, a full word of, say, four letters at length 4 must refuse it, or slideTiles could
        // push a letter into a slot that setSlotVisibility has hidden.
        const bool wouldOutgrowRaceWord = game.gameType == GameType::PROGRESSIVE_RACE &&
                                          rack == game.letterRack.get() && hoverRack == game.wordRack.get() &&
                                          hoverRack->getLetterCount() >= game.progressiveWordLength;
        if (wouldOutgrowRaceWord || !slideTiles()) {
            hoverRack = nullptr;
        }
    }
    if (hoverRack) {
        if (rack) {
            rack->removeLetter(*this);
        }
        hoverRack->setLetter(*this, hoverRackSlot);
    }
    Sound::play("Drag Tile End");
    returnToSlot();
}

// Frees the hovered slot by moving its neighbours towards the place that this tile leaves. False when there is no room.
bool LetterTile::slideTiles() {
    if (!rack || !hoverRack) {
        Log::warning("LetterTile.slideTiles(): {0} is null", rack ? "hoverRack" : "rack");
        return false;
    }
    // Within one rack the gap is the tile's own slot; coming from the other rack, it is the first
    // empty slot.
    const int origin = rack == hoverRack.get() ? rackSlot : hoverRack->findEmptySlot();
    // Gives up before the tile is taken off its rack, so that returnToSlot still knows the way
    // home.
    if (origin < 0) {
        return false;
    }
    rack->removeLetter(*this);

    // The origin is empty by now, so the search ends there at the latest.
    const int towardsOrigin = origin < hoverRackSlot ? -1 : 1;
    // Moving from slot 1 to slot 4 gives origin 1 and direction −1. With slots 2 to 4 taken, the
    // search walks 4, 3, 2, 1 and stops at 1. A gap at 3 would end it there, and fewer tiles would
    // move.
    int empty = hoverRackSlot;
    while (hoverRack->tileAt(empty)) {
        empty += towardsOrigin;
    }
    // Goes back from the gap to the hovered slot: 2 moves to 1, 3 to 2, 4 to 3, which frees 4. In
    // this order each tile lands on an empty slot, so placeLetter evicts none.
    for (; empty != hoverRackSlot; empty -= towardsOrigin) {
        hoverRack->placeLetter(*hoverRack->tileAt(empty - towardsOrigin), empty);
    }
    return true;
}

} // namespace brackwell
