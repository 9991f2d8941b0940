// Carries the two values that an attribution service would need. They are settings, and empty unless set. No such
// service is part of the build.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class AttributionObjectScript : public Component {
public:
    static std::string developerKey();
    static std::string appId();
};

} // namespace brackwell
