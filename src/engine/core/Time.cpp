#include "engine/core/Time.h"

#include <algorithm>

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
    return static_cast<float>(frame.ambientTime);
}

float ambientDeltaTime() {
    return static_cast<float>(frame.ambientStep);
}

void beginFrame(double realSeconds) {
    frame.step = std::clamp(realSeconds - frame.realTime, 0.0, MAX_STEP_SECONDS);
    frame.gameTime += frame.step;
    frame.realTime = realSeconds;
    ++frame.count;
    const bool isAmbientStep = frame.count % AMBIENT_FRAMES == 0;
    frame.ambientStep = isAmbientStep ? frame.gameTime - frame.ambientTime : 0;
    frame.ambientTime = isAmbientStep ? frame.gameTime : frame.ambientTime;
}

void reset(double realSeconds) {
    frame = {.realTime = realSeconds};
}

} // namespace brackwell::Time
