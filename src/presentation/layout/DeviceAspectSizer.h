// Sets its node's width, height or both by the shape of the screen.
#pragma once

#include "engine/core/EnumNames.h"
#include "presentation/layout/DeviceAspectBaseVector2.h"

namespace brackwell {

class DeviceAspectSizer : public DeviceAspectBaseVector2 {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };

    Direction direction = Direction::BOTH;

    void refresh() override;
};

NAME_ENUM(DeviceAspectSizer::Direction, NONE, HORIZONTAL, VERTICAL, BOTH);

} // namespace brackwell
