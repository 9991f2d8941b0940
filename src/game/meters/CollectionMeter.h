// A gauge that collects points from books, combos or words, and is armed when they reach its threshold. An armed meter
// either fires by itself after a second, or waits to be dragged onto the board. Each use raises the threshold.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/SpecialMode.h"
#include "game/board/BlockType.h"
#include "presentation/sound/SoundName.h"

namespace brackwell {

class BenefitSelectionFX;
class Button;
class DraggedObject;

class CollectionMeter : public Component, public DragHandler, public PointerDownHandler {
public:
    // What a touch chooses while the meter's mode is running.
    enum class ButtonBehavior { NONE, CHOOSE_BLOCK, CHOOSE_TILE, INCREASE_LETTER_MULTIPLIER, INCREASE_WORD_MULTIPLIER };

    // How long an automatic meter shows itself full before it fires.
    static constexpr float AUTO_FIRE_SECONDS = 1;

    int points() const { return _points; }
    // A meter whose own node is off stores the points, but neither arms nor disarms.
    virtual void setPoints(int value);
    // Only an automatic meter goes beyond its threshold.
    void addPoints(int amount);
    // Spends one threshold's worth of points.
    void reset();

    bool isActiveFromFull() const { return _isActiveFromFull; }
    // An automatic meter in the second between filling and firing.
    bool isAboutToFire() const { return !filledRoutine.isDone(); }
    int effectiveAmountToArm() const { return amountToArm; }
    std::string_view message() const;
    ButtonBehavior buttonBehavior() const;
    bool disableButtonDuringFreeze() const { return specialMode != SpecialMode::CHANGE_LETTER; }

    // Sparkles for a second, and changes nothing.
    void fakeMeterFilled();
    void buttonClicked();

    // None of these reads its event, so a replay may call them with an empty one.
    void onPointerDown(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

    // The books that feed it.
    BlockType blockType = BlockType::NONE;
    // With NONE, the meter never arms.
    SpecialMode specialMode = SpecialMode::NONE;
    Ref<Node> activateWhenFull;
    Ref<Button> button;
    bool autoButtonWhenFull = false;
    int amountToArm = 30;
    int testAmountToArm = 3;
    int progressiveAmountToArm = 0;
    SoundName activateButtonSound = "Meter Full";
    SoundName buttonSound = "Button Click Minor";
    Ref<DraggedObject> draggedObject;
    Ref<BenefitSelectionFX> benefitSelectionFX;

    // When an automatic meter fills, before its wait.
    Callback<void(CollectionMeter&)> activatedPreAutoClickCallback;
    Callback<void(CollectionMeter&)> buttonClickCallback;
    // Says whether the drag may go ahead.
    Callback<bool()> beginDragCallback;
    Callback<void(const PointerEvent&)> endDragCallback;

protected:
    void awake() override;
    virtual Task<> meterFilled(bool isFake);
    virtual void meterEmptied();
    // The points as a share of the threshold, from 0 to 1.
    float fullness() const;

private:
    void showFullObject(bool isShown) const;
    void hideDragPictures() const;

    int _points = 0;
    bool _isActiveFromFull = false;
    Task<> filledRoutine;
};

} // namespace brackwell
