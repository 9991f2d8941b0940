/*
 * Plays one bomb drop in step with its whistle: aim, wait, fall, blast. bombBlock keeps the time,
 * and startFall sets off tweens that run by themselves for the same seconds that bombBlock then
 * waits. isBusy holds from the start until the picture is hidden again. awake has to store the
 * starting pose before the first drop.
 */
#include "game/meters/BombFX.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "game/meters/BenefitTarget.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

namespace {

// The share of the whistle that is heard before the bomb comes into sight.
constexpr float UNSEEN_SHARE = 0.25f;
// How far the path's middle point is raised above the midpoint of start and target.
constexpr float ARC_HEIGHT = 100;

} // namespace

DESCRIBE(BombFX) {
    FIELDS(bomb, bombRenderer, explosionParticles, trailParticles, targetAnimator, tumble);
}

void BombFX::awake() {
    bombStartScale = bombRenderer->node().localScale();
    bombStartPosition = bomb->localPosition();
    bombRenderer->setActive(false);
}

Task<> BombFX::bombBlock(const Block& block) {
    isBusy = true;
    // Worked out before the first wait; the block is not touched after it.
    const Vec3 target = benefitTarget(block);
    // An earlier drop leaves the bomb at its target, enlarged and turned.
    bomb->setLocalPosition(bombStartPosition);
    bombRenderer->node().setLocalScale(bombStartScale);
    bombRenderer->node().setLocalEulerAngles(Vec3(0));
    targetAnimator->node().setWorldPosition(target);
    targetAnimator->play("Aim");
    co_await nextFrame();

    Sound::play("Bomb Fall");
    Sound::play("Bomb Drop Voice");
    const float whistleSeconds = Sound::clipLength("Bomb Fall");
    co_await waitSeconds(whistleSeconds * UNSEEN_SHARE);

    // A whistle of 2 seconds gives 0.5 of waiting and 1.5 of falling, so the blast comes as the
    // sound ends.
    const float fallSeconds = whistleSeconds * (1 - UNSEEN_SHARE);
    // The path starts from a local position, so the target has to be in the parent's space too.
    startFall(bomb->parent()->worldToLocal(target), fallSeconds);
    co_await waitSeconds(fallSeconds);

    explosionParticles->play();
    targetAnimator->play("Blast");
    co_await nextFrame();

    trailParticles->stop();
    bombRenderer->setActive(false);
    isBusy = false;
}

void BombFX::startFall(Vec3 target, float seconds) {
    const Vec3 start = bombStartPosition;
    const Vec3 halfway = (start + target) / 2.f;
    Tween::moveAlong(*bomb, {start, {start.x, halfway.y + ARC_HEIGHT, halfway.z}, target},
                     {.time = seconds, .ease = Ease::LINEAR});
    Tween::rotateTo(bombRenderer->node(), {0, 0, tumble}, {.time = seconds, .ease = Ease::IN_QUAD});
    Tween::scaleTo(bombRenderer->node(), Vec3(FINISH_SCALE), {.time = seconds, .ease = Ease::IN_QUAD});
    trailParticles->play();
    bombRenderer->setActive(true);
}

} // namespace brackwell
