// A command line and its words, by a shell's rules for quotes, backslashes and comments. Nothing is expanded.
#pragma once

#include "driver/DriverOperations.h"

namespace brackwell {

// Throws a DriverError for a quote that is left open.
Words splitShellWords(std::string_view line);

std::string joinShellWords(const Words& words);

} // namespace brackwell
