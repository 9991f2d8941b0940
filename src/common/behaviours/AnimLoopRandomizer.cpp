/*
 * Sets the animator's cycle point once, on awake, to a random value between 0 and 1, or logs a
 * warning with the node's name if it has no animator.
 */
#include "common/behaviours/AnimLoopRandomizer.h"

#include "common/random/Random.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(AnimLoopRandomizer) {}

void AnimLoopRandomizer::awake() {
    if (auto* animator = getComponent<Animator>()) {
        animator->setCyclePoint(Common::random(0.0f, 1.0f));
    } else {
        Log::warning("AnimLoopRandomizer: {0} has no animator.", node().name);
    }
}

} // namespace brackwell
