// Sets its node's anchored position by the shape of the screen.
#pragma once

#include "presentation/layout/DeviceAspectBaseVector2.h"

namespace brackwell {

class DeviceAspectPositioner2D : public DeviceAspectBaseVector2 {
public:
    void refresh() override;
};

} // namespace brackwell
