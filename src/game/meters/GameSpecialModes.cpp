// What happens when a meter fires: the rewards that are given at once, the modes that wait for the player, and the
// markers that show which meters a batch of books has fed.
#include "common/text/Formatting.h"
#include "engine/animation/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/Game.h"
#include "game/Score.h"
#include "game/letters/ScoringAnimation.h"
#include "game/letters/TileBase.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "presentation/sound/Sound.h"
#include "presentation/widgets/FadingUI.h"

namespace brackwell {

namespace {

constexpr float MARKER_FLY_Z_DIFF = 20;
constexpr float WILD_PUNCH = 0.6f;
constexpr float WILD_PUNCH_SECONDS = 0.7f;

} // namespace

// The listed collection meters answer a click through collectionMeterClicked, while the row,
// column, bomb and wild meters each get a pair of handlers for the start and end of a drag. The
// word multiplier meter also gets a callback of its own, which raises the multiplier.
void Game::wireMeters() {
    wordCountTimedUI->wordMultiplierMeter->activatedPreAutoClickCallback = {this,
                                                                            &Game::wordMultiplierFilledPreCallback};
    for (const auto& meter : ui->collectionMeters) {
        meter->buttonClickCallback = {this, &Game::collectionMeterClicked};
    }
    rowMeter->beginDragCallback = {this, &Game::beginDragRow};
    rowMeter->endDragCallback = {this, &Game::endDragRow};
    columnMeter->beginDragCallback = {this, &Game::beginDragColumn};
    columnMeter->endDragCallback = {this, &Game::endDragColumn};
    bombMeter->beginDragCallback = {this, &Game::beginDragBomb};
    bombMeter->endDragCallback = {this, &Game::endDragBomb};
    wildMeter->beginDragCallback = {this, &Game::beginDragWild};
    wildMeter->endDragCallback = {this, &Game::endDragWild};
    benefitOverlayFader->setAlpha(0);
}

void Game::collectionMeterClicked(CollectionMeter& meter) {
    if (!isSpecialMode()) {
        // Stored before the mode starts, because an instant reward ends the mode inside
        // startSpecialMode, and endSpecialMode looks in this field for the meter to reset.
        specialModeCollectionMeter = &meter;
        startSpecialMode(meter.specialMode);
    } else if (giveReward(meter.specialMode)) {
        // The running mode must stay as it is, or its own meter would never be reset.
        meter.reset();
    }
}

// Takes the same path as a click on a meter, except that endSpecialMode does not reset this one.
void Game::wildButtonClicked() {
    if (!isSpecialMode()) {
        collectionMeterClicked(*increaseWildsOverlayMeter);
    }
}

void Game::trashTouched() {
    ui->trashTouched();
}

// An instant reward ends the mode within this call, passing false so that its meter is reset. For
// the rest the game buttons stay off until endSpecialMode is called.
void Game::startSpecialMode(SpecialMode mode) {
    if (giveReward(mode)) {
        endSpecialMode(false);
    } else {
        enableGameButtons(false);
    }
}

// True means that the mode is finished with this call, so its meter can be reset. False means that
// nothing was given and the mode still has to be played out.
bool Game::giveReward(SpecialMode mode) {
    switch (mode) {
    case SpecialMode::INCREASE_LETTER_MULTIPLIER: randomLetterMultiplier(); return true;
    // The multiplier already rose when its meter filled.
    case SpecialMode::INCREASE_WORD_MULTIPLIER: return true;
    case SpecialMode::INCREASE_WILDS:
        setWilds(wilds() + 1);
        Sound::play("Wild Earned");
        Tween::punchScale(*wildButton, Vec3(WILD_PUNCH), {.time = WILD_PUNCH_SECONDS});
        return true;
    case SpecialMode::INCREASE_WORD_COUNT:
        // Tested before the count goes up: a rise from 1 word to 2 lifts the warning, and a rise
        // from 3 to 4 leaves it alone.
        if (wordsRemaining() == 1) {
            wordCountTimedUI->endGameWarningChange(false);
        }
        setWordsRemaining(wordsRemaining() + 1);
        Sound::play("Free Word");
        return true;
    default: return false;
    }
}

void Game::endSpecialMode(bool wasCancelled) {
    // A cascade and a scoring each give the buttons back at their own end.
    enableGameButtons(!isGridBusy() && !scoringAnimation->isBusy());
    // The field is emptied for a cancelled mode too, but then the meter is not reset here and the
    // player does not lose it by cancelling.
    CollectionMeter* meter = std::exchange(specialModeCollectionMeter, nullptr);
    if (!wasCancelled && meter && meter != increaseWildsOverlayMeter.get()) {
        meter->reset();
    }
}

void Game::enableGameButtons(bool isEnabled) {
    if (!instance) {
        return;
    }
    if (isFrozen) {
        freezeButtons(true);
    } else {
        for (const auto& meter : ui->collectionMeters) {
            // A meter in this list may have no button.
            if (meter->button) {
                meter->button->setInteractable(isEnabled);
            }
        }
    }
    for (const auto& button : gameButtons) {
        button->setInteractable(isEnabled);
    }
    isGameButtonsEnabled = isEnabled;
    updatePlayButton("");
}

// The meter has really filled, so no sparkles are asked for, which would call fakeMeterFilled on
// it.
void Game::wordMultiplierFilledPreCallback(CollectionMeter&) {
    addWordMultiplier(Score::WORD_MULTIPLIER_INCREASE, false);
}

// One label gets the gain and the other the new total. With wordMultiplier at 1.5 and an addAmount
// of 0.5, the first is set from 0.5 and the second from 2.
void Game::addWordMultiplier(float addAmount, bool showSparkles) {
    wordMultiplier += addAmount;
    wordCountTimedUI->wordMultiplierIncreasedLabel->setText("+" + Common::formatNumber(addAmount, 2, true));
    if (showSparkles) {
        wordCountTimedUI->wordMultiplierMeter->fakeMeterFilled();
    }
    refreshWordMultiplierLabel(wordMultiplier);
}

// Shows the number passed in, not the wordMultiplier field, so the label can differ from the
// stored value.
void Game::refreshWordMultiplierLabel(float displayedMultiplier) {
    wordCountTimedUI->multiplierLabel->setText(Common::formatNumber(displayedMultiplier, 2, false) + "X");
}

void Game::createBenefitPlus(BenefitPlus::Type type, Vec3 startPosition, const Node& flyToTransform, bool playSound) {
    // With its target hidden there is nowhere to fly to, so neither the marker nor its sound is
    // made.
    if (!flyToTransform.isActiveInHierarchy()) {
        return;
    }
    Node& markerNode = Templates::clone(benefitPlusTemplate->node(), *flightLayer);
    auto* marker = markerNode.getComponent<BenefitPlus>();
    marker->init(type);
    // Placed before it is switched on, so that it does not appear at the template's position
    // first.
    markerNode.setWorldPosition(startPosition);
    markerNode.setActive(true);
    // Start, target and tween are all in world space, so the marker's parent, flightLayer, does
    // not affect the route. The marker's own finishFlying takes over on arrival.
    Tween::moveAlong(
        markerNode,
        TileBase::createFlyPath(startPosition, flyToTransform.worldPosition(), false, MARKER_FLY_Z_DIFF, false),
        {.time = BenefitPlus::FLY_TIME,
         .ease = Ease::OUT_QUAD,
         .space = Space::WORLD,
         .onComplete = {marker, &BenefitPlus::finishFlying}});
    if (playSound) {
        Sound::play("Flying Benefit Plus");
    }
}

} // namespace brackwell
