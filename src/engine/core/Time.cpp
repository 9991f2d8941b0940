/*
 * Holds the clocks of the current frame, which beginFrame moves and the other functions read.
 * Ambient time jumps to game time on every third frame, and a hold subtracts from it the steps
 * taken while it was on.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace brackwell::Time {
namespace {

constexpr double MAX_STEP_SECONDS = 0.1;

struct Frame {
    double gameTime = 0;
    double step = 0;
    double realTime = 0;
    int count = 0;
    double ambientTime = 0;
    double ambientStep = 0;
} frame;

AmbientHold* currentHold = nullptr;

} // namespace

float time() {
    return static_cast<float>(frame.gameTime);
}

float deltaTime() {
    return static_cast<float>(frame.step);
}

double realTime() {
    return frame.realTime;
}

int frameCount() {
    return frame.count;
}

float ambientTime() {
    if (currentHold) {
        currentHold->refresh();
        return static_cast<float>(frame.ambientTime - currentHold->heldSeconds);
    }
    return static_cast<float>(frame.ambientTime);
}

float ambientDeltaTime() {
    if (currentHold && currentHold->isHeld()) {
        return 0;
    }
    return static_cast<float>(frame.ambientStep);
}

bool isStillMoving(int movedFrame) {
    // For something that moved on frame 6, frames 7 to 9 still count as moving, the last because
    // it is a step, and frame 10 is the first at rest.
    const int sinceMoved = frame.count - movedFrame;
    return sinceMoved < AMBIENT_FRAMES || (sinceMoved == AMBIENT_FRAMES && frame.count % AMBIENT_FRAMES == 0);
}

AmbientHold::AmbientHold(std::function<bool()> isOn) : isOn(std::move(isOn)) {}

bool AmbientHold::isHeld() {
    refresh();
    return held;
}

// Each step taken while the hold is on comes off its clock, so that it stands still. A step on a frame when nothing
// under the hold ran counts as though the hold was off.
void AmbientHold::refresh() {
    // Marks the frame as seen, so isOn is asked and a step is deducted at most once a frame.
    if (std::exchange(seenFrame, frame.count) == frame.count) {
        return;
    }
    held = isOn && isOn();
    if (held) {
        heldSeconds += frame.ambientStep;
    }
}

void useAmbientHold(AmbientHold* hold) {
    currentHold = hold;
}

void beginFrame(double realSeconds) {
    // After five seconds in the background, game time moves on by 0.1. A clock that went back
    // gives a step of zero.
    frame.step = std::clamp(realSeconds - frame.realTime, 0.0, MAX_STEP_SECONDS);
    frame.gameTime += frame.step;
    frame.realTime = realSeconds;
    ++frame.count;
    const bool isAmbientStep = frame.count % AMBIENT_FRAMES == 0;
    // Must come before the next line, while ambientTime still holds the previous step's time.
    frame.ambientStep = isAmbientStep ? frame.gameTime - frame.ambientTime : 0;
    frame.ambientTime = isAmbientStep ? frame.gameTime : frame.ambientTime;
}

void reset(double realSeconds) {
    // Starting from the given time keeps the first frame's step from spanning everything before
    // the reset.
    frame = {.realTime = realSeconds};
}

} // namespace brackwell::Time
