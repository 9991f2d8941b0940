/*
 * Builds assets from the catalogue on waking and registers them. Destruction withdraws that same
 * list, unless the application is quitting.
 */
#include "presentation/sound/BundledSounds.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(BundledSounds) {
    RECORDS("Clip", catalogue.clips);
    RECORDS("Set", catalogue.sets);
}

void BundledSounds::awake() {
    sounds = catalogue.makeAssets();
    SoundData::addArray(sounds);
}

void BundledSounds::onDestroy() {
    if (!isQuitting) {
        SoundData::removeArray(sounds);
    }
}

} // namespace brackwell
