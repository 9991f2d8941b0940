// A rectangle that takes touches and draws nothing: a drop target, a cell of the board, or a shield over whatever
// lies behind. Disable the component to let touches through.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace brackwell {

class HitArea : public Component, public TouchTarget {
public:
    Insets margin;

    Insets touchMargin() const override { return margin; }
};

} // namespace brackwell
