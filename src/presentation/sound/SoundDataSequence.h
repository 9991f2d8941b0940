// Sound assets and script commands spread over time: each at its own time from the start, or each when the sound
// before it has ended.
#pragma once

#include "presentation/sound/SoundData.h"

#include <vector>

namespace brackwell {

struct SoundSequenceEntry {
    float time = 0;
    std::shared_ptr<SoundData> soundData;
    std::string scriptCommand;
};

class SoundDataSequence : public SoundData {
public:
    // Each entry then waits for the one before it to end by itself; one that is cut off ends the sequence.
    bool useAutomaticTimes = false;
    std::vector<SoundSequenceEntry> sounds;

    std::shared_ptr<SoundData> getClip() override { return shared_from_this(); }
    void playSequence(float timeMultiplier);
};

} // namespace brackwell
