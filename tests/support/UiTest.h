// The fixture for tests that lay out and touch a screen. The window is 1080 by 1920, so a pixel is a canvas unit.
#pragma once

#include "engine/render/Canvas.h"
#include "support/EngineTest.h"

#include <ostream>

namespace brackwell {

inline std::ostream& operator<<(std::ostream& stream, const Rect& rect) {
    return stream << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height;
}

class UiTest : public EngineTest {
protected:
    UiTest() : EngineTest({.width = 1080, .height = 1920}) {}

    // Builds the XML inside a canvas.
    Node& show(const std::string& xml) { return instantiate("<Canvas>" + xml + "</Canvas>").child(0); }

    static Rect rectOf(std::string_view name) { return find(name).worldRect(); }
    // The screen position of a node's middle, shifted by canvas units.
    static Vec2 at(std::string_view name, Vec2 shift = Vec2(0)) {
        return Canvas::worldToScreen(rectOf(name).center() + shift);
    }
};

} // namespace brackwell
