// What the game screen's template sets on the game, and what its buttons may call.
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/input/HitArea.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "game/letters/Rack.h"
#include "game/letters/ScoringAnimation.h"
#include "game/meters/BombFX.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/GameIntroAnimation.h"
#include "game/panels/ProgressiveRaceTypeUI.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "presentation/widgets/FadingUI.h"
#include "tutorial/FTUE.h"

namespace brackwell {

// Private members are listed along with public ones. `ui` is left out because setUpPanel chooses
// it from the two panels named here, so both must be set whatever the game type.
DESCRIBE(Game) {
    FIELDS(wordCountTimedUI, progressiveRaceUI, introAnimation, ftue, threeD, flightLayer, foregroundElements);
    // Only the template of the block highlights is listed. The first and second highlight are
    // separate members, and prepareGame calls createBlockHighlights before play.
    FIELDS(grid, blockHighlightTemplate, swapHintIndicator, writersBlock);

    // Letters
    FIELDS(wordRack, letterRack, trash, letterDropTargets, letterTileTemplate, bonusTileTemplate, freeTileTemplate);
    FIELDS(playButton, playWordParticles, scoringAnimation, wordHintButton, wordHintLabel);
    FIELDS(freezeImage, iceBreakFxParent, iceBreakParticles, iceBreakAnimators, rackHint, trashHint, wordHintHint);
    // moveWordClicked takes a direction, unlike the others in this list, so its button has to
    // supply a number.
    HANDLERS(playWordClicked, shuffleClicked, recallClicked, moveWordClicked, wordHintsClicked);
    HANDLERS(dismissRackHint, dismissTrashHint, dismissWordHintHint);

    // Meters
    FIELDS(rowMeter, columnMeter, bombMeter, wildMeter, increaseWildsOverlayMeter, wildButton, wildCountLabel);
    FIELDS(gameButtons, benefitPlusTemplate, bombFX, rowPickedParticles, columnPickedParticles);
    FIELDS(benefitOverlayFader, benefitOverlayLabel);
    // collectionMeterClicked is not offered to buttons, as it needs to know its meter. Meters get
    // their callbacks from wireMeters instead.
    HANDLERS(wildButtonClicked, trashTouched);

    // Replays and the menu
    FIELDS(replayMask);
    HANDLERS(menuButtonClicked, settingsClicked);
}

} // namespace brackwell
