/*
 * Reparents the node on awake, through a static function that other components can call too.
 */
#include "presentation/widgets/ParentSetter.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(ParentSetter) {
    FIELDS(parent, setAsFirstSibling);
}

void ParentSetter::move(Node& node, Node& newParent, bool isFirstSibling) {
    node.setParent(newParent, true);
    if (isFirstSibling) {
        // Index 0 counts among the new siblings, so this must follow the change of parent.
        node.setSiblingIndex(0);
    }
}

void ParentSetter::awake() {
    move(node(), *parent, setAsFirstSibling);
}

} // namespace brackwell
