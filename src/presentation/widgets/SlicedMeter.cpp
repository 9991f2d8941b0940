/*
 * Sets the fill's width from the stored amount and the parent's present width, keeping its height.
 */
#include "presentation/widgets/SlicedMeter.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(SlicedMeter) {
    BASE(DynamicUIComponent);
    FIELDS(meterRect);
}

void SlicedMeter::setFillAmount(float value) {
    amount = value;
    refresh();
}

void SlicedMeter::refresh() {
    if (meterRect) {
        // Not a number, as 0 of 0 gives, counts as empty.
        const float shown = amount > 0 ? glm::min(amount, 1.0f) : 0;
        // In a parent 300 wide, an amount of 0.4 gives a fill of 120, and 1.5 gives 300.
        meterRect->setSize({shown * meterRect->parent()->size().x, meterRect->size().y});
    }
}

void SlicedMeter::onEnable() {
    startRoutine(refreshOnceLaidOut());
}

Task<> SlicedMeter::refreshOnceLaidOut() {
    // The parent's width may not be settled in the frame that enables the meter.
    co_await nextFrame();
    refresh();
}

} // namespace brackwell
