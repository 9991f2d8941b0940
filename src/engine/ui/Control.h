// The base of buttons, toggles, sliders and text fields. It takes touches over its whole rectangle, even while it
// is not interactable, and shows the pressed and disabled looks that its template gives it.
#pragma once

#include "engine/core/Color.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"

namespace brackwell {

class Image;

class Control : public DrawComponent,
                public TouchTarget,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerEnterHandler,
                public PointerExitHandler {
public:
    bool isInteractable() const { return interactable; }
    void setInteractable(bool value);
    // Interactable itself, and in no group that is not.
    bool acceptsInput() const;
    // Held down, with the pointer still on it.
    bool isPressed() const { return isHeld && (isPointerInside || staysPressedOutside); }

    Insets touchMargin() const override;

protected:
    void onEnable() override { refreshLook(); }
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    static void show(const std::vector<Ref<Node>>& nodes, bool isShown);

    // What is scaled and shifted by a press; the control's own node unless set.
    Ref<Node> face;
    float pressedScale = 1;
    Color pressedTint = Color::white();
    bool staysPressedOutside = false;

private:
    DESCRIBED;

    struct Pose {
        Vec3 scale{1};
        Vec2 position{0};
    };
    struct Push {
        Pose atRest;
        Pose pressed;
    };

    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void refreshLook();
    void refreshPose();
    Role role() const override { return Role::AFFECTS; }
    void affect(DrawState& state) const override;

    bool interactable = true;
    Insets margin;
    Vec2 pressedOffset{0};
    // Grey, unless the template gives another disabled look.
    std::optional<Color> disabledTint;
    // Whose sprite is swapped; the first image on or beneath the node unless set.
    Ref<Image> image;
    Sprite pressedSprite;
    Sprite disabledSprite;
    std::vector<Ref<Node>> whileEnabled;
    std::vector<Ref<Node>> whileDisabled;

    bool isHeld = false;
    bool isPointerInside = false;
    std::optional<Push> push;
};

} // namespace brackwell
