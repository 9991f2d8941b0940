// What the panels of games played for points have in common: the score, the two multipliers, and the warning that the
// game is about to end.
#pragma once

#include "game/panels/GameTypeUI.h"

namespace brackwell {

class AlphaFader;
class ParticleSystem;

class ScoredGameTypeUI : public GameTypeUI {
public:
    void endGameWarningChange(bool isActive);

    void scoreTouched();
    void letterMultiplierTouched();
    void wordMultiplierTouched();

    Ref<CollectionMeter> wordMultiplierMeter;
    // Where the word row's bonuses fly from.
    Ref<Node> letterMultiplierMeterTransform;
    Ref<Label> wordScoreLabel;
    Ref<Node> wordMultiplierBox;
    Ref<Label> multiplierLabel, wordMultiplierIncreasedLabel, scoreLabel;
    Ref<AlphaFader> endGameWarning;
    std::vector<Ref<ParticleSystem>> endGameWarningParticles, endGameWarningLiftedParticles;

protected:
    ScoredGameTypeUI() = default;
};

} // namespace brackwell
