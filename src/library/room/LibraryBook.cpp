/*
 * Starts a book's model at zero size in its twirl pose, then tweens it to full size and no
 * rotation, growing in half the time that it turns.
 */
#include "library/room/LibraryBook.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(LibraryBook) {
    FIELDS(spawnParticles, glowSprite, model, twirl);
}

void LibraryBook::twirlIn(float seconds) {
    model->setLocalScale(Vec3(0));
    model->setLocalEulerAngles(twirl);
    Tween::scaleTo(*model, Vec3(1), {.time = seconds / 2, .ease = Ease::OUT_QUAD});
    Tween::rotateTo(*model, Vec3(0), {.time = seconds, .ease = Ease::IN_OUT_QUAD});
}

} // namespace brackwell
