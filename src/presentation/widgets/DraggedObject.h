// Follows the finger while it is shown.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class DraggedObject : public Component {
public:
    // From the finger, in canvas units.
    IVec2 dragOffset{0};

    void show();
    void hide();

private:
    void update() override;
};

} // namespace brackwell
