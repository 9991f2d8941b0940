// Lights the shapes of the MeshGroup above it. A lamp shines all round and fades out at its range. A beam passes
// through its node along the z axis, is as wide as its range, and casts shadows; a group has one beam at most.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brackwell {

class Light : public Component {
public:
    bool isBeam = false;
    Color color;
    float intensity = 1;
    float range = 1;
};

} // namespace brackwell
