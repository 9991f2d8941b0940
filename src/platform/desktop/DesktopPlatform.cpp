#include "platform/desktop/DesktopPlatform.h"

#include "platform/Platform.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/CurlLibrary.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopPictureChooser.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/desktop/SharedServices.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/V4l2Camera.h"
#include "platform/headless/SilentAudio.h"

#include <future>

namespace brackwell {

DesktopPlatform::DesktopPlatform(const PlatformOptions& options) : httpLoading(CurlLibrary::preload()) {
    auto& clock = Platform::install<Clock>(std::make_unique<SystemClock>());
    Platform::install<Device>(std::make_unique<DesktopDevice>(options));
    // The sound device takes some milliseconds to open, and the window several times as long: side by side.
    std::future<std::unique_ptr<OpenAlAudio>> opening = std::async(std::launch::async, &OpenAlAudio::openDevice);
    Platform::install<Window>(std::make_unique<DesktopWindow>(options));
    if (auto audible = opening.get()) {
        Platform::install<Audio>(std::move(audible));
    } else {
        Platform::install<Audio>(std::make_unique<SilentAudio>(clock));
    }
    Platform::install<DeviceCamera>(std::make_unique<V4l2Camera>());
    Platform::install<PictureChooser>(std::make_unique<DesktopPictureChooser>());
    Platform::install<ShareSheet>(std::make_unique<DesktopShareSheet>());
    CurlHttp& http = installSharedServices(options);
    // Transfers go on while the frame loop waits for the next frame, rather than a step of theirs at each frame.
    clock.meanwhile = [&http](double seconds) { http.sleep(seconds); };
}

DesktopPlatform::~DesktopPlatform() {
    Platform::uninstallAll();
}

} // namespace brackwell
