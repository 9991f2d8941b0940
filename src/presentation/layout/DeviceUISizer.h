// The base of components that give something one size on a tablet and another on a small device, once.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace brackwell {

class DeviceUISizer : public Component {
public:
    enum class Direction { HORIZONTAL, VERTICAL, BOTH };

    // One that is left at zero stands for the size as designed.
    Vec2 tabletSize{0};
    Vec2 smallDeviceSize{0};
    Direction direction = Direction::BOTH;

    void refresh();

private:
    void awake() override;
    virtual Vec2 currentSize() const = 0;
    virtual void applySize(Vec2 size) = 0;
};

NAME_ENUM(DeviceUISizer::Direction, HORIZONTAL, VERTICAL, BOTH);

} // namespace brackwell
