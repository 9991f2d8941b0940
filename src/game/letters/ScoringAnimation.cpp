/*
 * Plays the scoring of a word as one coroutine. animateScore() fills the three labels and puts the
 * total in its starting state, then doAnimation() starts the tweens of each stage and waits out
 * their time before the next. The stages last 0.75, 0.25 and 0.5 seconds, and a frame later the
 * node is switched off and the game is told. The labels fly between the score panel and their own
 * resting places, which are noted on the first run.
 */
#include "game/letters/ScoringAnimation.h"

#include "common/text/Formatting.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

namespace {

constexpr float GATHER_TIME = 0.25f;
constexpr float MULTIPLIER_DELAY = 0.0625f;
constexpr float FACTORS_SHOWN_TIME = 0.75f;
constexpr float STAMP_TIME = 0.25f;
constexpr float STAMP_SCALE = 4;
constexpr float LEAVE_TIME = 0.5f;
constexpr float SMALL_SCALE = 0.25f;

// The middle of the text, not the node's origin, so that labels with different alignments still
// meet.
Vec3 centerOf(const Label& label) {
    return label.node().localToWorld({label.textBounds().center(), 0});
}

// The start is a world position, because the source is a label of the score panel; the goal is an
// anchored position, as noted in animateScore().
void gather(Label& label, const Label& source, Vec2 center, float delay) {
    label.setAlpha(1);
    label.node().setWorldPosition(centerOf(source));
    label.node().setLocalScale(Vec3(SMALL_SCALE));
    Tween::moveTo(label.node(), center, {.time = GATHER_TIME, .ease = Ease::OUT_QUAD, .delay = delay});
    Tween::scaleTo(label.node(), Vec3(1), {.time = GATHER_TIME, .ease = Ease::OUT_BACK, .delay = delay});
}

} // namespace

DESCRIBE(ScoringAnimation) {
    FIELDS(wordScoreLabel, multiplierLabel, finalScoreLabel, finalScoreParticles, arrivalParticles);
}

void ScoringAnimation::animateScore(int letterScore, float multiplier, int wordScore, int wordLength) {
    busy = true;
    // True only on the first call, when the labels still stand where the layout put them. Later
    // they stand where the last run left them: the total, for one, ends at the score box.
    if (!std::exchange(hasSetCenterPositions, true)) {
        wordScoreCenterPosition = wordScoreLabel->node().anchoredPosition();
        multiplierCenterPosition = multiplierLabel->node().anchoredPosition();
        finalScoreCenterPosition = finalScoreLabel->node().anchoredPosition();
    }
    wordScoreLabel->setText(Common::formatNumber(letterScore));
    multiplierLabel->setText(Common::formatNumber(multiplier, 2) + "X");
    finalScoreLabel->setText(Common::formatNumber(wordScore));

    // Hidden and oversized until the stamp; alpha and scale are both set again here because the
    // last run left the label small.
    finalScoreLabel->setAlpha(0);
    finalScoreLabel->node().setAnchoredPosition(finalScoreCenterPosition);
    finalScoreLabel->node().setLocalScale(Vec3(STAMP_SCALE));
    setActive(true);
    doAnimation(wordLength);
}

Task<> ScoringAnimation::doAnimation(int wordLength) {
    Game& game = *Game::instance;
    const WordCountTimedTypeUI& panel = *game.wordCountTimedUI;
    Node& total = finalScoreLabel->node();

    gather(*wordScoreLabel, *panel.wordScoreLabel, wordScoreCenterPosition, 0);
    gather(*multiplierLabel, *panel.multiplierLabel, multiplierCenterPosition, MULTIPLIER_DELAY);
    // The multiplier lands last, at 0.0625 + 0.25 = 0.3125 seconds, which leaves both factors at
    // rest for about 0.44 seconds.
    co_await waitSeconds(FACTORS_SHOWN_TIME);

    finalScoreLabel->setAlpha(1);
    Tween::scaleTo(total, Vec3(1), {.time = STAMP_TIME, .ease = Ease::LINEAR});
    co_await waitSeconds(STAMP_TIME);

    // The factors go only once the total has shrunk from 4 to 1 on top of them, so the board is
    // not bare in between.
    wordScoreLabel->setAlpha(0);
    multiplierLabel->setAlpha(0);
    Sound::play("Score");
    finalScoreParticles->play();
    // Worked out once, so that the particles burst exactly where the flight ends.
    const Vec3 destination = centerOf(*panel.scoreLabel);
    Tween::moveTo(total, destination, {.time = LEAVE_TIME, .ease = Ease::IN_OUT_QUAD, .space = Space::WORLD});
    Tween::scaleTo(total, Vec3(SMALL_SCALE), {.time = LEAVE_TIME, .ease = Ease::IN_OUT_QUAD});
    co_await waitSeconds(LEAVE_TIME);

    finalScoreLabel->setAlpha(0);
    Sound::play("Score Final");
    arrivalParticles->node().setWorldPosition(destination);
    arrivalParticles->play();
    Tween::punchScale(panel.scoreLabel->node(), Vec3(SMALL_SCALE), {.time = LEAVE_TIME});
    co_await nextFrame();

    setActive(false);
    // Cleared before the game is told, so isBusy() is already false inside the two calls below.
    busy = false;
    game.finishScoringAnimation(wordLength);
    game.checkGameOver();
}

} // namespace brackwell
