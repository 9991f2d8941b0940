/*
 * Gives out a line's length in proportion, either growing or shrinking items, and then sets the
 * starts from left over room.
 */
#include "engine/ui/LineLayout.h"

#include <algorithm>

namespace brackwell {

float lineLength(std::span<const LineItem> items, float spacing) {
    float total = items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
    for (const LineItem& item : items) {
        total += item.length;
    }
    return total;
}

void arrangeLine(std::span<LineItem> items, float available, float spacing, float alignment) {
    float totalGrow = 0;
    float shrinkable = 0;
    for (LineItem& item : items) {
        if (item.grow > 0) {
            // Growing items give up their own length, so the spare room is what the others and the
            // gaps leave.
            item.length = 0;
            totalGrow += item.grow;
        } else if (item.canShrink) {
            shrinkable += item.length;
        }
    }

    const float spare = available - lineLength(items, spacing);
    for (LineItem& item : items) {
        if (spare > 0 && item.grow > 0) {
            // A spare 90 between grows of 1 and 2 becomes 30 and 60.
            item.length = spare * item.grow / totalGrow;
        } else if (spare < 0 && item.canShrink && shrinkable > 0) {
            // Being 30 short with 120 shrinkable scales those items by 0.75.
            item.length *= std::max(1 + spare / shrinkable, 0.0f);
        }
    }

    float next = (available - lineLength(items, spacing)) * alignment;
    for (LineItem& item : items) {
        item.start = next;
        next += item.length + spacing;
    }
}

} // namespace brackwell
