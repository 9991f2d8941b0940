// Sizes the cells of the grid on its node for a tablet or for a small device.
#pragma once

#include "presentation/layout/DeviceUISizer.h"

namespace brackwell {

class DeviceUIGridCellSizer : public DeviceUISizer {
private:
    Vec2 currentSize() const override;
    void applySize(Vec2 size) override;
};

} // namespace brackwell
