/*
 * Scores a control by how seldom it was touched, plus a share of the best score on the screen it
 * led to.
 */
#include "stress/Curiosity.h"

#include <algorithm>
#include <cmath>

namespace brackwell {
namespace {

constexpr int SCREENS_AHEAD = 2;
constexpr double SHARE_OF_NEXT_SCREEN = 0.5;

} // namespace

double Curiosity::appealOf(const std::string& screen, const std::string& control) const {
    return appealOf(screens.at(screen).at(control), screen, SCREENS_AHEAD);
}

// An untouched control scores 1. Touched once and leading to a screen with an untouched one, it
// scores 1/4 + 0.5 / sqrt(2), about 0.6. The falling screensAhead ends the recursion where screens
// lead back to each other.
double Curiosity::appealOf(const Memory& control, const std::string& screen, int screensAhead) const {
    const double tries = 1 + control.touches;
    double beyond = 0;
    if (const auto next = screens.find(control.ledTo);
        screensAhead > 0 && next != screens.end() && next->first != screen) {
        for (const auto& [name, memory] : next->second) {
            beyond = std::max(beyond, appealOf(memory, next->first, screensAhead - 1));
        }
    }
    // A way that has often been taken in vain loses its pull too.
    return 1 / (tries * tries) + SHARE_OF_NEXT_SCREEN * beyond / std::sqrt(tries);
}

} // namespace brackwell
