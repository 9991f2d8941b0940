#include "platform/desktop/DesktopDevice.h"

#include "platform/Platform.h"

#include <SDL.h>

#include <stdexcept>

namespace brackwell {

DesktopDevice::DesktopDevice(const PlatformOptions& options)
    : hasNetwork(!options.isOffline), folder(options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder) {}

std::string DesktopDevice::defaultDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> found(SDL_GetPrefPath("", "quillory"), SDL_free);
    if (!found) {
        throw std::runtime_error(std::string("Couldn't find the user's data folder: ") + SDL_GetError());
    }
    std::string path = found.get();
    path.pop_back(); // the closing slash
    return path;
}

void DesktopDevice::openUrl(const std::string& url) {
    // Links come from the server, and the desktop's opener would as readily open a local file or run a handler.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Platform::warn("Device.openUrl: not a web or mail address: " + url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Platform::warn(std::string("Device.openUrl: ") + SDL_GetError());
    }
}

} // namespace brackwell
