// Spares a software driver the part of a backdrop or a panel that an opaque panel hides. Shapes are lists of triangles,
// as the Batcher keeps them.
#pragma once

#include "engine/render/gl/Batcher.h"

#include <optional>

namespace brackwell {

// An untextured, opaque, upright rectangle of one colour, which hides all that was drawn before it beneath it.
class Cover {
public:
    // None unless the two triangles make such a rectangle.
    static std::optional<Cover> of(std::span<const Batcher::Vertex> shape);

    // In clip space, the part of the cover that surely hides what lies beneath it.
    const Rect& hidden() const { return hiddenRect; }
    // When `picture` is one upright rectangle of which the cover hides at least a quarter, leaves only the frame around
    // the hidden part. Anything else is left as it is.
    void cut(std::vector<Batcher::Vertex>& picture) const;
    // Whether the cover hides all of a triangle, which may then be left out.
    bool hides(std::span<const Batcher::Vertex> triangle) const;

private:
    explicit Cover(const Rect& rect);

    Rect rect;
    Rect hiddenRect;
};

} // namespace brackwell
