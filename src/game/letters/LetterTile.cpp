/*
 * Keeps what a tile shows in step with its letter, its wildness and its lock. setWild and
 * setIsDraggable change the flags and then call refreshLook, which derives sprite and tint from
 * them. A change of letter by setWild is also reported to the rack, since it alters the word
 * there.
 */
#include "game/letters/LetterTile.h"

#include "common/text/Formatting.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/input/HitArea.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/letters/Letter.h"
#include "game/letters/Rack.h"
#include "online/scores/GameType.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

DESCRIBE(LetterTile) {
    BASE(TileBase);
    FIELDS(tileRenderer, boxCollider, letterLabel, pointLabel, wildParticles);
    FIELDS(draggableSprite, lockedSprite, wildSprite, lockedWildTint, wildLetterColor);
    FIELDS(dragScale, dragScaleOverTarget);
}

void LetterTile::setLetter(const Letter* value) {
    shownLetter = value;
    // A race is scored by time.
    const bool isRace = Game::instance && Game::instance->gameType == GameType::PROGRESSIVE_RACE;
    letterLabel->setText(value ? value->letter : "");
    pointLabel->setText(value && !isRace && !wild ? Common::formatNumber(value->points) : "");
}

int LetterTile::points() const {
    // Goes through PossibleWordLetter so that a tile follows the same rule as a scored word: a
    // wild tile, or one without a letter, is worth 0.
    return PossibleWordLetter(this).points();
}

const Letter* LetterTile::setWild(std::string_view newLetterText, bool doSound, bool doParticles) {
    // Must be set before setLetter, which leaves the points blank on a wild tile.
    wild = true;
    setLetter(Letter::find(newLetterText));
    letterLabel->color = wildLetterColor;
    refreshLook();
    if (rack) {
        rack->executeWordCallback();
    }
    if (doParticles) {
        wildParticles->play();
    }
    if (doSound) {
        Sound::play("Change Tile Letter");
    }
    return shownLetter;
}

void LetterTile::setIsDraggable(bool newValue, bool doTint) {
    draggable = newValue;
    boxCollider->setEnabled(newValue);
    // Unlocking refreshes the look in any case. Locking without a tint leaves looksLocked alone,
    // so the look can differ from what the tile allows.
    if (doTint || newValue) {
        looksLocked = !newValue;
        refreshLook();
    }
}

void LetterTile::refreshLook() {
    tileRenderer->sprite = wild ? wildSprite : looksLocked ? lockedSprite : draggableSprite;
    tileRenderer->color = wild && looksLocked ? lockedWildTint : Color::white();
}

void LetterTile::returnToSlot() {
    placeOnRack(rack, rackSlot, "", true);
}

void LetterTile::trashTile() {
    Game::instance->trashTile(*this);
}

void LetterTile::onPointerEnter(const PointerEvent& /*event*/) {
    pointingAt = this;
}

void LetterTile::onPointerExit(const PointerEvent& /*event*/) {
    // The next tile may report its enter before this one reports its exit. Then pointingAt already
    // names the other tile and must be kept.
    if (pointingAt == this) {
        pointingAt = nullptr;
    }
}

} // namespace brackwell
