// A light handle to a named picture in an atlas, or to a whole texture. Copying one is cheap, and an empty one
// stands for no picture. Nothing is loaded until it is drawn.
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brackwell {

class FieldContext;
class Texture;

class Sprite {
public:
    struct Data {
        std::string name;
        std::shared_ptr<Texture> texture;
        // Texture coordinates, from the picture's bottom-left corner.
        Rect area;
        // In canvas units.
        Vec2 size{0};
        Insets slice;
    };

    Sprite() = default;
    // An unknown name is a logged error and gives an empty sprite.
    explicit Sprite(std::string_view name);
    // One canvas unit to a pixel.
    explicit Sprite(std::shared_ptr<Texture> texture);

    static std::optional<Sprite> find(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string name() const { return data ? data->name : ""; }
    Texture* texture() const { return data ? data->texture.get() : nullptr; }
    Rect area() const { return data ? data->area : Rect{}; }
    Vec2 size() const { return data ? data->size : Vec2(0); }
    Insets slice() const { return data ? data->slice : Insets{}; }

private:
    std::shared_ptr<const Data> data;
};

// In a template a sprite is written as its name.
template <class V>
struct FieldCodec;
template <>
struct FieldCodec<Sprite> {
    static Sprite parse(std::string_view text, const FieldContext& context);
};

} // namespace brackwell
