/*
 * Describes the button through its base's description alone, adding no fields.
 */
#include "shell/flyers/RafflesButton.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(RafflesButton) {
    BASE(IconFlyer);
}

} // namespace brackwell
