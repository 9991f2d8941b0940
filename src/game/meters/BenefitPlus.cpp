/*
 * Dresses a marker in the picture and trail color of its type, and ends its flight by shrinking it
 * away and destroying it.
 */
#include "game/meters/BenefitPlus.h"

#include "common/behaviours/ParticleSystemAutoDestroy.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"

namespace brackwell {

using BenefitPlusMaterial = BenefitPlus::Material;

DESCRIBE(BenefitPlusMaterial) {
    FIELDS(sprite, trailColor);
}

DESCRIBE(BenefitPlus) {
    FIELDS(rend, particleTrail);
    RECORDS("Material", benefitPlusMaterials);
}

void BenefitPlus::init(Type type) {
    // WILD is 0 and YELLOW is 7, so the list needs eight entries in the order of the enum; at()
    // throws for a type without one.
    const Material& material = benefitPlusMaterials.at(static_cast<size_t>(type));
    rend->sprite = material.sprite;
    particleTrail->color = material.trailColor;
}

Task<> BenefitPlus::finishFlying() {
    ParticleSystemAutoDestroy::attach(*particleTrail);
    co_await Tween::scaleTo(node(), Vec3(0), {.time = SHRINK_TIME, .ease = Ease::LINEAR});
    node().destroy();
}

} // namespace brackwell
