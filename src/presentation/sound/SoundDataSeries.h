// Sound assets that take turns: each play gives the next, and the first again after the last.
#pragma once

#include "presentation/sound/SoundData.h"

#include <vector>

namespace brackwell {

class SoundDataSeries : public SoundData {
public:
    std::vector<std::shared_ptr<SoundData>> series;
    // Whether the very first play is of a random entry.
    bool startRandom = false;

    std::shared_ptr<SoundData> getClip() override;
    void reset() { nextInSeries = 0; }
    void resetToRandom();

private:
    bool didRandomize = false;
    size_t nextInSeries = 0;
};

} // namespace brackwell
