// A page of packaged sprites. Its file holds the page at full, half and quarter size, as premultiplied pixels that
// need no decoding. Each size is loaded when it is first drawn, and let go again when the room is wanted.
#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brackwell {

class AtlasPage : public Texture {
public:
    AtlasPage(const std::string& path, IVec2 size);
    ~AtlasPage() override;

    // Flat drawing takes one size, which is cheaper to keep and to sample than the mipmaps that meshes bind.
    Texture& atDensity(float texelsPerPixel) override;
    void bind() override;

    // In pixels from the top-left corner.
    void addPlainPatch(const Rect& pixels, Color color) { plainPatches.emplace_back(pixels, color); }
    std::optional<Color> plainColorOf(const Rect& area) const override;

private:
    AtlasPage(std::string path, IVec2 size, std::size_t offset);

    void upload() override;
    std::size_t byteCount() const;
    void makeRoom() const;

    std::string path;
    // Where its pixels begin in the file.
    std::size_t offset = 0;
    // Largest first. Each is a page without sizes of its own.
    std::vector<std::unique_ptr<AtlasPage>> sizes;
    std::vector<std::pair<Rect, Color>> plainPatches;
    int lastUsedFrame = 0;
};

} // namespace brackwell
