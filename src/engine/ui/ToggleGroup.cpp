/*
 * Makes the group known to templates, with no fields to set.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(ToggleGroup) {}

} // namespace brackwell
