/*
 * Puts the windowless services in place and keeps references to the three that a caller steers
 * directly. Members are initialised in the order the header declares them, so the clock exists
 * before the constructor's body hands it to the audio.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/desktop/SharedServices.h"
#include "platform/headless/HeadlessCamera.h"
#include "platform/headless/HeadlessPictureChooser.h"
#include "platform/headless/HeadlessShareSheet.h"
#include "platform/headless/SilentAudio.h"

namespace brackwell {

HeadlessPlatform::HeadlessPlatform(const PlatformOptions& options)
    : clock(Platform::install<Clock>(std::make_unique<VirtualClock>())),
      device(Platform::install<Device>(std::make_unique<HeadlessDevice>(options))),
      window(Platform::install<Window>(std::make_unique<OffscreenWindow>(options))) {
    // The voices measure their progress on this virtual clock, so a sound moves on only when the
    // clock is advanced or slept on.
    Platform::install<Audio>(std::make_unique<SilentAudio>(clock));
    Platform::install<DeviceCamera>(std::make_unique<HeadlessCamera>());
    Platform::install<PictureChooser>(std::make_unique<HeadlessPictureChooser>());
    Platform::install<ShareSheet>(std::make_unique<HeadlessShareSheet>());
    installSharedServices(options);
}

HeadlessPlatform::~HeadlessPlatform() {
    Platform::uninstallAll();
}

} // namespace brackwell
