#include "platform/PictureChooser.h"

#include <filesystem>

namespace brackwell {

PictureChoice PictureChoice::load(std::string path) {
    PictureChoice choice{.path = std::move(path)};
    // Only a regular file has a size, so a pipe or a device is never read.
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(choice.path, failure);
    if (!failure && size <= MAX_FILE_BYTES) {
        choice.picture = Bitmap::load(choice.path);
    }
    if (!choice.picture || choice.picture->isEmpty()) {
        choice.picture.reset();
        choice.error = "PictureChooser: the chosen file is too large, or is no PNG or JPEG picture.";
    }
    return choice;
}

} // namespace brackwell
