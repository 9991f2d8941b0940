/*
 * Turns paths relative to the resource folder into real files, to read one whole or list those
 * beneath a folder.
 */
#include "engine/core/Resources.h"

#include "platform/Platform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace brackwell::Resources {

std::string locate(std::string_view path) {
    return Platform::resourceFolder() + '/' + std::string(path);
}

std::optional<std::string> read(std::string_view path) {
    const std::string location = locate(path);
    std::error_code error;
    // Asking for the size first finds a missing file without an exception, and lets one read fill
    // the string.
    const auto size = std::filesystem::file_size(location, error);
    if (error) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    if (!std::ifstream(location, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

std::vector<std::string> list(std::string_view folder, std::string_view extension) {
    // locate("") is the resource folder with its slash, so cutting that many characters off an
    // entry leaves a path that read takes.
    const size_t rootLength = locate("").size();
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(locate(folder), error)) {
        if (entry.path().extension() == extension) {
            paths.push_back(entry.path().string().substr(rootLength));
        }
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace brackwell::Resources
