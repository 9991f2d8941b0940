/*
 * Looks both values up in the platform's configuration at each call, keeping no copy, and turns a
 * missing setting into an empty text.
 */
#include "online/device/AttributionObjectScript.h"

#include "engine/templates/Describe.h"
#include "platform/Configuration.h"
#include "platform/Platform.h"

namespace brackwell {

DESCRIBE(AttributionObjectScript) {}

std::string AttributionObjectScript::developerKey() {
    return Platform::service<Configuration>().setting("attribution_developer_key").value_or("");
}

std::string AttributionObjectScript::appId() {
    return Platform::service<Configuration>().setting("attribution_app_id").value_or("");
}

} // namespace brackwell
