// Moves the graphic of its node earlier or later in the draw order, for as long as this component exists.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class SortingGroup;

class SetRenderQueue : public Component {
public:
    // Where everything else is drawn.
    static constexpr int DEFAULT_QUEUE = 3000;

    int renderQueue = DEFAULT_QUEUE;

private:
    void start() override;
    void onDestroy() override;

    Ref<SortingGroup> group;
};

} // namespace brackwell
