// The arithmetic of a row or a column along its own direction: how long each item is and where it starts.
#pragma once

#include <optional>
#include <span>

namespace brackwell {

struct LineItem {
    // What the item asks for; arrangeLine replaces it with what the item gets.
    float length = 0;
    // Items that grow share, in this proportion, the room that the others leave.
    float grow = 0;
    // Gives way when the line is too short, as a label can and a button of a set size cannot.
    bool canShrink = false;
    float start = 0;

    // An item with no length of its own grows, which makes an empty node a spacer.
    static LineItem asking(std::optional<float> length, float grow, bool canShrink) {
        return {length.value_or(0), length || grow > 0 ? grow : 1, canShrink};
    }
};

// The length that the items ask for, with the gaps between them.
float lineLength(std::span<const LineItem> items, float spacing);

// `alignment` puts the items at the start (0), middle (0.5) or end (1) of any room that is left.
void arrangeLine(std::span<LineItem> items, float available, float spacing, float alignment);

} // namespace brackwell
