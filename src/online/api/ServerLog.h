// Uploads log lines to the server, in production and only while the server asks for them.
#pragma once

#include <fmt/core.h>

#include <string>

namespace brackwell::ServerLog {

inline constexpr const char* COMMAND = "logClientMessage";

void init();
bool doLog();
// Remembered for the next start.
void setDoLog(bool value);

// Also writes the line to the normal log, unless it came from there.
void log(const std::string& message, bool isNormalLogHandled = false);

template <class... Args>
void logFormat(fmt::format_string<Args...> format, Args&&... messageValues) {
    log(fmt::format(format, std::forward<Args>(messageValues)...));
}

} // namespace brackwell::ServerLog
