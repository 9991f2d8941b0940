// A sprite, or without one a rectangle of plain colour. On a node without a rectangle it has the sprite's own size,
// centred on the node.
#pragma once

#include "engine/render/Brush.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace brackwell {

// SLICED keeps the borders of a sprite that has any at their own size, and is otherwise like SIMPLE.
enum class ImageType { SLICED, SIMPLE, TILED };
NAME_ENUM(ImageType, SLICED, SIMPLE, TILED);

// The side from which a bar grows, or a sweep round the centre.
enum class ImageFill { LEFT, RIGHT, BOTTOM, TOP, RADIAL };
NAME_ENUM(ImageFill, LEFT, RIGHT, BOTTOM, TOP, RADIAL);

class Image : public Graphic {
public:
    Sprite sprite;
    // Drawn in its place while set, as by a pressed button.
    Sprite overrideSprite;
    ImageType type = ImageType::SLICED;
    // Scales the borders of a sliced sprite and the tiles of a tiled one.
    float spriteScale = 1;
    bool preserveAspect = false;
    bool flipX = false;
    bool flipY = false;
    Blend blend = Blend::NORMAL;
    // See Brush.
    float cutoff = 0;

    ImageFill fill = ImageFill::LEFT;
    float fillAmount = 1;

    // An empty name takes the sprite away.
    void setSprite(std::string_view name) { sprite = name.empty() ? Sprite() : Sprite(name); }
    void setSprite(Sprite value) { sprite = std::move(value); }

    Vec2 preferredSize(float /*maxWidth*/ = ANY_WIDTH) const override { return sprite.size(); }
    void draw(Painter& painter) override;
    const Texture* shownTexture() const override { return sprite.texture(); }

protected:
    // Gives a rectangle that has no size the sprite's, or with one side given, the sprite's shape.
    void awake() override;

private:
    struct Band;

    const Sprite& shown() const { return overrideSprite ? overrideSprite : sprite; }
    std::vector<Band> bandsAlong(int axis, const Rect& rect, Vec2 lowBorder, Vec2 highBorder, float borderScale) const;
    void drawBands(Painter& painter, const Brush& brush, const Rect& rect) const;
    void drawRadial(Painter& painter, const Brush& brush, const Rect& rect) const;
};

} // namespace brackwell
