// The commands that feed the camera and the picture chooser from files.
#include "driver/Extensions.h"
#include "platform/headless/HeadlessCamera.h"
#include "platform/headless/HeadlessPictureChooser.h"

namespace brackwell {
namespace {

void camera(Driver& /*driver*/, const Words& arguments, Dictionary& /*reply*/) {
    std::optional<Bitmap> picture = Bitmap::load(arguments[0]);
    if (!picture) {
        throw DriverError("couldn't read the picture " + arguments[0]);
    }
    dynamic_cast<HeadlessCamera&>(Platform::service<DeviceCamera>()).show(std::move(*picture));
}

void gallery(Driver& /*driver*/, const Words& arguments, Dictionary& /*reply*/) {
    dynamic_cast<HeadlessPictureChooser&>(Platform::service<PictureChooser>()).nextPath = arguments[0];
}

const DriverCommand CAMERA{"camera FILE", "holds a picture before the camera", camera};
const DriverCommand GALLERY{"gallery FILE", "what the player will choose when next asked for a picture", gallery};

} // namespace
} // namespace brackwell
