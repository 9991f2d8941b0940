// The base of components that blend from a base shape of screen towards the narrowest or the widest.
#pragma once

#include "presentation/layout/AspectValues.h"
#include "presentation/layout/DynamicUIComponent.h"

namespace brackwell {

class DeviceAspectBase : public DynamicUIComponent {
public:
    float baseAspect = BASE_ASPECT;
    float minAspect = NARROWEST_ASPECT;
    float maxAspect = WIDEST_ASPECT;

    // How far the screen lies from the base aspect towards the limit on its side, 0 to 1; but 1 at the base itself.
    float getScaleFactor() const;
};

} // namespace brackwell
