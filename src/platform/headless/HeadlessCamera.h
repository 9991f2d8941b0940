// The camera of a run without a window. It sees whatever picture was last put before it, as one new frame.
#pragma once

#include "platform/DeviceCamera.h"

namespace brackwell {

class HeadlessCamera : public DeviceCamera {
public:
    // Whether the player allows the camera when asked.
    bool grantsPermission = true;

    void show(Bitmap picture) { nextFrame = std::move(picture); }
    bool isOn() const { return playingFeeds > 0; }

    bool isPresent() const override { return true; }
    bool hasPermission() const override { return isPermitted; }
    void requestPermission() override { isPermitted = grantsPermission; }
    std::unique_ptr<CameraFeed> createFeed() override;

private:
    class Feed;

    Bitmap nextFrame;
    bool isPermitted = false;
    int playingFeeds = 0;
};

} // namespace brackwell
