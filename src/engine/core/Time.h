// The time of the current frame. It stands still within a frame, and moves only when the scene is stepped.
#pragma once

namespace brackwell::Time {

// Game time: seconds since the start, in which a long frame or a spell in the background counts as one short step.
float time();
float deltaTime();

// The platform's monotonic clock, in seconds, as it stood when the frame began.
double realTime();

int frameCount();

// For the scene.
void beginFrame(double realSeconds);
void reset(double realSeconds);

} // namespace brackwell::Time
