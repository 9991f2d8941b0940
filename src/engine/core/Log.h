// The one log of the app. Lines go to the console and to every installed hook (the developer panel, the server
// log, tests). Messages use fmt placeholders such as "{0}".
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace brackwell {

enum class LogType { INFO, WARNING, ERROR, ASSERT, EXCEPTION };

namespace Log {

using Hook = std::function<void(LogType type, const std::string& message)>;

void write(LogType type, const std::string& message);

// Returns the id to give to removeHook. A line logged from inside a hook reaches only the console.
int addHook(Hook hook);
void removeHook(int id);

// Warnings and errors always reach the console; plain lines only while this is on, which it is at first.
void setConsoleVerbose(bool isVerbose);

// The caller's call stack, a frame a line, without its `skippedFrames` innermost frames.
std::string callStack(int skippedFrames = 0);
// The same with " -> " between the frames.
std::string callStackOnOneLine();

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(LogType::INFO, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(LogType::WARNING, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(LogType::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log
} // namespace brackwell
