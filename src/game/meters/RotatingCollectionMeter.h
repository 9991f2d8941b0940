// A collection meter drawn as a dial. Its arm springs forward with each gain, and drops right back when it is spent.
#pragma once

#include "game/meters/CollectionMeter.h"

namespace brackwell {

class RotatingCollectionMeter : public CollectionMeter {
public:
    void setPoints(int value) override;
    void setArmRotation(float value);

    float emptyRotationZ = 90;
    float fullRotationZ = -90;
    Ref<Node> meterArm;

private:
    void awake() override;
};

} // namespace brackwell
