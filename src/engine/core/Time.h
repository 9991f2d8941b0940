// The time of the current frame. It stands still within a frame, and moves only when the scene is stepped.
#pragma once

namespace brackwell::Time {

// Game time: seconds since the start, in which a long frame or a spell in the background counts as one short step.
float time();
float deltaTime();

// The platform's monotonic clock, in seconds, as it stood when the frame began.
double realTime();

int frameCount();

// Endless motion that is there only to make a screen look alive (a sway, a flicker, drifting dust) steps on every
// third frame alone, all of it on the same frames, so that a screen at rest has a new picture 20 times a second
// rather than 60. It is slow enough that each step moves it by a pixel or two at most, which the eye doesn't tell from
// smooth motion; whatever a touch, a transition or the game moves runs on every frame.
constexpr int AMBIENT_FRAMES = 3;
// Game time as it stood at the last such step.
float ambientTime();
// The game time that the current frame's step covers: none between steps.
float ambientDeltaTime();

// For the scene.
void beginFrame(double realSeconds);
void reset(double realSeconds);

} // namespace brackwell::Time
