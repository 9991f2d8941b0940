/*
 * Turns a press or drag into a number. Pointer events go through follow, which maps the pointer's
 * place along the track onto the range. New values end in change, which rounds, clamps, moves the
 * fill and handle, and raises onChanged only if the stored number differs.
 */
#include "engine/ui/Slider.h"

#include "engine/templates/Describe.h"

#include <algorithm>
#include <cmath>

namespace brackwell {

DESCRIBE(Slider) {
    BASE(Control);
    FIELD_AS("value", current);
    FIELD_AS("minValue", low);
    FIELD_AS("maxValue", high);
    FIELDS(wholeNumbers, fill, handle, onChanged, onReleased);
}

Slider::Slider() {
    staysPressedOutside = true;
}

void Slider::setMaxValue(float newMax) {
    high = newMax;
    change(current, false);
}

// Not before the fill has woken: an image that wakes with no width takes its sprite's.
void Slider::start() {
    isFillAwake = true;
    if (!face) {
        face = handle;
    }
    change(current, false);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    follow(event);
}

void Slider::onPointerUp(const PointerEvent& event) {
    // Read before the base handler runs, so that onReleased answers only to a press this slider
    // held.
    const bool wasPressed = isPressed();
    Control::onPointerUp(event);
    if (wasPressed) {
        onReleased();
    }
}

void Slider::follow(const PointerEvent& event) {
    const Node& track = handle ? *handle->parent() : fill ? *fill->parent() : node();
    if (isPressed() && track.rect().width > 0) {
        const float x = track.worldToLocal({event.worldPosition, 0}).x;
        setValue(glm::mix(low, high, (x - track.rect().x) / track.rect().width));
    }
}

void Slider::change(float newValue, bool doNotify) {
    // With whole numbers from 0 to 10, 2.6 becomes 3 and the fraction 0.3. The max keeps clamp's
    // bounds in order when high is below low; the value is then low and the fraction 0.
    newValue = std::clamp(wholeNumbers ? std::round(newValue) : newValue, low, std::max(low, high));
    const float fraction = high > low ? (newValue - low) / (high - low) : 0;
    if (fill && isFillAwake) {
        fill->setAnchors({0, fill->anchorMin().y}, {fraction, fill->anchorMax().y});
    }
    if (handle) {
        handle->setAnchors({fraction, handle->anchorMin().y}, {fraction, handle->anchorMax().y});
    }
    if (std::exchange(current, newValue) != newValue && doNotify) {
        onChanged(newValue);
    }
}

} // namespace brackwell
