// Collects the log's lines for as long as it lives.
#pragma once

#include "engine/core/Log.h"

#include <utility>
#include <vector>

namespace brackwell {

class LogCapture {
public:
    LogCapture() : hook(Log::addHook([this](LogType, const std::string& line) { lines.push_back(line); })) {}
    ~LogCapture() { Log::removeHook(hook); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines since the last call.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

private:
    std::vector<std::string> lines;
    int hook;
};

} // namespace brackwell
