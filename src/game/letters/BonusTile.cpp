/*
 * Shows whichever of two child nodes matches the bonus type, so that the picture agrees with the
 * multiplier.
 */
#include "game/letters/BonusTile.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(BonusTile) {
    BASE(TileBase);
    FIELDS(doubleLetter, tripleLetter);
}

void BonusTile::setType(Type value) {
    bonusType = value;
    doubleLetter->setActive(value == Type::DL);
    tripleLetter->setActive(value == Type::TL);
}

} // namespace brackwell
