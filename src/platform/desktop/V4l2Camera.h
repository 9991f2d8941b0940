// A desktop's camera: the first Video4Linux device that captures. There is no question to put to the player, since
// whoever may open the device may use it.
#pragma once

#include "platform/DeviceCamera.h"

namespace brackwell {

class V4l2Camera : public DeviceCamera {
public:
    bool isPresent() const override;
    bool hasPermission() const override { return isPresent(); }
    void requestPermission() override {}
    std::unique_ptr<CameraFeed> createFeed() override;
};

} // namespace brackwell
