// The layers of the interface, from back to front. The root object hands their parent nodes down at start-up.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"

namespace brackwell::Layers {

enum class UI { UI_0, UI_1, UI_2, UI_HIGHLIGHTER };
NAME_ENUM(UI, UI_0, UI_1, UI_2, UI_HIGHLIGHTER);

// In the order of the enumeration.
void setUiParents(std::vector<Ref<Node>> parents);
// Null for a layer that has none.
Ref<Node> uiParent(UI layer);

} // namespace brackwell::Layers
