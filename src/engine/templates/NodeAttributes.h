// The attributes that every element of a template has, because they belong to its node and not to a component.
#pragma once

#include "engine/templates/Element.h"

namespace brackwell {

class Node;

bool isNodeAttribute(std::string_view name);
void applyNodeAttributes(const Element& element, Node& node);

} // namespace brackwell
