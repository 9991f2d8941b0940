// A window onto content that is larger than it, moved by dragging or by the wheel. It clips the content, hangs it
// from its top or left edge, and shows a slim indicator while there is anything to scroll.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollAxis.h"

#include <array>

namespace brackwell {

class Image;

class ScrollView : public Component,
                   public TouchTarget,
                   public DragHandler,
                   public WheelHandler,
                   public PressCatcher,
                   public LayoutListener {
public:
    enum class Direction { VERTICAL, HORIZONTAL, BOTH };

    Event<> onScrolled;

    // The first child unless the template names another. Its parent is the viewport.
    Node& content();
    Node& viewport() { return *content().parent(); }

    // How far the content has moved left and up, in canvas units. The setters lay out first, so they can follow
    // straight on from a change of content.
    Vec2 scrollOffset() const { return {axes[0].offset(), axes[1].offset()}; }
    void setScrollOffset(Vec2 offset);
    // From 0 at the bottom to 1 at the top.
    float verticalPosition() const;
    void setVerticalPosition(float position);
    void scrollToTop() { setVerticalPosition(1); }
    void scrollToBottom() { setVerticalPosition(0); }

    bool isMoving() const { return axes[0].isMoving() || axes[1].isMoving(); }
    // Takes in new sizes now; otherwise that happens when the frame is laid out.
    void refresh();

private:
    DESCRIBED;

    void awake() override;
    void onDisable() override;
    void update() override;
    void onLayout() override;
    bool catchPress() override;
    bool acceptsDrag(const PointerEvent& event) const override;
    bool dragCancelsClick() const override { return true; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;

    bool scrollsAlong(int axis) const;
    int mainAxis() const { return axes[1].range() > 0 ? 1 : 0; }
    void hangContent();
    void placeContent();
    void placeIndicator();

    Direction direction = Direction::VERTICAL;
    Ref<Node> contentNode;
    Ref<Image> indicator;
    Sprite indicatorSprite;
    Color indicatorColor{0.55f, 0.45f, 0.3f, 0.55f};
    float indicatorWidth = 8;

    std::array<ScrollAxis, 2> axes;
    Vec2 placedOffset{0};
    Vec2 dragStart{0};
    bool isContentHung = false;
};

NAME_ENUM(ScrollView::Direction, VERTICAL, HORIZONTAL, BOTH);

} // namespace brackwell
