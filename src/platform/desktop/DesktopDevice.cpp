/*
 * Tells the game where its data goes, whether it has a network, and opens links, which reach the
 * system only after `webAddressOf` has turned them into web addresses.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/Platform.h"

#include <SDL.h>

#include <stdexcept>

namespace brackwell {

DesktopDevice::DesktopDevice(const PlatformOptions& options)
    : hasNetwork(!options.isOffline), folder(options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder) {}

// SDL creates the folder if needed and hands over a string that must go back through `SDL_free`,
// hence the deleter.
std::string DesktopDevice::defaultDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> found(SDL_GetPrefPath("", "quillory"), SDL_free);
    if (!found) {
        throw std::runtime_error(std::string("Couldn't find the user's data folder: ") + SDL_GetError());
    }
    std::string path = found.get();
    path.pop_back(); // the closing slash
    return path;
}

std::optional<std::string> DesktopDevice::webAddressOf(const std::string& link) {
    static constexpr std::pair<std::string_view, const char*> WEB_PREFIXES[] = {
        {"https://", "https://"},
        {"http://", "http://"},
        {"market://", "https://play.google.com/store/apps/"},
        {"itms-apps://", "https://"},
        {"vnd.youtube://", "https://www.youtube.com/watch?v="}};
    for (const auto& [scheme, prefix] : WEB_PREFIXES) {
        if (SDL_strncasecmp(link.c_str(), scheme.data(), scheme.size()) == 0) {
            return prefix + link.substr(scheme.size());
        }
    }
    return std::nullopt;
}

void DesktopDevice::openUrl(const std::string& url) {
    // Links come from the server, and the desktop's opener would as readily open a local file or run a handler.
    if (const std::optional<std::string> address = webAddressOf(url); !address) {
        Platform::warn("Device.openUrl: not a web, store or video link: " + url);
    } else if (SDL_OpenURL(address->c_str()) != 0) {
        Platform::warn(std::string("Device.openUrl: ") + SDL_GetError());
    }
}

} // namespace brackwell
