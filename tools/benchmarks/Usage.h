// What this process has used of the machine so far.
#pragma once

#include <ctime>
#include <fstream>
#include <string>

namespace brackwell::Usage {

inline double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The field is compared with whole words, so it must include its colon. The number after it is in
// kilobytes: 2048 gives 2. A field that is not found gives 0.
inline double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) {
            status >> kilobytes;
        }
    }
    return kilobytes / 1024;
}

inline double residentMegabytes() {
    return megabytes("VmRSS:");
}

// The high-water mark also covers whatever the process held before the measured work began.
inline double peakMegabytes() {
    return megabytes("VmHWM:");
}

} // namespace brackwell::Usage
