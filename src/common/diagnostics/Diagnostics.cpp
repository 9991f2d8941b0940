/*
 * Reports through the engine's log and tells threads apart by their system id. setMainThreadId has
 * to run on the main thread itself, since it stores the id of its caller.
 */
#include "common/diagnostics/Diagnostics.h"

#include "engine/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace brackwell::Common {

namespace {
// Atomic, as other threads may read it while it is set. No thread has the id 0.
std::atomic<int> mainThreadId = 0;
} // namespace

bool assertTrue(bool isValid, std::string_view name) {
    if (!isValid) {
        Log::error("Assertion failed: {0}", name);
    }
    return isValid;
}

std::string getStackTrace(int removeTopCount) {
    std::string stack = Log::callStack(std::max(removeTopCount, 0));
    if (stack.ends_with('\n')) {
        stack.pop_back();
    }
    return stack;
}

int currentThreadId() {
    return gettid();
}

void setMainThreadId() {
    mainThreadId = currentThreadId();
}

bool isMainThread() {
    return currentThreadId() == mainThreadId;
}

} // namespace brackwell::Common
