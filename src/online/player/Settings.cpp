/*
 * Keeps the setting in memory, so that reading it doesn't go to the preferences, and writes every
 * change through to them at once.
 */
#include "online/player/Settings.h"

#include "platform/Platform.h"

namespace brackwell::Settings {

namespace {

constexpr const char* ANIMATE_FREES_PREFERENCE = "animate_frees";

// Holds until init() runs, and agrees with the default used there.
bool animatesFrees = true;

} // namespace

void init() {
    // A missing preference counts as 1. Going through the setter also stores that default on a
    // first run.
    setDoAnimateFrees(Platform::preferences().getInt(ANIMATE_FREES_PREFERENCE, 1) == 1);
}

bool doAnimateFrees() {
    return animatesFrees;
}

void setDoAnimateFrees(bool value) {
    animatesFrees = value;
    Platform::preferences().setInt(ANIMATE_FREES_PREFERENCE, value ? 1 : 0);
    Platform::preferences().save();
}

} // namespace brackwell::Settings
