// A sine read from a table of one quarter wave, for the many things that pulse every frame. Angles are in radians,
// and a turn has 3200 steps.
#pragma once

namespace brackwell::FastTrig {

inline constexpr int QUARTER_RESOLUTION = 800;
inline constexpr int FULL_RESOLUTION = 3200;
inline constexpr float OVER_TWO_PI = 509.2958f;
inline constexpr float UNDER_TWO_PI = 0.0019634955f;
inline constexpr float HALF_PI = 1.5707964f;

// Builds the table ahead of the first lookup, which would otherwise do so.
void init();
bool isInitialized();

float sin(float angle);
float cos(float angle);
float tan(float angle);

} // namespace brackwell::FastTrig
