// Writes out everything in a template that is shorthand: Use, Slot and Repeat elements, parameters, conditions and
// styles. What is left is one element for each node, component and record.
#pragma once

#include "engine/templates/Element.h"

namespace brackwell {

Element expandTemplate(const Element& root, const Element& parameters);

} // namespace brackwell
