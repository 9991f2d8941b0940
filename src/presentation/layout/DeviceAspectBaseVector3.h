// The base of components driven by a 3D value, which a template gives in children such as
// <Aspect name="iPad" value="1.2 1.2 1"/>.
#pragma once

#include "presentation/layout/AspectValues.h"
#include "presentation/layout/DynamicUIComponent.h"

namespace brackwell {

class DeviceAspectBaseVector3 : public DynamicUIComponent {
public:
    using DeviceAspectVector3Values = AspectValue<Vec3>;

    std::vector<DeviceAspectVector3Values> aspectValues;

    Vec3 getValueForAspect() const;
};

} // namespace brackwell
