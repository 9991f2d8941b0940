/*
 * Describes the labels, nodes and meters of a plain holder by name, and adds no logic of its own
 * to them.
 */
#include "game/panels/GameTypeBottomUI.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "game/meters/CollectionMeter.h"

namespace brackwell {

DESCRIBE(GameTypeBottomUI) {
    FIELDS(wordScoreLabel, wordCountLabel, trash, wordMultiplierBox, multiplierLabel, scoreLabel, tileScoreElements,
           tileCountLabel, timedScoreElements, timerLabel, lowTimeGlow, comboMeter, increaseWildsOverlayMeter,
           wildButton, wildCountLabel);
}

} // namespace brackwell
