/*
 * Describes a component that has no fields and no behaviour of its own.
 */
#include "presentation/widgets/SwitchableUI.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(SwitchableUI) {}

} // namespace brackwell
