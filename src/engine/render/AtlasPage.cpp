#include "engine/render/AtlasPage.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "platform/Heap.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <fstream>

namespace brackwell {
namespace {

// A sprite at half size stays on the full-size page, where bilinear filtering already takes in every texel.
constexpr float MOST_TEXELS_PER_PIXEL = 2.3F;
// Few enough to stay in the processor's cache on their way from the file to GL.
constexpr int ROWS_AT_A_TIME = 32;
// Beyond the budget, loading a page first unloads those that have gone longest without being drawn. It spares those of
// the frame before, which this frame may yet draw, unless even the ceiling is passed: then the screen has changed.
constexpr std::size_t BUDGET_BYTES = std::size_t{20} << 20;
constexpr std::size_t CEILING_BYTES = std::size_t{25} << 20;

std::size_t bytesOf(IVec2 size) {
    return std::size_t{Bitmap::BYTES_PER_PIXEL} * size.x * size.y;
}

// Never destroyed, since pages that are statics themselves leave it as they go.
std::vector<AtlasPage*>& loadedPages() {
    static auto& pages = *new std::vector<AtlasPage*>;
    return pages;
}

// Counts the frames in which pages were drawn. Frames that draw nothing say nothing about which pages are wanted.
int drawnFrameCount() {
    static int count = 0;
    static int latestFrame = -1;
    if (std::exchange(latestFrame, Time::frameCount()) != Time::frameCount()) {
        ++count;
    }
    return count;
}

void uploadLevel(std::istream& file, int level, IVec2 size) {
    std::vector<char> rows(bytesOf({size.x, ROWS_AT_A_TIME}));
    for (int y = 0; y < size.y; y += ROWS_AT_A_TIME) {
        const int count = std::min(ROWS_AT_A_TIME, size.y - y);
        file.read(rows.data(), static_cast<std::streamsize>(bytesOf({size.x, count})));
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    }
}

} // namespace

AtlasPage::AtlasPage(const std::string& path, IVec2 size) : Texture(size, Filter::MIPMAPPED), path(path) {
    std::size_t start = 0;
    for (int level = 0; level < MIP_LEVELS; ++level) {
        sizes.emplace_back(new AtlasPage(path, size >> level, start));
        start += bytesOf(size >> level);
    }
}

AtlasPage::AtlasPage(std::string path, IVec2 size, std::size_t offset)
    : Texture(size, Filter::SMOOTH), path(std::move(path)), offset(offset) {}

AtlasPage::~AtlasPage() {
    std::erase(loadedPages(), this);
}

Texture& AtlasPage::atDensity(float texelsPerPixel) {
    std::size_t level = 0;
    for (; level + 1 < sizes.size() && texelsPerPixel > MOST_TEXELS_PER_PIXEL; ++level) {
        texelsPerPixel /= 2;
    }
    sizes.at(level)->lastUsedFrame = drawnFrameCount();
    return *sizes[level];
}

void AtlasPage::bind() {
    lastUsedFrame = drawnFrameCount();
    Texture::bind();
}

std::optional<Color> AtlasPage::plainColorOf(const Rect& area) const {
    for (const auto& [patch, color] : plainPatches) {
        if (patch.contains(area.min() * Vec2(size())) && patch.contains(area.max() * Vec2(size()))) {
            return color;
        }
    }
    return std::nullopt;
}

void AtlasPage::upload() {
    std::erase(loadedPages(), this);
    makeRoom();
    loadedPages().push_back(this);

    const int levels = sizes.empty() ? 1 : MIP_LEVELS;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width(), height());
    std::ifstream file(Resources::locate(path), std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    for (int level = 0; level < levels; ++level) {
        uploadLevel(file, level, size() >> level);
    }
    if (!file) {
        Log::error("The picture {0} could not be read.", path);
    }
}

std::size_t AtlasPage::byteCount() const {
    return sizes.empty() ? bytesOf(size()) : sizes.back()->offset + sizes.back()->byteCount();
}

void AtlasPage::makeRoom() const {
    std::vector<AtlasPage*>& pages = loadedPages();
    std::size_t wanted = byteCount();
    for (const AtlasPage* page : pages) {
        wanted += page->byteCount();
    }
    std::ranges::sort(pages, std::greater(), &AtlasPage::lastUsedFrame);
    const std::size_t countBefore = pages.size();
    while (!pages.empty()) {
        const int idleFrames = drawnFrameCount() - pages.back()->lastUsedFrame;
        if (idleFrames == 0 || wanted <= (idleFrames == 1 ? CEILING_BYTES : BUDGET_BYTES)) {
            break;
        }
        wanted -= pages.back()->byteCount();
        pages.back()->object = {};
        pages.pop_back();
    }
    // The screen that drew those pages has usually gone too.
    if (pages.size() < countBefore) {
        Heap::giveBackFreePages();
    }
}

} // namespace brackwell
