// Brings every row, column and grid up to date. It visits only the branches in which something has changed, so a
// frame in which nothing has costs nothing.
#pragma once

#include "engine/core/Math.h"

namespace brackwell {

class Node;

class LayoutPass {
public:
    // Once a frame, before drawing.
    static void run();
    // For code that must read sizes or positions in the frame in which it changed them. The node may be inactive.
    static void runNow(Node& node);

private:
    friend class Layout;

    static void assignSlot(Node& node, const Rect& slot);
    static void visit(Node& node);
};

} // namespace brackwell
