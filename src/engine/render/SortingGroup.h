// Takes its node and all beneath it out of the tree's order, as one piece. The piece moves only within the nearest
// group above it, so a screen with a group of its own keeps what it lifts below the dialogs.
#pragma once

#include "engine/render/DrawOrder.h"

namespace brackwell {

class SortingGroup : public DrawComponent {
public:
    // Higher is drawn later. What is in no group of its own counts as 0.
    int order = 0;
    // Draws the nodes beneath from far (high z) to near; those at one depth keep the tree's order.
    bool sortByDepth = false;
    // Frees the piece from the masks above it.
    bool ignoreMasks = false;

    Role role() const final { return Role::SORTS; }
    void affect(DrawState& state) const override;
};

} // namespace brackwell
