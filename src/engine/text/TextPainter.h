// Draws a laid-out text. At rest its glyphs are painted at their exact size and sit on the pixel grid; while it
// moves or scales they float freely and come from a few fixed sizes, so a tween neither shimmers nor fills the atlas.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>

namespace brackwell {

class Painter;
struct TextLayout;

// Lengths are in canvas units.
struct TextEffects {
    float outline = 0;
    Color outlineColor = Color::black();
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.45F};
    // The colour at the baseline. The text's own colour is then that at the top of the capitals.
    std::optional<Color> gradient;
};

class TextPainter {
public:
    // `origin` is the local position of the top-left corner of the layout's box.
    void draw(Painter& painter, const TextLayout& layout, Vec2 origin, Color color, const TextEffects& effects);

private:
    static constexpr int NEVER = -1000;

    int lastFrame = NEVER;
    // Ambient motion changes these on every few frames alone.
    int lastScalingFrame = NEVER;
    int lastMovingFrame = NEVER;
    Vec2 lastOriginPixel{0};
    float lastScale = 0;
};

} // namespace brackwell
