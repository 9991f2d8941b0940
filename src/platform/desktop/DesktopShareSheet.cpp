#include "platform/desktop/DesktopShareSheet.h"

#include "platform/Platform.h"

#include <SDL.h>

#include <filesystem>

namespace brackwell {

void DesktopShareSheet::shareFile(const std::string& path, ResultHandler onResult) {
    // The system's opener takes a path as it takes an address, and an absolute one can't pass for an option.
    if (SDL_OpenURL(std::filesystem::absolute(path).c_str()) == 0) {
        onResult(Result::UNKNOWN, "");
    } else {
        Platform::warn(std::string("ShareSheet.shareFile: ") + SDL_GetError());
        onResult(Result::NOT_SHARED, "");
    }
}

} // namespace brackwell
