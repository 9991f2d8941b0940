/*
 * Takes the system's wall time once, at construction, and never reads it again.
 */
#include "platform/headless/VirtualClock.h"

#include "platform/desktop/SystemClock.h"

namespace brackwell {

VirtualClock::VirtualClock() : wallStart(SystemClock().wallSeconds()) {}

} // namespace brackwell
