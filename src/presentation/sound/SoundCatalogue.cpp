/*
 * Turns the parsed catalogue tables into playable assets. The field lists bind the XML to the
 * structs; makeAssets then copies the clips and builds one asset for each set, in table order,
 * giving makeSet the list built so far. Links between assets are thus pointers fixed at build
 * time, not names looked up at each play.
 */
#include "presentation/sound/SoundCatalogue.h"

#include "engine/templates/Describe.h"
#include "presentation/sound/SoundDataRandom.h"
#include "presentation/sound/SoundDataSequence.h"
#include "presentation/sound/SoundDataSeries.h"

#include <algorithm>

namespace brackwell {

DESCRIBE(SoundSetEntry) {
    FIELDS(sound, weight, time, scriptCommand);
}

DESCRIBE(SoundSet) {
    FIELDS(name, kind, startRandom, useAutomaticTimes);
    RECORDS("Entry", entries);
}

DESCRIBE(SoundCatalogue) {
    RECORDS("Clip", clips);
    RECORDS("Set", sets);
}

namespace {

using Assets = std::vector<std::shared_ptr<SoundData>>;

std::shared_ptr<SoundData> makeSet(const SoundSet& set, const Assets& earlier) {
    const auto assetOf = [&](const SoundSetEntry& entry) {
        // The assets of this catalogue are searched first, as they are not registered until after
        // makeAssets returns. A name found in neither place gives null, which is stored as the
        // entry all the same.
        const auto found = std::ranges::find(earlier, entry.sound, &SoundData::name);
        return found != earlier.end() ? *found : SoundData::find(entry.sound);
    };
    if (set.kind == SoundSet::Kind::RANDOM) {
        auto asset = std::make_shared<SoundDataRandom>();
        for (const SoundSetEntry& entry : set.entries) {
            asset->random.push_back({assetOf(entry), entry.weight});
        }
        return asset;
    }
    if (set.kind == SoundSet::Kind::SERIES) {
        auto asset = std::make_shared<SoundDataSeries>();
        asset->startRandom = set.startRandom;
        for (const SoundSetEntry& entry : set.entries) {
            asset->series.push_back(assetOf(entry));
        }
        return asset;
    }
    auto asset = std::make_shared<SoundDataSequence>();
    asset->useAutomaticTimes = set.useAutomaticTimes;
    for (const SoundSetEntry& entry : set.entries) {
        asset->sounds.push_back({entry.time, assetOf(entry), entry.scriptCommand});
    }
    return asset;
}

} // namespace

Assets SoundCatalogue::makeAssets() const {
    Assets assets;
    for (const SoundDataClip& clip : clips) {
        assets.push_back(std::make_shared<SoundDataClip>(clip));
    }
    for (const SoundSet& set : sets) {
        assets.push_back(makeSet(set, assets));
        // The name must be in place before the next set is built, since later entries find this
        // asset by it.
        assets.back()->name = set.name;
    }
    return assets;
}

} // namespace brackwell
