/*
 * Turns a running count of points into an armed state, and passes clicks and drags on through
 * callbacks. Points change only in setPoints, which acts further just when the armed state flips:
 * meterFilled shows the meter full and, on an automatic one, fires after a wait, while
 * meterEmptied raises the threshold. In a drag, beginDragCallback decides whether the pictures
 * appear, and endDragCallback hears of the drop once they are hidden.
 */
#include "game/meters/CollectionMeter.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Button.h"
#include "game/Game.h"
#include "game/meters/BenefitSelectionFX.h"
#include "game/panels/GameTypeUI.h"
#include "presentation/sound/Sound.h"
#include "presentation/widgets/DraggedObject.h"

#include <algorithm>

namespace brackwell {

namespace {

// Meters that come back full with a continued game arm within this time, and without a sound.
constexpr float QUIET_START_SECONDS = 1;

} // namespace

DESCRIBE(CollectionMeter) {
    FIELDS(blockType, specialMode, activateWhenFull, button, autoButtonWhenFull, amountToArm, testAmountToArm,
           progressiveAmountToArm, activateButtonSound, buttonSound, draggedObject, benefitSelectionFX);
    HANDLERS(buttonClicked);
}

void CollectionMeter::awake() {
    setPoints(0);
    if (benefitSelectionFX) {
        benefitSelectionFX->setActive(true);
    }
    // BenefitSelectionFX starts out showing, so it has to be hidden here.
    hideDragPictures();
}

void CollectionMeter::setPoints(int value) {
    _points = value;
    const bool shouldBeArmed = _points >= amountToArm && specialMode != SpecialMode::NONE;
    // The points are stored by now, so a meter that is off catches up at the first setPoints after
    // it is turned on.
    if (!isActive() || shouldBeArmed == _isActiveFromFull) {
        return;
    }
    _isActiveFromFull = shouldBeArmed;
    if (shouldBeArmed) {
        filledRoutine = startRoutine(meterFilled(false));
    } else {
        meterEmptied();
    }
}

void CollectionMeter::addPoints(int amount) {
    const int sum = _points + amount;
    // With 28 points and a threshold of 30, adding 5 gives 33 on an automatic meter and 30 on the
    // others.
    setPoints(autoButtonWhenFull ? sum : std::min(sum, amountToArm));
}

void CollectionMeter::reset() {
    // The old threshold is subtracted, as meterEmptied raises it only afterwards: 42 points at 30
    // leave 12, and a step of 5 then makes the threshold 35.
    setPoints(std::max(0, _points - amountToArm));
}

float CollectionMeter::fullness() const {
    // The casts keep the fraction, so 15 of 30 is 0.5, and the clamp holds an overfull automatic
    // meter at 1. The threshold must not be 0.
    return std::clamp(static_cast<float>(_points) / static_cast<float>(amountToArm), 0.f, 1.f);
}

std::string_view CollectionMeter::message() const {
    switch (specialMode) {
    case SpecialMode::BOMB: return "Touch any block to bomb it and all surrounding blocks!";
    case SpecialMode::ROW: return "Touch any block to destroy all blocks in that row.";
    case SpecialMode::COLUMN: return "Touch any block to destroy all blocks in that column.";
    case SpecialMode::ALL_OF_COLOR: return "Touch any block to destroy all of the same color.";
    default: return "Click a block.";
    }
}

CollectionMeter::ButtonBehavior CollectionMeter::buttonBehavior() const {
    switch (specialMode) {
    case SpecialMode::BOMB:
    case SpecialMode::ROW:
    case SpecialMode::COLUMN:
    case SpecialMode::ALL_OF_COLOR: return ButtonBehavior::CHOOSE_BLOCK;
    case SpecialMode::CHANGE_LETTER: return ButtonBehavior::CHOOSE_TILE;
    case SpecialMode::INCREASE_LETTER_MULTIPLIER: return ButtonBehavior::INCREASE_LETTER_MULTIPLIER;
    default: return ButtonBehavior::NONE;
    }
}

void CollectionMeter::fakeMeterFilled() {
    // Not kept in filledRoutine, so isAboutToFire does not report it, and the meter is not armed.
    startRoutine(meterFilled(true));
}

Task<> CollectionMeter::meterFilled(bool isFake) {
    if (Game::instance && Game::instance->gameSessionAge() > QUIET_START_SECONDS) {
        Sound::play(activateButtonSound);
    }
    showFullObject(true);
    if (isFake) {
        co_await waitSeconds(AUTO_FIRE_SECONDS);
        showFullObject(false);
    } else if (autoButtonWhenFull) {
        activatedPreAutoClickCallback(*this);
        co_await waitSeconds(AUTO_FIRE_SECONDS);
        // Skips buttonClicked, so an automatic firing makes no button sound.
        buttonClickCallback(*this);
    }
}

void CollectionMeter::meterEmptied() {
    showFullObject(false);
    amountToArm += progressiveAmountToArm;
}

void CollectionMeter::showFullObject(bool isShown) const {
    if (activateWhenFull) {
        activateWhenFull->setActive(isShown);
    }
}

void CollectionMeter::buttonClicked() {
    if (!buttonSound.empty()) {
        Sound::play(buttonSound);
    }
    buttonClickCallback(*this);
}

void CollectionMeter::onPointerDown(const PointerEvent&) {
    GameTypeUI::doCancelTouch = false;
}

void CollectionMeter::onBeginDrag(const PointerEvent&) {
    GameTypeUI::doCancelTouch = true;
    // The callback is asked first, so a meter without a picture still begins its drag.
    if (!beginDragCallback() || !draggedObject) {
        return;
    }
    draggedObject->show();
    if (benefitSelectionFX) {
        benefitSelectionFX->show();
    }
}

void CollectionMeter::onEndDrag(const PointerEvent& event) {
    // The click of this touch has come and gone. Left set, the flag would swallow the next tap on the trash.
    GameTypeUI::doCancelTouch = false;
    hideDragPictures();
    // Called even if beginDragCallback refused, so the receiver has to know whether a drag began,
    // as Game does with isDraggingBenefit.
    endDragCallback(event);
}

void CollectionMeter::hideDragPictures() const {
    if (draggedObject) {
        draggedObject->hide();
    }
    if (benefitSelectionFX) {
        benefitSelectionFX->hide();
    }
}

} // namespace brackwell
