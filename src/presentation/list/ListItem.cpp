/*
 * Makes ListItem known to templates without exposing any fields.
 */
#include "presentation/list/ListItem.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(ListItem) {}

} // namespace brackwell
