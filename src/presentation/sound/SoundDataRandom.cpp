/*
 * Draws one entry by weight and asks it for its own clip, so nested sets resolve step by step. The
 * draw's index fits both lists only while the weights match the entries, so entries changed after
 * init need another init.
 */
#include "presentation/sound/SoundDataRandom.h"

#include "common/random/Random.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace brackwell {

void SoundDataRandom::init() {
    SoundData::init();
    randomWeights.clear();
    for (const RandomSound& entry : random) {
        randomWeights.push_back(entry.weight);
    }
}

std::shared_ptr<SoundData> SoundDataRandom::getClip() {
    if (!didInit) {
        init();
    }
    if (randomWeights.empty()) {
        Log::error("No randomWeight data in random collection: {0}", name);
        return nullptr;
    }
    // With no weight above 0 there is nothing to draw: the play is silent, without an error.
    if (std::ranges::max(randomWeights) <= 0) {
        return nullptr;
    }
    const auto& picked = random.at(Common::getWeightedRandomIndex(randomWeights)).data;
    if (!picked) {
        Log::error("null SoundData in random collection {0}", name);
        return nullptr;
    }
    return picked->getClip();
}

} // namespace brackwell
