// Sets its node's local position by the shape of the screen.
#pragma once

#include "presentation/layout/DeviceAspectBaseVector3.h"

namespace brackwell {

class DeviceAspectPositioner3D : public DeviceAspectBaseVector3 {
public:
    void refresh() override;
};

} // namespace brackwell
