/*
 * Applies the attributes that place and describe a node. A table pairs each name with a function
 * that parses the text through FieldCodec and changes the node. applyNodeAttributes walks that
 * table and not the element, so the table's order decides the result, whatever order the template
 * uses. This matters because later entries build on the size, anchors and offsets that earlier
 * ones have set.
 */
#include "engine/templates/NodeAttributes.h"

#include "engine/templates/FieldCodec.h"

#include <algorithm>

namespace brackwell {
namespace {

// Anchors are fractions of the parent, with y growing upwards, so "top" has y = 1. An axis whose
// min and max differ is stretched.
struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr float MID = 0.5f;
const AnchorPreset ANCHOR_PRESETS[] = {
    {"center", {MID, MID}, {MID, MID}}, {"top", {MID, 1}, {MID, 1}},     {"bottom", {MID, 0}, {MID, 0}},
    {"left", {0, MID}, {0, MID}},       {"right", {1, MID}, {1, MID}},   {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},      {"bottom-left", {0, 0}, {0, 0}}, {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},           {"fill-top", {0, 1}, {1, 1}},    {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},      {"fill-right", {1, 0}, {1, 1}},  {"fill-x", {0, MID}, {1, MID}},
    {"fill-y", {MID, 0}, {MID, 1}},
};

// The empty context names no node, so this suits values that refer to none.
template <class V>
V read(std::string_view text) {
    return FieldCodec<V>::parse(text, {});
}

size_t wordCount(std::string_view text) {
    return splitFieldText(text).size();
}

// A preset also puts the pivot on the edge that it hangs from. A stretched axis starts out filling its span,
// whatever size a piece or style gave.
void setAnchor(Node& node, std::string_view text) {
    if (const auto* preset = std::ranges::find(ANCHOR_PRESETS, text, &AnchorPreset::name);
        preset != std::end(ANCHOR_PRESETS)) {
        node.setAnchors(preset->min, preset->max);
        // The middle of the anchors: "top-left" gives (0, 1) and "fill-top" gives (0.5, 1).
        // Anchors given as numbers leave the pivot alone.
        node.setPivot((preset->min + preset->max) / 2.0f);
    } else {
        const auto numbers = read<Vec4>(text);
        node.setAnchors(Vec2(numbers), wordCount(text) == 4 ? Vec2(numbers.z, numbers.w) : Vec2(numbers));
    }
    // The comparison gives 1 for an axis with equal anchors and 0 for a stretched one. Under
    // "fill-top" a size of (200, 40) becomes (0, 40).
    node.setSizeDelta(node.sizeDelta() * Vec2(glm::equal(node.anchorMin(), node.anchorMax())));
}

// On a stretched axis both edges move in; on another, the node moves away from the edge that it hangs from.
void setInset(Node& node, std::string_view text) {
    const auto insets = read<Insets>(text);
    const Vec2 low(insets.left, insets.bottom);
    const Vec2 high(insets.right, insets.top);
    Vec2 min = node.offsetMin();
    Vec2 max = node.offsetMax();
    // With "fill-top" and an inset of 10, x is stretched and gets the offsets 10 and -10, while y
    // hangs from 1 and shifts by -10 with its size unchanged. An anchor other than 0 or 1 isn't
    // shifted.
    for (int axis = 0; axis < 2; ++axis) {
        const float anchor = node.anchorMin()[axis];
        if (anchor != node.anchorMax()[axis]) {
            min[axis] = low[axis];
            max[axis] = -high[axis];
        } else {
            const float shift = anchor == 0 ? low[axis] : anchor == 1 ? -high[axis] : 0;
            min[axis] += shift;
            max[axis] += shift;
        }
    }
    node.setOffsets(min, max);
}

// Adds to the present position, so pos="10 0" with x="5" moves the node by 15. The anchored target
// is worked out before setLocalPosition, so that x and y move just once whatever that call does to
// the anchored position. The z part goes through the local position alone.
void moveBy(Node& node, Vec3 distance) {
    const Vec2 anchored = node.anchoredPosition() + Vec2(distance);
    node.setLocalPosition(node.localPosition() + distance);
    node.setAnchoredPosition(anchored);
}

// "2" gives (2, 2, 1) and "2 3" gives (2, 3, 1). Taken straight from the parser, z would be 2 and
// 0.
void setScale(Node& node, std::string_view text) {
    const auto scale = read<Vec3>(text);
    node.setLocalScale(wordCount(text) == 3 ? scale : Vec3(scale.x, scale.y, 1));
}

// A single number turns the node about z: "90" gives (0, 0, 90).
void setRotation(Node& node, std::string_view text) {
    const auto angles = read<Vec3>(text);
    node.setLocalEulerAngles(wordCount(text) == 1 ? Vec3(0, 0, angles.z) : angles);
}

// The order of the table counts. "width" replaces one axis of "size", "anchor" clears sizes on
// stretched axes, "pivot" overrides the pivot of a preset, and "inset" shifts offsets that exist
// by then.
struct NodeAttribute {
    std::string_view name;
    void (*apply)(Node& node, std::string_view text);
};

// In the order in which they are applied.
constexpr NodeAttribute NODE_ATTRIBUTES[] = {
    {"name", [](Node& node, std::string_view text) { node.name = text; }},
    {"active", [](Node& node, std::string_view text) { node.setActive(read<bool>(text)); }},
    {"layer", [](Node& node, std::string_view text) { node.layer = read<int>(text); }},
    {"size", [](Node& node, std::string_view text) { node.setSizeDelta(read<Vec2>(text)); }},
    {"width", [](Node& node, std::string_view text) { node.setSizeDelta({read<float>(text), node.sizeDelta().y}); }},
    {"height", [](Node& node, std::string_view text) { node.setSizeDelta({node.sizeDelta().x, read<float>(text)}); }},
    {"grow", [](Node& node, std::string_view text) { node.setGrow(read<float>(text)); }},
    {"anchor", setAnchor},
    {"pivot", [](Node& node, std::string_view text) { node.setPivot(read<Vec2>(text)); }},
    {"inset", setInset},
    {"pos", [](Node& node, std::string_view text) { moveBy(node, read<Vec3>(text)); }},
    {"x", [](Node& node, std::string_view text) { moveBy(node, {read<float>(text), 0, 0}); }},
    {"y", [](Node& node, std::string_view text) { moveBy(node, {0, read<float>(text), 0}); }},
    {"z", [](Node& node, std::string_view text) { moveBy(node, {0, 0, read<float>(text)}); }},
    {"scale", setScale},
    {"rotation", setRotation},
};

} // namespace

bool isNodeAttribute(std::string_view name) {
    return std::ranges::find(NODE_ATTRIBUTES, name, &NodeAttribute::name) != std::end(NODE_ATTRIBUTES);
}

void applyNodeAttributes(const Element& element, Node& node) {
    for (const NodeAttribute& known : NODE_ATTRIBUTES) {
        if (const Attribute* attribute = element.find(known.name)) {
            // Each function parses before it changes the node, so a bad value is reported at its
            // attribute, leaves the node as it was and doesn't stop the others.
            try {
                known.apply(node, attribute->value);
            } catch (const TemplateError& error) {
                attribute->source.reportError(attribute->name + ": " + error.what());
            }
        }
    }
}

} // namespace brackwell
