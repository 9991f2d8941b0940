// Confines its node and all beneath it to the node's rectangle, for drawing and for touches.
#pragma once

#include "engine/render/DrawOrder.h"

namespace brackwell {

class Mask : public DrawComponent {
public:
    Role role() const override { return Role::AFFECTS; }
    void affect(DrawState& state) const override;
};

} // namespace brackwell
