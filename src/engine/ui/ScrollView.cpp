/*
 * Moves a content node under a mask, with one ScrollAxis for each direction. Layout gives the axes
 * their lengths; drags, the wheel, the setters and the frame update change their offsets.
 * placeContent() then carries the offsets to the node, moves the indicator and reports a change.
 * The setters bring the layout up to date first, because their result depends on the range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/templates/Describe.h"
#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <cmath>

namespace brackwell {
namespace {

constexpr float UNITS_PER_WHEEL_NOTCH = 140;
// A list that moves more slowly than this is as good as still, and a press on it is meant for what it shows.
constexpr float CATCH_SPEED = 250;
// A shorter track limits this further, so the bar never outgrows it.
constexpr float MIN_INDICATOR_LENGTH = 64;

// The direction in which the content moves as the offset grows.
const Vec2 FORWARD(-1, 1);
const Vec2 TOP_LEFT(0, 1);

} // namespace

DESCRIBE(ScrollView) {
    FIELD_AS("content", contentNode);
    FIELDS(direction, indicator, indicatorSprite, indicatorColor, indicatorWidth, onScrolled);
}

Node& ScrollView::content() {
    // The flag is raised before hanging, so this happens once, at the first use, whichever method
    // comes first.
    if (!std::exchange(isContentHung, true)) {
        hangContent();
    }
    return *contentNode;
}

void ScrollView::hangContent() {
    if (!contentNode) {
        contentNode = node().childCount() > 0 ? &node().child(0) : &node().createChild("Content");
    }
    Vec2 min = contentNode->anchorMin();
    Vec2 max = contentNode->anchorMax();
    Vec2 pivot = contentNode->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (scrollsAlong(axis)) {
            // Pinning anchors and pivot to the starting edge lets the anchored position be the
            // scroll offset itself, apart from its sign.
            min[axis] = max[axis] = pivot[axis] = TOP_LEFT[axis];
        } else if (min[axis] == max[axis] && contentNode->sizeDelta()[axis] == 0) {
            // Content with no size across the scrolling direction is stretched to the width or
            // height of its parent.
            min[axis] = 0;
            max[axis] = 1;
        }
    }
    contentNode->setAnchors(min, max);
    contentNode->setPivot(pivot);
}

void ScrollView::setScrollOffset(Vec2 offset) {
    // jumpTo() clamps to the range, which is out of date if content was added since the last
    // layout.
    refresh();
    axes[0].jumpTo(offset.x);
    axes[1].jumpTo(offset.y);
    placeContent();
}

float ScrollView::verticalPosition() const {
    // 1 is the top and 0 the bottom: an offset of 30 in a range of 120 gives 0.75. With nothing to
    // scroll it is 1.
    return axes[1].range() > 0 ? 1 - axes[1].offset() / axes[1].range() : 1;
}

void ScrollView::setVerticalPosition(float position) {
    refresh();
    axes[1].jumpTo((1 - position) * axes[1].range());
    placeContent();
}

void ScrollView::refresh() {
    LayoutPass::runNow(content());
    // Called directly, since a pass that finds nothing changed tells no listener.
    onLayout();
}

void ScrollView::awake() {
    if (!viewport().getComponent<Mask>()) {
        viewport().addComponent<Mask>();
    }
    // An indicator from the template is kept as it is, and a width of 0 means none is made.
    if (!indicator && indicatorWidth > 0) {
        indicator = &node().createChild("Scroll Indicator").addComponent<Image>();
        indicator->setSprite(indicatorSprite);
        indicator->color = indicatorColor;
        indicator->setActive(false);
    }
}

void ScrollView::onDisable() {
    // Otherwise a hold or a speed would still be there when the view is enabled again.
    for (ScrollAxis& axis : axes) {
        axis.release();
        axis.stop();
    }
}

void ScrollView::update() {
    for (ScrollAxis& axis : axes) {
        axis.step(Time::deltaTime());
    }
    if (scrollOffset() != placedOffset) {
        placeContent();
    }
}

void ScrollView::onLayout() {
    for (int axis = 0; axis < 2; ++axis) {
        // A direction that does not scroll gets no content length and so no range, which also
        // keeps drags from grabbing it.
        axes[axis].setLengths(viewport().size()[axis], scrollsAlong(axis) ? content().size()[axis] : 0);
    }
    placeContent();
}

bool ScrollView::catchPress() {
    // Read before the axes are stopped, or it would always be zero.
    const bool wasFast = glm::length(Vec2(axes[0].velocity(), axes[1].velocity())) > CATCH_SPEED;
    axes[0].stop();
    axes[1].stop();
    return wasFast;
}

bool ScrollView::acceptsDrag(const PointerEvent& event) const {
    // The longer direction of travel decides, so a sideways drag over a list that scrolls
    // vertically is refused.
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    return axes[travel.x > travel.y ? 0 : 1].range() > 0;
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    // Kept in the viewport's own space, so travel is in the same units as the offsets even if the
    // view is scaled.
    dragStart = viewport().worldToLocal({event.worldPosition, 0});
    for (ScrollAxis& axis : axes) {
        if (axis.range() > 0) {
            axis.grab();
        }
    }
}

void ScrollView::onDrag(const PointerEvent& event) {
    // This is the whole travel since the drag began, as dragBy() expects, not the step since the
    // last event. The sign flip makes a finger moving left or up increase the offset.
    const Vec2 travel = (Vec2(viewport().worldToLocal({event.worldPosition, 0})) - dragStart) * FORWARD;
    axes[0].dragBy(travel.x);
    axes[1].dragBy(travel.y);
    placeContent();
}

void ScrollView::onEndDrag(const PointerEvent&) {
    axes[0].release();
    axes[1].release();
}

void ScrollView::onWheel(const PointerEvent& event) {
    ScrollAxis& axis = axes[mainAxis()];
    // The wheel moves the offset at once and within the range, and ends any coasting on this axis.
    axis.jumpTo(axis.offset() - event.wheel * UNITS_PER_WHEEL_NOTCH);
    placeContent();
}

bool ScrollView::scrollsAlong(int axis) const {
    // Each axis is ruled out by the opposite direction alone, so any third value scrolls both
    // ways.
    return direction != (axis == 0 ? Direction::VERTICAL : Direction::HORIZONTAL);
}

void ScrollView::placeContent() {
    Vec2 position = content().anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (scrollsAlong(axis)) {
            // Across the scrolling direction the content keeps the position it had.
            position[axis] = axes[axis].offset() * FORWARD[axis];
        }
    }
    content().setAnchoredPosition(position);
    placeIndicator();
    // The new offset is stored before the call, so a handler that places the content again without
    // moving it does not set off another call.
    if (std::exchange(placedOffset, scrollOffset()) != scrollOffset()) {
        onScrolled();
    }
}

void ScrollView::placeIndicator() {
    if (!indicator) {
        return;
    }
    const int along = mainAxis();
    const ScrollAxis& axis = axes[along];
    indicator->setActive(axis.range() > 0);
    if (axis.range() <= 0) {
        return;
    }
    const float track = node().size()[along];
    // The bar takes the share of the content that is in view: a track of 400 with a range of 1200
    // gives 400 * 400 / 1600 = 100.
    const float length = std::max(track * track / (track + axis.range()), std::min(MIN_INDICATOR_LENGTH, track));
    // Clamped because the offset leaves the range during a bounce, while the bar should stop at
    // the end of its track.
    const float travel = (track - length) * std::clamp(axis.offset() / axis.range(), 0.0f, 1.0f);

    Node& bar = indicator->node();
    // A vertical bar hangs from the top right corner, and a horizontal one starts at the bottom
    // left.
    const Vec2 corner = along == 1 ? Vec2(1, 1) : Vec2(0, 0);
    bar.setAnchors(corner, corner);
    bar.setPivot(corner);
    bar.setSizeDelta(along == 1 ? Vec2(indicatorWidth, length) : Vec2(length, indicatorWidth));
    bar.setAnchoredPosition(along == 1 ? Vec2(0, -travel) : Vec2(travel, 0));
}

} // namespace brackwell
