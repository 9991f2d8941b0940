/*
 * Keeps a slot's bonus, the multiplier taken from it and the two markers in step, and reports a
 * destroyed tile's letter to the game if there is one.
 */
#include "game/letters/RackSlot.h"

#include "common/scene/SceneObjects.h"
#include "engine/input/HitArea.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "game/Game.h"
#include "game/letters/BonusTile.h"
#include "game/letters/LetterTile.h"

namespace brackwell {

DESCRIBE(RackSlot) {
    FIELDS(image, dropCollider, letterBonus2X, letterBonus3X, whileCovered);
}

void RackSlot::setBonus(BonusTile* value) {
    bonusTile = value;
    // Set before the markers are looked at, so a slot that lacks them still multiplies. No bonus
    // gives 1, which turns both markers off.
    multiplier = value ? value->multiplier() : 1;
    if (letterBonus2X && letterBonus3X) {
        letterBonus2X->setActive(multiplier == 2);
        letterBonus3X->setActive(multiplier == 3);
    }
}

void RackSlot::destroyLetter() {
    if (!letterTile) {
        return;
    }
    if (Game::instance) {
        // The letter is read from the tile, so this must come before the tile's node is destroyed.
        Game::instance->removeLetterFromGame(letterTile->letter());
    }
    letterTile->node().destroy();
    letterTile = nullptr;
}

void RackSlot::reset(bool alsoResetBonuses) {
    destroyLetter();
    if (alsoResetBonuses) {
        if (bonusTile) {
            bonusTile->node().destroy();
        }
        setBonus(nullptr);
    }
}

void RackSlot::lateUpdate() {
    // A tile in the player's hand doesn't count as covering its slot.
    Common::setActive(whileCovered, letterTile && letterTile != LetterTile::dragged.get());
}

} // namespace brackwell
