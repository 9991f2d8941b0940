// Where two recordings of a pass differ: the few areas of the screen that must be drawn again for the later one to
// show, so that a frame at rest redraws nothing and a frame with small changes redraws only those.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/Batcher.h"

#include <span>
#include <vector>

namespace brackwell {

// A few rectangles of whole pixels, none overlapping another, outside of which two recordings of a pass show the same;
// none when they show the same everywhere. A shape that has moved by no more than `allowance` pixels counts as the
// same, and where there is an allowance, so does one whose colour differs by a level of 255.
std::vector<Rect> changedAreas(const Batcher::Recording& before, const Batcher::Recording& after, float allowance = 0);

struct HeldChanges {
    std::vector<Rect> areas;
    // How many shapes were put back.
    size_t heldCount = 0;
};

// As above, but a shape that has moved by no more than `allowance` pixels is put back in `after` as `before` had it.
// Drawing `after` in the areas then adds to what `before` showed without a seam, and a slow drift is shown once it
// comes to the allowance, never lagging further behind.
HeldChanges changedAreasHoldingDrift(const Batcher::Recording& before, Batcher::Recording& after, float allowance);

// Whether a corner is where it was, or has moved by no more than `allowance` pixels with its colour by no more than a
// level of 255, where there is an allowance.
bool isAlike(const Batcher::Vertex& before, const Batcher::Vertex& after, const Rect& viewport, float allowance);

// What the corners cover, in pixels of the viewport.
Rect boundsOf(std::span<const Batcher::Vertex> corners, const Rect& viewport);

} // namespace brackwell
