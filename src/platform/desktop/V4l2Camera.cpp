#include "platform/desktop/V4l2Camera.h"

#include "platform/desktop/V4l2Feed.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>

namespace brackwell {
namespace {

constexpr int MAX_DEVICES = 64;

// One camera brings several devices, of which some carry only metadata. Empty when there is no camera.
std::string findCamera() {
    constexpr std::uint32_t NEEDED = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
    for (int number = 0; number < MAX_DEVICES; ++number) {
        std::string path = "/dev/video" + std::to_string(number);
        const FileDescriptor device(open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
        v4l2_capability abilities{};
        if (device.isOpen() && ioctl(device.get(), VIDIOC_QUERYCAP, &abilities) == 0 &&
            (abilities.device_caps & NEEDED) == NEEDED) {
            return path;
        }
    }
    return "";
}

} // namespace

bool V4l2Camera::isPresent() const {
    return !findCamera().empty();
}

std::unique_ptr<CameraFeed> V4l2Camera::createFeed() {
    return std::make_unique<V4l2Feed>(findCamera());
}

} // namespace brackwell
