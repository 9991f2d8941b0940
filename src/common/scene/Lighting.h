// Sets how a whole tree of shapes is lit.
#pragma once

#include "engine/mesh/Shape.h"

namespace brackwell::Common {

// Leaves out whatever is switched off beneath the node.
inline void setLightProbeUsageRecursively(Node& object, LightProbeUsage usage) {
    for (Shape* shape : object.getComponentsInChildren<Shape>()) {
        shape->lightProbeUsage = usage;
    }
}

} // namespace brackwell::Common
