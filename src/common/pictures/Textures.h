// Moves pictures between render textures, textures in memory and files.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace brackwell {
class RenderTexture;
}

namespace brackwell::Common {

std::shared_ptr<BitmapTexture> toReadableTexture(RenderTexture& renderTexture);

// Writes the picture under a new name, and a thumbnail too when both fit sizes are above 0. Returns the names of the
// files that were written, without the folder.
std::vector<std::string> saveTextureAsJpg(const BitmapTexture& texture, const std::string& folderPath,
                                          int fitThumbnailWidth = 0, int fitThumbnailHeight = 0, int quality = 80);

// Null when the file is missing or is no picture. Textures are never block-compressed here: `useCompression` only
// chooses the format with alpha over the opaque one.
std::shared_ptr<BitmapTexture> loadImage(const std::string& filePath, bool mipMaps = false, bool useCompression = true);

// Empty for no texture.
Sprite createTextureImage(std::shared_ptr<Texture> texture);

// Empties a folder of saved pictures, and its subfolders, but for the files whose names start with the prefix.
void deleteFilesWithoutPrefix(const std::string& path, const std::string& filePrefix);

// The sizes that the display supports, each once.
std::vector<IVec2> getUniqueResolutions();

} // namespace brackwell::Common
