/*
 * Holds the parents in one list for the whole program, indexed by the layer's number, so lookups
 * give null until it is set.
 */
#include "presentation/widgets/Layers.h"

namespace brackwell::Layers {
namespace {

std::vector<Ref<Node>> uiParents;

} // namespace

void setUiParents(std::vector<Ref<Node>> parents) {
    uiParents = std::move(parents);
}

Ref<Node> uiParent(UI layer) {
    const auto index = static_cast<size_t>(layer);
    return index < uiParents.size() ? uiParents[index] : nullptr;
}

} // namespace brackwell::Layers
