// Sizes its node for a tablet or for a small device.
#pragma once

#include "presentation/layout/DeviceUISizer.h"

namespace brackwell {

class DeviceUIRectSizer : public DeviceUISizer {
private:
    Vec2 currentSize() const override { return node().sizeDelta(); }
    void applySize(Vec2 size) override { node().setSizeDelta(size); }
};

} // namespace brackwell
