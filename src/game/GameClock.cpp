// The clock of timed games and races: what holds it, what it shows, and the warnings as it runs out.
#include "common/text/Formatting.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/letters/ScoringAnimation.h"
#include "game/panels/ProgressiveRaceTypeUI.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/scores/GameType.h"
#include "presentation/sound/Sound.h"
#include "presentation/widgets/AlphaFader.h"

namespace brackwell {
namespace {

constexpr int COUNTDOWN_SECONDS = 10;
constexpr float WARNING_SECONDS = 10.5f;
// A second is called out this much early, so that the word falls on the change of the figure.
constexpr float ANNOUNCEMENT_LEAD = 0.1f;

} // namespace

// Holds form a set, so taking the same one twice counts once and a single release ends it. With
// INTRO and DIALOG both held, letting DIALOG go leaves the clock standing until INTRO goes too.
void Game::setIsTimerPaused(bool isPaused, ClockHold hold) {
    if (isPaused) {
        clockHolds.insert(hold);
    } else {
        clockHolds.erase(hold);
    }
    applyClockHolds();
}

// Does nothing while there is no timer. The holds are kept all the same, so one taken before
// startGame makes the timer takes effect when startGame calls this again.
void Game::applyClockHolds() {
    if (const bool isHeld = !clockHolds.empty(); gameTimer && gameTimer->isPaused() != isHeld) {
        gameTimer->setIsPaused(isHeld);
    }
}

void Game::introAnimFinished() {
    setIsTimerPaused(false, ClockHold::INTRO);
}

// Needs a running game with a timer, since it reads gameTimer unchecked. A race counts up and
// returns early, so its end is not checked here.
void Game::updateClock() {
    if (gameType == GameType::PROGRESSIVE_RACE) {
        progressiveRaceUI->timeLabel->setText(Common::secondsFormatted(gameTimer->timeElapsed(), false));
        return;
    }
    WordCountTimedTypeUI& panel = *wordCountTimedUI;
    const float remaining = gameTimer->timeRemaining();
    const bool isWarningDue = remaining <= WARNING_SECONDS;
    // A change that falls due during a fade is not lost: the comparison is made again on the next
    // call.
    if (panel.endGameWarning->isActive() != isWarningDue && !panel.endGameWarning->isFading()) {
        panel.endGameWarningChange(isWarningDue);
    }
    announceTime(remaining);
    panel.lowTimeGlow->setActive(remaining <= COUNTDOWN_SECONDS);
    panel.timerLabel->setText(gameTimer->timeRemainingFormatted());
    // When time runs out during scoring, the end waits for a call after the animation.
    if (!scoringAnimation->isBusy()) {
        checkGameOver();
    }
}

void Game::announceTime(float secondsRemaining) {
    // Nine is called at about 9.1 seconds left, where ceil(9.1 - 0.1) first gives 9.
    const int whole = static_cast<int>(std::ceil(secondsRemaining - ANNOUNCEMENT_LEAD));
    if (std::exchange(lastWholeSecondsRemaining, whole) == whole) {
        return;
    }
    if (whole >= 1 && whole <= COUNTDOWN_SECONDS) {
        Sound::play(fmt::format("Countdown {0}", whole));
    } else if (whole == 30) {
        Sound::play("30 Seconds Left");
    } else if (whole == 60) {
        Sound::play("One Minute Left");
    }
}

} // namespace brackwell
