#include "engine/text/GlyphAtlas.h"

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace brackwell::GlyphAtlas {
namespace {

constexpr int PAGE_SIDE = 1024;
// One page holds what a screen shows. More are suffered for a while, so that a large window that needs them doesn't
// paint its text afresh on every frame.
constexpr size_t MAX_PAGES = 3;
constexpr int FRAMES_BEFORE_TIDYING = 600;
// Each glyph is drawn with a clear border, so that its edge is filtered when it lies between pixels.
constexpr int BORDER = 1;
constexpr int SHELF_STEP = 8;
constexpr float STEPS_PER_PIXEL = 8;

class Page : public Texture {
public:
    Page() : Texture(IVec2(PAGE_SIDE), Filter::SMOOTH) {}

    bool isLost() const { return !object; }

    // Returns the top-left corner of the bordered glyph, or none when there is no room.
    std::optional<IVec2> insert(const GlyphBitmap& bitmap) {
        const IVec2 extent = bitmap.size + 2 * BORDER;
        const int shelfHeight = (extent.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
            return candidate.height == shelfHeight && candidate.next.x + extent.x <= PAGE_SIDE;
        });
        if (shelf == shelves.end()) {
            if (usedHeight + shelfHeight > PAGE_SIDE) {
                return std::nullopt;
            }
            shelf = shelves.insert(shelves.end(), {{0, usedHeight}, shelfHeight});
            usedHeight += shelfHeight;
        }
        const IVec2 corner = shelf->next;
        shelf->next.x += extent.x;
        bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x + BORDER, corner.y + BORDER, bitmap.size.x, bitmap.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
        // The glyph goes where nothing was, border and all, so every picture drawn with the page still looks as it
        // did: a new glyph costs only the text that shows it, not all the text on the screen.
        return corner;
    }

private:
    struct Shelf {
        IVec2 next;
        int height;
    };

    void upload() override {
        uploadPremultiplied(nullptr);
        const Bitmap strip = Bitmap::blank(PAGE_SIDE, SHELF_STEP);
        for (int y = 0; y < PAGE_SIDE; y += SHELF_STEP) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, PAGE_SIDE, SHELF_STEP, GL_RGBA, GL_UNSIGNED_BYTE,
                            strip.pixels.data());
        }
    }

    std::vector<Shelf> shelves;
    int usedHeight = 0;
};

struct Key {
    Font* font;
    uint64_t shape;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const { return std::hash<Font*>()(key.font) ^ std::hash<uint64_t>()(key.shape); }
};

struct Store {
    std::vector<std::unique_ptr<Page>> pages;
    std::unordered_map<Key, Entry, KeyHash> entries;
    int firstFrame = Time::frameCount();
};

Store& store() {
    static Store instance;
    return instance;
}

Entry pack(const GlyphBitmap& bitmap) {
    const int longestSide = std::max(bitmap.size.x, bitmap.size.y) + 2 * BORDER;
    if (bitmap.pixels.empty() || longestSide > PAGE_SIDE) {
        return {};
    }
    auto& pages = store().pages;
    std::optional<IVec2> corner = pages.empty() ? std::nullopt : pages.back()->insert(bitmap);
    if (!corner) {
        corner = pages.emplace_back(std::make_unique<Page>())->insert(bitmap);
    }
    const Vec2 extent = bitmap.size + 2 * BORDER;
    const Vec2 topLeft = Vec2(corner.value()) / float{PAGE_SIDE};
    const Vec2 areaSize = extent / float{PAGE_SIDE};
    return {pages.back().get(),
            {topLeft.x, topLeft.y + areaSize.y, areaSize.x, -areaSize.y},
            {bitmap.bearing.x - BORDER, bitmap.bearing.y + BORDER - extent.y, extent.x, extent.y}};
}

} // namespace

const Entry& find(Font& font, uint32_t glyph, float pixelSize, float shift, float outline) {
    uint64_t shape = glyph;
    for (const float pixels : {pixelSize, shift, outline}) {
        shape = shape << 16U | static_cast<uint16_t>(std::lround(pixels * STEPS_PER_PIXEL));
    }
    const auto [position, isNew] = store().entries.try_emplace({&font, shape});
    if (isNew) {
        position->second = pack(font.paint(glyph, pixelSize, shift, outline));
    }
    return position->second;
}

void trim() {
    const auto& pages = store().pages;
    const bool isDue = Time::frameCount() - store().firstFrame > FRAMES_BEFORE_TIDYING;
    if (pages.size() > (isDue ? 1 : MAX_PAGES) || (!pages.empty() && pages.front()->isLost())) {
        store() = {};
    }
}

} // namespace brackwell::GlyphAtlas
