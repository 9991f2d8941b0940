// The base of components that depend on the screen's size. They refresh when created and whenever it changes.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class DynamicUIComponent : public Component {
public:
    virtual void refresh() = 0;
    // Refreshes now, and takes the screen's present size as seen.
    void updateAndRefresh();

protected:
    void awake() override { updateAndRefresh(); }
    void update() override;

private:
    Vec2 lastScreenSize{0};
};

} // namespace brackwell
