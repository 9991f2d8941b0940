/*
 * Lists a sorting group's template fields and, where ignoreMasks is set, clears the mask in the
 * draw state.
 */
#include "engine/render/SortingGroup.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(SortingGroup) {
    FIELDS(order, sortByDepth, ignoreMasks);
}

void SortingGroup::affect(DrawState& state) const {
    if (ignoreMasks) {
        state.mask.reset();
    }
}

} // namespace brackwell
