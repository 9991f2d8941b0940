#include "presentation/widgets/SyncPosition.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(SyncPosition) {
    FIELDS(syncTarget);
}

// After the tweens, so as not to trail a moving target by a frame.
void SyncPosition::lateUpdate() {
    if (syncTarget) {
        node().setWorldPosition(syncTarget->worldPosition());
    }
}

} // namespace brackwell
