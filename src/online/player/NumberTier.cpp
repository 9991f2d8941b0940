/*
 * Turns the server's wager and player count lists into two shared vectors, which each
 * initializeAll replaces as a whole and resetStaticClassData empties.
 */
#include "online/player/NumberTier.h"

#include "common/json/JSON.h"
#include "engine/core/Log.h"

namespace brackwell {

namespace {

std::vector<NumberTier> readTiers(const std::vector<JSON>& jsonArray) {
    std::vector<NumberTier> tiers;
    tiers.reserve(jsonArray.size());
    for (const JSON& json : jsonArray) {
        tiers.push_back({.tier = json.getValue("tier", 0), .value = json.getValue("tier_value", 0)});
    }
    // Sorts by tier rather than by value, so the lists keep their promised order whatever order
    // the server sends.
    std::ranges::sort(tiers, {}, &NumberTier::tier);
    return tiers;
}

} // namespace

std::vector<NumberTier> NumberTier::wagerTiers;
std::vector<NumberTier> NumberTier::playerCountTiers;

void NumberTier::initializeAll(const JSON& system) {
    wagerTiers = readTiers(system.getJsonArray("wagerTiers"));
    playerCountTiers = readTiers(system.getJsonArray("playerCountTiers"));
}

void NumberTier::resetStaticClassData() {
    Log::info("NumberTier.resetStaticClassData()");
    wagerTiers.clear();
    playerCountTiers.clear();
}

} // namespace brackwell
