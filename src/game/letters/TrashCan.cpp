/*
 * Plays the lid's clips and drops a copy of a tile into the can. `isOpen` remembers the last state
 * asked for, so repeated calls with the same value don't start a clip again.
 */
#include "game/letters/TrashCan.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/templates/Describe.h"
#include "game/Game.h"
#include "game/letters/LetterTile.h"

namespace brackwell {

namespace {

constexpr float DROP_TIME = 0.22f;
constexpr float DROP_TURN = 70;
constexpr float DROPPED_SCALE = 0.35f;

} // namespace

DESCRIBE(TrashCan) {
    FIELDS(animator, inside);
}

// Needs a game whose trash is set and carries this component.
TrashCan& TrashCan::of(const Game& game) {
    return *game.trash->getComponent<TrashCan>();
}

void TrashCan::setIsOpen(bool value) {
    // The exchange comes first, so the state is kept even while the can is hidden and no clip
    // plays.
    if (std::exchange(isOpen, value) != value && isActiveAndEnabled()) {
        animator->play(value ? "Open" : "Close");
    }
}

void TrashCan::swallow(const LetterTile& tile) {
    // A later setIsOpen(false) then changes nothing, and no "Close" cuts into the "Swallow" clip.
    isOpen = false;
    // A lesson may have hidden the trash.
    if (!isActiveAndEnabled()) {
        return;
    }
    animator->play("Swallow");
    Node& picture = tile.leavePicture(*inside);
    Tween::rotateTo(picture, {0, 0, DROP_TURN}, {.time = DROP_TIME, .ease = Ease::LINEAR});
    Tween::scaleTo(picture, Vec3(DROPPED_SCALE), {.time = DROP_TIME, .ease = Ease::OUT_QUAD});
    // Destroys the copy on arrival. The three tweens last equally long, so none is meant to
    // outlive it.
    Tween::moveTo(picture, Vec2(0),
                  {.time = DROP_TIME, .ease = Ease::IN_BACK, .onComplete = {&picture, &Node::destroy}});
}

} // namespace brackwell
