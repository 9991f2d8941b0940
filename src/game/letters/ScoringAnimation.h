// Shows how a played word scores: its letter score and the multiplier meet over the board, the total stamps down on
// them, and then flies into the score box.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Label;
class ParticleSystem;

class ScoringAnimation : public Component {
public:
    bool isBusy() const { return busy; }
    // Ends by calling Game::finishScoringAnimation.
    void animateScore(int letterScore, float multiplier, int wordScore, int wordLength);

private:
    DESCRIBED;

    Task<> doAnimation(int wordLength);

    Ref<Label> wordScoreLabel;
    Ref<Label> multiplierLabel;
    Ref<Label> finalScoreLabel;
    Ref<ParticleSystem> finalScoreParticles;
    // Lies outside this node, to outlast the animation.
    Ref<ParticleSystem> arrivalParticles;

    bool busy = false;
    bool hasSetCenterPositions = false;
    Vec2 wordScoreCenterPosition{0};
    Vec2 multiplierCenterPosition{0};
    Vec2 finalScoreCenterPosition{0};
};

} // namespace brackwell
