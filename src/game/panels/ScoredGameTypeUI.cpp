/*
 * Switches the end-of-game warning on and off, and explains the score and the two multipliers. The
 * touch handlers call showHelp directly, so they hold the clock and stay silent in a lesson, but
 * they do not consult the drag flag as the handlers of the base class do.
 */
#include "game/panels/ScoredGameTypeUI.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "game/meters/CollectionMeter.h"
#include "presentation/sound/Sound.h"
#include "presentation/widgets/AlphaFader.h"

namespace brackwell {

DESCRIBE(ScoredGameTypeUI) {
    BASE(GameTypeUI);
    FIELDS(wordMultiplierMeter, letterMultiplierMeterTransform, wordScoreLabel, wordMultiplierBox, multiplierLabel,
           wordMultiplierIncreasedLabel, scoreLabel, endGameWarning, endGameWarningParticles,
           endGameWarningLiftedParticles);
    HANDLERS(scoreTouched, letterMultiplierTouched, wordMultiplierTouched);
}

// Keeps no record of the present state: each call plays its sound and particles again. Callers
// should therefore call it only when the warning really changes, as Game::giveReward does when the
// count leaves 1.
void ScoredGameTypeUI::endGameWarningChange(bool isActive) {
    Sound::play(isActive ? "End Game Warning FX" : "End Game Warning Lifted FX");
    if (isActive) {
        endGameWarning->fadeUp();
    } else {
        endGameWarning->fadeDown();
    }
    // Both choices are members of the same type, so the loop runs over the chosen list itself and
    // not a copy.
    for (const auto& particles : isActive ? endGameWarningParticles : endGameWarningLiftedParticles) {
        particles->play();
    }
}

void ScoredGameTypeUI::scoreTouched() {
    showHelp({{"This box shows your score so far.", "Score Box"}});
}

void ScoredGameTypeUI::letterMultiplierTouched() {
    showHelp({
        {"Match green books to fill <nobr>this meter.</nobr>", "Green Meter 1"},
        {"When the meter is full, a multiplier is added or increased on your paper word row, then the "
         "<nobr>meter resets.</nobr>",
         "Green Meter 2"},
        {"When spelling words, place the letters with the highest point values on the boxes with multipliers to get "
         "the <nobr>highest score.</nobr>",
         "Green Meter 3"},
    });
}

void ScoredGameTypeUI::wordMultiplierTouched() {
    showHelp({
        {"Match yellow books to fill <nobr>this meter.</nobr>", "Yellow Meter 1"},
        {"When the meter is full, the multiplier increases and the <nobr>meter resets.</nobr>", "Yellow Meter 2"},
    });
}

} // namespace brackwell
