// The one place where an analytics service would be attached. The game names its events here; no service is part of
// the build, so nothing is recorded and nothing leaves the device.
#pragma once

#include "common/json/Dictionary.h"
#include "engine/core/Task.h"

namespace brackwell::AnalyticsEvent {

inline Task<> init() {
    return {};
}

inline void send(std::string_view /*id*/, const Dictionary& /*data*/ = {}) {}

} // namespace brackwell::AnalyticsEvent
