/*
 * Reads which toggle of a group is on, sets several labels or buttons at once, and brings a list
 * item into view. The scrolling is a coroutine that first waits for the list to become active,
 * then moves a step each frame and asks directionToShow after each one whether to go on.
 * jumpNearItem does its work at once and leaves at most a short scroll to do.
 */
#include "common/scene/Controls.h"

#include "common/scene/TransformExt.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace brackwell::Common {
namespace {

constexpr int MAX_FRAMES_TO_APPEAR = 100;
constexpr float SCROLL_UNITS_PER_FRAME = 20;
// The way covered in 20 frames, which is 400 units.
constexpr float SHORT_SCROLL_UNITS = 20 * SCROLL_UNITS_PER_FRAME;

// Up is 1, down is -1, and 0 when scrolling would show no more of the item.
int directionToShow(const Node& item, const Node& viewport) {
    TransformExt::CornerDirections hidden;
    TransformExt::getCornersWithinRect(&item, &viewport, hidden);
    // The two left corners stand for the bottom and top edges. An item wholly below the viewport
    // has -1 at both and gives -1, and one wholly above has 1 at both and gives 1.
    const auto [bottomLeft, topLeft] = std::pair(hidden[0], hidden[1]);
    return bottomLeft.y < 0 ? -1 : topLeft.y > 0 ? 1 : 0;
}

} // namespace

std::vector<Toggle*> GetToggles(const ToggleGroup& group) {
    std::vector<Toggle*> toggles = group.node().getComponentsInChildren<Toggle>();
    // The search also reaches toggles that belong to another group further down the tree.
    std::erase_if(toggles, [&](const Toggle* toggle) { return toggle->group() != &group; });
    return toggles;
}

Toggle* ActiveToggle(const ToggleGroup& group) {
    const auto isOn = [](const Toggle* toggle) { return toggle && toggle->isActiveAndEnabled() && toggle->isOn(); };
    const auto found = std::ranges::find_if(group.toggles(), isOn);
    return found == group.toggles().end() ? nullptr : found->get();
}

int ActiveToggleIndex(const ToggleGroup& group) {
    const std::vector<Toggle*> toggles = GetToggles(group);
    // With no toggle on, this looks for null, which the list never holds, so the result is -1.
    const auto found = std::ranges::find(toggles, ActiveToggle(group));
    return found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

void setText(const std::vector<Ref<Label>>& labels, const std::string& text) {
    for (const auto& label : labels) {
        label->setText(text);
    }
}

void setInteractible(const std::vector<Ref<Button>>& buttons, bool isInteractible) {
    for (const auto& button : buttons) {
        button->setInteractable(isInteractible);
    }
}

// The scroll view is held by reference across the waits, so it must outlive the task. The item is
// a Ref and is tested again after each frame, as it may go away meanwhile.
Task<> scrollToShowItem(ScrollView& scrollRect, Ref<Node> contentsTransform, Ref<Node> itemRectTrans) {
    co_await nextFrame();
    for (int waited = 0; waited < MAX_FRAMES_TO_APPEAR && !scrollRect.node().isActiveInHierarchy(); ++waited) {
        co_await nextFrame();
    }
    co_await nextFrame();

    const float overflow = contentsTransform ? contentsTransform->size().y - scrollRect.viewport().size().y : 0;
    if (overflow <= 0 || !itemRectTrans) {
        co_return;
    }
    // Positions are shares of the overflow, not units. An overflow of 500 gives steps of 0.04, and
    // one below 20 is crossed in a single step.
    const float step = std::min(SCROLL_UNITS_PER_FRAME / overflow, 1.0f);
    // Turning round, or reaching an end, means that the item can never show whole.
    const int direction = directionToShow(*itemRectTrans, scrollRect.viewport());
    while (direction != 0 && itemRectTrans && directionToShow(*itemRectTrans, scrollRect.viewport()) == direction) {
        const float before = scrollRect.verticalPosition();
        scrollRect.setVerticalPosition(before + step * static_cast<float>(direction));
        // A position that the setter left as it was would stay so on later frames too, and the
        // loop would never end.
        if (scrollRect.verticalPosition() == before) {
            break;
        }
        co_await nextFrame();
    }
}

void jumpNearItem(ScrollView& scrollRect, const Node& item) {
    scrollRect.refresh();
    const Node& content = scrollRect.content();
    const float depth = content.rect().max().y - content.worldToLocal({item.worldRect().center(), 0}).y;
    Vec2 offset = scrollRect.scrollOffset();
    // The offset moves only as far as it must. With a viewport of 600 and an item centre 2000
    // down, the range is 1000 to 2400: an offset of 0 becomes 1000, and 1500 stays.
    offset.y =
        std::clamp(offset.y, depth - scrollRect.viewport().size().y - SHORT_SCROLL_UNITS, depth + SHORT_SCROLL_UNITS);
    if (offset != scrollRect.scrollOffset()) {
        scrollRect.setScrollOffset(offset);
    }
}

} // namespace brackwell::Common
