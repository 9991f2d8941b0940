// The base of rows, columns and grids: a component that places its node's children. On an axis where its node has
// no size of its own, it takes the size of its content.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace brackwell {

// An edge moves the content along its own axis only: a column aligned LEFT still starts at the top.
enum class Alignment { CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
NAME_ENUM(Alignment, CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT);

// Hears that its node has changed size, or that something beneath it was laid out again.
struct LayoutListener {
    virtual ~LayoutListener() = default;
    virtual void onLayout() = 0;
};

class Layout : public Component {
public:
    const Insets& padding() const { return margins; }

    // With the padding. Widths are settled first, since the height of wrapped text depends on them.
    float preferredWidth() const;
    float preferredHeight(float width) const;
    void arrange();

protected:
    // A child's place, measured rightwards and downwards from the top-left corner inside the padding.
    struct Placement {
        Node* child = nullptr;
        Vec2 corner{0};
        Vec2 size{0};
    };

    explicit Layout(Alignment defaultAlignment) : align(defaultAlignment) {}

    virtual float contentWidth() const = 0;
    virtual float contentHeight(float width) const = 0;
    virtual std::vector<Placement> place(Vec2 room) const = 0;

    // The active children that are anchored to the middle along each of the given axes. Any other anchor takes a
    // child out of the flow, as for a background or a badge.
    std::vector<Node*> flowingChildren(bool isHorizontal, bool isVertical) const;
    // From the left and from the top, 0 to 1.
    Vec2 alignment(float defaultFromTop) const;

    void onEnable() override { node().requestLayout(); }

private:
    DESCRIBED;

    Insets margins;
    Alignment align;
};

} // namespace brackwell
