/*
 * Overwrites the node's local scale with the interpolated value, which is 1 on each axis without
 * records.
 */
#include "presentation/layout/DeviceAspectScaler.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceAspectScaler) {
    BASE(DeviceAspectBaseVector3);
}

void DeviceAspectScaler::refresh() {
    node().setLocalScale(getValueForAspect());
}

} // namespace brackwell
