/*
 * Exposes the tile's label to its template; WordHintsWord fills it in.
 */
#include "game/letters/dialogs/TopWordEntryLetterTile.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"

namespace brackwell {

DESCRIBE(TopWordEntryLetterTile) {
    FIELDS(label);
}

} // namespace brackwell
