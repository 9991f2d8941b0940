// The base of components driven by a 2D value, which a template gives in children such as
// <Aspect name="iPad" value="600 500"/>.
#pragma once

#include "presentation/layout/AspectValues.h"
#include "presentation/layout/DynamicUIComponent.h"

namespace brackwell {

class DeviceAspectBaseVector2 : public DynamicUIComponent {
public:
    using DeviceAspectVector2Values = AspectValue<Vec2>;

    std::vector<DeviceAspectVector2Values> aspectValues;

    Vec3 getValueForAspect() const;
};

} // namespace brackwell
