// The base of components driven by one number, given for the base, the narrowest and the widest screen.
#pragma once

#include "presentation/layout/DeviceAspectBase.h"

namespace brackwell {

class DeviceAspectBaseFloat : public DeviceAspectBase {
public:
    float baseValue = 1;
    float minValue = 1;
    float maxValue = 1;

    float getValueForAspect() const;
};

} // namespace brackwell
