/*
 * Flattens the node tree into a list of draw entries, back to front, each with the state gathered
 * from the groups and masks above it. The walk goes depth first, adding a node's own entries
 * before its children's, and records spans of entries as units. When a sorting group's subtree is
 * done, its units are sorted and replaced by a single one, so an outer group moves it as a whole.
 * Subtrees that are the root of a camera are left out.
 */
#include "engine/render/DrawOrder.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <tuple>

namespace brackwell::DrawOrder {
namespace {

class Collector {
public:
    explicit Collector(std::uint32_t layerMask) : layerMask(layerMask) {
        for (const Camera* camera : Camera::all()) {
            // Cameras count here even when disabled, so what they own doesn't fall back onto the
            // screen.
            if (camera->isAlive() && camera->root) {
                cameraRoots.push_back(camera->root);
            }
        }
    }

    std::vector<DrawEntry> collect(Node& root) {
        if (root.isActiveInHierarchy()) {
            // The state starts afresh: groups and masks above this root have no effect. The root
            // itself isn't checked against cameraRoots, or a camera could not collect its own
            // subtree.
            visit(root, {}, false);
            sortUnits(0, 0);
        }
        return std::move(entries);
    }

private:
    // Entries that stay together when their group is sorted.
    struct Unit {
        int order;
        float depth;
        size_t first;
        size_t end;
    };

    void visit(Node& node, DrawState state, bool sortsByDepth) {
        const size_t firstEntry = entries.size();
        const SortingGroup* group = addEntries(node, state);
        const float depth = sortsByDepth ? node.worldPosition().z : 0;

        const size_t firstUnit = units.size();
        const bool childrenSortByDepth = group ? group->sortByDepth : sortsByDepth;
        // The node's own entries form a unit of order 0, so a nested group of negative order can
        // go behind them.
        units.push_back({0, childrenSortByDepth ? node.worldPosition().z : 0, firstEntry, entries.size()});
        for (const auto& child : node.children()) {
            if (child->isActive() && std::ranges::find(cameraRoots, child.get()) == cameraRoots.end()) {
                visit(*child, state, childrenSortByDepth);
            }
        }
        if (group) {
            sortUnits(firstUnit, firstEntry);
            // The finished group takes its place among its siblings by the depth rule of the group
            // around it, not by its own.
            units.push_back({group->order, depth, firstEntry, entries.size()});
        }
    }

    const SortingGroup* addEntries(Node& node, DrawState& state) {
        const SortingGroup* group = nullptr;
        // One buffer serves all nodes. That works because it is used up before the walk goes on to
        // the children.
        drawers.clear();
        for (const auto& component : node.components()) {
            auto* part = component->isEnabled() ? dynamic_cast<DrawComponent*>(component.get()) : nullptr;
            if (!part) {
                continue;
            }
            switch (part->role()) {
            case DrawComponent::Role::DRAWS: drawers.push_back(part); break;
            case DrawComponent::Role::SORTS: group = static_cast<const SortingGroup*>(part); [[fallthrough]];
            case DrawComponent::Role::AFFECTS: part->affect(state); break;
            }
        }
        // Drawers are added after the loop, so they get the full state whatever the order of the
        // components. Off the layer mask a node adds no entries, but its state still reaches its
        // children.
        if (layerMask & Camera::maskOf(node.layer)) {
            for (DrawComponent* drawer : drawers) {
                entries.push_back({&node, drawer, state});
            }
            if (drawers.empty()) {
                entries.push_back({&node, nullptr, state});
            }
        }
        return group;
    }

    // Puts the entries of the last units in order, and forgets those units.
    void sortUnits(size_t firstUnit, size_t firstEntry) {
        const std::span<Unit> group = std::span(units).subspan(firstUnit);
        // Lower order first, then greater z, then tree order. Units with order and depth (0, 0),
        // (0, 5) and (-1, 0) come out as third, second, first.
        const auto backToFront = [](const Unit& unit) { return std::tuple(unit.order, -unit.depth, unit.first); };
        if (!std::ranges::is_sorted(group, {}, backToFront)) {
            std::ranges::sort(group, {}, backToFront);
            std::vector<DrawEntry> sorted;
            for (const Unit& unit : group) {
                sorted.insert(sorted.end(), entries.data() + unit.first, entries.data() + unit.end);
            }
            // The units cover the entries from firstEntry to the end without gaps, so the sorted
            // copy fits exactly over them.
            std::ranges::copy(sorted, entries.data() + firstEntry);
        }
        units.resize(firstUnit);
    }

    std::uint32_t layerMask;
    std::vector<const Node*> cameraRoots;
    std::vector<DrawEntry> entries;
    std::vector<Unit> units;
    std::vector<DrawComponent*> drawers;
};

} // namespace

std::vector<DrawEntry> ofScreen() {
    std::uint32_t layerMask = ALL_LAYERS;
    for (const Camera* camera : Camera::all()) {
        if (camera->isAlive() && !camera->root) {
            // A camera with a root takes no layers from the screen, since its subtree is already
            // skipped in visit().
            layerMask &= ~camera->layerMask();
        }
    }
    return of(Scene::root(), layerMask);
}

std::vector<DrawEntry> of(Node& root, std::uint32_t layerMask) {
    return Collector(layerMask).collect(root);
}

} // namespace brackwell::DrawOrder
