/*
 * Tracks a press and shows it. Pointer events set two flags, isHeld and isPointerInside, and
 * refreshLook then brings nodes, sprite and pose in line with the control's state, while affect
 * works out the tint whenever it is asked. Code that ends a hold must refresh the look afterwards,
 * or the pressed pose stays behind.
 */
#include "engine/ui/Control.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"

namespace brackwell {
namespace {

// A held control reaches further, so that neither its own shrinking nor a rolling finger loses the click.
constexpr float HELD_MARGIN = 32;
constexpr Color GREYED_OUT{0.62f, 0.62f, 0.62f, 1};

} // namespace

DESCRIBE(Control) {
    FIELDS(interactable, face, pressedScale, pressedOffset, pressedTint, disabledTint);
    FIELDS(image, pressedSprite, disabledSprite, whileEnabled, whileDisabled);
    FIELD_AS("touchMargin", margin);
}

void Control::setInteractable(bool value) {
    // Either change drops a press in progress, so a control that is enabled again needs a new one.
    if (std::exchange(interactable, value) != value) {
        isHeld = false;
        refreshLook();
    }
}

bool Control::acceptsInput() const {
    return interactable && CanvasGroup::allowsInteraction(node());
}

Insets Control::touchMargin() const {
    const float extra = isHeld ? HELD_MARGIN : 0;
    return {margin.left + extra, margin.top + extra, margin.right + extra, margin.bottom + extra};
}

void Control::onDisable() {
    isPointerInside = false;
    if (std::exchange(isHeld, false)) {
        refreshLook();
    }
}

void Control::onPointerDown(const PointerEvent&) {
    isHeld = acceptsInput();
    refreshLook();
}

void Control::onPointerUp(const PointerEvent&) {
    isHeld = false;
    refreshLook();
}

void Control::onPointerEnter(const PointerEvent&) {
    isPointerInside = true;
    if (isHeld) {
        refreshLook();
    }
}

void Control::onPointerExit(const PointerEvent&) {
    isPointerInside = false;
    if (isHeld) {
        refreshLook();
    }
}

void Control::show(const std::vector<Ref<Node>>& nodes, bool isShown) {
    for (Node* part : nodes) {
        if (part) {
            part->setActive(isShown);
        }
    }
}

void Control::refreshLook() {
    show(whileEnabled, interactable);
    show(whileDisabled, !interactable);
    // The image is left alone unless a sprite was given for one of these states.
    if (pressedSprite || disabledSprite) {
        if (Image* swapped = image ? image.get() : node().getComponentInChildren<Image>()) {
            swapped->overrideSprite = !interactable ? disabledSprite : isPressed() ? pressedSprite : Sprite();
        }
    }
    refreshPose();
}

void Control::refreshPose() {
    Node& moved = face ? *face : node();
    // `push` stays set from the moment the pressed pose is applied until it is undone, so a
    // repeated refresh doesn't take the shrunken pose for the resting one.
    if (isPressed() && !push) {
        const Pose atRest{moved.localScale(), moved.anchoredPosition()};
        // A pivot on an edge would pull the face towards that edge as it shrinks.
        const Vec2 recentring = moved.rect().center() * Vec2(atRest.scale) * (1 - pressedScale);
        // With the pivot on the left edge, a face 100 wide at scale 1 and a pressedScale of 0.96
        // moves right by 50 * 1 * 0.04 = 2. Depth keeps its scale.
        push = Push{atRest, {atRest.scale * Vec3(Vec2(pressedScale), 1), atRest.position + recentring + pressedOffset}};
        moved.setLocalScale(push->pressed.scale);
        moved.setAnchoredPosition(push->pressed.position);
    } else if (!isPressed() && push) {
        // What an animation has set in the meantime stays.
        if (moved.localScale() == push->pressed.scale) {
            moved.setLocalScale(push->atRest.scale);
        }
        if (moved.anchoredPosition() == push->pressed.position) {
            moved.setAnchoredPosition(push->atRest.position);
        }
        push.reset();
    }
}

void Control::affect(DrawState& state) const {
    if (isPressed()) {
        state.tint = pressedTint;
    } else if (interactable) {
        state.tint = Color::white();
    } else {
        // Greying is the last resort: a disabledTint comes first, and a control with a sprite or
        // nodes of its own for the disabled state keeps its colours.
        state.tint = disabledTint.value_or(disabledSprite || !whileDisabled.empty() ? Color::white() : GREYED_OUT);
    }
}

} // namespace brackwell
