/*
 * Keeps the registry of sound assets, one map from name to asset. The shipped catalogue is read,
 * built and passed through addArray, the same way in as for a list from elsewhere.
 */
#include "presentation/sound/SoundData.h"

#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "presentation/sound/SoundCatalogue.h"

#include <map>

namespace brackwell {
namespace {

constexpr std::string_view CATALOGUE_PATH = "sounds/Sound Data.xml";

// The transparent comparison lets find look up a string_view without building a string.
std::map<std::string, std::shared_ptr<SoundData>, std::less<>> all;

} // namespace

void SoundData::initializeAll() {
    addArray(Templates::readData<SoundCatalogue>(CATALOGUE_PATH).makeAssets());
}

void SoundData::unregisterAll() {
    all.clear();
}

void SoundData::addArray(std::span<const std::shared_ptr<SoundData>> assets) {
    for (const auto& asset : assets) {
        // init runs even for an asset whose name turns out to be taken. emplace then leaves the
        // registered one untouched.
        asset->init();
        if (!all.emplace(asset->name, asset).second) {
            Log::warning("Duplicate sound key: {0}", asset->name);
        }
    }
}

void SoundData::removeArray(std::span<const std::shared_ptr<SoundData>> assets) {
    for (const auto& asset : assets) {
        // A duplicate never got in, and must not take the asset that holds its name away with it.
        if (find(asset->name) == asset) {
            all.erase(asset->name);
        }
    }
}

std::shared_ptr<SoundData> SoundData::find(std::string_view name) {
    const auto found = all.find(name);
    return found != all.end() ? found->second : nullptr;
}

std::vector<std::string> SoundData::names() {
    std::vector<std::string> result;
    result.reserve(all.size());
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, asset] : all) {
        result.push_back(name);
    }
    return result;
}

} // namespace brackwell
