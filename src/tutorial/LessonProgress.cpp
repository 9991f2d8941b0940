/*
 * Reads the lesson number from the player's data, keeps the intro flag in the platform's
 * preferences, and hashes a fixed name into each lesson's seed.
 */
#include "tutorial/LessonProgress.h"

#include "common/encoding/Digests.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"

namespace brackwell::LessonProgress {
namespace {

constexpr const char* INTRO_PREFERENCE = "did_ftue_intro";

} // namespace

std::string seedOf(int lesson) {
    return Common::sha256(lesson == 1 ? "tilesFTUE1" : "tilesFTUE2red");
}

bool isFinished() {
    // With two lessons, 1 and 2 are still to play and 3 means finished.
    return PlayerData::ftueNumber() > LESSON_COUNT;
}

bool didIntro() {
    return Platform::preferences().getInt(INTRO_PREFERENCE) == 1;
}

void setDidIntro(bool value) {
    Platform::preferences().setInt(INTRO_PREFERENCE, value ? 1 : 0);
    Platform::preferences().save();
}

} // namespace brackwell::LessonProgress
