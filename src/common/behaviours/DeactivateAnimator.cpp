/*
 * Registers deactivate as a handler that can be found by name and calls setActive(false).
 */
#include "common/behaviours/DeactivateAnimator.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeactivateAnimator) {
    HANDLERS(deactivate);
}

void DeactivateAnimator::deactivate() {
    setActive(false);
}

} // namespace brackwell
