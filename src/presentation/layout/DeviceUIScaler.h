// Scales its node for a tablet or for a small device, once.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class DeviceUIScaler : public Component {
public:
    float tabletScale = 1;
    float smallDeviceScale = 1;

    void refresh();

private:
    void awake() override;
};

} // namespace brackwell
