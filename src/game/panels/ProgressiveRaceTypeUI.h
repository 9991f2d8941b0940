// The panel of the race: the time so far, and the way from the two-letter word to the eight-letter one. Its own help
// leaves the clock running.
#pragma once

#include "game/panels/GameTypeUI.h"

namespace brackwell {

class ImageFillCollectionMeter;

class ProgressiveRaceTypeUI : public GameTypeUI {
public:
    void progressMeterTouched();
    void timeElapsedTouched();

    Ref<ImageFillCollectionMeter> progressMeter;
    Ref<Label> timeLabel;
};

} // namespace brackwell
