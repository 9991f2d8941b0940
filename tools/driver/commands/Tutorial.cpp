// The lessons, as the driver sees them.
#include "bot/Pupil.h"
#include "driver/Extensions.h"
#include "game/Game.h"
#include "tutorial/FTUE.h"

namespace brackwell {
namespace {

// Without an argument the pupil plays the lesson out. Otherwise only the first argument counts, so
// a text with spaces has to arrive as a single one.
void takeLesson(Driver& driver, const Words& arguments, Dictionary&) {
    Pupil pupil(driver);
    arguments.empty() ? pupil.finish() : pupil.playUntil(arguments[0]);
}

const DriverCommand PUPIL{"pupil [TEXT]", "takes the lesson on the screen to its end, or until Pipkin says that",
                          takeLesson};
const SettleCondition PAUSE{"a lesson's next step", [] { return Game::instance && Game::instance->ftue->isPausing(); }};

} // namespace
} // namespace brackwell
