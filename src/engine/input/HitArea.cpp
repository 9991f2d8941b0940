/*
 * Describes HitArea with its one field, margin, under the name touchMargin.
 */
#include "engine/input/HitArea.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(HitArea) {
    FIELD_AS("touchMargin", margin);
}

} // namespace brackwell
