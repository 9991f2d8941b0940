// The base of whatever is seen: images, labels, particles. A subclass overrides `draw` and emits its shapes through
// the Painter.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawOrder.h"

#include <limits>

namespace brackwell {

class Graphic : public DrawComponent {
public:
    static constexpr float ANY_WIDTH = std::numeric_limits<float>::infinity();

    Color color;
    // Catches touches over its bounds.
    bool raycast = false;
    // Not drawn while turned away from the viewer, as one face of a flipping tile.
    bool hideBackFace = false;

    void setAlpha(float alpha) { color.a = alpha; }

    // The size that shows all of it, when it may be at most that wide.
    virtual Vec2 preferredSize(float /*maxWidth*/ = ANY_WIDTH) const { return Vec2(0); }
    // In the node's space: its rectangle, or without one the preferred size about the origin.
    virtual Rect bounds() const;

    void draw(Painter& painter) override = 0;

protected:
    // Whether the node's rectangle says nothing about this axis (0 or 1): neither a size nor a stretch.
    bool isUnsized(int axis) const;
    bool isShowing(const Painter& painter, const Rect& rect) const;
};

// The largest rectangle of the shape of `content` in the middle of `frame`.
Rect fitInside(const Rect& frame, Vec2 content);

} // namespace brackwell
