// A control that picks a number by a press or a drag along a horizontal track. The track is the parent of the
// handle, and the fill covers its own parent from the left up to the value.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace brackwell {

class Slider : public Control, public DragHandler {
public:
    Event<float> onChanged;
    Event<> onReleased;

    Slider();

    float value() const { return current; }
    void setValue(float newValue) { change(newValue, true); }
    void setValueWithoutNotify(float newValue) { change(newValue, false); }

    // A value that falls outside a new range is brought into it without an event.
    float minValue() const { return low; }
    float maxValue() const { return high; }
    void setMaxValue(float newMax);

private:
    DESCRIBED;

    void start() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override { follow(event); }
    void follow(const PointerEvent& event);
    void change(float newValue, bool doNotify);

    float current = 0;
    float low = 0;
    float high = 1;
    bool wholeNumbers = false;
    Ref<Node> fill;
    Ref<Node> handle;
    bool isFillAwake = false;
};

} // namespace brackwell
