// A weighted choice among other sound assets, drawn afresh for every play.
#pragma once

#include "presentation/sound/SoundData.h"

#include <vector>

namespace brackwell {

struct RandomSound {
    std::shared_ptr<SoundData> data;
    int weight = 1;
};

class SoundDataRandom : public SoundData {
public:
    std::vector<RandomSound> random;

    void init() override;
    std::shared_ptr<SoundData> getClip() override;

private:
    std::vector<int> randomWeights;
};

} // namespace brackwell
