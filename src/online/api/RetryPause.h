// The wait before something that keeps failing is tried again. It doubles with each failure, from a second to a minute.
#pragma once

#include <algorithm>

namespace brackwell::RetryPause {

inline constexpr int FIRST_SECONDS = 1;
inline constexpr int LONGEST_SECONDS = 60;

constexpr int secondsAfter(int failures) {
    int seconds = FIRST_SECONDS;
    for (int failure = 1; failure < failures && seconds < LONGEST_SECONDS; ++failure) {
        seconds *= 2;
    }
    return std::min(seconds, LONGEST_SECONDS);
}

} // namespace brackwell::RetryPause
