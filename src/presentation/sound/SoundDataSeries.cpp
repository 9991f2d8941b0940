/*
 * Hands out the entries in turn, each resolved through its own getClip.
 */
#include "presentation/sound/SoundDataSeries.h"

#include "common/random/Random.h"
#include "engine/core/Log.h"

namespace brackwell {

std::shared_ptr<SoundData> SoundDataSeries::getClip() {
    if (series.empty()) {
        return nullptr;
    }
    // Happens once, so a reset after the first play does lead back to entry 0.
    if (startRandom && !didRandomize) {
        resetToRandom();
        didRandomize = true;
    }
    const auto& entry = series[nextInSeries];
    // Advances before the null check, so a null entry costs one turn and can't block the series.
    nextInSeries = (nextInSeries + 1) % series.size();
    if (!entry) {
        Log::error("null SoundData in series {0}", name);
        return nullptr;
    }
    return entry->getClip();
}

void SoundDataSeries::resetToRandom() {
    nextInSeries = series.empty() ? 0 : Common::random(0, static_cast<int>(series.size()) - 1);
}

} // namespace brackwell
