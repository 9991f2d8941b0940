// The device's default camera: the permission to use it, and a feed of its frames.
#pragma once

#include "platform/Bitmap.h"

#include <memory>

namespace brackwell {

// The camera is on from play until its feed is destroyed.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;

    virtual void play() = 0;
    // False also when the camera could not be started, or has been lost.
    virtual bool isPlaying() const = 0;
    // Gives false, without waiting, when no frame has come since the last. The picture's memory is used again.
    virtual bool takeFrame(Bitmap& frame) = 0;

    // The degrees, clockwise, by which a frame must be turned to stand upright.
    virtual int rotationAngle() const { return 0; }
    virtual bool isVerticallyMirrored() const { return false; }
};

class DeviceCamera {
public:
    virtual ~DeviceCamera() = default;

    virtual bool isPresent() const = 0;
    // On Android this is "android.permission.CAMERA".
    virtual bool hasPermission() const = 0;
    // The player may take any time to answer.
    virtual void requestPermission() = 0;
    virtual std::unique_ptr<CameraFeed> createFeed() = 0;
};

} // namespace brackwell
