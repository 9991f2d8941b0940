/*
 * Looks sines up in a table of the first quarter wave, built once on first use, and mirrors or
 * negates its entries for the other quarters; cos and tan go through sin.
 */
#include "common/math/FastTrig.h"

#include <array>
#include <cmath>
#include <optional>

namespace brackwell::FastTrig {
namespace {

std::optional<std::array<float, QUARTER_RESOLUTION>> table;

} // namespace

void init() {
    if (table) {
        return;
    }
    table.emplace();
    for (int i = 0; i < QUARTER_RESOLUTION; i++) {
        (*table)[i] = std::sin(static_cast<float>(i) * UNDER_TWO_PI);
    }
}

bool isInitialized() {
    return table.has_value();
}

float sin(float angle) {
    init();
    float steps = angle * OVER_TWO_PI;
    // A fast pulse outgrows an int after some days of play.
    constexpr float LARGEST_STEP_COUNT = 2e9f;
    // The negated comparison also lets NaN in, which then becomes step 0.
    if (!(std::abs(steps) < LARGEST_STEP_COUNT)) {
        steps = std::isfinite(steps) ? std::fmod(steps, static_cast<float>(FULL_RESOLUTION)) : 0;
    }
    // The remainder keeps its sign, so step runs from -3199 to 3199. Step 1000 is quarter 1, index
    // 200, and reads entry 599; step -1000 reads the same entry and negates it.
    const int step = static_cast<int>(steps) % FULL_RESOLUTION;
    const int quarter = std::abs(step) / QUARTER_RESOLUTION;
    const int index = std::abs(step) % QUARTER_RESOLUTION;
    const float magnitude = (*table)[quarter % 2 == 0 ? index : QUARTER_RESOLUTION - 1 - index];
    return (step < 0) == (quarter >= 2) ? magnitude : -magnitude;
}

float cos(float angle) {
    return sin(angle + HALF_PI);
}

float tan(float angle) {
    return sin(angle) / cos(angle);
}

} // namespace brackwell::FastTrig
