/*
 * Turns sprite names into shared picture data. The first lookup reads the XML list once into a
 * catalogue that then stays unchanged, and makes one AtlasPage for each atlas, which all its
 * sprites share. Handles found under one name point at the same Data, so they compare equal and
 * cost a pointer to copy. Code that names a sprite directly gets a logged error for a bad name,
 * while templates get a thrown one.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/AtlasPage.h"
#include "engine/templates/FieldCodec.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>

namespace brackwell {
namespace {

using Catalogue = std::map<std::string, std::shared_ptr<const Sprite::Data>, std::less<>>;

// Pixels from the atlas's top left become texture coordinates from the picture's bottom left,
// hence the negative height. In a 100 by 100 atlas, x=10 y=20 w=30 h=40 gives the area {0.1, 0.6,
// 0.3, -0.4}.
Sprite::Data readSprite(pugi::xml_node element, const std::shared_ptr<Texture>& atlas) {
    const auto pair = [&](const char* x, const char* y) {
        return Vec2(element.attribute(x).as_float(), element.attribute(y).as_float());
    };
    const Vec2 topLeft = pair("x", "y") / Vec2(atlas->size());
    const Vec2 extent = pair("w", "h") / Vec2(atlas->size());
    Sprite::Data sprite{.name = element.attribute("name").value(),
                        .texture = atlas,
                        .area = {topLeft.x, topLeft.y + extent.y, extent.x, -extent.y},
                        .size = pair("width", "height")};
    std::istringstream(element.attribute("slice").value()) >> sprite.slice.left >> sprite.slice.top >>
        sprite.slice.right >> sprite.slice.bottom;
    return sprite;
}

void notePlainMiddle(pugi::xml_node element, AtlasPage& page) {
    // Allows for rounding in the texture coordinates.
    constexpr float MARGIN = 0.1F;
    if (const std::optional<Color> color = Color::fromHex(element.attribute("middleColor").value())) {
        Vec2 min(0);
        Vec2 max(0);
        std::istringstream(element.attribute("middle").value()) >> min.x >> min.y >> max.x >> max.y;
        page.addPlainPatch(Rect::fromCorners(min - MARGIN, max + MARGIN), *color);
    }
}

Catalogue readCatalogue() {
    pugi::xml_document document;
    // Failing here isn't fatal: the loops below run over whatever was parsed, which is nothing
    // when the file is missing.
    if (!document.load_file(Resources::locate("art/sprites.xml").c_str())) {
        Log::error("The list of sprites could not be read.");
    }
    Catalogue catalogue;
    for (const pugi::xml_node atlas : document.child("Sprites").children("Atlas")) {
        const IVec2 size(atlas.attribute("width").as_int(), atlas.attribute("height").as_int());
        const auto texture = std::make_shared<AtlasPage>(std::string("art/") + atlas.attribute("file").value(), size);
        for (const pugi::xml_node element : atlas.children("Sprite")) {
            auto sprite = std::make_shared<const Sprite::Data>(readSprite(element, texture));
            // The first sprite of a name wins, as emplace leaves an existing entry alone.
            catalogue.emplace(sprite->name, sprite);
            notePlainMiddle(element, *texture);
        }
    }
    return catalogue;
}

} // namespace

Sprite::Sprite(std::string_view name) {
    if (const auto found = find(name)) {
        *this = *found;
    } else {
        Log::error("There is no sprite named \"{0}\".", name);
    }
}

// Each call makes its own Data, so two sprites made from one texture are not equal; copies of one
// are. A null texture gives an empty sprite.
Sprite::Sprite(std::shared_ptr<Texture> texture) {
    if (texture) {
        data = std::make_shared<const Data>(
            Data{.texture = texture, .area = texture->wholeArea(), .size = texture->size()});
    }
}

std::optional<Sprite> Sprite::find(std::string_view name) {
    static const Catalogue catalogue = readCatalogue();
    const auto found = catalogue.find(name);
    if (found == catalogue.end()) {
        return std::nullopt;
    }
    Sprite sprite;
    sprite.data = found->second;
    return sprite;
}

Sprite FieldCodec<Sprite>::parse(std::string_view text, const FieldContext& /*context*/) {
    // Empty text is a valid value and means no picture; only a name that isn't in the catalogue is
    // refused.
    const std::optional<Sprite> sprite = text.empty() ? Sprite() : Sprite::find(text);
    if (!sprite) {
        throwBadValue(text, "the name of a sprite");
    }
    return *sprite;
}

} // namespace brackwell
