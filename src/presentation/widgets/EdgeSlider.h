// A panel that slides in from an edge of the screen and out again. It starts out hidden.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace brackwell {

class EdgeSlider : public Component {
public:
    enum class Direction { HORIZONTAL, VERTICAL };

    static constexpr float SLIDE_TIME = 0.25f;

    Direction direction = Direction::HORIZONTAL;
    // Anchored coordinates on that axis.
    float onPosition = 0;
    float offPosition = 0;

    // Takes the place of a slide in progress, whose callback then never runs.
    void slide(bool isOn, Callback<> finishedCallback = {});
    void setPos(float pos);

private:
    void awake() override;

    bool isReady = false;
};
NAME_ENUM(EdgeSlider::Direction, HORIZONTAL, VERTICAL);

} // namespace brackwell
