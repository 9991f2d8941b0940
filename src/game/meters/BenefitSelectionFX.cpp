/*
 * Each frame while it is shown, moves the highlight's pictures to the book in Block::pointingAt,
 * with a sound when that book changes. show only sets a flag, so the pictures appear with the next
 * update, whereas hide takes them away at once.
 */
#include "game/meters/BenefitSelectionFX.h"

#include "engine/templates/Describe.h"
#include "game/board/Block.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

DESCRIBE(BenefitSelectionFX) {
    FIELDS(movementDirection, fxLayerObjects);
}

void BenefitSelectionFX::hide() {
    showPictures(false);
    // Forgotten so that the next drag moves and sounds even if it begins over the same book.
    lastPointedAt = nullptr;
    isShowing = false;
}

void BenefitSelectionFX::update() {
    if (!isShowing) {
        return;
    }
    Block* pointedAt = Block::pointingAt;
    showPictures(pointedAt != nullptr);
    if (pointedAt && pointedAt != lastPointedAt.get()) {
        moveTo(*pointedAt);
        Sound::play("Benefits Grid Selection Change");
    }
    lastPointedAt = pointedAt;
}

void BenefitSelectionFX::onDestroy() {
    for (Node* picture : fxLayerObjects) {
        // The pictures may lie outside this node, and one may already be gone.
        if (picture) {
            picture->destroy();
        }
    }
}

void BenefitSelectionFX::showPictures(bool isShown) const {
    for (const auto& picture : fxLayerObjects) {
        picture->setActive(isShown);
    }
}

void BenefitSelectionFX::moveTo(const Block& block) const {
    const Vec3 current = fxLayerObjects.at(0)->worldPosition();
    Vec3 position = block.node().worldPosition();
    // With the first picture at (10, 20) and the book at (50, 60), HORIZONTAL gives (50, 20),
    // VERTICAL (10, 60) and BOTH (50, 60). Depth is the book's in every case.
    if (movementDirection != Direction::HORIZONTAL && movementDirection != Direction::BOTH) {
        position.x = current.x;
    }
    if (movementDirection != Direction::VERTICAL && movementDirection != Direction::BOTH) {
        position.y = current.y;
    }
    for (const auto& picture : fxLayerObjects) {
        picture->setWorldPosition(position);
    }
}

} // namespace brackwell
