/*
 * Turns the pixels of a render texture or an image file into a bitmap texture, and writes such
 * textures out as JPEG files. A file that can't be loaded gives null, and one that can't be
 * written is logged and left out of the returned names, so callers have to look at the results.
 */
#include "common/pictures/Textures.h"

#include "common/math/Geometry.h"
#include "common/random/Random.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "platform/Platform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace brackwell::Common {

std::shared_ptr<BitmapTexture> toReadableTexture(RenderTexture& renderTexture) {
    return std::make_shared<BitmapTexture>(renderTexture.readPixels());
}

std::vector<std::string> saveTextureAsJpg(const BitmapTexture& texture, const std::string& folderPath,
                                          int fitThumbnailWidth, int fitThumbnailHeight, int quality) {
    std::error_code ignored;
    // A failure here is not reported by itself: the writes below then fail, and each logs its
    // path.
    std::filesystem::create_directories(folderPath, ignored);

    std::vector<std::string> fileNames;
    const auto write = [&](const Bitmap& picture, const std::string& fileName) {
        const std::string path = fmt::format("{0}/{1}", folderPath, fileName);
        // Flushing inside the condition lets a late write error, such as a full disk, count before
        // the name is recorded.
        if (std::ofstream(path, std::ios::binary) << picture.encodeJpeg(quality) << std::flush) {
            fileNames.push_back(fileName);
        } else {
            Log::error("The picture {0} could not be written.", path);
        }
    };
    const std::string name = generateGuid();
    write(texture.bitmap(), fmt::format("{0}.jpg", name));
    if (fitThumbnailWidth > 0 && fitThumbnailHeight > 0) {
        // Each side is kept at 1 pixel or more: a picture of 1000 x 4 scaled to a tenth would be
        // only 0.4 high.
        const IVec2 size = glm::max(
            fitRectangleProportionally(texture.width(), texture.height(), fitThumbnailWidth, fitThumbnailHeight), 1);
        write(size == texture.size() ? texture.bitmap() : texture.bitmap().resized(size.x, size.y),
              fmt::format("{0}_thumbnail.jpg", name));
    }
    return fileNames;
}

std::shared_ptr<BitmapTexture> loadImage(const std::string& filePath, bool mipMaps, bool useCompression) {
    std::optional<Bitmap> bitmap = Bitmap::load(filePath);
    if (!bitmap) {
        return nullptr;
    }
    // Without `useCompression`, the fourth byte of each pixel is set to 255, which makes the
    // picture opaque. With it, the loop ends before its first step.
    for (size_t alpha = 3; !useCompression && alpha < bitmap->pixels.size(); alpha += Bitmap::BYTES_PER_PIXEL) {
        bitmap->pixels[alpha] = 255;
    }
    return std::make_shared<BitmapTexture>(std::move(*bitmap),
                                           mipMaps ? Texture::Filter::MIPMAPPED : Texture::Filter::SMOOTH);
}

Sprite createTextureImage(std::shared_ptr<Texture> texture) {
    return Sprite(std::move(texture));
}

// A missing folder yields no entries. Subfolders themselves stay, and an empty prefix matches
// every name, so nothing is deleted then.
void deleteFilesWithoutPrefix(const std::string& path, const std::string& filePrefix) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ignored)) {
        if (entry.is_regular_file(ignored) && !entry.path().filename().string().starts_with(filePrefix)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

// Entries that share a width and height count once, in the order of their first appearance.
std::vector<IVec2> getUniqueResolutions() {
    std::vector<IVec2> sizes;
    for (const Resolution resolution : Platform::window().resolutions()) {
        const IVec2 size(resolution.width, resolution.height);
        if (std::ranges::find(sizes, size) == sizes.end()) {
            sizes.push_back(size);
        }
    }
    return sizes;
}

} // namespace brackwell::Common
