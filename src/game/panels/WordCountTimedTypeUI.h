// The panel of word-count and timed games. They differ in one box, which counts down either words or seconds, and in
// the tally of trashed tiles that only a word-count game keeps.
#pragma once

#include "game/panels/ScoredGameTypeUI.h"

namespace brackwell {

class Image;

class WordCountTimedTypeUI : public ScoredGameTypeUI {
public:
    void refreshTrashedTileCount(int count);

    void wordsLeftTouched();
    void timeRemainingTouched();

    Ref<CollectionMeter> wordsLeftMeter, letterMultiplierMeter;
    // The words-left meter again, under the name by which it is saved.
    Ref<CollectionMeter> freeMeter;
    Ref<Label> wordCountLabel;
    Ref<Node> trashTileIconsParent;
    std::vector<Ref<Image>> trashTileIcons;
    Ref<Node> timedScoreElements;
    Ref<Label> timerLabel;
    Ref<Node> lowTimeGlow;
};

} // namespace brackwell
