// Operations on several labels, buttons or toggles at once, and scrolling a list to one of its items.
#pragma once

#include "engine/core/Task.h"

#include <string>
#include <vector>

namespace brackwell {

class Button;
class Label;
class Node;
class ScrollView;
class Toggle;
class ToggleGroup;

namespace Common {

// The group's toggles on the active nodes beneath it, in tree order.
std::vector<Toggle*> GetToggles(const ToggleGroup& group);
Toggle* ActiveToggle(const ToggleGroup& group);
// Its place among GetToggles, or -1.
int ActiveToggleIndex(const ToggleGroup& group);

void setText(const std::vector<Ref<Label>>& labels, const std::string& text);
void setInteractible(const std::vector<Ref<Button>>& buttons, bool isInteractible);

// Scrolls up or down, a little each frame, until the whole item shows or as much of it as can.
Task<> scrollToShowItem(ScrollView& scrollRect, Ref<Node> contentsTransform, Ref<Node> itemRectTrans);
// Jumps to within a short scroll of an item that is further off than that, to spare scrollToShowItem a long way.
void jumpNearItem(ScrollView& scrollRect, const Node& item);

} // namespace Common
} // namespace brackwell
