// Spares a software driver the part of a backdrop or a panel that an opaque panel hides. Shapes are lists of triangles,
// as the Batcher keeps them.
#pragma once

#include "engine/render/gl/Batcher.h"

namespace brackwell {

// When `picture` is one upright rectangle and `cover`, an untextured, opaque one drawn over it, hides at least a
// quarter of it, leaves only the frame around the hidden part. Anything else is left as it is.
void cutHiddenArea(std::vector<Batcher::Vertex>& picture, std::span<const Batcher::Vertex> cover);

} // namespace brackwell
