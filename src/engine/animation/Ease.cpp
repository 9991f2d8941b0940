/*
 * Shapes progress with GLM's easing functions, after settling both ends itself so that no curve's
 * rounding shows there.
 */
#include "engine/animation/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace brackwell {

float eased(Ease ease, float t) {
    // Written this way round so that NaN gives 0 too.
    if (!(t > 0)) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
    case Ease::LINEAR: return t;
    case Ease::IN_QUAD: return glm::quadraticEaseIn(t);
    case Ease::OUT_QUAD: return glm::quadraticEaseOut(t);
    case Ease::IN_OUT_QUAD: return glm::quadraticEaseInOut(t);
    case Ease::IN_CUBIC: return glm::cubicEaseIn(t);
    case Ease::OUT_CUBIC: return glm::cubicEaseOut(t);
    case Ease::IN_OUT_SINE: return glm::sineEaseInOut(t);
    case Ease::OUT_EXPO: return glm::exponentialEaseOut(t);
    case Ease::IN_BACK: return glm::backEaseIn(t);
    case Ease::OUT_BACK: return glm::backEaseOut(t);
    case Ease::OUT_BOUNCE: return glm::bounceEaseOut(t);
    case Ease::OUT_ELASTIC: return glm::elasticEaseOut(t);
    // t is still below 1 here; the jump comes from the check above.
    case Ease::STEP: return 0;
    }
    // Reached only by a value that is none of the enumerators, which then runs linearly.
    return t;
}

} // namespace brackwell
