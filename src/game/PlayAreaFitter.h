// Fits the play area into its parent. Where there is room it grows in height, up to a limit; where there is too
// little it keeps its least size and is scaled down as a whole.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class PlayAreaFitter final : public Component {
private:
    DESCRIBED;

    void awake() override { fit(); }
    void update() override { fit(); }
    void fit();

    Vec2 minSize{1};
    float maxHeight = 1;
    Vec2 lastRoom{0};
};

} // namespace brackwell
