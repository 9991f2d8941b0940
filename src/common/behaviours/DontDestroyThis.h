// Lets its node outlive the screen that it was created in. The app has one scene, in which screens come and go, so
// the node moves to the top of it.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class DontDestroyThis : public Component {
private:
    void start() override;
};

} // namespace brackwell
