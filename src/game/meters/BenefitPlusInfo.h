// The books of one batch that fed one meter. A single marker flies for them all, from the middle one.
#pragma once

#include "game/meters/BenefitPlus.h"

namespace brackwell {

class BenefitPlusInfo {
public:
    explicit BenefitPlusInfo(BenefitPlus::Type markerType) : type(markerType) {}

    void addPosition(Vec3 pos) { positions.push_back(pos); }

    // In the world.
    std::vector<Vec3> positions;
    BenefitPlus::Type type;
};

} // namespace brackwell
