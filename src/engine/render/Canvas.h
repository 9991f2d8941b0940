// How world space lies on the screen: 1080 units across, centred, and as tall as the window's shape makes it. In a
// window wider than 3:4 it keeps that shape, between bars. The component keeps its node's rectangle at that size.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Canvas : public Component {
public:
    static constexpr float WIDTH = 1080;
    static constexpr float MIN_HEIGHT = 1440;

    // The whole window, in pixels.
    static Vec2 screenSize();
    static float pixelsPerUnit();
    // In canvas units.
    static Vec2 size();
    // The pixels that the canvas covers.
    static Rect screenRect();

    static Vec2 screenToWorld(Vec2 screenPoint);
    static Vec2 worldToScreen(Vec2 worldPoint);

    // Takes on the window's present shape at once; otherwise that happens with the next update.
    void refresh() { node().setSizeDelta(size()); }

private:
    void awake() override { refresh(); }
    void update() override { refresh(); }
};

} // namespace brackwell
