// Sets its node's scale by the shape of the screen.
#pragma once

#include "presentation/layout/DeviceAspectBaseVector3.h"

namespace brackwell {

class DeviceAspectScaler : public DeviceAspectBaseVector3 {
public:
    void refresh() override;
};

} // namespace brackwell
