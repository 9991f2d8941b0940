/*
 * Keeps an image's fill in step with the meter's points, and its tint and animation flag in step
 * with whether it is armed. New points go to the base class first, then the picture eases towards
 * the new fullness. Filling and emptying wrap the base class's steps to switch the full look.
 */
#include "game/meters/ImageFillCollectionMeter.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"

namespace brackwell {

namespace {

constexpr float FILL_SECONDS = 0.5f;

} // namespace

DESCRIBE(ImageFillCollectionMeter) {
    BASE(CollectionMeter);
    FIELDS(meterImage, notFullMaterial, fullMaterial, anim);
}

void ImageFillCollectionMeter::awake() {
    setMeterFill(0);
    setIsFull(false);
    CollectionMeter::awake();
}

void ImageFillCollectionMeter::setPoints(int value) {
    CollectionMeter::setPoints(value);
    // An older tween would go on writing its own amounts over the new ones.
    Tween::stop(node());
    // With nothing to move there is no tween, which would undo a fill that is shown directly just afterwards.
    if (!node().isActiveInHierarchy() || meterImage->fillAmount == fullness()) {
        setMeterFill(fullness());
        return;
    }
    // Starts from the fill now on show, so a gain in mid-tween does not make the picture jump.
    Tween::value(*this, meterImage->fillAmount, fullness(), [this](float amount) { setMeterFill(amount); },
                 {.time = FILL_SECONDS, .ease = Ease::OUT_QUAD});
}

void ImageFillCollectionMeter::setMeterFill(float amount) {
    meterImage->fillAmount = amount;
}

void ImageFillCollectionMeter::setIsFull(bool isFull) {
    if (anim) {
        anim->setFlag("Active", isFull);
    }
    meterImage->color = isFull ? fullMaterial : notFullMaterial;
}

Task<> ImageFillCollectionMeter::meterFilled(bool isFake) {
    setIsFull(true);
    co_await CollectionMeter::meterFilled(isFake);
    // The meter may have been spent during the wait, so its state is asked for again.
    setIsFull(isActiveFromFull());
}

void ImageFillCollectionMeter::meterEmptied() {
    CollectionMeter::meterEmptied();
    setIsFull(false);
}

} // namespace brackwell
