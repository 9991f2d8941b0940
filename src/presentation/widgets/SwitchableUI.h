// Marks the root of the variant of a piece of interface for one kind of device.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class SwitchableUI : public Component {};

} // namespace brackwell
