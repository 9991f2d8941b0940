/*
 * Adds no template fields to those described for DeviceUISizer.
 */
#include "presentation/layout/DeviceUIRectSizer.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceUIRectSizer) {
    BASE(DeviceUISizer);
}

} // namespace brackwell
