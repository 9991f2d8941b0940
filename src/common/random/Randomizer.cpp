/*
 * Gives a stream's state map as JSON text, unless a subclass overrides it.
 */
#include "common/random/Randomizer.h"

#include "common/json/JSON.h"

namespace brackwell {

std::string Randomizer::ToString() const {
    return JSON::createJsonString(getStateData());
}

} // namespace brackwell
