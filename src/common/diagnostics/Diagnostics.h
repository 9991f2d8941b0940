// Aids for finding faults: a logged assertion, the call stack as text, and which thread is running.
#pragma once

#include <string>
#include <string_view>

namespace brackwell::Common {

// Logs an error unless `isValid`, and gives it back. (The plain word "assert" belongs to the C library's macro.)
bool assertTrue(bool isValid, std::string_view name);

// A frame a line, without the innermost `removeTopCount` of them.
std::string getStackTrace(int removeTopCount = 2);

int currentThreadId();
void setMainThreadId();
// False on every thread until setMainThreadId() has been called.
bool isMainThread();

} // namespace brackwell::Common
