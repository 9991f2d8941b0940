// Sound assets as XML writes them: <Clip> elements, and <Set> elements whose entries name other sounds.
#pragma once

#include "presentation/sound/SoundDataClip.h"

namespace brackwell {

struct SoundSetEntry {
    std::string sound;
    int weight = 1;
    float time = 0;
    std::string scriptCommand;
};

struct SoundSet {
    enum class Kind { RANDOM, SERIES, SEQUENCE };

    std::string name;
    Kind kind = Kind::RANDOM;
    bool startRandom = false;
    bool useAutomaticTimes = false;
    std::vector<SoundSetEntry> entries;
};

NAME_ENUM(SoundSet::Kind, RANDOM, SERIES, SEQUENCE);

struct SoundCatalogue {
    std::vector<SoundDataClip> clips;
    std::vector<SoundSet> sets;

    // An entry may name a clip, an earlier set, or an asset that is already registered.
    std::vector<std::shared_ptr<SoundData>> makeAssets() const;
};

} // namespace brackwell
