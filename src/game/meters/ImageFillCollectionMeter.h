// A collection meter drawn as a ring or bar that fills. It takes on its full look for as long as it is armed.
#pragma once

#include "engine/core/Color.h"
#include "game/meters/CollectionMeter.h"

namespace brackwell {

class Animator;
class Image;

class ImageFillCollectionMeter : public CollectionMeter {
public:
    void setPoints(int value) override;
    // Changes the picture alone, until the points next change.
    void setMeterFill(float amount);
    void setIsFull(bool isFull);

    Ref<Image> meterImage;
    // The image's two tints.
    Color notFullMaterial = Color::white();
    Color fullMaterial = Color::white();
    // Optional. Its flag "Active" follows the full look.
    Ref<Animator> anim;

private:
    void awake() override;
    Task<> meterFilled(bool isFake) override;
    void meterEmptied() override;
};

} // namespace brackwell
