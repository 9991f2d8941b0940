/*
 * Describes onClick to templates, on top of what HitArea describes.
 */
#include "engine/input/ClickArea.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(ClickArea) {
    BASE(HitArea);
    FIELDS(onClick);
}

} // namespace brackwell
